/*
 * Refreshes the super-VIP window after a grant, if it is showing and fully built.
 */
#include "game/modules/operation/commands/SVIPRewardCommand.h"

#include "game/modules/operation/views/SuperVIPWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void SVIPRewardCommand::execute(const rt::Value& data) {
    rt::Ref<SuperVIPWindow> window = orvane::MVCCharge::Instance().builtSingleton<SuperVIPWindow>();
    if (window && window->isShow() && window->isViewInited()) {
        window->RefreshUI();
        // A null value means refresh only; an empty list still counts as a list and reaches the
        // pane.
        if (data.isArray())
            window->showRewardPane(data);
    }
    SimpleCommand::execute(data);
}

} // namespace game
