/*
 * Passes the datum as an integer PauseType to the pause window, so 0 asks it to resume.
 */
#include "game/modules/main/commands/PauseCommand.h"

#include "game/modules/main/views/PauseWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void PauseCommand::execute(const rt::Value& data) {
    orvane::MVCCharge::Instance().fetchView<PauseWindow>()->tryPause(data.toInt());
    SimpleCommand::execute(data);
}

} // namespace game
