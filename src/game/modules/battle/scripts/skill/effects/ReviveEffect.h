#pragma once
// The light of a player's unit that revives, and of a called beast that arrives: played among the
// units like a miss, with no skill to tell at its end. The unit keeps one and plays it again.

#include "game/modules/battle/scripts/skill/effects/VirtualHitEffect.h"

namespace game {

class ReviveEffect : public VirtualHitEffect {
    RT_CLASS(ReviveEffect, VirtualHitEffect, "game.modules.battle.scripts.skill.effects")

public:
    ReviveEffect() : VirtualHitEffect(nullptr) {}

    /// Plays again from the start, also while the last play runs.
    void activeEffect(const std::string& url, Unit* caster, IUnit* target) override;
    /// Whether the clip is out on the field.
    bool playing() const { return m_mc != nullptr; }
};

} // namespace game
