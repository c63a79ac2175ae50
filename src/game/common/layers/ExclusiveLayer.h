#pragma once
// The facade of the bottom layer, under the normal layer: the city map stands here.

#include "game/common/layers/GameLayer.h"

namespace game {

class ExclusiveLayer : public GameLayer<ExclusiveLayer> {
public:
    static constexpr const char* NAME = "ExclusiveLayer";
};

} // namespace game
