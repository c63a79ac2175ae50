#include "game/modules/campaign/commands/RookieCampaignTryAgainCommand.h"

#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/campaign/commands/StartCampaignCommand.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void RookieCampaignTryAgainCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    if (registry.hasSingleton<BattleView>())
        registry.fetchSingleton<BattleView>()->gameOver();
    registry.fetchSingleton<BattleModel>()->clearData();
    hideResultWindow();
    sendCommand<StartCampaignCommand>();
    SimpleCommand::execute(data);
}

void RookieCampaignTryAgainCommand::hideResultWindow() {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    if (!registry.hasSingleton<BattleOverWindow>())
        return;
    rt::Ref<BattleOverWindow> window = registry.fetchSingleton<BattleOverWindow>();
    if (window->isShow())
        window->hide();
}

} // namespace game
