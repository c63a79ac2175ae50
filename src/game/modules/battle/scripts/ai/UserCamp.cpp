/*
 * Runs the player's side of a battle, turning stick, button and timer events into orders for the
 * AIs of the role and the called beast. Creating the role fills the skill and call buttons, and
 * starting the battle connects the stick and the attack button; the role's death and the runs
 * between waves disconnect them again. The auto-fight flag is kept here and handed to the AIs
 * whenever a beast is called, a wave begins or the side revives. Both units are held weakly, so
 * the pointers from primaryUnit() and reinforcement() can be null and are checked at each use.
 */
#include "game/modules/battle/scripts/ai/UserCamp.h"

#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattleDirectionHandle.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/input/TouchEvent.h"

namespace game {

UserCamp::UserCamp(rt::Ref<BattleView> battleView) : BaseCamp(std::move(battleView), UnitCamp::USER) {}

UserCamp::~UserCamp() = default;

void UserCamp::created() {
    BaseCamp::created();
    orvane::TimerListeners listeners;
    // The timer calls back into this object, so dispose() has to dispose of it before the side
    // goes away.
    listeners.onRunning = orvane::handler(this, &UserCamp::onHeldAttack);
    m_heldAttackTimer = orvane::GTimerManager::Instance().createTimer(HELD_ATTACK_MS, 0, false, listeners);
}

PrimaryUnit* UserCamp::primaryUnit() const {
    return m_primaryUnit.lock().get();
}

Reinforcement* UserCamp::reinforcement() const {
    return m_reinforcement.lock().get();
}

// A beast that died is still found through the weak reference, because the dead stay in the unit
// list; the state has to be tested as well as the pointer.
bool UserCamp::beastLives() const {
    Reinforcement* beast = reinforcement();
    return beast && beast->state() != UnitState::DEAD;
}

rt::Ref<RoleVO> UserCamp::_getPrimaryRoleVO() {
    rt::Ref<MainModel> main = orvane::MVCCharge::Instance().fetchSingleton<MainModel>();
    return main ? main->currentRoleVO() : nullptr;
}

std::vector<rt::Ref<UnitVO>> UserCamp::_getReinforcementsSource() {
    rt::Ref<MainModel> main = orvane::MVCCharge::Instance().fetchSingleton<MainModel>();
    return main ? main->getBeastsInBattle() : std::vector<rt::Ref<UnitVO>>{};
}

// Without a model or a role record nothing is created, and isFailed() then reports the side as
// lost. Without a view the unit still joins the side, but no buttons are filled.
void UserCamp::createPrimaryUnit(int x, int y) {
    BattleModel* model = battleModel();
    rt::Ref<RoleVO> role = _getPrimaryRoleVO();
    if (!model || !role)
        return;
    rt::Ref<PrimaryUnit> unit =
        rt::make<PrimaryUnit>(rt::Ref<BaseCamp>(this), model->getCUnit(role->cunitId), role);
    unit->setX(x);
    unit->setY(y);
    addUnit(unit);
    unit->setFace(Unit::FACE_RIGHT);
    m_primaryUnit = unit;
    BattleView* view = battleView();
    if (!view)
        return;
    // Each skill button receives the unit itself, not its record.
    if (view->listRoleSkills)
        for (const rt::Ref<orvane::ListItem>& item : view->listRoleSkills->allItems())
            item->setData(rt::Value(unit));
    if (view->listUnits) {
        std::vector<rt::Value> beasts;
        for (const rt::Ref<UnitVO>& beast : _getReinforcementsSource())
            beasts.emplace_back(beast);
        view->listUnits->setDataSource(rt::Value::array(std::move(beasts)));
    }
    // This listener is separate from connectInputs(), so the auto-fight button already answers
    // before startBattle() and is not cut off by disconnectInputs(). dispose() removes it on its
    // own.
    if (view->bnAutoFight)
        view->bnAutoFight->addEventListener(rt::MouseEvent::CLICK,
                                            rt::listener(this, &UserCamp::onAutoFightClick));
}

// The stick and the attack button stay unconnected until here, so the player cannot steer a role
// that was created but whose battle has not begun.
void UserCamp::startBattle() {
    BaseCamp::startBattle();
    connectInputs();
}

// ---- inputs ----

void UserCamp::connectInputs() {
    BattleView* view = battleView();
    if (!view)
        return;
    if (view->directionHandle)
        view->directionHandle->addEventListener(BattleEvent::DIR_CTRL_ACTION,
                                                rt::listener(this, &UserCamp::onDirCtrlAction));
    // Every pointer of the runtime, the mouse included, makes touch events.
    if (view->bnAttack) {
        view->bnAttack->addEventListener(rt::TouchEvent::TOUCH_BEGIN,
                                         rt::listener(this, &UserCamp::onAttackPress));
        // Sliding off the button counts as letting go; otherwise a finger lifted elsewhere could
        // leave the held attack repeating.
        view->bnAttack->addEventListener(rt::TouchEvent::TOUCH_ROLL_OUT,
                                         rt::listener(this, &UserCamp::onAttackRelease));
        view->bnAttack->addEventListener(rt::TouchEvent::TOUCH_END,
                                         rt::listener(this, &UserCamp::onAttackRelease));
    }
    m_bInputsConnected = true;
}

// The timer is stopped before the view is checked, so a held attack ends even when the view has
// gone. Each listener is rebuilt from the same object and method that connectInputs() used, and
// the two lists have to stay in step.
void UserCamp::disconnectInputs() {
    if (m_heldAttackTimer)
        m_heldAttackTimer->stop();
    m_bInputsConnected = false;
    BattleView* view = battleView();
    if (!view)
        return;
    if (view->directionHandle)
        view->directionHandle->removeEventListener(BattleEvent::DIR_CTRL_ACTION,
                                                   rt::listener(this, &UserCamp::onDirCtrlAction));
    if (view->bnAttack) {
        view->bnAttack->removeEventListener(rt::TouchEvent::TOUCH_BEGIN,
                                            rt::listener(this, &UserCamp::onAttackPress));
        view->bnAttack->removeEventListener(rt::TouchEvent::TOUCH_ROLL_OUT,
                                            rt::listener(this, &UserCamp::onAttackRelease));
        view->bnAttack->removeEventListener(rt::TouchEvent::TOUCH_END,
                                            rt::listener(this, &UserCamp::onAttackRelease));
    }
}

// Moving the stick takes control back from auto-fight before the move is passed on, so the AI gets
// the manual order last.
void UserCamp::onDirCtrlAction(rt::Event&) {
    if (m_bAutoFighting)
        setAutoFighting(false);
    PrimaryUnit* role = primaryUnit();
    BattleView* view = battleView();
    if (role && role->ctrlAI() && view && view->directionHandle)
        role->ctrlAI()->moveBy(view->directionHandle->distance(), view->directionHandle->radian());
}

// The press attacks at once and leaves the repeats to the timer. A second press while the timer
// runs attacks again but does not restart it.
void UserCamp::onAttackPress(rt::Event&) {
    if (m_bAutoFighting)
        setAutoFighting(false);
    if (PrimaryUnit* role = primaryUnit(); role && role->ctrlAI())
        role->ctrlAI()->manualAttack();
    if (m_heldAttackTimer && !m_heldAttackTimer->running())
        m_heldAttackTimer->start();
}

// Serves both the roll-out and the end of a touch. When both arrive for one press, the second
// finds the timer stopped and does nothing.
void UserCamp::onAttackRelease(rt::Event&) {
    if (m_heldAttackTimer && m_heldAttackTimer->running())
        m_heldAttackTimer->stop();
}

void UserCamp::onHeldAttack(const orvane::Arguments&) {
    if (PrimaryUnit* role = primaryUnit(); role && role->ctrlAI())
        role->ctrlAI()->manualAttack();
}

void UserCamp::onAutoFightClick(rt::Event&) {
    setAutoFighting(true);
}

// ---- auto-fight and the called beast ----

void UserCamp::setAutoFighting(bool on) {
    PrimaryUnit* role = primaryUnit();
    // With the role dead the flag keeps its value, which lets revive() restore the mode that was
    // on when the role fell.
    if (!role || role->state() == UnitState::DEAD)
        return;
    m_bAutoFighting = on;
    if (role->ctrlAI())
        role->ctrlAI()->setAutoFighting(on);
    if (Reinforcement* beast = reinforcement(); beast && beast->state() != UnitState::DEAD && beast->ctrlAI())
        beast->ctrlAI()->setAutoFighting(on);
    showAutoFight(on);
    // The flag is already set at this point, so a beast called from here starts in auto-fight
    // through callUnit().
    if (on && !beastLives())
        _tryCallUnit();
}

// The button and the clip take turns: while auto-fight is on the clip plays and the button is
// hidden, and the reverse when it is off.
void UserCamp::showAutoFight(bool on) {
    BattleView* view = battleView();
    if (!view)
        return;
    if (view->bnAutoFight)
        view->bnAutoFight->setVisible(!on);
    if (!view->mcAutoFight)
        return;
    view->mcAutoFight->setVisible(on);
    if (on)
        view->mcAutoFight->gotoAndPlay(1);
    else
        view->mcAutoFight->gotoAndStop(1);
}

void UserCamp::_tryCallUnit() {
    BattleView* view = battleView();
    if (!view || !view->listUnits)
        return;
    std::vector<rt::Ref<orvane::ListItem>> items = view->listUnits->allItems();
    // The first button that accepts ends the loop, so one pass calls one beast at most. If the
    // first refuses and the second calls, the third is not asked. Items of another type are
    // skipped.
    for (const rt::Ref<orvane::ListItem>& item : items)
        if (auto* button = dynamic_cast<BattleUnitForCallItem*>(item.get()); button && button->tryCall())
            return;
}

// Takes the place of the old beast if it lives, or picks a place near the role, then removes the
// old beast and builds the new one from the button's record. The role may be missing, in which
// case the place is picked around x = 0.
void UserCamp::callUnit(BattleUnitForCallItem* item) {
    BattleModel* model = battleModel();
    PrimaryUnit* role = primaryUnit();
    if (!item || !item->beast() || !model)
        return;
    double x = 0;
    double y = CALL_Y;
    // This strong reference keeps the old beast alive through its removal from the view and the
    // list until dispose() has run.
    rt::Ref<Reinforcement> present = m_reinforcement.lock();
    if (present && present->state() != UnitState::DEAD) {
        x = present->x();
        y = present->y();
    } else {
        double roleX = role ? role->x() : 0;
        // The random draw is spread evenly to both sides of the role. With the role at 230, a draw
        // of 0.25 gives 230 + 100 - 50 = 280, and a draw of 0.75 gives 180.
        x = rt::toInt(roleX + CALL_SPREAD - rt::Host::current().random() * 2 * CALL_SPREAD);
    }
    BattleView* view = battleView();
    // A dead beast is cleared out here too, not just a living one. It therefore leaves the list
    // that revive() walks, and cannot come back beside its successor.
    if (present) {
        if (view)
            view->removeUnit(*present, false);
        removeFromList(present.get());
        present->dispose();
        m_reinforcement = nullptr;
        if (view && view->reinforcementSkillButton)
            view->reinforcementSkillButton->setData(nullptr);
    }
    rt::Ref<UnitVO> record(item->beast());
    rt::Ref<Reinforcement> beast =
        rt::make<Reinforcement>(rt::Ref<BaseCamp>(this), model->getCUnit(record->cunitId), record);
    beast->setX(x);
    beast->setY(y);
    addUnit(beast);
    m_reinforcement = beast;
    if (beast->ctrlAI())
        beast->ctrlAI()->startUp();
    beast->showPresentEffect();
    beast->addBuffForRevived();
    if (view && view->reinforcementSkillButton)
        view->reinforcementSkillButton->setData(rt::Value(beast));
    beast->setReinforcementItem(item);
    // A beast called in the middle of a battle has missed earlier setAutoFighting() calls, so it
    // is given the current mode here.
    if (beast->ctrlAI())
        beast->ctrlAI()->setAutoFighting(m_bAutoFighting);
}

// ---- death, revive and the waves ----

void UserCamp::unitDead(Unit* unit) {
    // Calling a replacement below can remove the dead beast from the list and dispose of it, so
    // the unit is held until this method returns.
    rt::Ref<Unit> hold(unit);
    if (unit == primaryUnit())
        disconnectInputs();
    // The side's dead stay in the list, for a revive.
    if (BattleView* view = battleView())
        view->removeUnit(*unit, false);
    // The weak reference still finds the dead beast, since it stays in the list, and so the
    // comparison works after the death.
    if (m_bAutoFighting && unit == reinforcement())
        _tryCallUnit();
}

bool UserCamp::isFailed() const {
    PrimaryUnit* role = primaryUnit();
    return !role || role->state() == UnitState::DEAD;
}

// The role comes first whenever it lacks any HP, even if the beast is worse off: a role at 90 of
// 100 is chosen over a beast at 10 of 100. The base's search runs just when the role is at full HP
// or missing.
Unit* UserCamp::getTheWounded() const {
    if (PrimaryUnit* role = primaryUnit(); role && role->hp() < role->hpTotal())
        return role;
    return leastHPWounded();
}

void UserCamp::revive() {
    BattleView* view = battleView();
    // The loop walks a copy, so changes to the side's list during a revive cannot disturb it.
    std::vector<rt::Ref<Unit>> units = m_units;
    for (const rt::Ref<Unit>& unit : units) {
        auto* userUnit = dynamic_cast<UserUnit*>(unit.get());
        // Units whose revive() returns false are not added to the view again.
        if (userUnit && userUnit->revive() && view)
            view->addUnit(unit);
    }
    // Undoes the disconnect that unitDead() made when the role died.
    connectInputs();
    if (PrimaryUnit* role = primaryUnit(); role && role->ctrlAI())
        role->ctrlAI()->setAutoFighting(m_bAutoFighting);
}

// Pairs with onArrivedAutoX(): the inputs, the view's mouse handling and the visible controls are
// all turned off here and come back there. Disconnecting first also stops a held attack, which
// would otherwise go on during the run.
void UserCamp::autoMoveTo(int x, int speed) {
    disconnectInputs();
    if (PrimaryUnit* role = primaryUnit(); role && role->ctrlAI())
        role->ctrlAI()->autoMoveTo(x, speed);
    if (BattleView* view = battleView())
        view->setMouseChildren(false);
    showControls(false);
}

void UserCamp::onArrivedAutoX() {
    connectInputs();
    if (BattleView* view = battleView())
        view->setMouseChildren(true);
    showControls(true);
}

void UserCamp::showControls(bool on) {
    BattleView* view = battleView();
    if (!view)
        return;
    if (view->listRoleSkills)
        view->listRoleSkills->setVisible(on);
    if (view->bnAttack)
        view->bnAttack->setVisible(on);
}

// A living beast is sent to the role's side. A missing or dead one is replaced, but just in
// auto-fight; in manual play the call is left to the player.
void UserCamp::onLevelBegin() {
    if (Reinforcement* beast = reinforcement(); beast && beast->state() != UnitState::DEAD) {
        if (beast->ctrlAI())
            beast->ctrlAI()->tryToNearByPrimaryUnit();
    } else if (m_bAutoFighting) {
        _tryCallUnit();
    }
    if (PrimaryUnit* role = primaryUnit(); role && role->ctrlAI())
        role->ctrlAI()->setAutoFighting(m_bAutoFighting);
}

// Listeners and the timer refer to this object, so they are removed while the view can still be
// reached and before the base is disposed of.
void UserCamp::dispose() {
    if (BattleView* view = battleView(); view && view->bnAutoFight)
        view->bnAutoFight->removeEventListener(rt::MouseEvent::CLICK,
                                               rt::listener(this, &UserCamp::onAutoFightClick));
    disconnectInputs();
    if (m_heldAttackTimer)
        m_heldAttackTimer->dispose();
    m_heldAttackTimer = nullptr;
    m_primaryUnit = nullptr;
    m_reinforcement = nullptr;
    BaseCamp::dispose();
}

} // namespace game
