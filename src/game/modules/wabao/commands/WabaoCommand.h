#pragma once
// Hands the finds of a dig (RewardVO records) to the digging window, which reveals them.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class WabaoWindow;

class WabaoCommand : public orvane::SimpleCommand {
    RT_CLASS(WabaoCommand, orvane::SimpleCommand, "game.modules.wabao.commands")

public:
    rt::Weak<WabaoWindow> wabaoWindow;

    void execute(const rt::Value& data) override;

    static void declare(rt::Describer<WabaoCommand>& d);
};

} // namespace game
