/*
 * Builds, clones and describes mouse events, with pointer state coming from the base class.
 */
#include "runtime/input/MouseEvent.h"

#include <fmt/format.h>

#include "runtime/display/InteractiveObject.h"

namespace rt {

MouseEvent::MouseEvent(std::string type, bool bubbles, bool cancelable)
    : PointerEvent(std::move(type), bubbles, cancelable) {}

Ref<Event> MouseEvent::clone() const {
    auto e = make<MouseEvent>(type(), bubbles(), cancelable());
    // The constructor sets only the type and flags, so a field added to this class must be copied
    // here too, or clones lose it.
    e->delta_ = delta_;
    e->buttonDown_ = buttonDown_;
    copyModifiersTo(*e);
    copyPointerTo(*e);
    return e;
}

std::string MouseEvent::describe() const {
    return formatEvent("MouseEvent",
                       fmt::format("{} delta={} buttonDown={}", pointerText(), delta_, buttonDown_));
}

} // namespace rt
