#pragma once
// The static facade of the normal layer, under the pop-up layer: the hub's main screen stands
// here. The root makes the layer itself ignore the mouse; its children still take it.

#include "orvane/framework/assistant/ui/StackedLayerFacade.h"

namespace orvane {

class NormalLayer : public StackedLayerFacade<NormalLayer> {
public:
    static constexpr const char* NAME = "NormalLayer";
};

} // namespace orvane
