/*
 * Builds, clones and describes key events.
 */
#include "runtime/input/KeyboardEvent.h"

#include <fmt/format.h>

namespace rt {

KeyboardEvent::KeyboardEvent(std::string type, std::uint32_t keyCode, std::uint32_t charCode, bool bubbles,
                             bool cancelable)
    : Event(std::move(type), bubbles, cancelable), keyCode_(keyCode), charCode_(charCode) {}

Ref<Event> KeyboardEvent::clone() const {
    auto e = make<KeyboardEvent>(type(), keyCode_, charCode_, bubbles(), cancelable());
    // The constructor takes neither the repeat flag nor the modifiers, so without these two copies
    // a clone would report them all as false.
    e->repeat_ = repeat_;
    copyModifiersTo(*e);
    return e;
}

std::string KeyboardEvent::describe() const {
    return formatEvent("KeyboardEvent", fmt::format("keyCode={} charCode={}", keyCode_, charCode_));
}

} // namespace rt
