/*
 * Passes a dig's finds to the digging window if one is built, and runs the base command either
 * way.
 */
#include "game/modules/wabao/commands/WabaoCommand.h"

#include "game/modules/wabao/views/WabaoWindow.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void WabaoCommand::execute(const rt::Value& data) {
    if (rt::Ref<WabaoWindow> window = orvane::MVCCharge::Instance().builtSingleton<WabaoWindow>())
        window->resultShow(data);
    SimpleCommand::execute(data);
}

} // namespace game
