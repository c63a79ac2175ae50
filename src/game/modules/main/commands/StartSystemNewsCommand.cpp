#include "game/modules/main/commands/StartSystemNewsCommand.h"

namespace game {

void StartSystemNewsCommand::declare(rt::Describer<StartSystemNewsCommand>&) {}

void StartSystemNewsCommand::execute(const rt::Value& data) {
    startTicker();
    SimpleCommand::execute(data);
}

void StartSystemNewsCommand::startTicker() {
    // The hub's left column joins here: its notice strip runs the ticker.
}

} // namespace game
