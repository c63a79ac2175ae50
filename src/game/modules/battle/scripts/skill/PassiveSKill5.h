#pragma once
// A passive that follows up a hit of its owner that killed the target: with its ratio as the
// chance, it leaves a trap where the target fell. The trap lives and hurts as a laid trap does,
// with this skill's settings (`trapEffectUrl`, `xRadii`, `yRadii`, `duration`, `stateId`), and
// values its hits by the skill's own formula; a unit that such a trap kills may leave a trap in
// turn. The traps belong to no list: they end by themselves, or at once once the skill has gone.

#include <vector>

#include "game/modules/battle/scripts/skill/ITrapDurativeSkill.h"
#include "game/modules/battle/scripts/skill/PassiveSkillWithBuff.h"

namespace game {

class PassiveSKill5 : public PassiveSkillWithBuff, public ITrapDurativeSkill {
    RT_CLASS(PassiveSKill5, PassiveSkillWithBuff, "game.modules.battle.scripts.skill")

public:
    PassiveSKill5(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg);
    ~PassiveSKill5() override;

    /// Nothing unless the target is dead; then, with the chance, a trap at its feet.
    void doSkill(Unit* target) override;
    /// Every enemy in the trap's area gets the common hit; a trap whose skill has gone ends.
    void checkHurtTargets(TrapDurativeEffect* trap) override;
    /// A trap that ended by its time is let go.
    void onEffectEnd(SkillEffect* effect) override;
    /// Ends the traps still lying.
    void dispose() override;
    /// The traps lying now.
    std::size_t trapCount() const { return m_traps.size(); }

private:
    void layTrapAt(const Unit& fallen);
    bool inTrapArea(const TrapDurativeEffect& trap, const Unit& unit) const;

    /// Held here rather than in the list of effects, which a cancel would end.
    std::vector<rt::Ref<TrapDurativeEffect>> m_traps;
};

} // namespace game
