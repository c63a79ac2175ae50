#pragma once
// The static facade of one of the game's own layers (the exclusive layer under everything and the
// top-bar layer above the windows): the entry class hands over the container once, emptied; objects
// go on top; removing an object that stands elsewhere does nothing. Each facade names itself:
// `class ExclusiveLayer : public GameLayer<ExclusiveLayer>`.

#include "orvane/framework/assistant/ui/DisplayLayer.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game {

template <class Facade>
class GameLayer {
public:
    GameLayer() = delete;

    /// Keeps the container and takes every child off it.
    static void INIT(const rt::Ref<rt::DisplayObjectContainer>& container) {
        layer().init(container);
        layer().clear();
    }
    static void add(const rt::Ref<rt::DisplayObject>& child) { layer().addOnTopOutOfRange(child, -1); }
    /// Takes the object off only when this layer is its parent.
    static void remove(rt::DisplayObject& child) { layer().remove(child); }
    static int numChildren() { return layer().numChildren(); }
    /// The layer, or none before INIT.
    static rt::DisplayObjectContainer* container() {
        return layer().hasContainer() ? &layer().container() : nullptr;
    }

private:
    static orvane::DisplayLayer& layer() {
        static auto* shared = new orvane::DisplayLayer(Facade::NAME);
        return *shared;
    }
};

} // namespace game
