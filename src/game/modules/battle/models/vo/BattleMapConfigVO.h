#pragma once
// The record of a battle map file: the sky's colour, the ground tiles, the widths of the field and
// of its far layer, and the pictures of the far and the near layer. It is registered for decoding
// from the start, so that a map file decodes into it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/modules/battle/models/vo/BattleMapCfgAdornVO.h"
#include "runtime/core/Describe.h"
#include "runtime/core/Value.h"

namespace game {

class BattleMapConfigVO : public rt::Object {
    RT_CLASS(BattleMapConfigVO, rt::Object, "game.modules.battle.models.vo")

public:
    /// The stage's background colour during the battle, 0xRRGGBB.
    std::uint32_t skyColor = 0;
    /// One ground tile's picture; its key is GROUND_PREFIX + this.
    std::string groundAsset;
    int groundAssetNum = 0;
    /// From one tile's left edge to the next one's.
    int groundCellWidth = 0;
    /// The fighting field's width.
    int groundWidth = 0;
    /// The far layer's width, for its parallax.
    int bgWidth = 0;
    std::vector<rt::Ref<BattleMapCfgAdornVO>> backGround;
    /// Drawn over the ground tiles and under the units.
    std::vector<rt::Ref<BattleMapCfgAdornVO>> foreGround;

    static constexpr const char* GROUND_PREFIX = "ground/";
    /// The class alias that a map file's value carries.
    static constexpr const char* ALIAS = "game.modules.battle.models.vo.BattleMapConfigVO";

    /// The ground tile's picture key.
    std::string groundKey() const { return GROUND_PREFIX + groundAsset; }

    /// The record of a map file's bytes (header skipped); throws rt::DataError for bytes that are
    /// not a map, or hold a value of another class.
    static rt::Ref<BattleMapConfigVO> read(const rt::Bytes& bytes);

    static void declare(rt::Describer<BattleMapConfigVO>& d);
};

} // namespace game
