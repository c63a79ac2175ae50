#pragma once
// The skin of a scroll bar: a composite whose arrows ("bnUp", "bnDown") sit at both ends of its
// length and whose track ("bnTrack") stretches between them; the slider ("bnSlider") is placed by
// the scroll bar component, which hears UI_LAYOUT after every layout and measures again. The bar
// keeps its own scale at 1: its length is its descriptor's width or height.

#include <cstdint>

#include "orvane/framework/kui/KUISprite.h"

namespace orvane {

class KUIScrollBar : public KUISprite {
public:
    /// Sent by the bar (not bubbling) once its parts are laid out.
    static constexpr const char* UI_LAYOUT = "onFlUILayout";

    explicit KUIScrollBar(rt::Ref<KUIScrollBarChildVO> descriptor);

    /// HORIZONTAL, VERTICAL, or UNDECIDED until the first layout; writing does not lay out.
    std::int32_t direction() const { return vo_->direction; }
    void setDirection(std::int32_t direction) { vo_->direction = direction; }

    /// The bar stretches at once; its parts follow at the layout on the next frame.
    void setWidth(double width) override;
    void setHeight(double height) override;

    const rt::Ref<rt::DisplayObject>& upArrow() const { return up_; }
    const rt::Ref<rt::DisplayObject>& downArrow() const { return down_; }
    const rt::Ref<rt::DisplayObject>& track() const { return track_; }
    const rt::Ref<rt::DisplayObject>& slider() const { return slider_; }

    void dispose() override;

protected:
    void _addBuiltChild(const rt::Ref<rt::DisplayObject>& child) override;
    void _applyPlacement() override;
    void _onAddedToStage(rt::Event& event) override;

private:
    void requestLayout();
    void layout(const Arguments& arguments);
    void decideDirection();
    void layOutVertically();
    void layOutHorizontally();

    rt::Ref<KUIScrollBarChildVO> vo_;
    rt::Ref<rt::DisplayObject> up_;
    rt::Ref<rt::DisplayObject> down_;
    rt::Ref<rt::DisplayObject> track_;
    rt::Ref<rt::DisplayObject> slider_;
};

} // namespace orvane
