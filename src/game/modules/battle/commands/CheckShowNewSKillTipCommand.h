#pragma once
// Shows the tip of a newly opened skill once per role and slot: for the role's third or fourth skill button
// (its datum), when the tutorial has not yet marked that key point, and marks it.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class CheckShowNewSKillTipCommand : public orvane::SimpleCommand {
    RT_CLASS(CheckShowNewSKillTipCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    static constexpr int THIRD_SLOT = 2;

    void execute(const rt::Value& data) override;
};

} // namespace game
