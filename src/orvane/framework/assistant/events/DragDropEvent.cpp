/*
 * Carries a drag's two ends as raw interface pointers, each paired with a weak reference to the
 * same object that decides whether the pointer may still be handed out.
 */
#include "orvane/framework/assistant/events/DragDropEvent.h"

#include "orvane/framework/assistant/ui/IDrag.h"
#include "orvane/framework/assistant/ui/IDrop.h"

namespace orvane {

// An end that is not an rt::Object gives a null cast, so its getter answers none.
DragDropEvent::DragDropEvent(std::string type, IDrag* from, IDrop* to, rt::Value data, bool bubbles,
                             bool cancelable)
    : MVCEvent(std::move(type), std::move(data), bubbles, cancelable),
      fromObject_(dynamic_cast<rt::Object*>(from)), from_(from), toObject_(dynamic_cast<rt::Object*>(to)),
      to_(to) {}

IDrag* DragDropEvent::from() const {
    return fromObject_ ? from_ : nullptr;
}

IDrop* DragDropEvent::to() const {
    return toObject_ ? to_ : nullptr;
}

// Goes through the getters, so an end already freed is none in the copy.
rt::Ref<rt::Event> DragDropEvent::clone() const {
    return rt::make<DragDropEvent>(type(), from(), to(), data(), bubbles(), cancelable());
}

std::string DragDropEvent::describe() const {
    return formatEvent("DragDropEvent");
}

} // namespace orvane
