#pragma once
// The straight projectile: the normal attack of ranged units. Each activation launches one
// projectile of the settings along the caster's facing; on every frame of its flight it hits the
// attackable enemies in a window around it, and it ends at the first contact unless it flies
// `through`. Its hits put no state.

#include "game/modules/battle/scripts/skill/BaseSkill.h"

namespace game {

class StraightFlightEffect;

class StraightFlightSkill : public BaseSkill {
    RT_CLASS(StraightFlightSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    /// Where the projectiles' files lie; the record's `flyItem` is added to it.
    static constexpr const char* EFFECTS_FOLDER = "assets/res/effects/";

    using BaseSkill::BaseSkill;

    /// Reaches `flightshot` px along x and `hitRange` px along y, whichever way the caster faces.
    bool isInSkillArea(int x, int y) override;
    /// Called by each projectile on every frame of its flight, after it has moved.
    virtual void onEffectFlying(StraightFlightEffect* projectile);

protected:
    void _doActive() override;
    /// Spark and damage path; no state.
    void _createHitEffect(Unit* target) override;

    /// Launches one projectile of the record from the caster.
    void launch(const SkillCfgVO& record);
    /// The attackable enemies, in list order, standing in the box around (px, py).
    std::vector<rt::Ref<Unit>> attackableIn(int x1, int x2, int y1, int y2) const;
};

} // namespace game
