#include "game/modules/main/commands/ExitGameCommand.h"

#include "game/common/events/ResetGameEvent.h"
#include "game/common/utils/Calculator.h"
#include "game/common/windows/GWindow.h"
#include "orvane/framework/OrvaneFactory.h"

namespace game {

void ExitGameCommand::execute(const rt::Value& data) {
    // Disposed first: the reset below disposes the registry that built the command.
    SimpleCommand::execute(data);
    orvane::OrvaneFactory::GBC().dispatchEvent(rt::make<ResetGameEvent>(ResetGameEvent::RESET));
    Calculator::release();
    GWindow::clearAll();
}

} // namespace game
