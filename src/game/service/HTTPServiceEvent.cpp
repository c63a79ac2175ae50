/*
 * Builds the event, copies it with its class, type and both flags kept, and gives it a readable
 * text form.
 */
#include "game/service/HTTPServiceEvent.h"

namespace game {

HTTPServiceEvent::HTTPServiceEvent(std::string type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable) {}

rt::Ref<rt::Event> HTTPServiceEvent::clone() const {
    return rt::make<HTTPServiceEvent>(type(), bubbles(), cancelable());
}

std::string HTTPServiceEvent::describe() const {
    return formatEvent("HTTPServiceEvent");
}

} // namespace game
