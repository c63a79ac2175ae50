#pragma once
// Text typed into the focused object, UTF-8. TEXT_INPUT is cancelable: preventing it keeps the
// text from being inserted.

#include <string>

#include "runtime/event/Event.h"

namespace rt {

class TextEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* LINK = "link";

    explicit TextEvent(std::string type, std::string text = {}, bool bubbles = true, bool cancelable = true);

    const std::string& text() const { return text_; }

    Ref<Event> clone() const override;
    std::string describe() const override;

private:
    std::string text_;
};

} // namespace rt
