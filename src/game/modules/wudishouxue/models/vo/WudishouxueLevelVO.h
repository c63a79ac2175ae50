#pragma once
// One level of the beast cave as the client holds it: the level table's row, and the player's
// record of the level, which is missing while the level is locked.

#include "game/modules/config/models/tables/Cwudishouxue.h"
#include "game/service/vo/BattleVOs.h"

namespace game {

class WudishouxueLevelVO : public rt::Object {
    RT_CLASS(WudishouxueLevelVO, rt::Object, "game.modules.wudishouxue.models.vo")

public:
    explicit WudishouxueLevelVO(rt::Ref<CwudishouxueVo> row = nullptr,
                                rt::Ref<WudishouxueVO> state = nullptr);

    rt::Ref<CwudishouxueVo> cdata;
    /// None while the level is locked.
    rt::Ref<WudishouxueVO> stateData;

    bool locked() const { return !stateData; }
    bool passed() const { return stateData && stateData->passed; }
    bool playedToday() const { return stateData && stateData->todayPlay; }

    static void declare(rt::Describer<WudishouxueLevelVO>& d);
};

} // namespace game
