#pragma once
// Starts the tutorial battle, which needs no request of its own.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class StartRookieGuideBattleCommand : public orvane::SimpleCommand {
    RT_CLASS(StartRookieGuideBattleCommand, orvane::SimpleCommand, "game.modules.rookieGuide.commands")

public:
    /// The battle kind of the tutorial.
    static constexpr int BATTLE_TYPE_ROOKIE = 5;

    void execute(const rt::Value& data) override;

private:
    /// Opens the battle module on the tutorial battle, without a request.
    void startTutorialBattle();
};

} // namespace game
