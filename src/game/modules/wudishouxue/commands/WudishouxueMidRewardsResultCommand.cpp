/*
 * Closes the first half of a cave run. The answer's gains are granted whether or not the battle
 * still exists; with the battle present, the collected drops are wrapped into a list, shown, and
 * then cleared from the battle model.
 */
#include "game/modules/wudishouxue/commands/WudishouxueMidRewardsResultCommand.h"

#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/scripts/campaign/WudishouxueBattle.h"
#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/service/vo/BattleVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void WudishouxueMidRewardsResultCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    rt::Ref<BattleModel> battle = registry.fetchModel<BattleModel>();
    if (rt::Ref<WudishouxueFinishResultVO> result = data.as<WudishouxueFinishResultVO>())
        sendCommand<UpdateRoleFromGetThingsVOCommond>(rt::Value(result->getThings));
    // An answer that comes after the run was left grants its gains and opens no window.
    if (!registry.hasSingleton<WudishouxueBattle>()) {
        SimpleCommand::execute(data);
        return;
    }
    std::vector<rt::Value> collected;
    // With nothing collected the window still opens, on an empty list.
    if (battle->itemsCollected())
        for (const rt::Ref<BattleDropItemVO>& entry : *battle->itemsCollected())
            collected.emplace_back(entry);
    registry.fetchView<WudishouxueMidRewardsWindow>()->show(false, rt::Value::array(std::move(collected)));
    // Must follow the loop above, which reads the collection that is being reset here.
    battle->clearCurrentRewards();
    SimpleCommand::execute(data);
}

} // namespace game
