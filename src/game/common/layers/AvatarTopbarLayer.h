#pragma once
// The facade of the layer above the windows and below the loading overlay: the hub's avatar bar,
// the mail detail and the arena's beast view stand here.

#include "game/common/layers/GameLayer.h"

namespace game {

class AvatarTopbarLayer : public GameLayer<AvatarTopbarLayer> {
public:
    static constexpr const char* NAME = "AvatarTopbarLayer";
};

} // namespace game
