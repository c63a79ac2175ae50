/*
 * Switches the player's role between two modes through m_bAutoFighting. In auto-fight the decision
 * hooks pass on to UserRoleAI; in manual mode most of them do nothing, and the role acts on
 * manualAttack(), moveBy() and doExpressSkill(). Hits in both modes run through hurtTarget(),
 * which feeds the combo tip and the MP. The walk between waves is separate from both: autoMoveTo()
 * registers a frame handler that moves the role until it arrives, and stopAutoMove() must take
 * that handler off again.
 */
#include "game/modules/battle/scripts/ai/PrimaryRoleAI.h"

#include <algorithm>
#include <cmath>

#include "game/common/components/QBubbleText.h"
#include "game/common/language/Language.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleCombHitsTip.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/city/views/BaseMapField.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/host/Host.h"

namespace game {

PrimaryRoleAI::PrimaryRoleAI(rt::Ref<Unit> owner) : UserRoleAI(std::move(owner), false) {}

// Null both without an owner and when the owner is another kind of unit, so callers have to check
// it.
PrimaryUnit* PrimaryRoleAI::role() const {
    return dynamic_cast<PrimaryUnit*>(owner());
}

// ---- auto-fight ----

void PrimaryRoleAI::setAutoFighting(bool on) {
    // The flag must change before the search below, because _searchUnitForContacting() does
    // nothing while it is off.
    m_bAutoFighting = on;
    Unit* unit = owner();
    if (!unit)
        return;
    if (on) {
        if (!paused() && unit->state() == UnitState::IDLE)
            _searchUnitForContacting();
    } else if (unit->state() == UnitState::RUN) {
        // Just a run is broken off when auto-fight ends; an attack or skill in progress is left to
        // finish.
        stopAllActions();
    }
}

// In manual mode starting merely lifts the pause. No search begins, and the role waits for input.
void PrimaryRoleAI::startUp() {
    if (m_bAutoFighting) {
        UserRoleAI::startUp();
        return;
    }
    m_bPaused = false;
}

void PrimaryRoleAI::_searchUnitForContacting() {
    if (m_bAutoFighting)
        UserRoleAI::_searchUnitForContacting();
}

// With no enemy offered in manual mode, the base cycle has nothing to pick as a target by itself.
Unit* PrimaryRoleAI::_getMatchEnemy() {
    return m_bAutoFighting ? UserRoleAI::_getMatchEnemy() : nullptr;
}

void PrimaryRoleAI::_onTrackTargetLost() {
    if (m_bAutoFighting)
        UserRoleAI::_onTrackTargetLost();
}

bool PrimaryRoleAI::_attack(Unit* target) {
    return m_bAutoFighting && UserRoleAI::_attack(target);
}

void PrimaryRoleAI::_doAttack(Unit* target) {
    // The combo's frames strike: an attack only refreshes the combo and waits the combo slot.
    if (m_bAutoFighting)
        _comboAttack(target);
}

void PrimaryRoleAI::_onContactingUnitDead() {
    if (m_bAutoFighting)
        UserRoleAI::_onContactingUnitDead();
}

void PrimaryRoleAI::_onContactingUnitLost() {
    if (m_bAutoFighting)
        UserRoleAI::_onContactingUnitLost();
}

void PrimaryRoleAI::_onEndMove() {
    if (m_bAutoFighting)
        UserRoleAI::_onEndMove();
}

void PrimaryRoleAI::_hurtOnIdle(Unit* attacker) {
    if (m_bAutoFighting)
        UserRoleAI::_hurtOnIdle(attacker);
}

void PrimaryRoleAI::_onHurtWithoutAvoid(Unit* attacker) {
    if (m_bAutoFighting)
        UserRoleAI::_onHurtWithoutAvoid(attacker);
}

// Manual mode skips the base follow-up and just clears the active skill. The comparison matters
// when another skill has taken over meanwhile: the late end of the old one must not wipe the new
// one.
void PrimaryRoleAI::_onEndExpressSkill(BaseSkill* skill) {
    if (m_bAutoFighting) {
        UserRoleAI::_onEndExpressSkill(skill);
        return;
    }
    if (Unit* unit = owner(); unit && unit->skillActiving() == skill)
        unit->setSkillActiving(nullptr);
}

// A manual role comes back standing idle, whatever it was doing before the pause.
void PrimaryRoleAI::_onResumeFromPaused() {
    if (m_bAutoFighting) {
        UserRoleAI::_onResumeFromPaused();
        return;
    }
    if (Unit* unit = owner())
        unit->setState(UnitState::IDLE);
}

bool PrimaryRoleAI::_checkAndAutoExpressSkill() {
    if (!m_bAutoFighting)
        return false;
    // The role's buttons in order; the first that fires its skill takes the attack's place.
    for (BattleUnitSkillItem* button : _roleSkillButtons())
        if (button->tryActive())
            return true;
    return false;
}

// Empty without an owner, camp, view or list, and list items of another type are skipped. The
// pointers do not keep the buttons alive, so use them at once and do not store them.
std::vector<BattleUnitSkillItem*> PrimaryRoleAI::_roleSkillButtons() const {
    std::vector<BattleUnitSkillItem*> buttons;
    Unit* unit = owner();
    BattleView* view = unit && unit->camp() ? unit->camp()->battleView() : nullptr;
    if (view && view->listRoleSkills)
        for (const rt::Ref<orvane::ListItem>& item : view->listRoleSkills->allItems())
            if (auto* button = dynamic_cast<BattleUnitSkillItem*>(item.get()))
                buttons.push_back(button);
    return buttons;
}

BattleCombHitsTip* PrimaryRoleAI::_comboTip() const {
    Unit* unit = owner();
    BattleView* view = unit && unit->camp() ? unit->camp()->battleView() : nullptr;
    return view ? view->hitCombTip.get() : nullptr;
}

// ---- manual control ----

void PrimaryRoleAI::manualAttack() {
    if (m_bAutoFighting)
        return;
    Unit* unit = owner();
    if (!unit)
        return;
    // Repeated presses during an attack do not enter the state again; they just reach
    // markAttackNow(), which is called even when the role cannot attack at this moment.
    if (unit->canDoAttacking() && unit->state() != UnitState::ATTACK)
        unit->setState(UnitState::ATTACK);
    markAttackNow();
}

bool PrimaryRoleAI::doExpressSkill(int index) {
    if (m_bAutoFighting)
        return UserRoleAI::doExpressSkill(index);
    PrimaryUnit* unit = role();
    if (!unit || unit->isFrozen() || index < 0 || index >= static_cast<int>(m_expressSkills.size()))
        return false;
    rt::Ref<BaseSkill> skill = m_expressSkills[index];
    if (!skill || !unit->canDoAttacking())
        return false;
    // Paying comes after the other checks, so a frozen role, a bad index, an empty slot or a role
    // that cannot attack costs no MP. From here on the skill is fired.
    if (!spendMPForSkill())
        return false;
    stopAllActions();
    // Labels count from 1 while the index counts from 0: index 0 uses the label ending in 1. The
    // state shows the plain label, and the skill gets it with the action suffix.
    std::string label = SKILL_LABEL + std::to_string(index + 1);
    unit->showSkillState(skill.get(), label);
    skill->active(label + ACTION_SUFFIX);
    return true;
}

// Needs a PrimaryUnit as owner, which doExpressSkill() has checked. With 10 MP the skill is paid
// and 0 is left; with 9 nothing is taken and the result is false.
bool PrimaryRoleAI::spendMPForSkill() {
    PrimaryUnit* unit = role();
    if (unit->mp() >= EXPRESS_MP_COST) {
        unit->setMp(unit->mp() - EXPRESS_MP_COST);
        return true;
    }
    double now = rt::Host::current().millis();
    // The first refusal shows the bubble whatever the clock reads; later ones need more than 1000
    // ms since the last bubble. Refusals in between do not move the stored time, so steady
    // pressing cannot hold the bubble back.
    if (!m_bAlertShownOnce || now - m_lastMPAlertTime > MP_ALERT_INTERVAL) {
        m_bAlertShownOnce = true;
        m_lastMPAlertTime = now;
        QBubbleText::createSimple(Language::getDisplayText(TEXT_NO_MP));
    }
    return false;
}

int PrimaryRoleAI::hurtTarget(Unit* target, BattleUnitSkillVO* skill, int unused) {
    int value = UserRoleAI::hurtTarget(target, skill, unused);
    // A miss counts too: the combo and the MP follow the role's swings, not their outcome.
    countComboHit();
    regainMP();
    return value;
}

void PrimaryRoleAI::countComboHit() {
    if (BattleCombHitsTip* tip = _comboTip())
        tip->addHitCounts(1);
}

// Rounding up makes sure that a small pool still gains at least 1: a maximum of 120 gives 2.4, so
// 3 points a hit, and a maximum of 20 gives 0.4, so 1. A full role gains nothing.
void PrimaryRoleAI::regainMP() {
    PrimaryUnit* unit = role();
    if (unit && unit->mp() < unit->maxMP())
        unit->setMp(unit->mp() + static_cast<int>(std::ceil(unit->maxMP() * MP_REGAIN_SHARE)));
}

// ---- the joystick ----

void PrimaryRoleAI::moveBy(double distance, double radian) {
    if (m_bAutoFighting)
        return;
    PrimaryUnit* unit = role();
    if (!unit)
        return;
    // Letting go of the stick ends a run but leaves an attack or a skill alone.
    if (distance == 0) {
        if (unit->state() == UnitState::RUN)
            unit->setState(UnitState::IDLE);
        return;
    }
    // A role that may not move can still turn. The cosine's sign puts the point to its left or
    // right.
    if (!unit->moveEnabled()) {
        if (unit->faceChangeable())
            unit->faceToX(unit->x() + distance * std::cos(radian));
        return;
    }
    BaseSkill* skill = unit->skillActiving();
    if (unit->state() == UnitState::SKILL && skill && skill->skillWithMove()) {
        // A skill speed of 0 means that the skill has none of its own, so the unit's speed
        // applies.
        int speed = skill->moveSpeed() != 0 ? skill->moveSpeed() : unit->moveSpeed();
        skill->moveUnit(unit, speed, radian);
        return;
    }
    runStep(radian);
}

void PrimaryRoleAI::runStep(double radian) {
    Unit* unit = owner();
    if (unit->state() != UnitState::RUN)
        unit->setState(UnitState::RUN);
    // The stick's distance sets only the direction: the role runs at its own speed.
    int speed = unit->moveSpeed();
    // At speed 8, radian 0 gives dx 8 and dy 0, and radian pi gives dx -8 and dy 0.
    int dx = rt::toInt(speed * std::cos(radian));
    int dy = rt::toInt(speed * std::sin(radian));
    int x = rt::toInt(unit->x());
    // y is held between the top of the road and the map height, while x is taken or refused as a
    // whole below. A role blocked along x can therefore still slide up and down.
    int y = std::clamp(rt::toInt(unit->y()) + dy, BaseMapField::ROAD_TOP, BattleView::mapHeight());
    BaseBattleControl* ctrl = battleCtrl();
    if (ctrl && ctrl->canMoveTo(x + dx))
        x += dx;
    // Turn before moving: the unit still stands at its old x here, so the new x tells the
    // direction.
    unit->faceToX(x);
    setUnitPostion(x, y);
}

void PrimaryRoleAI::setUnitPostion(int x, int y) {
    if (Unit* unit = owner()) {
        unit->setX(x);
        unit->setY(y);
    }
}

// ---- the walk between waves ----

void PrimaryRoleAI::autoMoveTo(int x, int speed) {
    Unit* unit = owner();
    if (!unit)
        return;
    m_autoMoveX = x;
    m_autoMoveStep = speed;
    // Besides the looks, this sets the direction of the walk, since doAutoMove() multiplies its
    // step by face().
    unit->faceToX(x);
    unit->setState(UnitState::RUN);
    orvane::EnterFrame::Instance().add(orvane::handler(this, &PrimaryRoleAI::doAutoMove));
}

void PrimaryRoleAI::doAutoMove(const orvane::Arguments&) {
    Unit* unit = owner();
    if (!unit) {
        stopAutoMove();
        return;
    }
    // The last stretch is closed in one jump, so the role cannot step past the goal. From 0 to 120
    // at 50 a frame it goes 50, 100, and then, with 20 left, straight to 120.
    if (std::abs(m_autoMoveX - unit->x()) <= m_autoMoveStep) {
        // The handler goes first, so if the camp starts another walk from onArrivedAutoX(), that
        // new handler stays registered.
        stopAutoMove();
        unit->setX(m_autoMoveX);
        unit->setState(UnitState::IDLE);
        if (auto* camp = dynamic_cast<UserCamp*>(unit->camp()))
            camp->onArrivedAutoX();
        return;
    }
    unit->setX(unit->x() + unit->face() * m_autoMoveStep);
}

void PrimaryRoleAI::stopAutoMove() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &PrimaryRoleAI::doAutoMove));
}

// The frame handler points at this object, so it has to be off before the base releases the rest.
void PrimaryRoleAI::release() {
    stopAutoMove();
    UserRoleAI::release();
}

} // namespace game
