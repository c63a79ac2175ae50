#pragma once
// Applies the answer of "RoleRevive", a list [diamonds, revive items] taken as the server gives
// it, hides the result window and revives the player's side through the battle view.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class BattleRevieCommand : public orvane::SimpleCommand {
    RT_CLASS(BattleRevieCommand, orvane::SimpleCommand, "game.modules.battle.commands")

public:
    /// The places of the two counts in the answer's list.
    static constexpr std::size_t DIAMONDS = 0;
    static constexpr std::size_t REVIVE_ITEMS = 1;

    void execute(const rt::Value& data) override;
};

} // namespace game
