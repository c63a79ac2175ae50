/*
 * Clears the campaign window out of the way, then sends StartBattleCommand with the campaign type.
 */
#include "game/modules/campaign/commands/StartCampaignCommand.h"

#include "game/modules/battle/commands/StartBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void StartCampaignCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // A window that is not built or not showing is left alone, so a retry from the result window
    // can use this command too.
    if (rt::Ref<CampaignWindow> window = registry.builtSingleton<CampaignWindow>()) {
        if (window->isShow())
            window->hideWithOutCheckingLink();
    }
    sendCommand<StartBattleCommand>(BattleType::CAMPAIGN);
    SimpleCommand::execute(data);
}

} // namespace game
