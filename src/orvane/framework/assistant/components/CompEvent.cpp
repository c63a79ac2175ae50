/*
 * Hands everything to MVCEvent, and overrides clone() so that a copied event is still a CompEvent.
 */
#include "orvane/framework/assistant/components/CompEvent.h"

namespace orvane {

CompEvent::CompEvent(std::string type, rt::Value data, bool bubbles, bool cancelable)
    : MVCEvent(std::move(type), std::move(data), bubbles, cancelable) {}

rt::Ref<rt::Event> CompEvent::clone() const {
    return rt::make<CompEvent>(type(), data(), bubbles(), cancelable());
}

} // namespace orvane
