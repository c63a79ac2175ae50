#pragma once
// Gives up after a defeat; its datum is the kind of battle. A campaign reports the defeat and
// leaves through the answer; the cave and training leave at once; other kinds do nothing.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class CancelBattleWhenFailedCommand : public orvane::SimpleCommand {
    RT_CLASS(CancelBattleWhenFailedCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    void execute(const rt::Value& data) override;
};

} // namespace game
