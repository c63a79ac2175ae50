#pragma once
// Applies the answer of "BattleFinish" (BattleFinishResultVO): the granted gains, and the next
// campaign and stage that the victory opened.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class UpdateByBattleCommand : public orvane::SimpleCommand {
    RT_CLASS(UpdateByBattleCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
