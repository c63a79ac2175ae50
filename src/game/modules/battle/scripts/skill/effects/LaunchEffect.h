#pragma once
// An effect that leaves the caster: a projectile. Its clip stands on the field's top effect layer
// at the caster's launch point (the record's `activeX`, mirrored with the caster's face, and
// `activeY`), and leaves the field through the battle view when it is recycled. The kinds of
// projectile add their flight.

#include "game/modules/battle/scripts/skill/effects/SkillEffect.h"

namespace game {

class LaunchEffect : public SkillEffect {
    RT_CLASS(LaunchEffect, SkillEffect, "game.modules.battle.scripts.skill.effects")

public:
    /// The field's layer above everything.
    static constexpr int TOP_LAYER = 1;

    using SkillEffect::SkillEffect;

protected:
    /// Places the clip, then arms the flight; a clip that has no launch point ends at once.
    void _onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) override;
    /// Puts the clip on the top effect layer at the launch point; not when the launch point comes
    /// out as (0, 0), which only a caster lost from the field gives (said in the log).
    void _setInitLoaction() override;

private:
    /// Whether the last placement found a launch point.
    bool m_placed = false;
};

} // namespace game
