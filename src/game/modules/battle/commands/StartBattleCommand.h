#pragma once
// Opens a battle: its datum is the kind (BattleType), handed to the battle module's window.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StartBattleCommand : public orvane::SimpleCommand {
    RT_CLASS(StartBattleCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
