/*
 * Fetches AssetModule from the module locator and starts it, then lets the base command finish
 * with the same datum.
 */
#include "game/common/commands/PreloadCommand.h"

#include "game/modules/assets/AssetModule.h"
#include "orvane/framework/ModuleLocator.h"

namespace game {

void PreloadCommand::execute(const rt::Value& data) {
    orvane::ModuleLocator::Instance().fetchModule<AssetModule>()->startUp();
    SimpleCommand::execute(data);
}

} // namespace game
