#pragma once
// What a component may ask of a skin that switches its own state pictures (a layout button): to
// hand that switching over to the component, to show one state picture, and to carry its own
// label. A skin without these operations is driven through its children instead.

#include <string>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
} // namespace rt

namespace orvane {

/// The contract of a skin that switches its own states.
class IButtonSkin {
public:
    virtual ~IButtonSkin() = default;
    virtual bool useAsSkin() const = 0;
    /// True stops the skin's own switching on pointer events.
    virtual void setUseAsSkin(bool useAsSkin) = 0;
    /// Makes the state the only visible state picture; none hides them all.
    virtual void showState(rt::DisplayObject* state) = 0;
    virtual void setLabel(const std::string& text) = 0;
};

class ButtonSkin {
public:
    ButtonSkin() = delete;

    /// The skin's own switching, or none for a plain container.
    static IButtonSkin* of(rt::DisplayObjectContainer& skin);
};

} // namespace orvane
