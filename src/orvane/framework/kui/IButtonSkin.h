#pragma once
// What a component may ask of a skin that switches its own state pictures (the layout button): to
// hand that switching over to the component, to show one state picture, and to carry its label.

#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class DisplayObject;
} // namespace rt

namespace orvane {

class IButtonSkin {
public:
    virtual ~IButtonSkin() = default;
    virtual bool useAsSkin() const = 0;
    /// True stops the skin's own switching on pointer events.
    virtual void setUseAsSkin(bool useAsSkin) = 0;
    /// Makes the state the only visible state picture; none hides them all.
    virtual void showState(const rt::Ref<rt::DisplayObject>& state) = 0;
    virtual void setLabel(std::string_view text) = 0;
};

} // namespace orvane
