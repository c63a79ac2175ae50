#pragma once
// Announces a battle's result: its datum is true for a victory. It plays the victory or failure
// sound once and shows the result window with the outcome.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class BattleOverCommand : public orvane::SimpleCommand {
    RT_CLASS(BattleOverCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
