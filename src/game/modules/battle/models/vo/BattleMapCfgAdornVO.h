#pragma once
// One picture of a battle map file: where its top-left corner stands in its layer and the key of
// its picture. It is registered for decoding from the start, so that a map file decodes into it.

#include <string>

#include "runtime/core/Describe.h"

namespace game {

class BattleMapCfgAdornVO : public rt::Object {
    RT_CLASS(BattleMapCfgAdornVO, rt::Object, "game.modules.battle.models.vo")

public:
    int x = 0;
    int y = 0;
    /// The picture's key: its file is the battle map pictures' folder + this.
    std::string asset;

    static void declare(rt::Describer<BattleMapCfgAdornVO>& d);
};

} // namespace game
