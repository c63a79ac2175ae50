/*
 * Builds, clones and prints text events; clone() passes the type, text and both flags through the
 * constructor, so nothing is left to copy afterwards.
 */
#include "runtime/input/TextEvent.h"

#include <fmt/format.h>

namespace rt {

TextEvent::TextEvent(std::string type, std::string text, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), text_(std::move(text)) {}

Ref<Event> TextEvent::clone() const {
    return make<TextEvent>(type(), text_, bubbles(), cancelable());
}

std::string TextEvent::describe() const {
    return formatEvent("TextEvent", fmt::format("text=\"{}\"", text_));
}

} // namespace rt
