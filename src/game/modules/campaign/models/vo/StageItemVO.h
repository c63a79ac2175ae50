#pragma once
// One stage as the client holds it: the server's record of its state and the stage table's row.
// The same server record goes back with the start of the stage's battle.

#include "game/modules/config/models/tables/CStage.h"
#include "game/service/vo/BattleVOs.h"

namespace game {

class StageItemVO : public rt::Object {
    RT_CLASS(StageItemVO, rt::Object, "game.modules.campaign.models.vo")

public:
    /// The stage's states on the server's record.
    static constexpr int STATE_LOCKED = -2;
    static constexpr int STATE_NEW = -1;

    StageItemVO(rt::Ref<StageVO> record = nullptr, rt::Ref<CStageVo> row = nullptr);

    rt::Ref<StageVO> data;
    /// None when the stage table has no row of that id.
    rt::Ref<CStageVo> cdata;

    /// The state on the record, locked when there is none.
    int state() const;
    bool locked() const { return state() < STATE_NEW; }

    static void declare(rt::Describer<StageItemVO>& d);
};

} // namespace game
