/*
 * Runs when the server has accepted a training: stamps the role, closes the window if it is open,
 * then sends the command that opens the battle.
 */
#include "game/modules/heroTraining/commands/StartTrainingCommand.h"

#include "game/common/utils/ServerDateTime.h"
#include "game/modules/battle/commands/StartBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/heroTraining/views/HeroTrainingWindow.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void StartTrainingCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // Takes the server's time; without a current role there is nothing to stamp and the battle
    // starts all the same.
    if (const rt::Ref<RoleVO>& role = registry.fetchModel<MainModel>()->currentRoleVO())
        role->heroTrainingTime = rt::Value(ServerDateTime::getServerTime());
    if (registry.hasSingleton<HeroTrainingWindow>()) {
        rt::Ref<HeroTrainingWindow> window = registry.fetchSingleton<HeroTrainingWindow>();
        if (window->isShow())
            window->hideWithOutCheckingLink();
    }
    sendCommand<StartBattleCommand>(BattleType::TRAINING);
    SimpleCommand::execute(data);
}

} // namespace game
