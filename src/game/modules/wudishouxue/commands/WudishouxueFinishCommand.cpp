/*
 * Turns the answer to a final report into what the player sees. The gains go to the role first;
 * then the model's crtFightingType, set when the run was requested, picks between the battle's
 * victory and the sweep pane.
 */
#include "game/modules/wudishouxue/commands/WudishouxueFinishCommand.h"

#include "game/modules/battle/commands/BattleOverCommand.h"
#include "game/modules/battle/scripts/campaign/WudishouxueBattle.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/modules/wudishouxue/models/WudishouxueModel.h"
#include "game/modules/wudishouxue/views/WudishouxueWindow.h"
#include "game/service/vo/BattleVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void WudishouxueFinishCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    rt::Ref<WudishouxueFinishResultVO> result = data.as<WudishouxueFinishResultVO>();
    // Data of another type leaves gains null: the role update is skipped, but the choice below is
    // still made.
    rt::Ref<GetThingsVO> gains = result ? result->getThings : nullptr;
    if (gains)
        sendCommand<UpdateRoleFromGetThingsVOCommond>(rt::Value(gains));
    // A fight's answer that comes after the run was left grants its gains and opens no window.
    if (registry.fetchModel<WudishouxueModel>()->crtFightingType() == WudishouxueModel::TYPE_FIGHT) {
        if (registry.hasSingleton<WudishouxueBattle>())
            sendCommand<BattleOverCommand>(true);
    } else
        registry.fetchSingleton<WudishouxueWindow>()->sweepFinish(gains);
    SimpleCommand::execute(data);
}

} // namespace game
