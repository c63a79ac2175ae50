#pragma once
// Runs an arena challenge on the city's map: both sides fight by themselves, the player's role
// and its beasts in battle on the left against the opponent that the arena model chose on the
// right, each role calling its beasts one at a time. The player watches. The first side whose
// role dies loses; the outcome goes to the arena's battle-over command. There are no drops and no
// revive, and the test runs once a second, so a fight ends up to a second after its deciding death.

#include <vector>

#include "game/modules/battle/scripts/campaign/TrainingBattle.h"

namespace game {

class ArenaModel;
class MainModel;

class ArenaBattle : public TrainingBattle {
    RT_CLASS(ArenaBattle, TrainingBattle, "game.modules.battle.scripts.campaign")

public:
    static constexpr int ARENA_LOOP_MS = 1000;

    ArenaBattle();

    rt::Weak<ArenaModel> arenaModel;
    rt::Weak<MainModel> mainModel;

    /// No drops in the arena.
    double battleGiftOdds() const override;
    int battleGiftRule() const override;
    int getDropRuleTimes() const override;
    /// There is no revive in the arena.
    void revive() override;
    /// A fighter moves only within the battle area, which training centres on the city map.
    bool canMoveTo(double x) const override;

    static void declare(rt::Describer<ArenaBattle>& d);

protected:
    int _loopPeriod() const override;
    std::vector<rt::Ref<UnitVO>> _opponentRecords() const override;
    void _createCamps() override;
    void _createRoles() override;
    Unit* _playerRole() const override;
    void _callUnits() override;
    void _reportResult(bool won) override;

private:
    /// The player's role followed by its beasts in battle.
    std::vector<rt::Ref<UnitVO>> playerRecords() const;
    ArenaTargetCamp* playerCamp() const;
};

} // namespace game
