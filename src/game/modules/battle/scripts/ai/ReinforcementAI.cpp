/*
 * Keeps a called beast fighting near the player's role. The hooks that would search, resume or
 * continue an attack first ask whether the beast is in view; if not, follow() takes over. It
 * either waits and searches again or registers doFollow(), which steps towards the role each frame
 * until isNearRole() holds and then hands back to the base search. The frame handler must be
 * removed on each way out, and stopAllActions() does that too.
 */
#include "game/modules/battle/scripts/ai/ReinforcementAI.h"

#include <cmath>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/host/Host.h"

namespace game {

ReinforcementAI::ReinforcementAI(rt::Ref<Unit> owner, bool autoSkill)
    : UserUnitAI(std::move(owner), autoSkill) {}

// The distance is strict: 999 px counts as near, 1000 does not. Without an owner or a role the
// answer is false.
bool ReinforcementAI::isNearRole() const {
    Unit* unit = owner();
    PrimaryUnit* role = PrimaryUnit::current();
    return unit && role && std::abs(unit->x() - role->x()) < _FLLOW_AREA && unit->isInView();
}

bool ReinforcementAI::_canTargetAttcked(Unit* target) const {
    return target && target->isInView() && UserUnitAI::_canTargetAttcked(target);
}

void ReinforcementAI::_searchUnitForContacting() {
    Unit* unit = owner();
    if (unit && unit->isInView())
        UserUnitAI::_searchUnitForContacting();
    else
        follow();
}

void ReinforcementAI::_onResumeFromPaused() {
    Unit* unit = owner();
    if (unit && unit->isInView())
        UserUnitAI::_onResumeFromPaused();
    else
        follow();
}

// Out of view the target is dropped, and the beast returns to the role instead of chasing it.
void ReinforcementAI::_continueAttack(Unit* target) {
    Unit* unit = owner();
    if (unit && unit->isInView())
        UserUnitAI::_continueAttack(target);
    else
        follow();
}

// Skips the view test of the override. doFollow() calls it right after isNearRole(), which already
// includes that test.
void ReinforcementAI::searchAsBase() {
    UserUnitAI::_searchUnitForContacting();
}

void ReinforcementAI::follow() {
    Unit* unit = owner();
    PrimaryUnit* role = PrimaryUnit::current();
    if (!unit || unit->state() == UnitState::DEAD)
        return;
    // Nothing to run to, or already close: wait a second, then search again rather than retry at
    // once.
    if (!role || isNearRole()) {
        _stareBlankly(NEAR_STARE_MS,
                      orvane::handler(static_cast<BaseAI*>(this), &ReinforcementAI::searchNext));
        return;
    }
    // Also removes a doFollow() handler from an earlier call, so it has to run before the add
    // below.
    stopAllActions();
    unit->faceToX(role->x());
    unit->setState(UnitState::RUN);
    orvane::EnterFrame::Instance().add(orvane::handler(this, &ReinforcementAI::doFollow));
}

void ReinforcementAI::doFollow(const orvane::Arguments&) {
    Unit* unit = owner();
    PrimaryUnit* role = PrimaryUnit::current();
    if (!unit || !role || unit->state() == UnitState::DEAD) {
        stopFollowing();
        return;
    }
    if (isNearRole()) {
        stopFollowing();
        unit->setState(UnitState::IDLE);
        searchAsBase();
        return;
    }
    // The side is chosen anew each frame, so a role that changes sides is still followed. With the
    // beast at 3000 and the role standing at 1000, 20 steps leave exactly 1000 px, which is not
    // near; the 21st leaves 950, enough once the beast is in view.
    unit->setX(unit->x() + (unit->x() > role->x() ? -FOLLOW_STEP : FOLLOW_STEP));
}

void ReinforcementAI::stopFollowing() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &ReinforcementAI::doFollow));
}

void ReinforcementAI::stopAllActions() {
    stopFollowing();
    UserUnitAI::stopAllActions();
}

bool ReinforcementAI::_checkAndAutoExpressSkill() {
    if (!m_bAutoFighting)
        return false;
    auto* beast = dynamic_cast<UserUnit*>(owner());
    BattleUnitSkillItem* button = beast ? beast->skillButtonItem() : nullptr;
    return button && button->tryActive();
}

void ReinforcementAI::tryToNearByPrimaryUnit() {
    auto* beast = dynamic_cast<Reinforcement*>(owner());
    PrimaryUnit* role = PrimaryUnit::current();
    if (!beast || !role || beast->state() == UnitState::DEAD || isNearRole())
        return;
    // Ends a running follow before the beast is placed, or its next frame could shift the beast
    // again.
    stopAllActions();
    // For a role at 800, a draw of 0 gives 900, 0.5 gives 800, and a draw close to 1 gives nearly
    // 700.
    beast->setX(role->x() + ARRIVAL_SPREAD - rt::Host::current().random() * 2 * ARRIVAL_SPREAD);
    beast->setY(ARRIVAL_Y);
    beast->showPresentEffect();
    _stareBlankly(NEAR_STARE_MS, orvane::handler(static_cast<BaseAI*>(this), &ReinforcementAI::searchNext));
}

void ReinforcementAI::release() {
    stopFollowing();
    UserUnitAI::release();
}

} // namespace game
