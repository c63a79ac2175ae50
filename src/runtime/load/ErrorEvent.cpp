/*
 * Failure events that carry a text. Each class overrides clone() and describe(), so a copy keeps
 * its class and the log shows the right name; describeAs() holds the shared format.
 */
#include "runtime/load/ErrorEvent.h"

#include <fmt/format.h>

namespace rt {

ErrorEvent::ErrorEvent(std::string type, std::string text) : Event(std::move(type)), text_(std::move(text)) {}

Ref<Event> ErrorEvent::clone() const {
    return make<ErrorEvent>(type(), text_);
}

std::string ErrorEvent::describeAs(const std::string& className) const {
    return formatEvent(className, fmt::format("text=\"{}\"", text_));
}

std::string ErrorEvent::describe() const {
    return describeAs("ErrorEvent");
}

// Text comes before type here, the reverse of ErrorEvent, which lets the type have a default. Both
// are strings, so a swapped call would still compile.
IOErrorEvent::IOErrorEvent(std::string text, std::string type)
    : ErrorEvent(std::move(type), std::move(text)) {}

Ref<Event> IOErrorEvent::clone() const {
    return make<IOErrorEvent>(text(), type());
}

std::string IOErrorEvent::describe() const {
    return describeAs("IOErrorEvent");
}

SecurityErrorEvent::SecurityErrorEvent(std::string text, std::string type)
    : ErrorEvent(std::move(type), std::move(text)) {}

Ref<Event> SecurityErrorEvent::clone() const {
    return make<SecurityErrorEvent>(text(), type());
}

std::string SecurityErrorEvent::describe() const {
    return describeAs("SecurityErrorEvent");
}

} // namespace rt
