/*
 * Passes the type, data and both flags on to the base class, and builds an event of this class
 * from them when cloned.
 */
#include "orvane/framework/events/OrvaneEvent.h"

namespace orvane {

OrvaneEvent::OrvaneEvent(std::string type, rt::Value data, bool bubbles, bool cancelable)
    : MVCEvent(std::move(type), std::move(data), bubbles, cancelable) {}

rt::Ref<rt::Event> OrvaneEvent::clone() const {
    return rt::make<OrvaneEvent>(type(), data(), bubbles(), cancelable());
}

std::string OrvaneEvent::describe() const {
    return formatEvent("OrvaneEvent");
}

} // namespace orvane
