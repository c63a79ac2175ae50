#pragma once
// Sent when an interactive object gains (FOCUS_IN) or loses (FOCUS_OUT) the stage's focus; the
// related object is the one losing or gaining it on the other side.

#include "runtime/core/Object.h"
#include "runtime/event/Event.h"

namespace rt {

class InteractiveObject;

class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type, InteractiveObject* related = nullptr, bool bubbles = true);

    InteractiveObject* relatedObject() const { return related_.get(); }

    Ref<Event> clone() const override;
    std::string describe() const override;

private:
    Weak<InteractiveObject> related_;
};

} // namespace rt
