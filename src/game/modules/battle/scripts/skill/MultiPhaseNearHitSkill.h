#pragma once
// The combo normal attack of the melee roles: a box hit with the box of the combo's active phase,
// struck at once when the role's AI activates it from the combo's frames.

#include "game/modules/battle/scripts/skill/IMultiPhaseSkill.h"
#include "game/modules/battle/scripts/skill/NormalHitSkill.h"

namespace game {

class MultiPhaseNearHitSkill : public NormalHitSkill, public IMultiPhaseSkill {
    RT_CLASS(MultiPhaseNearHitSkill, NormalHitSkill, "game.modules.battle.scripts.skill")

public:
    static constexpr int PHASES = 4;

    using NormalHitSkill::NormalHitSkill;

    int activePhase() const override { return m_activePhase; }
    void setActivePhase(int phase) override;

protected:
    /// The record of the active phase.
    const SkillCfgVO& _getCfgObjApplied() const override;

private:
    int m_activePhase = 0;
};

} // namespace game
