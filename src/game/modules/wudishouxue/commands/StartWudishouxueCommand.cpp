/*
 * Clears the cave window off the screen, if it is showing, before StartBattleCommand opens the
 * battle of type WUDISHOUXUE.
 */
#include "game/modules/wudishouxue/commands/StartWudishouxueCommand.h"

#include "game/modules/battle/commands/StartBattleCommand.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/wudishouxue/views/WudishouxueWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void StartWudishouxueCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // The lookup comes first so that a missing window is not fetched merely to be hidden.
    if (registry.hasSingleton<WudishouxueWindow>()) {
        rt::Ref<WudishouxueWindow> window = registry.fetchSingleton<WudishouxueWindow>();
        if (window->isShow())
            window->hideWithOutCheckingLink();
    }
    sendCommand<StartBattleCommand>(BattleType::WUDISHOUXUE);
    SimpleCommand::execute(data);
}

} // namespace game
