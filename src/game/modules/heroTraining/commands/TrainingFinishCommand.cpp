/*
 * Updates the role first and only then reports the battle as won; when the answer carries no gains
 * the update is skipped, but the battle still ends as a victory.
 */
#include "game/modules/heroTraining/commands/TrainingFinishCommand.h"

#include "game/modules/battle/commands/BattleOverCommand.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/service/vo/BattleVOs.h"

namespace game {

void TrainingFinishCommand::execute(const rt::Value& data) {
    if (rt::Ref<HeroTrainingFinishResultVO> result = data.as<HeroTrainingFinishResultVO>();
        result && result->getThings)
        sendCommand<UpdateRoleFromGetThingsVOCommond>(rt::Value(result->getThings));
    sendCommand<BattleOverCommand>(true);
    SimpleCommand::execute(data);
}

} // namespace game
