#pragma once
// The static facade of the pop-up layer, where every window stands. A window puts itself on top
// when it shows and leaves when it hides; the layer has no order or fill of its own.

#include "orvane/framework/assistant/ui/StackedLayerFacade.h"

namespace orvane {

class PopUpManager : public StackedLayerFacade<PopUpManager> {
public:
    static constexpr const char* NAME = "PopUpManager";
};

} // namespace orvane
