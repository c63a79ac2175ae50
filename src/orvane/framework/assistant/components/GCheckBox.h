#pragma once
// A button that toggles its selected flag on each click and announces every change of it, made
// in code or by a click, with a change event whose data is the new flag.

#include "orvane/framework/assistant/components/GButton.h"

namespace orvane {

class GCheckBox : public GButton {
    RT_CLASS(GCheckBox, GButton, "orvane.framework.assistant.components")

public:
    void setSelected(bool selected) override;

protected:
    /// Click listeners see the flag before the toggle, change listeners after it.
    void _onMouseEvent(rt::MouseEvent& event) override;
};

} // namespace orvane
