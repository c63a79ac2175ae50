/*
 * Finds out by dynamic_cast whether a skin switches its own states.
 */
#include "orvane/framework/assistant/components/ButtonSkin.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {

IButtonSkin* ButtonSkin::of(rt::DisplayObjectContainer& skin) {
    return dynamic_cast<IButtonSkin*>(&skin);
}

} // namespace orvane
