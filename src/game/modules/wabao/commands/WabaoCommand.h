#pragma once
// Hands the finds of a dig (RewardVO records) to the digging window, which reveals them; an
// answer that finds no window built does nothing.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class WabaoCommand : public orvane::SimpleCommand {
    RT_CLASS(WabaoCommand, orvane::SimpleCommand, "game.modules.wabao.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
