#pragma once
// An event of one touch point. Every pointer, fingers and the mouse alike, makes touch events,
// each with its own id above 0; the mouse's id is Stage::MOUSE_POINTER_ID.

#include "runtime/core/Object.h"
#include "runtime/event/Event.h"

namespace rt {

class InteractiveObject;

class TouchEvent : public Event {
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
    InteractiveObject* relatedObject() const { return related_.get(); }
    void setRelatedObject(InteractiveObject* object) { related_ = Weak<InteractiveObject>(object); }

    Ref<Event> clone() const override;
    std::string describe() const override;

private:
    int touchPointID_ = 0;
    bool primary_ = false;
    double localX_ = 0;
    double localY_ = 0;
    double stageX_ = 0;
    double stageY_ = 0;
    Weak<InteractiveObject> related_;
};

} // namespace rt
