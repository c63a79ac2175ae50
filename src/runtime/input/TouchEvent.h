#pragma once
// An event of one touch point. Every pointer, fingers and the mouse alike, makes touch events,
// each with its own id above 0; the mouse's id is Stage::MOUSE_POINTER_ID.

#include "runtime/input/PointerEvent.h"

namespace rt {

class TouchEvent : public PointerEvent {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";
    static constexpr const char* TOUCH_TAP = "touchTap";
    static constexpr const char* TOUCH_OVER = "touchOver";
    static constexpr const char* TOUCH_OUT = "touchOut";
    static constexpr const char* TOUCH_ROLL_OVER = "touchRollOver";
    static constexpr const char* TOUCH_ROLL_OUT = "touchRollOut";

    explicit TouchEvent(std::string type, bool bubbles = true, bool cancelable = false);

    int touchPointID() const { return touchPointID_; }
    void setTouchPointID(int id) { touchPointID_ = id; }
    bool isPrimaryTouchPoint() const { return primary_; }
    void setPrimaryTouchPoint(bool primary) { primary_ = primary; }

    Ref<Event> clone() const override;
    std::string describe() const override;

private:
    int touchPointID_ = 0;
    bool primary_ = false;
};

} // namespace rt
