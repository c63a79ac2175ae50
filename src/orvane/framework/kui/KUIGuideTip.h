#pragma once
// The tutorial pointer of a layout: an arrow ("arrowFlag"), a text ("txtContent") and a focus
// frame ("focusFlag") placed next to the control that a tutorial step is about. It is built
// empty, announces its arrival on the stage and its departure on the global event bus, builds its
// parts when the tutorial asks, moves itself so that its focus frame lies over its target, and
// disposes itself once it has been shown and has left the stage. It never takes the pointer, so
// it never blocks a press on the control that it points at.

#include <cstdint>
#include <string>

#include "orvane/framework/kui/KUISprite.h"

namespace orvane {

class KUILabel;

class KUIGuideTip : public KUISprite {
public:
    static constexpr const char* GUIDE_TIP_ADDED_TO_STAGE = "onGuideTipAddedToStage";
    static constexpr const char* GUIDE_TIP_REMOVED_FROM_STAGE = "onGuideTipRemovedFromStage";

    explicit KUIGuideTip(rt::Ref<KUIGuideTipChildVO> descriptor);

    bool isBuilt() const { return built_; }

    // The descriptor's fields; writing them only stores.
    const std::string& relativeTarget() const { return vo_->relativeTarget; }
    void setRelativeTarget(std::string name) { vo_->relativeTarget = std::move(name); }
    const std::string& data() const { return vo_->data; }
    void setData(std::string key) { vo_->data = std::move(key); }
    const std::string& nextData() const { return vo_->nextData; }
    void setNextData(std::string key) { vo_->nextData = std::move(key); }
    bool autoSubmit() const { return vo_->autoSubmit; }
    void setAutoSubmit(bool autoSubmit) { vo_->autoSubmit = autoSubmit; }

    // Stored, and applied to the arrow or the focus once it exists.
    std::int32_t arrowX() const { return vo_->arrowX; }
    void setArrowX(std::int32_t x);
    std::int32_t arrowY() const { return vo_->arrowY; }
    void setArrowY(std::int32_t y);
    std::int32_t arrowRotation() const { return vo_->arrowRotation; }
    void setArrowRotation(std::int32_t degrees);
    std::int32_t focusX() const { return vo_->focusX; }
    void setFocusX(std::int32_t x);
    std::int32_t focusY() const { return vo_->focusY; }
    void setFocusY(std::int32_t y);
    std::int32_t focusRotation() const { return vo_->focusRotation; }
    void setFocusRotation(std::int32_t degrees);
    /// Writing a size also stores the scale that it gives the focus, and the other way round.
    std::int32_t focusWidth() const { return vo_->focusWidth; }
    void setFocusWidth(std::int32_t width);
    std::int32_t focusHeight() const { return vo_->focusHeight; }
    void setFocusHeight(std::int32_t height);
    double focusScaleX() const { return vo_->focusScaleX; }
    void setFocusScaleX(double scale);
    double focusScaleY() const { return vo_->focusScaleY; }
    void setFocusScaleY(double scale);

    /// The tip keeps the size of its parts: writing a size changes nothing.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Builds the parts from the guide tip item and shows them, once.
    void buildChildren();
    /// Moves the tip on the next frame so that its focus frame lies centred over the target; while
    /// the focus's animation has no clip yet, the alignment waits for the clip.
    void focusAndMoveTo(const rt::Ref<rt::DisplayObject>& target);
    /// A built tip aligns again, on the next frame, on its layout's target: for a target that
    /// has moved.
    void followTarget();

    const rt::Ref<rt::DisplayObject>& arrow() const { return arrow_; }
    const rt::Ref<KUILabel>& content() const { return content_; }
    const rt::Ref<rt::DisplayObject>& focus() const { return focus_; }

    void dispose() override;

protected:
    void created() override;
    void _buildChildren() override;
    void _applyPlacement() override;
    void _onAddedToStage(rt::Event& event) override;
    void _onRemovedFromStage(rt::Event& event) override;

private:
    void takeParts();
    void applyDescriptor();
    void announce(const char* type);
    /// The focus is an animation holder whose clip has not arrived: it cannot be measured yet.
    bool focusAwaitsClip() const;
    void onFocusClipCreated(rt::Event& event);
    void alignOnRememberedOrRelativeTarget(const Arguments& arguments);
    void alignOnGivenTarget(const Arguments& arguments);
    void alignOn(const rt::DisplayObject& target);
    void disposeIfGone(const Arguments& arguments);

    rt::Ref<KUIGuideTipChildVO> vo_;
    rt::Ref<rt::DisplayObject> arrow_;
    rt::Ref<KUILabel> content_;
    rt::Ref<rt::DisplayObject> focus_;
    /// A target to align on once the focus's clip has arrived.
    rt::Weak<rt::DisplayObject> rememberedTarget_;
    bool built_ = false;
};

} // namespace orvane
