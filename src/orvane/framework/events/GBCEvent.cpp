/*
 * Adds the sender's name to the base event and carries it into both the clone and the description,
 * so a copy still tells who sent it.
 */
#include "orvane/framework/events/GBCEvent.h"

namespace orvane {

GBCEvent::GBCEvent(std::string type, std::string sender, rt::Value data, bool bubbles, bool cancelable)
    : OrvaneEvent(std::move(type), std::move(data), bubbles, cancelable), sender_(std::move(sender)) {}

rt::Ref<rt::Event> GBCEvent::clone() const {
    return rt::make<GBCEvent>(type(), sender_, data(), bubbles(), cancelable());
}

std::string GBCEvent::describe() const {
    return formatEvent("GBCEvent", "sender=\"" + sender_ + "\"");
}

} // namespace orvane
