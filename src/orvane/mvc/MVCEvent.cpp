/*
 * Supplies an event that carries one datum; a clone is a newly constructed event given the same
 * type, datum and flags.
 */
#include "orvane/mvc/MVCEvent.h"

namespace orvane {

MVCEvent::MVCEvent(std::string type, rt::Value data, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), data_(std::move(data)) {}

rt::Ref<rt::Event> MVCEvent::clone() const {
    return rt::make<MVCEvent>(type(), data_, bubbles(), cancelable());
}

std::string MVCEvent::describe() const {
    return formatEvent("MVCEvent");
}

} // namespace orvane
