/*
 * Picks the way out by kind: CAMPAIGN calls battleOver(false) on its model, WUDISHOUXUE and
 * TRAINING share ExitBattleCommand, and the rest reach only the base command.
 */
#include "game/modules/battle/commands/CancelBattleWhenFailedCommand.h"

#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/campaign/models/CampaignModel.h"

namespace game {

void CancelBattleWhenFailedCommand::execute(const rt::Value& data) {
    switch (data.toInt()) {
    case BattleType::CAMPAIGN: mvcCharge().fetchModel<CampaignModel>()->battleOver(false); break;
    case BattleType::WUDISHOUXUE:
    case BattleType::TRAINING: sendCommand<ExitBattleCommand>(); break;
    default: break;
    }
    SimpleCommand::execute(data);
}

} // namespace game
