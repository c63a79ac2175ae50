#include "runtime/input/MouseEvent.h"

#include <fmt/format.h>

#include "runtime/display/InteractiveObject.h"

namespace rt {

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable) {}

Ref<Event> MouseEvent::clone() const {
    auto e = make<MouseEvent>(type(), bubbles(), cancelable());
    e->localX_ = localX_;
    e->localY_ = localY_;
    e->stageX_ = stageX_;
    e->stageY_ = stageY_;
    e->delta_ = delta_;
    e->buttonDown_ = buttonDown_;
    e->ctrl_ = ctrl_;
    e->shift_ = shift_;
    e->alt_ = alt_;
    e->related_ = related_;
    return e;
}

std::string MouseEvent::describe() const {
    return formatEvent("MouseEvent",
                       fmt::format("localX={} localY={} stageX={} stageY={} delta={} buttonDown={}", localX_,
                                   localY_, stageX_, stageY_, delta_, buttonDown_));
}

} // namespace rt
