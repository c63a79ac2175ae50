#pragma once
// Lays four traps on the field, each on an enemy or at a random point low on the screen; for as
// long as a trap lasts, every enemy standing in its area is hit on every frame.

#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/scripts/skill/ITrapDurativeSkill.h"

namespace game {

class TrapDurativeSkill : public BaseSkill, public ITrapDurativeSkill {
    RT_CLASS(TrapDurativeSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    static constexpr int TRAP_COUNT = 4;
    /// A trap is laid on the enemy of its place in the list when a draw lies above this.
    static constexpr double ON_ENEMY_ABOVE = 0.5;

    using BaseSkill::BaseSkill;

    void checkHurtTargets(TrapDurativeEffect* trap) override;

protected:
    void _doActive() override;

private:
    void layTrap(int index);
    /// Whether (x, y) lies in the trap's area; the edges count as inside.
    bool inTrapArea(const TrapDurativeEffect& trap, double x, double y) const;
};

} // namespace game
