#pragma once
// A display object that takes the pointer and, when focused, the keyboard. Its own switch
// mouseEnabled says whether it can be the target of pointer events; a container's mouseChildren
// says the same of everything inside it.
//
// The stage routes keyboard and text input to the focused object: it first sends the event
// (KEY_DOWN, KEY_UP, TEXT_INPUT), and when no listener prevented its default, calls the matching
// handle...() hook, where an editable object (a text field) does its work.

#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

class KeyboardEvent;

/// What the pointer should look like over an object; Auto leaves it to the objects below.
enum class MouseCursor { Auto, Arrow, Hand, IBeam };

class InteractiveObject : public DisplayObject {
public:
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Two clicks in quick succession send DOUBLE_CLICK only to an object that asks for it.
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }

    /// Whether a press on the object gives it the focus.
    virtual bool isFocusable() const { return focusable_; }
    /// Whether the object takes typed text while focused (the host then opens text input).
    virtual bool wantsTextInput() const { return false; }
    /// The pointer's look wished for over this object.
    virtual MouseCursor cursor() const { return MouseCursor::Auto; }

    // Input hooks of the focused object, called after the event when nobody prevented it.
    virtual void handleKeyDown(KeyboardEvent& event);
    virtual void handleKeyUp(KeyboardEvent& event);
    /// Committed text, UTF-8.
    virtual void handleTextInput(const std::string& text);
    /// The input method's text under composition (UTF-8; empty when it ends) and the caret in it,
    /// in characters.
    virtual void handleComposition(const std::string& text, int caret);
    /// Told after FOCUS_IN or FOCUS_OUT was sent.
    virtual void handleFocusChange(bool focused);

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool focusable_ = false;
};

} // namespace rt
