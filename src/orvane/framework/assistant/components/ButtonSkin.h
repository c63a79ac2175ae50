#pragma once
// Finds out whether a component's skin switches its own state pictures (a layout button). A skin
// without that is driven through its children instead.

#include "orvane/framework/kui/IButtonSkin.h"

namespace rt {
class DisplayObjectContainer;
} // namespace rt

namespace orvane {

class ButtonSkin {
public:
    ButtonSkin() = delete;

    /// The skin's own switching, or none for a plain container.
    static IButtonSkin* of(rt::DisplayObjectContainer& skin);
};

} // namespace orvane
