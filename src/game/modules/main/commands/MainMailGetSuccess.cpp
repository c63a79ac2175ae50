/*
 * Tells the mail window that a claim succeeded, then lets the base finish the command; the
 * command's data is not used for the window.
 */
#include "game/modules/main/commands/MainMailGetSuccess.h"

#include "game/modules/main/views/MainMailWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void MainMailGetSuccess::declare(rt::Describer<MainMailGetSuccess>& d) {
    orvane::inject(d, "mcMailWin", &MainMailGetSuccess::mcMailWin);
}

void MainMailGetSuccess::execute(const rt::Value& data) {
    mcMailWin->rewardGetSuccess();
    SimpleCommand::execute(data);
}

} // namespace game
