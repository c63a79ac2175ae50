#pragma once
// Which of Ctrl, Shift and Alt were held, for the events of keys and of the mouse.

namespace rt {

class ModifierKeys {
public:
    bool ctrlKey() const { return ctrl_; }
    bool shiftKey() const { return shift_; }
    bool altKey() const { return alt_; }
    void setModifiers(bool ctrl, bool shift, bool alt) {
        ctrl_ = ctrl;
        shift_ = shift;
        alt_ = alt;
    }
    void copyModifiersTo(ModifierKeys& other) const { other.setModifiers(ctrl_, shift_, alt_); }

private:
    bool ctrl_ = false;
    bool shift_ = false;
    bool alt_ = false;
};

} // namespace rt
