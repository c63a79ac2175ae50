/*
 * Spreads one attack over several frames. _doActive() resets the position in the list of boxes,
 * adds the listener and applies the first box at once. onWidenFrame() then takes one box at a
 * time, and removes itself when the boxes run out or the caster leaves the skill state.
 */
#include "game/modules/battle/scripts/skill/ScalableHitSkill.h"

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/effects/SkillEffect.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {

void ScalableHitSkill::_doActive() {
    m_frameIndex = 0;
    m_frameCountdown = 0;
    orvane::EnterFrame::Instance().add(orvane::handler(this, &ScalableHitSkill::onWidenFrame));
    // Called directly so that the first box strikes without waiting for a frame. The listener must
    // already be on, because with no boxes this call takes it off again.
    onWidenFrame({});
    shakeScreen();
}

bool ScalableHitSkill::widening() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<ScalableHitSkill*>(this), &ScalableHitSkill::onWidenFrame));
}

void ScalableHitSkill::onWidenFrame(const orvane::Arguments&) {
    Unit* unit = caster();
    const std::vector<rt::Ref<SkillCfgVO>>& boxes = cfgOrDefault().frames;
    if (!unit || unit->state() != UnitState::SKILL || m_frameIndex >= boxes.size()) {
        stopWidening();
        return;
    }
    if (m_frameCountdown > 0) {
        --m_frameCountdown;
        return;
    }
    const rt::Ref<SkillCfgVO> box = boxes[m_frameIndex];
    // Index and countdown move on before the hits, since a hit may end the skill. With uiSlow() 2,
    // two frames pass idle and the third applies the next box; a null box uses its turn without
    // hitting.
    ++m_frameIndex;
    m_frameCountdown = unit->uiSlow();
    if (box)
        applyBox(*box);
}

void ScalableHitSkill::applyBox(const SkillCfgVO& box) {
    Unit* unit = caster();
    BaseBattleControl* control = battleCtrl();
    for (const rt::Ref<Unit>& target : targetsInBox(box)) {
        if (!target->canBeHurt())
            continue;
        rt::Ref<SkillEffect> spark = rt::make<SkillEffect>(this);
        addEffect(spark);
        spark->activeEffect(_getHitUrl(), unit, target.get());
        if (BaseAI* owner = ai())
            owner->hurtTarget(target.get(), m_skill.get(), 0);
        // The hit may have ended the skill or removed the caster, whose position is read next.
        if (disposed() || !caster())
            return;
        // The far edge on the side faced: from x 200 with right 120 and activeX 30, units go to
        // 350 for face() 1 and to 50 for -1. A place outside the battle area leaves the unit where
        // it is.
        const double x = unit->x() + unit->face() * (box.right + box.activeX);
        if (control && control->checkInBattleArea(x))
            target->setX(x);
    }
}

void ScalableHitSkill::stopWidening() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &ScalableHitSkill::onWidenFrame));
}

void ScalableHitSkill::cancel() {
    stopWidening();
    NormalHitSkill::cancel();
}

void ScalableHitSkill::dispose() {
    stopWidening();
    NormalHitSkill::dispose();
}

} // namespace game
