#pragma once
// A pointer event of the mouse, or of the primary touch point, which also drives mouse events.
// Coordinates are given in the target's space (local) and the stage's.

#include "runtime/core/Object.h"
#include "runtime/event/Event.h"

namespace rt {

class InteractiveObject;

class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false);

    double localX() const { return localX_; }
    double localY() const { return localY_; }
    void setLocal(double x, double y) {
        localX_ = x;
        localY_ = y;
    }
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    void setStagePosition(double x, double y) {
        stageX_ = x;
        stageY_ = y;
    }
    /// Wheel steps, positive away from the user.
    int delta() const { return delta_; }
    void setDelta(int delta) { delta_ = delta; }
    bool buttonDown() const { return buttonDown_; }
    void setButtonDown(bool down) { buttonDown_ = down; }
    /// For over and out events: the object the pointer came from or went to.
    InteractiveObject* relatedObject() const { return related_.get(); }
    void setRelatedObject(InteractiveObject* object) { related_ = Weak<InteractiveObject>(object); }
    bool ctrlKey() const { return ctrl_; }
    bool shiftKey() const { return shift_; }
    bool altKey() const { return alt_; }
    void setModifiers(bool ctrl, bool shift, bool alt) {
        ctrl_ = ctrl;
        shift_ = shift;
        alt_ = alt;
    }

    Ref<Event> clone() const override;
    std::string describe() const override;

private:
    double localX_ = 0;
    double localY_ = 0;
    double stageX_ = 0;
    double stageY_ = 0;
    int delta_ = 0;
    bool buttonDown_ = false;
    bool ctrl_ = false;
    bool shift_ = false;
    bool alt_ = false;
    Weak<InteractiveObject> related_;
};

} // namespace rt
