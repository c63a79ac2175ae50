#pragma once
// Holds every skill button of the battle screen for a moment after a skill was fired: the role's four and the
// beast's.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class PauseBattleSkillCDCommand : public orvane::SimpleCommand {
    RT_CLASS(PauseBattleSkillCDCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    /// How long each skill button is held.
    static constexpr int HOLD_MS = 300;

    void execute(const rt::Value& data) override;
};

} // namespace game
