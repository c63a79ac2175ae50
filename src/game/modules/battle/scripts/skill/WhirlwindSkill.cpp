/*
 * Adds a time limit to the repeated hits of the base skill: a timeout starts with them, and it is
 * removed when they end early, or on cancel and dispose.
 */
#include "game/modules/battle/scripts/skill/WhirlwindSkill.h"

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"

namespace game {

void WhirlwindSkill::_doActive() {
    CurrentPlaceSkill::_doActive();
    orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &WhirlwindSkill::onTimeOut), DURATION);
}

void WhirlwindSkill::onTimeOut(const orvane::Arguments&) {
    Unit* unit = caster();
    if (!unit) {
        dispose();
        return;
    }
    // Idle is set only when no closing label could be played, so it does not cut that animation
    // short.
    if (!playClosingLabel(_getCfgObjApplied().endLabel))
        unit->setState(UnitState::IDLE);
}

void WhirlwindSkill::onRepeatedHitsEnded() {
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &WhirlwindSkill::onTimeOut));
}

void WhirlwindSkill::cancel() {
    // Removed first, so the timeout cannot fire on a cancelled skill.
    onRepeatedHitsEnded();
    CurrentPlaceSkill::cancel();
}

void WhirlwindSkill::dispose() {
    onRepeatedHitsEnded();
    CurrentPlaceSkill::dispose();
}

} // namespace game
