/*
 * Rebuilds the event from its type, data and both flags, so that a clone keeps this class.
 */
#include "orvane/framework/events/LoadingEvent.h"

namespace orvane {

rt::Ref<rt::Event> LoadingEvent::clone() const {
    return rt::make<LoadingEvent>(type(), data(), bubbles(), cancelable());
}

std::string LoadingEvent::describe() const {
    return formatEvent("LoadingEvent");
}

} // namespace orvane
