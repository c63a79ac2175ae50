#pragma once
// Closes the role's property window. The windows that stand beside it (the skills, the bag,
// another player's window) send it when they hide, so that the property window goes with them.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class RolePropertyWindow;

class HideRolePaneCommand : public orvane::SimpleCommand {
    RT_CLASS(HideRolePaneCommand, orvane::SimpleCommand, "game.modules.role.commands")

public:
    rt::Weak<RolePropertyWindow> rolePropUI;

    /// The data is not read.
    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<HideRolePaneCommand>& d);
};

} // namespace game
