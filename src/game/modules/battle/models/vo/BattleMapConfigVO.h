#pragma once
// The record of a battle map file. It is registered for decoding from the start, so that a map file
// decodes into it; its fields come with the battle field that reads them.

#include "runtime/core/Describe.h"

namespace game {

class BattleMapConfigVO : public rt::Object {
    RT_CLASS(BattleMapConfigVO, rt::Object, "game.modules.battle.models.vo")
};

} // namespace game
