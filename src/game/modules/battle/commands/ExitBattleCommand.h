#pragma once
// Leaves the battle: ends the battle view, empties the battle model, hides the result window and
// reopens the window of the mode that started the battle, by the model's kind.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class ExitBattleCommand : public orvane::SimpleCommand {
    RT_CLASS(ExitBattleCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    void execute(const rt::Value& data) override;

    /// The module whose window a battle of that kind reopens; none for the arena and the tutorial.
    static const rt::ClassInfo* modeModuleOf(int kind);
};

} // namespace game
