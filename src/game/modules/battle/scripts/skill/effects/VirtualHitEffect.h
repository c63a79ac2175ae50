#pragma once
// An effect that stands on the field among the units, depth-sorted with them, at the target's
// foot point one pixel lower: the miss, immunity and death effects of units and the pictures of
// the frozen trap. It needs a caster, whose camp's battle view holds the field.

#include "game/modules/battle/scripts/skill/effects/SkillEffect.h"

namespace game {

class VirtualHitEffect : public SkillEffect {
    RT_CLASS(VirtualHitEffect, SkillEffect, "game.modules.battle.scripts.skill.effects")

public:
    /// The field's layer of the units.
    static constexpr int UNITS_LAYER = 2;

    using SkillEffect::SkillEffect;

protected:
    void _onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) override;
    void _setInitLoaction() override;

private:
};

} // namespace game
