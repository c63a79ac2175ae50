#pragma once
// The arcing projectiles (category 3): each activation sends five projectiles, or one with
// `singleHit`, at the taunt target first, then the enemies in list order, then random points low on
// the screen; each hurts the living enemies in the landing area where it comes down. Its hits put
// no state.

#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/views/units/IUnit.h"

namespace game {

class CurveFlightEffect;

class CurveFlightSkill : public BaseSkill {
    RT_CLASS(CurveFlightSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    static constexpr int PROJECTILES = 5;
    static constexpr int SINGLE_PROJECTILE = 1;

    using BaseSkill::BaseSkill;

    /// Reaches `flightshot` px along x; y does not count.
    bool isInSkillArea(int x, int y) override;
    /// Called by each projectile when it lands.
    void onEffectDropped(CurveFlightEffect* projectile);

protected:
    void _doActive() override;
    /// Spark and damage path; no state.
    void _createHitEffect(Unit* target) override;

private:
    /// The targets of one activation: the taunt target, the enemies, then random points.
    std::vector<TargetRef> chooseTargets(std::size_t count) const;
};

} // namespace game
