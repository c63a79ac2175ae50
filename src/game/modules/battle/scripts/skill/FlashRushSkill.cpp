/*
 * Runs a dash on a per-frame listener until rushDuration has passed, the caster leaves the SKILL
 * state, or the skill is cancelled or disposed. Joystick moves come in through moveUnit, whose
 * time stamp holds back the automatic step. Only the timed end goes on to the closing hit or to
 * IDLE; the other ends just remove the listener and clear the translating flag.
 */
#include "game/modules/battle/scripts/skill/FlashRushSkill.h"

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {

FlashRushSkill::FlashRushSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg)
    : BaseSkill(ai, std::move(skill), std::move(cfg)) {
    // A speed of 0 leaves the automatic step without effect and lets the joystick's own speed
    // apply in moveUnit.
    m_moveSpeed = cfgOrDefault().speed;
}

void FlashRushSkill::active(std::optional<std::string> label) {
    // The dash starts here and not in _doActive, so it runs at once even while the base still
    // waits for the animation label.
    BaseSkill::active(std::move(label));
    m_skillWithMove = true;
    m_rushStartTime = now();
    orvane::EnterFrame::Instance().add(orvane::handler(this, &FlashRushSkill::onDashFrame));
    if (Unit* unit = caster())
        unit->setIsTranslating(true);
    shakeScreen();
}

bool FlashRushSkill::dashing() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<FlashRushSkill*>(this), &FlashRushSkill::onDashFrame));
}

void FlashRushSkill::onDashFrame(const orvane::Arguments&) {
    // The clock runs on through a pause, so paused time counts toward the duration.
    if (now() - m_rushStartTime > cfgOrDefault().rushDuration) {
        endDash();
        return;
    }
    Unit* unit = caster();
    if (!unit || unit->state() != UnitState::SKILL) {
        stopDash();
        return;
    }
    // A joystick move 4 ms ago holds the step back, one 16 ms ago does not; this keeps steering
    // and the automatic step from adding up.
    if (now() - m_lastMoveTime > MOVE_WAIT)
        stepAhead();
}

void FlashRushSkill::stepAhead() {
    Unit* unit = caster();
    BaseBattleControl* control = battleCtrl();
    // With speed 12, face -1 and x 400 the step goes to 388. A refused step is dropped whole, not
    // shortened, and without a control the caster stays put.
    const double x = unit->x() + m_moveSpeed * unit->face();
    if (control && control->canMoveTo(x))
        unit->setX(x);
}

void FlashRushSkill::endDash() {
    m_skillWithMove = false;
    // Must come before the closing hit: the start time stays expired, so a listener left in place
    // would end the dash again on the next frame.
    stopDash();
    Unit* unit = caster();
    if (!unit)
        return;
    if (_getCfgObjApplied().endWithAttack)
        closingHit();
    else
        unit->setState(UnitState::IDLE);
}

void FlashRushSkill::closingHit() {
    const bool labelled = playClosingLabel(_getCfgObjApplied().endWithAttackLabel);
    boxHit();
    // The hit may have disposed the skill, so this is asked again before the caster is made to
    // stand.
    if (!labelled && !disposed() && caster())
        caster()->setState(UnitState::IDLE);
}

void FlashRushSkill::stopDash() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &FlashRushSkill::onDashFrame));
    if (Unit* unit = caster())
        unit->setIsTranslating(false);
}

bool FlashRushSkill::moveUnit(Unit* unit, int speed, double radian) {
    m_lastMoveTime = now();
    return BaseSkill::moveUnit(unit, m_moveSpeed > 0 ? m_moveSpeed : speed, radian);
}

void FlashRushSkill::cancel() {
    stopDash();
    BaseSkill::cancel();
}

void FlashRushSkill::dispose() {
    if (disposed())
        return;
    stopDash();
    BaseSkill::dispose();
}

} // namespace game
