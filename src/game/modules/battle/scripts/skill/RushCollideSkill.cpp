/*
 * Runs a dash from a frame listener. active() starts it, and each frame either ends the dash, by
 * time or because the caster has left the skill state, or hurts newly met units, carries those in
 * the box and steps ahead. m_collisions remembers who was met and at what offset. Each way out
 * goes through stopRush(), which takes the listener off, forgets the units and clears the
 * translating flag; endRush() adds the closing animation.
 */
#include "game/modules/battle/scripts/skill/RushCollideSkill.h"

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {

// The fixed bounds are wrapped in a settings record because targetsInBox() takes its box in that
// form.
RushCollideSkill::RushCollideSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg)
    : CurrentPlaceSkill(ai, std::move(skill), std::move(cfg)),
      m_rushBox(SkillCfgVO::box(RUSH_LEFT, RUSH_RIGHT, RUSH_TOP, RUSH_BOTTOM)) {
    m_skillWithMove = false;
    m_moveSpeed = cfgOrDefault().speed;
}

void RushCollideSkill::active(std::optional<std::string> label) {
    // The dash does not wait for this label; endRush() hands it to BaseSkill::active() with the
    // closing animation.
    m_actionLabel = std::move(label);
    m_collisions.clear();
    m_rushStartTime = now();
    orvane::EnterFrame::Instance().add(orvane::handler(this, &RushCollideSkill::onRushFrame));
    if (Unit* unit = caster())
        unit->setIsTranslating(true);
}

bool RushCollideSkill::rushing() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<RushCollideSkill*>(this), &RushCollideSkill::onRushFrame));
}

void RushCollideSkill::onRushFrame(const orvane::Arguments&) {
    // The limit itself still belongs to the dash: with rushDuration 500 the frame at 500 ms runs
    // and one at 501 ends it.
    if (now() - m_rushStartTime > cfgOrDefault().rushDuration) {
        endRush();
        return;
    }
    Unit* unit = caster();
    if (!unit || unit->state() != UnitState::SKILL) {
        stopRush();
        return;
    }
    const double x0 = unit->x();
    const std::vector<rt::Ref<Unit>> inBox = meetUnitsInRushBox(x0);
    // A hit may have disposed of the skill, in which case nothing more may be moved.
    if (disposed())
        return;
    carryUnits(x0, inBox);
    if (now() - m_lastMoveTime > MOVE_WAIT)
        stepAhead();
}

std::vector<rt::Ref<Unit>> RushCollideSkill::meetUnitsInRushBox(double x0) {
    std::vector<rt::Ref<Unit>> inBox = targetsInBox(*m_rushBox);
    for (const rt::Ref<Unit>& target : inBox) {
        if (offsetOf(*target))
            continue;
        // Entered before the hit and even when the unit cannot be hurt, so this dash never hurts
        // it later. A unit at 180 met from 100 has offset 80, and is put at 210 once the caster
        // stands at 130.
        m_collisions.emplace_back(target, target->x() - x0);
        if (target->canBeHurt())
            if (BaseAI* owner = ai())
                owner->hurtTarget(target.get(), m_skill.get(), 0);
        if (disposed())
            break;
    }
    return inBox;
}

// Null means not met, which a plain number could not tell from offset 0. The pointer leads into
// m_collisions and is good only until that list changes.
const double* RushCollideSkill::offsetOf(const Unit& unit) const {
    for (const auto& [met, offset] : m_collisions)
        if (met.get() == &unit)
            return &offset;
    return nullptr;
}

void RushCollideSkill::carryUnits(double x0, const std::vector<rt::Ref<Unit>>& inBox) {
    BaseBattleControl* control = battleCtrl();
    for (const rt::Ref<Unit>& target : inBox) {
        const double* offset = offsetOf(*target);
        if (!offset || !target->canBeHurt())
            continue;
        const double x = x0 + *offset;
        if (control && control->checkInBattleArea(x))
            target->setX(x);
    }
}

void RushCollideSkill::stepAhead() {
    Unit* unit = caster();
    BaseBattleControl* control = battleCtrl();
    // With speed 12 and face() -1, a caster at 300 tries for 288; a refused step leaves it
    // standing while the dash time runs on.
    const double x = unit->x() + m_moveSpeed * unit->face();
    if (control && control->canMoveTo(x))
        unit->setX(x);
}

void RushCollideSkill::endRush() {
    stopRush();
    Unit* unit = caster();
    if (!unit)
        return;
    if (playClosingLabel(cfgOrDefault().endLabel))
        BaseSkill::active(m_actionLabel);
    else
        unit->setState(UnitState::IDLE);
}

void RushCollideSkill::stopRush() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &RushCollideSkill::onRushFrame));
    m_collisions.clear();
    if (Unit* unit = caster())
        unit->setIsTranslating(false);
}

bool RushCollideSkill::moveUnit(Unit* unit, int speed, double radian) {
    // Stamped even if the move is then refused; it holds back stepAhead(), so that the two
    // movements do not add up.
    m_lastMoveTime = now();
    return CurrentPlaceSkill::moveUnit(unit, speed, radian);
}

void RushCollideSkill::cancel() {
    stopRush();
    CurrentPlaceSkill::cancel();
}

void RushCollideSkill::dispose() {
    if (disposed())
        return;
    stopRush();
    CurrentPlaceSkill::dispose();
}

} // namespace game
