/*
 * Binds a picture's position and key to the member names used when a map file is decoded.
 */
#include "game/modules/battle/models/vo/BattleMapCfgAdornVO.h"

namespace game {

void BattleMapCfgAdornVO::declare(rt::Describer<BattleMapCfgAdornVO>& d) {
    d.variable("x", &BattleMapCfgAdornVO::x);
    d.variable("y", &BattleMapCfgAdornVO::y);
    d.variable("asset", &BattleMapCfgAdornVO::asset);
}

} // namespace game
