#pragma once
// The button of a layout: a composite whose parts are up to four state pictures ("outState",
// "overState", "downState", "selectedState") and a caption ("txtLabel"). It shows one state at a
// time, switches states by itself on the pointer, can be selected, and stretches its state
// pictures when resized while the caption keeps its text size. A component that takes the button
// as its skin switches its states instead (useAsSkin).

#include <optional>
#include <string>
#include <string_view>

#include "orvane/framework/kui/KUISprite.h"

namespace orvane {

class KUILabel;

class KUIButton : public KUISprite {
public:
    explicit KUIButton(rt::Ref<KUIButtonChildVO> descriptor);

    bool selected() const { return selected_; }
    /// Shows the selected state for true, the out state for false.
    void setSelected(bool selected);

    /// The caption's text; none when the button has no caption, whose writes change nothing.
    std::optional<std::string> label() const;
    void setLabel(std::string_view text);

    /// Stretches the state pictures to the width; the caption box follows with equal margins.
    void setWidth(double width) override;
    /// The same downwards; the caption box keeps its top margin.
    void setHeight(double height) override;

    /// The factor last applied to the state pictures; the button's own scale stays 1.
    double layoutScaleX() const;
    void setLayoutScaleX(double scale);
    double layoutScaleY() const;
    void setLayoutScaleY(double scale);

    bool useAsSkin() const { return useAsSkin_; }
    /// While set, the pointer no longer switches states.
    void setUseAsSkin(bool useAsSkin);

    /// Shows that state picture (one of the four parts, or none) as the only state.
    void showState(const rt::Ref<rt::DisplayObject>& state);

    const rt::Ref<rt::DisplayObject>& outState() const { return outState_; }
    const rt::Ref<rt::DisplayObject>& overState() const { return overState_; }
    const rt::Ref<rt::DisplayObject>& downState() const { return downState_; }
    const rt::Ref<rt::DisplayObject>& selectedState() const { return selectedState_; }
    const rt::Ref<rt::DisplayObject>& currentState() const { return current_; }
    const rt::Ref<KUILabel>& caption() const { return caption_; }

    void dispose() override;

protected:
    void created() override;
    void _addBuiltChild(const rt::Ref<rt::DisplayObject>& child) override;
    void _applyPlacement() override;

private:
    void dressCaption();
    void listenToPointer(bool listen);
    bool pointerSwitchesStates() const;
    void onRollOut(rt::Event& event);
    void onMouseDown(rt::Event& event);
    void onMouseUp(rt::Event& event);
    void onRollOver(rt::Event& event);
    void setStatesScaleX(double scale);
    void setStatesScaleY(double scale);
    void fitCaptionWidth();
    void fitCaptionHeight();

    rt::Ref<KUIButtonChildVO> vo_;
    rt::Ref<KUILabel> caption_;
    rt::Ref<rt::DisplayObject> current_;
    rt::Ref<rt::DisplayObject> outState_;
    rt::Ref<rt::DisplayObject> overState_;
    rt::Ref<rt::DisplayObject> downState_;
    rt::Ref<rt::DisplayObject> selectedState_;
    bool selected_ = false;
    bool useAsSkin_ = false;
};

} // namespace orvane
