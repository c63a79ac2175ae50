#include "game/modules/operation/commands/SVIPRewardCommand.h"

#include "game/modules/operation/views/SuperVIPWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void SVIPRewardCommand::declare(rt::Describer<SVIPRewardCommand>& d) {
    orvane::inject(d, "superVIPWindow", &SVIPRewardCommand::superVIPWindow);
}

void SVIPRewardCommand::execute(const rt::Value& data) {
    rt::Ref<SuperVIPWindow> window = superVIPWindow.lock();
    if (window && window->isShow() && window->isViewInited()) {
        window->RefreshUI();
        if (data.isArray())
            window->showRewardPane(data);
    }
    SimpleCommand::execute(data);
}

} // namespace game
