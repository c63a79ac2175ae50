#include "game/modules/wabao/commands/WabaoCommand.h"

#include "game/modules/wabao/views/WabaoWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void WabaoCommand::declare(rt::Describer<WabaoCommand>& d) {
    orvane::inject(d, "wabaoWindow", &WabaoCommand::wabaoWindow);
}

void WabaoCommand::execute(const rt::Value& data) {
    if (rt::Ref<WabaoWindow> window = wabaoWindow.lock())
        window->resultShow(data);
    SimpleCommand::execute(data);
}

} // namespace game
