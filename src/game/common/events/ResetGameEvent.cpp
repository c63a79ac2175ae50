/*
 * Forwards its arguments to the base event and adds a copy and a text form.
 */
#include "game/common/events/ResetGameEvent.h"

namespace game {

ResetGameEvent::ResetGameEvent(std::string type, std::string sender, rt::Value data, bool bubbles,
                               bool cancelable)
    : GBCEvent(std::move(type), std::move(sender), std::move(data), bubbles, cancelable) {}

// Builds the derived type, so that a copy can still be cast to ResetGameEvent.
rt::Ref<rt::Event> ResetGameEvent::clone() const {
    return rt::make<ResetGameEvent>(type(), sender(), data(), bubbles(), cancelable());
}

std::string ResetGameEvent::describe() const {
    return formatEvent("ResetGameEvent", "sender=\"" + sender() + "\"");
}

} // namespace game
