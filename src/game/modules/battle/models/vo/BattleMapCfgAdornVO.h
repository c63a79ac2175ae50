#pragma once
// One adornment of a battle map file. It is registered for decoding from the start, so that a map
// file decodes into it; its fields come with the battle field that reads them.

#include "runtime/core/Describe.h"

namespace game {

class BattleMapCfgAdornVO : public rt::Object {
    RT_CLASS(BattleMapCfgAdornVO, rt::Object, "game.modules.battle.models.vo")
};

} // namespace game
