/*
 * Toggles the flag of GButton on a click while enabled, and compares it before and after the base
 * setter, so setting the same value sends no change event.
 */
#include "orvane/framework/assistant/components/GCheckBox.h"

#include "runtime/input/MouseEvent.h"

namespace orvane {

void GCheckBox::setSelected(bool selected) {
    bool before = this->selected();
    GButton::setSelected(selected);
    if (this->selected() != before)
        sendComponentEvent(rt::Event::CHANGE, this->selected());
}

void GCheckBox::_onMouseEvent(rt::MouseEvent& event) {
    GButton::_onMouseEvent(event);
    if (enabled() && event.type() == rt::MouseEvent::CLICK)
        setSelected(!selected());
}

} // namespace orvane
