#pragma once
// The hub's re-check after a game window showed or hid: the parts of the hub that windows may hide
// (main menus, avatar and top bar, city) hear the notice on the global bus and look at the link
// counters of GWindow on their next frame.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class SwitchMainMenusCommand : public orvane::SimpleCommand {
    RT_CLASS(SwitchMainMenusCommand, orvane::SimpleCommand, "game.modules.main.commands")

public:
    /// The notice on the global bus.
    static constexpr const char* SWITCH_MAIN_MENUS = "onSwitchMainMenus";

    void execute(const rt::Value& data) override;
};

} // namespace game
