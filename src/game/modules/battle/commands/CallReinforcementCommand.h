#pragma once
// Brings the beast of a call button into the field through the player's camp, then starts the cool-down of
// every other call button. Its datum is the call button.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class CallReinforcementCommand : public orvane::SimpleCommand {
    RT_CLASS(CallReinforcementCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
