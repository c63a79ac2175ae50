/*
 * Builds, clones and prints touch events. The constructor takes just the type and flags, so
 * clone() copies the other fields one by one, and a field added later has to be copied there too.
 */
#include "runtime/input/TouchEvent.h"

#include <fmt/format.h>

#include "runtime/display/InteractiveObject.h"

namespace rt {

TouchEvent::TouchEvent(std::string type, bool bubbles, bool cancelable)
    : PointerEvent(std::move(type), bubbles, cancelable) {}

Ref<Event> TouchEvent::clone() const {
    auto e = make<TouchEvent>(type(), bubbles(), cancelable());
    e->touchPointID_ = touchPointID_;
    e->primary_ = primary_;
    copyPointerTo(*e);
    return e;
}

std::string TouchEvent::describe() const {
    return formatEvent("TouchEvent", fmt::format("touchPointID={} isPrimaryTouchPoint={} {}", touchPointID_,
                                                 primary_, pointerText()));
}

} // namespace rt
