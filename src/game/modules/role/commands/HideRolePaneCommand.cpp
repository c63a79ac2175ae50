/*
 * Hides the property window on request, doing nothing when it is gone or already hidden, so
 * senders need not check its state first.
 */
#include "game/modules/role/commands/HideRolePaneCommand.h"

#include "game/modules/role/views/RolePropertyWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void HideRolePaneCommand::declare(rt::Describer<HideRolePaneCommand>& d) {
    orvane::inject(d, "rolePropUI", &HideRolePaneCommand::rolePropUI);
}

void HideRolePaneCommand::execute(const rt::Value& data) {
    if (rt::Ref<RolePropertyWindow> window = rolePropUI.lock(); window && window->isShow())
        window->hide();
    SimpleCommand::execute(data);
}

} // namespace game
