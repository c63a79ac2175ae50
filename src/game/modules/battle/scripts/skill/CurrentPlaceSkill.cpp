/*
 * Repeats the box hit from a per-frame listener that runs while the caster's state stays SKILL.
 * The activation only registers the listener and shakes the screen; the frame handler does the
 * hitting and removes itself once the caster is gone or in another state.
 */
#include "game/modules/battle/scripts/skill/CurrentPlaceSkill.h"

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {

void CurrentPlaceSkill::_doActive() {
    startRepeatedHits();
    shakeScreen();
}

void CurrentPlaceSkill::startRepeatedHits() {
    m_hitCountdown = 0;
    orvane::EnterFrame::Instance().add(orvane::handler(this, &CurrentPlaceSkill::onHitFrame));
}

void CurrentPlaceSkill::stopRepeatedHits() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &CurrentPlaceSkill::onHitFrame));
}

bool CurrentPlaceSkill::hitting() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<CurrentPlaceSkill*>(this), &CurrentPlaceSkill::onHitFrame));
}

void CurrentPlaceSkill::onHitFrame(const orvane::Arguments&) {
    Unit* unit = caster();
    if (!unit || unit->state() != UnitState::SKILL) {
        // The listener goes before the hook runs, so an override can start the hits again without
        // losing them.
        stopRepeatedHits();
        onRepeatedHitsEnded();
        return;
    }
    // The countdown starts at 0, so the first frame hits; a period of 3 then lets two frames pass
    // and hits on the third.
    if (--m_hitCountdown > 0)
        return;
    m_hitCountdown = _getCfgObjApplied().hitPeriod();
    boxHit();
}

void CurrentPlaceSkill::cancel() {
    stopRepeatedHits();
    NormalHitSkill::cancel();
}

void CurrentPlaceSkill::dispose() {
    stopRepeatedHits();
    NormalHitSkill::dispose();
}

} // namespace game
