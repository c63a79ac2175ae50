/*
 * Sends the notice on the global bus without the datum, which goes only to the base command.
 */
#include "game/common/commands/SwitchMainMenusCommand.h"

#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/events/GBCEvent.h"

namespace game {

void SwitchMainMenusCommand::execute(const rt::Value& data) {
    orvane::OrvaneFactory::GBC().dispatchEvent(rt::make<orvane::GBCEvent>(SWITCH_MAIN_MENUS));
    SimpleCommand::execute(data);
}

} // namespace game
