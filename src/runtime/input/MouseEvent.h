#pragma once
// A pointer event of the mouse, or of the primary touch point, which also drives mouse events.
// Coordinates are given in the target's space (local) and the stage's.

#include "runtime/input/ModifierKeys.h"
#include "runtime/input/PointerEvent.h"

namespace rt {

class MouseEvent : public PointerEvent, public ModifierKeys {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false);

    /// Wheel steps, positive away from the user.
    int delta() const { return delta_; }
    void setDelta(int delta) { delta_ = delta; }
    bool buttonDown() const { return buttonDown_; }
    void setButtonDown(bool down) { buttonDown_ = down; }

    Ref<Event> clone() const override;
    std::string describe() const override;

private:
    int delta_ = 0;
    bool buttonDown_ = false;
};

} // namespace rt
