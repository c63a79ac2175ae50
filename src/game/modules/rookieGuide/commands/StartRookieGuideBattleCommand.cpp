/*
 * Sends StartBattleCommand with the fixed battle type 5 through a private helper; the command's
 * own data reaches only the base class.
 */
#include "game/modules/rookieGuide/commands/StartRookieGuideBattleCommand.h"

#include "game/modules/battle/commands/StartBattleCommand.h"

namespace game {

void StartRookieGuideBattleCommand::execute(const rt::Value& data) {
    startTutorialBattle();
    SimpleCommand::execute(data);
}

void StartRookieGuideBattleCommand::startTutorialBattle() {
    sendCommand<StartBattleCommand>(rt::Value(BATTLE_TYPE_ROOKIE));
}

} // namespace game
