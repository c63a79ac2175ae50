/*
 * Builds focus events, which are not cancelable, and clones and describes them.
 */
#include "runtime/input/FocusEvent.h"

#include "runtime/display/InteractiveObject.h"

namespace rt {

FocusEvent::FocusEvent(std::string type, InteractiveObject* related, bool bubbles)
    : Event(std::move(type), bubbles, false), related_(related) {}

Ref<Event> FocusEvent::clone() const {
    // No cancelable argument is passed because the constructor fixes it to false.
    return make<FocusEvent>(type(), related_.get(), bubbles());
}

std::string FocusEvent::describe() const {
    return formatEvent("FocusEvent");
}

} // namespace rt
