#pragma once
// The static facade of the pop-up layer, where every window stands. A window puts itself on top
// when it shows and leaves when it hides; the layer has no order or fill of its own.

#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {

class PopUpManager {
public:
    PopUpManager() = delete;

    /// The index that puts an object on top.
    static constexpr int AUTO = -2;

    /// Keeps the layer; the root calls it once.
    static void INIT(const rt::Ref<rt::DisplayObjectContainer>& container);
    /// AUTO puts the object on top; an index from 0 to the number of objects inserts it there;
    /// any other index puts it at the bottom.
    static void add(const rt::Ref<rt::DisplayObject>& child, int index = AUTO);
    /// Takes the object off when it stands on this layer; otherwise does nothing.
    static void remove(rt::DisplayObject& child);
    /// The pointer in the layer's coordinates.
    static double mouseX();
    static double mouseY();
    static int numChildren();
    /// The layer, or none before INIT.
    static rt::DisplayObjectContainer* container();
};

} // namespace orvane
