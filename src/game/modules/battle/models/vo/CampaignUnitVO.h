#pragma once
// The record of one enemy placed by a battle stage file: the server's unit record, filled from the
// stage entry, its wave unit and its unit row, with where it stands, whether it is a boss and what
// it may drop. The battle model makes it (createCampaignUnitVO).

#include "game/modules/config/models/tables/CWaveUnit.h"
#include "game/service/vo/UnitVOs.h"

namespace game {

class CampaignUnitVO : public UnitVO {
    RT_CLASS(CampaignUnitVO, UnitVO, "game.modules.battle.models.vo")

public:
    /// No gifts at all.
    static constexpr int NO_GIFTS = -1;
    /// Gifts by the battle's own rule with the battle's chance (also any value below NO_GIFTS).
    static constexpr int BATTLE_GIFT_RULE = 0;

    /// The wave unit that gives the unit, its AI and its body value.
    rt::Ref<CWaveUnitVo> cwaveVO;
    /// The foot point, in field pixels.
    int x = 0;
    int y = 0;
    /// 1 faces towards larger x, -1 towards smaller x.
    int face = 1;
    bool isBoss = false;
    /// The unit has a boss symbol bar; always so for a boss.
    bool isShowSymbol = false;
    /// NO_GIFTS, a gift-rule id above 0, or BATTLE_GIFT_RULE (and anything below NO_GIFTS).
    int giftRule = BATTLE_GIFT_RULE;
    /// Bounds of the number of rolls of giftRule.
    int giftTimesMin = 0;
    int giftTimesMax = 0;

    /// The next enemy id of the run: 1, 2, ... never reset.
    static int nextId();
};

} // namespace game
