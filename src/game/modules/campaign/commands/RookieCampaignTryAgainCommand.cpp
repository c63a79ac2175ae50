/*
 * Clears away what the finished battle left behind before StartCampaignCommand opens the next one,
 * so the order in execute matters: the new battle must not begin on the old ledgers.
 */
#include "game/modules/campaign/commands/RookieCampaignTryAgainCommand.h"

#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/campaign/commands/StartCampaignCommand.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void RookieCampaignTryAgainCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // Ended only if the view was built; the retry goes on without one.
    if (rt::Ref<BattleView> view = registry.builtSingleton<BattleView>())
        view->gameOver();
    registry.fetchSingleton<BattleModel>()->clearData();
    hideResultWindow();
    sendCommand<StartCampaignCommand>();
    SimpleCommand::execute(data);
}

void RookieCampaignTryAgainCommand::hideResultWindow() {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    rt::Ref<BattleOverWindow> window = registry.builtSingleton<BattleOverWindow>();
    if (window && window->isShow())
        window->hide();
}

} // namespace game
