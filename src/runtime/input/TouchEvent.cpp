#include "runtime/input/TouchEvent.h"

#include <fmt/format.h>

#include "runtime/display/InteractiveObject.h"

namespace rt {

TouchEvent::TouchEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable) {}

Ref<Event> TouchEvent::clone() const {
    auto e = make<TouchEvent>(type(), bubbles(), cancelable());
    e->touchPointID_ = touchPointID_;
    e->primary_ = primary_;
    e->localX_ = localX_;
    e->localY_ = localY_;
    e->stageX_ = stageX_;
    e->stageY_ = stageY_;
    e->related_ = related_;
    return e;
}

std::string TouchEvent::describe() const {
    return formatEvent("TouchEvent",
                       fmt::format("touchPointID={} isPrimaryTouchPoint={} localX={} localY={} "
                                   "stageX={} stageY={}",
                                   touchPointID_, primary_, localX_, localY_, stageX_, stageY_));
}

} // namespace rt
