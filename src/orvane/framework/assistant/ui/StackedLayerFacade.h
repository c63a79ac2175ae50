#pragma once
// The static facade of a layer that stacks whole screens (the normal and pop-up layers): objects
// go on top, or at an index; an index out of range puts them at the bottom. Each facade names
// itself, and so its own layer: `class PopUpManager : public StackedLayerFacade<PopUpManager>`.

#include "orvane/framework/assistant/ui/DisplayLayer.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {

template <class Facade>
class StackedLayerFacade {
public:
    StackedLayerFacade() = delete;

    /// The index that puts an object on top.
    static constexpr int AUTO = -2;

    /// Keeps the layer; the root calls it once.
    static void INIT(const rt::Ref<rt::DisplayObjectContainer>& container) { layer().init(container); }
    /// AUTO puts the object on top; an index from 0 to the number of objects inserts it there;
    /// any other index puts it at the bottom.
    static void add(const rt::Ref<rt::DisplayObject>& child, int index = AUTO) {
        layer().addAtBottomOutOfRange(child, index, AUTO);
    }
    /// Takes the object off when it stands on this layer; otherwise does nothing.
    static void remove(rt::DisplayObject& child) { layer().remove(child); }
    /// The pointer in the layer's coordinates.
    static double mouseX() { return layer().mouseX(); }
    static double mouseY() { return layer().mouseY(); }
    static int numChildren() { return layer().numChildren(); }
    /// The layer, or none before INIT.
    static rt::DisplayObjectContainer* container() {
        return layer().hasContainer() ? &layer().container() : nullptr;
    }

private:
    static DisplayLayer& layer() {
        static auto* shared = new DisplayLayer(Facade::NAME);
        return *shared;
    }
};

} // namespace orvane
