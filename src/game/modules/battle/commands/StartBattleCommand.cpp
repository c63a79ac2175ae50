/*
 * Wraps the datum, unread, in a window request for BattleModule and leaves the opening to
 * OpenWindowCommand.
 */
#include "game/modules/battle/commands/StartBattleCommand.h"

#include "game/common/commands/OpenWindowCommand.h"
#include "game/common/vo/WindowVO.h"
#include "game/modules/battle/BattleModule.h"

namespace game {

void StartBattleCommand::execute(const rt::Value& data) {
    sendCommand<OpenWindowCommand>(rt::Value(WindowVO::of<BattleModule>(data)));
    SimpleCommand::execute(data);
}

} // namespace game
