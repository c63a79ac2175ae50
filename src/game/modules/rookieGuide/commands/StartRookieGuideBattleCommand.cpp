#include "game/modules/rookieGuide/commands/StartRookieGuideBattleCommand.h"

#include "runtime/core/Log.h"

namespace game {

void StartRookieGuideBattleCommand::execute(const rt::Value& data) {
    startTutorialBattle();
    SimpleCommand::execute(data);
}

void StartRookieGuideBattleCommand::startTutorialBattle() {
    rt::log("StartRookieGuideBattleCommand: the battle module is not there to open", BATTLE_TYPE_ROOKIE);
}

} // namespace game
