/*
 * Asks the hub's left column to start its news, and does nothing but finish the command when the
 * column no longer exists.
 */
#include "game/modules/main/commands/StartSystemNewsCommand.h"

namespace game {

void StartSystemNewsCommand::declare(rt::Describer<StartSystemNewsCommand>& d) {
    orvane::inject(d, "mainLeftBtnContainer", &StartSystemNewsCommand::mainLeftBtnContainer);
}

void StartSystemNewsCommand::execute(const rt::Value& data) {
    if (rt::Ref<MainLeftBtnContainer> column = mainLeftBtnContainer.lock())
        column->sysNewsStart();
    SimpleCommand::execute(data);
}

} // namespace game
