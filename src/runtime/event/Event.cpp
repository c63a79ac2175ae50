/*
 * Builds events and puts them into text; the marks of a delivery (target, phase, stopped,
 * prevented) are written by EventDispatcher or the listeners.
 */
#include "runtime/event/Event.h"

#include <fmt/format.h>

#include "runtime/event/EventDispatcher.h"

namespace rt {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

// The copy starts without target, phase or stop marks, which dispatchEvent needs to send it
// afresh.
Ref<Event> Event::clone() const {
    return make<Event>(type_, bubbles_, cancelable_);
}

std::string Event::formatEvent(const std::string& className, const std::string& extra) const {
    return fmt::format("[{} type=\"{}\" bubbles={} cancelable={} eventPhase={}{}{}]", className, type_,
                       bubbles_, cancelable_, static_cast<int>(phase_), extra.empty() ? "" : " ", extra);
}

std::string Event::describe() const {
    return formatEvent("Event");
}

} // namespace rt
