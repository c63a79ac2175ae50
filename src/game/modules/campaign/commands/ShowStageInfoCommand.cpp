/*
 * Hands its data unchanged to the shared stage window's show, then runs the base command with the
 * same data.
 */
#include "game/modules/campaign/commands/ShowStageInfoCommand.h"

#include "game/modules/campaign/views/CampaignStagesWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void ShowStageInfoCommand::execute(const rt::Value& data) {
    orvane::MVCCharge::Instance().fetchSingleton<CampaignStagesWindow>()->show(false, data);
    SimpleCommand::execute(data);
}

} // namespace game
