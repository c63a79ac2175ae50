#pragma once
// The magician's combo normal attack: each activation launches every projectile of the combo's
// active phase at once, each flying and hitting as the straight projectile does.

#include "game/modules/battle/scripts/skill/IMultiPhaseSkill.h"
#include "game/modules/battle/scripts/skill/StraightFlightSkill.h"

namespace game {

class MultiPhaseStraightFlightSkill : public StraightFlightSkill, public IMultiPhaseSkill {
    RT_CLASS(MultiPhaseStraightFlightSkill, StraightFlightSkill, "game.modules.battle.scripts.skill")

public:
    static constexpr int PHASES = 4;

    /// `cfg` holds the phase records, each with its projectiles in `items`.
    MultiPhaseStraightFlightSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg);

    int activePhase() const override { return m_activePhase; }
    void setActivePhase(int phase) override;

protected:
    void _doActive() override;
    /// The first projectile of the active phase.
    const SkillCfgVO& _getCfgObjApplied() const override;

private:
    /// The records of the active phase's projectiles; the last phase stands for missing ones.
    const std::vector<rt::Ref<SkillCfgVO>>& activeItems() const;

    int m_activePhase = 0;
};

} // namespace game
