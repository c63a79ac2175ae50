/*
 * Looks the rank window up in the registry and calls its dataReceived, asking hasSingleton first
 * so that fetchView runs for an existing window.
 */
#include "game/modules/rank/commands/RankDataOKCommands.h"

#include "game/modules/rank/views/RankListWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void RankDataOKCommands::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    if (registry.hasSingleton<RankListWindow>())
        registry.fetchView<RankListWindow>()->dataReceived();
    SimpleCommand::execute(data);
}

} // namespace game
