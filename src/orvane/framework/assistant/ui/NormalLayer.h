#pragma once
// The static facade of the normal layer, under the pop-up layer: the hub's main screen stands
// here. The root makes the layer itself ignore the mouse; its children still take it.

#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {

class NormalLayer {
public:
    NormalLayer() = delete;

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
