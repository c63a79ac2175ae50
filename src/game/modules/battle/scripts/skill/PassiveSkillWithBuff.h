#pragma once
// A passive that follows up each landed hit of its owner: with its ratio as the chance, it puts
// the state of its settings (`stateId`) on the unit hit. A record without a state puts nothing on.

#include "game/modules/battle/scripts/skill/PassiveSkill.h"

namespace game {

class PassiveSkillWithBuff : public PassiveSkill {
    RT_CLASS(PassiveSkillWithBuff, PassiveSkill, "game.modules.battle.scripts.skill")

public:
    PassiveSkillWithBuff(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg);

    /// Called by the owner's AI right after the damage path has passed a hit to the target,
    /// whether or not the target could take it. Nothing when the target is dead.
    virtual void doSkill(Unit* target);

protected:
    /// For a kind whose record may go without a state.
    PassiveSkillWithBuff(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg,
                         bool stateRequired);
};

} // namespace game
