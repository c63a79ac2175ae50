#pragma once
// The static facade of the loading layer, where the loading and waiting panel stands, above the
// windows and below the message boxes.

#include "runtime/display/DisplayObjectContainer.h"

namespace orvane {

class LoadingLayer {
public:
    LoadingLayer() = delete;

    static void INIT(const rt::Ref<rt::DisplayObjectContainer>& container);
    /// Puts the object on top.
    static void add(const rt::Ref<rt::DisplayObject>& child);
    /// Takes the object off when it stands on this layer.
    static void remove(rt::DisplayObject& child);
    /// Takes off every object, the bottom one first.
    static void clear();
    /// The layer, or none before INIT.
    static rt::DisplayObjectContainer* container();
};

} // namespace orvane
