/*
 * Draws once for each eligible hit and, on success, hands the target the state together with the
 * owner's attack power and the skill level. The public constructor expects a state in the
 * settings, while the protected one lets a derived kind do without.
 */
#include "game/modules/battle/scripts/skill/PassiveSkillWithBuff.h"

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/views/units/Unit.h"
#include "runtime/core/Log.h"

namespace game {

PassiveSkillWithBuff::PassiveSkillWithBuff(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill,
                                           rt::Ref<SkillCfgVO> cfg)
    : PassiveSkillWithBuff(ai, std::move(skill), std::move(cfg), true) {}

PassiveSkillWithBuff::PassiveSkillWithBuff(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill,
                                           rt::Ref<SkillCfgVO> cfg, bool stateRequired)
    : PassiveSkill(ai, std::move(skill), std::move(cfg)) {
    // Only logs; the skill is built all the same.
    if (stateRequired && (!cfgSkill() || cfgSkill()->stateId <= 0))
        rt::log("PassiveSkillWithBuff: skill", cskill() ? cskill()->id : 0,
                "names no state in its settings; it puts none on");
}

void PassiveSkillWithBuff::doSkill(Unit* target) {
    Unit* owner = caster();
    // These tests stand before the draw, so a hit that cannot take the state uses up no random
    // number.
    if (!target || !owner || !cState() || target->state() == UnitState::DEAD)
        return;
    if (!drawBelowRatio())
        return;
    target->appendBuffDebuff(cState(), owner, owner->attP(), true, skillLevel());
}

} // namespace game
