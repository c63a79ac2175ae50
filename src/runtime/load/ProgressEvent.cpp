/*
 * Carries the two byte counts of a load as an event that can be copied and printed.
 */
#include "runtime/load/ProgressEvent.h"

#include <fmt/format.h>

namespace rt {

ProgressEvent::ProgressEvent(std::string type, std::size_t bytesLoaded, std::size_t bytesTotal)
    : Event(std::move(type)), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}

// Passes type() on, so the copy keeps whatever type this event was made with.
Ref<Event> ProgressEvent::clone() const {
    return make<ProgressEvent>(type(), bytesLoaded_, bytesTotal_);
}

std::string ProgressEvent::describe() const {
    return formatEvent("ProgressEvent",
                       fmt::format("bytesLoaded={} bytesTotal={}", bytesLoaded_, bytesTotal_));
}

} // namespace rt
