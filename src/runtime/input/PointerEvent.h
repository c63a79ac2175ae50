#pragma once
// What mouse and touch events share: where the pointer stands, in the target's space (local) and
// the stage's, and for over and out events the object it came from or went to.

#include <string>

#include "runtime/core/Object.h"
#include "runtime/event/Event.h"

namespace rt {

class InteractiveObject;

class PointerEvent : public Event {
public:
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
    /// For over and out events: the object the pointer came from or went to.
    InteractiveObject* relatedObject() const { return related_.get(); }
    void setRelatedObject(InteractiveObject* object) { related_ = Weak<InteractiveObject>(object); }

protected:
    using Event::Event;
    /// Gives a clone the position and the related object.
    void copyPointerTo(PointerEvent& other) const;
    /// The "name=value" parts of the position, for describe().
    std::string pointerText() const;

private:
    double localX_ = 0;
    double localY_ = 0;
    double stageX_ = 0;
    double stageY_ = 0;
    Weak<InteractiveObject> related_;
};

} // namespace rt
