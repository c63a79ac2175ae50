/*
 * Drives one fighting unit through a loop of choosing, running, striking and choosing again. A
 * weighted list from the AI record picks a stare, a saunter or a search; a search leads to a run,
 * to contact and then to an attack or an express skill. Timeouts, frame steps and frame actions
 * hand control from one stage to the next, so a new stage removes the stare or attack end still
 * waiting from the one before. hurtTarget stands beside this loop and settles the damage of one
 * skill hit. Owner, camps and battle control are weak links that can be null.
 */
#include "game/modules/battle/scripts/ai/BaseAI.h"

#include <algorithm>
#include <cmath>

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/scripts/skill/CurveFlightSkill.h"
#include "game/modules/battle/scripts/skill/MTHitSkill.h"
#include "game/modules/battle/scripts/skill/NormalHitSkill.h"
#include "game/modules/battle/scripts/skill/PassiveSKill5.h"
#include "game/modules/battle/scripts/skill/PassiveSkill.h"
#include "game/modules/battle/scripts/skill/PassiveSkill20.h"
#include "game/modules/battle/scripts/skill/PassiveSkill21.h"
#include "game/modules/battle/scripts/skill/PassiveSkillWithBuff.h"
#include "game/modules/battle/scripts/skill/ReattackTargetPlaceSkill.h"
#include "game/modules/battle/scripts/skill/RushCollideSkill.h"
#include "game/modules/battle/scripts/skill/SkillCfgVO.h"
#include "game/modules/battle/scripts/skill/StraightFlightSkill.h"
#include "game/modules/battle/scripts/skill/TargetPlaceSkill.h"
#include "game/modules/battle/scripts/skill/TrapDurativeSkill.h"
#include "game/modules/battle/scripts/skill/TrapFrozenSkill.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/city/views/BaseMapField.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"
#include "runtime/host/Host.h"

namespace game {

using orvane::handler;

namespace {

// Has static lifetime because ownSide and enemySide return a reference to it when the camp is
// gone.
const std::vector<rt::Ref<Unit>> NO_UNITS;

double aiRandom() {
    return rt::Host::current().random();
}

orvane::EnterFrame& frames() {
    return orvane::EnterFrame::Instance();
}

orvane::GTimerManager& timers() {
    return orvane::GTimerManager::Instance();
}

/// One entry of a choice list: "weight" or "weight:value".
struct ChoiceEntry {
    double weight;
    int value;
};

// "30:1500" gives weight 30 and value 1500; "30" gives weight 30 and value 0. An unreadable value
// becomes 0 here, but an unreadable weight is passed on as NaN for _chooseWhatToDo to deal with.
ChoiceEntry parseEntry(const rt::Value& entry) {
    std::string text = entry.toString();
    std::size_t colon = text.find(':');
    std::string weight = text.substr(0, colon);
    double value = colon == std::string::npos ? 0 : rt::Value(text.substr(colon + 1)).toNumber();
    return {rt::Value(weight).toNumber(), std::isnan(value) ? 0 : rt::toInt(value)};
}

} // namespace

BaseAI::BaseAI(rt::Ref<Unit> owner, rt::Ref<CAIVo> record) : m_owner(owner), m_record(std::move(record)) {}

BaseAI::~BaseAI() = default;

// The order matters: _initAutoSkillTimer looks at m_expressSkills, which _initActiveSkills fills.
// A unit without a camp still gets its skills, but both sides then read as empty and there is no
// battle control.
void BaseAI::created() {
    rt::EventDispatcher::created();
    Unit* unit = owner();
    BaseCamp* camp = unit ? unit->camp() : nullptr;
    if (camp) {
        m_ownCamp = rt::Ref<BaseCamp>(camp);
        m_enemyCamp = rt::Ref<BaseCamp>(camp->targetCamp());
        if (BattleView* view = camp->battleView())
            m_battleCtrl = rt::Ref<BaseBattleControl>(view->battleCtrl());
    }
    _initActiveSkills();
    _initPassiveSkills();
    _initAutoSkillTimer();
}

// Rounds up, so a started frame counts as a whole one: a time worth 2.1 frames gives 3, and 0 ms
// gives 0.
int BaseAI::framesOf(int ms) {
    return static_cast<int>(std::ceil(double(ms) / FRAME_MS));
}

Unit* BaseAI::owner() const {
    return m_owner.lock().get();
}

BaseBattleControl* BaseAI::battleCtrl() const {
    return m_battleCtrl.lock().get();
}

Unit* BaseAI::firstTarget() const {
    return m_firstTarget.lock().get();
}

// The unit set here takes precedence in _getMatchEnemy and replaces the current target when an
// attack ends.
void BaseAI::setFirstTarget(Unit* unit) {
    m_firstTarget = rt::Ref<Unit>(unit);
}

const std::vector<rt::Ref<Unit>>& BaseAI::ownSide() const {
    rt::Ref<BaseCamp> camp = m_ownCamp.lock();
    return camp ? camp->units() : NO_UNITS;
}

const std::vector<rt::Ref<Unit>>& BaseAI::enemySide() const {
    rt::Ref<BaseCamp> camp = m_enemyCamp.lock();
    return camp ? camp->units() : NO_UNITS;
}

// A missing owner reads as DEAD, so callers that test for DEAD are covered after release as well.
int BaseAI::stateOfOwner() const {
    Unit* unit = owner();
    return unit ? unit->state() : UnitState::DEAD;
}

bool BaseAI::ownerDeadOrFrozen() const {
    Unit* unit = owner();
    return !unit || unit->state() == UnitState::DEAD || unit->isFrozen();
}

// ---- skills ----

rt::Ref<BaseSkill> BaseAI::createSkillOfCategory(BaseAI* ai, const rt::Ref<BattleUnitSkillVO>& skill,
                                                 const rt::Ref<SkillCfgVO>& cfg) {
    if (!skill || !skill->cdata)
        return nullptr;
    switch (skill->cdata->category) {
    case CATEGORY_NORMAL_HIT: return rt::make<NormalHitSkill>(ai, skill, cfg);
    case CATEGORY_STRAIGHT_FLIGHT: return rt::make<StraightFlightSkill>(ai, skill, cfg);
    case CATEGORY_CURVE_FLIGHT: return rt::make<CurveFlightSkill>(ai, skill, cfg);
    case CATEGORY_MT_HIT: return rt::make<MTHitSkill>(ai, skill, cfg);
    case CATEGORY_RUSH_COLLIDE: return rt::make<RushCollideSkill>(ai, skill, cfg);
    case CATEGORY_PASSIVE:
    case CATEGORY_PASSIVE_PLAIN: return rt::make<PassiveSkill>(ai, skill, cfg);
    case CATEGORY_PASSIVE_TRAP: return rt::make<PassiveSKill5>(ai, skill, cfg);
    case CATEGORY_PASSIVE_BUFF:
    case CATEGORY_PASSIVE_BUFF_2:
    case CATEGORY_PASSIVE_BUFF_3:
    case CATEGORY_PASSIVE_BUFF_4:
    case CATEGORY_PASSIVE_BUFF_5: return rt::make<PassiveSkillWithBuff>(ai, skill, cfg);
    case CATEGORY_PASSIVE_IMMUNITY: return rt::make<PassiveSkill20>(ai, skill, cfg);
    case CATEGORY_PASSIVE_REDUCTION: return rt::make<PassiveSkill21>(ai, skill, cfg);
    // The trap and placed kinds.
    case CATEGORY_TRAP_DURATIVE: return rt::make<TrapDurativeSkill>(ai, skill, cfg);
    case CATEGORY_TRAP_FROZEN: return rt::make<TrapFrozenSkill>(ai, skill, cfg);
    case CATEGORY_TARGET_PLACE: return rt::make<TargetPlaceSkill>(ai, skill, cfg);
    case CATEGORY_REATTACK_TARGET_PLACE: return rt::make<ReattackTargetPlaceSkill>(ai, skill, cfg);
    // A category without a kind of its own acts as the base does (a screen shake at most).
    default: return rt::make<BaseSkill>(ai, skill, cfg);
    }
}

// Settings that cannot be read are logged and the skill is still made, with a null cfg. Code that
// uses the settings has to allow for that, as strikingX does.
rt::Ref<BaseSkill> BaseAI::_createSkill(const rt::Ref<BattleUnitSkillVO>& skill) {
    if (!skill || !skill->cdata)
        return nullptr;
    rt::Ref<SkillCfgVO> cfg;
    if (rt::Ref<MainModel> main = orvane::MVCCharge::Instance().fetchSingleton<MainModel>()) {
        try {
            cfg = SkillCfgVO::fromValue(main->getSkillCfg(skill->cdata->id));
        } catch (const std::exception& error) {
            rt::log("BaseAI:_createSkill, the settings of skill", skill->cdata->id,
                    "cannot be read:", error.what());
        }
    }
    return createSkillOfCategory(this, skill, cfg);
}

void BaseAI::_initActiveSkills() {
    Unit* unit = owner();
    if (!unit)
        return;
    m_attackSkill = _createSkill(unit->skillAttack());
    // A skill that cannot be made leaves a null entry, which keeps the indexes equal to those of
    // the unit's list. doExpressSkill builds the clip label from the index, so skipping the entry
    // would shift the labels of the later skills.
    for (const rt::Ref<BattleUnitSkillVO>& skill : unit->skillExpresses())
        m_expressSkills.push_back(_createSkill(skill));
}

void BaseAI::_initPassiveSkills() {
    Unit* unit = owner();
    if (!unit)
        return;
    for (const rt::Ref<BattleUnitSkillVO>& skill : unit->cskillPassives())
        m_passiveSkills.push_back(_createSkill(skill));
}

void BaseAI::_initAutoSkillTimer() {
    if (!m_record || m_record->autoSkillTime == 0 || m_expressSkills.empty())
        return;
    // The first wait is drawn at random, so units with the same record come due at different
    // ticks: an autoSkillTime of 10 and a random 0.35 give 1 + 3.5, cut to 4 ticks. Later waits
    // use the full count.
    auto repeats = static_cast<std::uint32_t>(rt::toInt(1 + aiRandom() * m_record->autoSkillTime));
    orvane::TimerListeners listeners;
    listeners.onEnd = handler(this, &BaseAI::onAutoSkillTimerEnd);
    m_autoSkillTimer = timers().createTimer(AUTO_SKILL_TICK_MS, repeats, false, listeners);
}

void BaseAI::onAutoSkillTimerEnd(const orvane::Arguments&) {
    _setForAutoExpressSkill();
}

// Only raises a flag. The skill itself starts at the next _attack, through
// _checkAndAutoExpressSkill, so a unit that is still running finishes its run first.
void BaseAI::_setForAutoExpressSkill() {
    m_bAutoSkillDue = true;
}

// ---- the choice ----

int BaseAI::_chooseWhatToDo(const rt::Value& list) {
    if (ownerDeadOrFrozen())
        return NO_CHOICE;
    rt::ValueArray* entries = list.asArray();
    if (!entries || entries->dense.size() != CHOICE_COUNT)
        return NO_CHOICE;
    // Walks the running sum of the weights until it reaches r. With first weights of 20 and 30, r
    // = 35 passes the sum 20 and stops at 50, so the second entry is chosen.
    int r = rt::toInt(aiRandom() * CHOICE_SCALE);
    int sum = 0;
    int chosen = NO_CHOICE;
    for (int i = 0; i < CHOICE_COUNT; ++i) {
        // The sum is an integer: an unreadable weight sets it back to 0 at that entry.
        double next = sum + parseEntry(entries->dense[i]).weight;
        sum = std::isnan(next) ? 0 : rt::toInt(next);
        if (r <= sum) {
            chosen = i;
            break;
        }
    }
    // The weights may add up to less than r. The unit then stares for the time given in the search
    // entry, whose value has no other use here.
    if (chosen == NO_CHOICE) {
        _stareBlankly(parseEntry(entries->dense[CHOICE_SEARCH]).value,
                      handler(this, &BaseAI::chooseOnEndInaction));
        return CHOICE_STARE;
    }
    int value = parseEntry(entries->dense[chosen]).value;
    switch (chosen) {
    case CHOICE_STARE: _stareBlankly(value, handler(this, &BaseAI::chooseOnEndInaction)); break;
    case CHOICE_SAUNTER: _startSaunter(value); break;
    default: _searchUnitForContacting(); break;
    }
    return chosen;
}

// The chooseOn methods differ in the record's list they draw from. After release there is no
// record and they do nothing, which ends the loop.
void BaseAI::chooseOnStart() {
    if (m_record)
        _chooseWhatToDo(m_record->onStart);
}

// Closes the idle loop: a stare or a saunter that runs out comes back here, and the draw may start
// another of either or a search.
void BaseAI::chooseOnEndInaction() {
    if (m_record)
        _chooseWhatToDo(m_record->onEndInaction);
}

void BaseAI::chooseOnTrackLost() {
    if (m_record)
        _chooseWhatToDo(m_record->onTrackLost);
}

void BaseAI::chooseOnCancelAttack() {
    if (m_record)
        _chooseWhatToDo(m_record->onCancelAttack);
}

void BaseAI::chooseOnTargetDead() {
    if (m_record)
        _chooseWhatToDo(m_record->onTargetDead);
}

void BaseAI::chooseOnTargetLost() {
    if (m_record)
        _chooseWhatToDo(m_record->onTargetLost);
}

void BaseAI::searchNext() {
    _searchUnitForContacting();
}

// ---- stare and saunter ----

void BaseAI::_stareBlankly(int ms, const orvane::Handler& then) {
    Unit* unit = owner();
    if (!unit)
        return;
    unit->setState(UnitState::IDLE, false);
    // One stare waits at a time. The old one has to go before m_afterStare is set, because
    // removeStare clears that handler too.
    removeStare();
    m_afterStare = then;
    timers().addTimeout(handler(this, &BaseAI::onStareOver), ms);
}

void BaseAI::onStareOver(const orvane::Arguments& args) {
    // The handler is taken out and the member cleared before the call, since the handler often
    // begins a new stare. Clearing afterwards would wipe the handler that the new stare has just
    // stored.
    orvane::Handler then = std::move(m_afterStare);
    m_afterStare = {};
    if (then)
        then(args);
}

void BaseAI::removeStare() {
    timers().removeTimeout(handler(this, &BaseAI::onStareOver));
    m_afterStare = {};
}

void BaseAI::removeEndAttack() {
    timers().removeTimeout(handler(this, &BaseAI::onEndAttack));
}

void BaseAI::removeRunSteps() {
    frames().remove(handler(this, &BaseAI::_trackUnit));
    frames().remove(handler(this, &BaseAI::doMove));
    frames().remove(handler(this, &BaseAI::doSaunter));
}

// x is measured back from the right edge: with edges 300 and 1300 a random 0.25 gives 1300 - 250 =
// 1050. y falls within ROAD_HEIGHT below the top of the road. Without a battle control both edges
// are 0, and so is x.
void BaseAI::drawSaunterPoint() {
    BaseBattleControl* ctrl = battleCtrl();
    double left = ctrl ? ctrl->getBattleLeft() : 0;
    double right = ctrl ? ctrl->getBattleRight() : 0;
    m_saunterX = right - aiRandom() * (right - left);
    m_saunterY = BaseMapField::ROAD_TOP + aiRandom() * ROAD_HEIGHT;
}

void BaseAI::_startSaunter(int ms) {
    // The saunter is limited by a count of frames, not by arrival; doSaunter counts it down.
    m_nSaunterFrames = framesOf(ms);
    drawSaunterPoint();
    _readyRun(m_saunterX);
    frames().add(handler(this, &BaseAI::doSaunter));
}

// Prepares a run but does not move the unit; the caller adds the frame step that does. The waiting
// stare and attack end are dropped, as either would otherwise break into the run.
void BaseAI::_readyRun(double x) {
    Unit* unit = owner();
    if (!unit)
        return;
    removeStare();
    removeEndAttack();
    unit->faceToX(rt::toInt(x));
    unit->setState(UnitState::RUN);
}

void BaseAI::doSaunter(const orvane::Arguments&) {
    Unit* unit = owner();
    // This also covers a null owner. The saunter ends without a new choice, which _chooseWhatToDo
    // would refuse in this state anyway.
    if (ownerDeadOrFrozen()) {
        frames().remove(handler(this, &BaseAI::doSaunter));
        return;
    }
    if (m_nSaunterFrames <= 0) {
        frames().remove(handler(this, &BaseAI::doSaunter));
        chooseOnEndInaction();
        return;
    }
    --m_nSaunterFrames;
    int dx = rt::toInt(m_saunterX - unit->x());
    int dy = rt::toInt(m_saunterY - unit->y());
    double d = std::sqrt(double(dx) * dx + double(dy) * dy);
    // Arriving early just draws another point, and the saunter goes on until its frames are used
    // up. The test also keeps a distance of 0 away from the division below.
    if (d <= unit->moveSpeed()) {
        drawSaunterPoint();
        unit->faceToX(m_saunterX);
        return;
    }
    // Scales the offset to the length of one step: dx 30, dy 40 and d 50 at speed 5 move the unit
    // by 3 and 4.
    stepBy(unit->moveSpeed() * dx / d, unit->moveSpeed() * dy / d);
}

// ---- search and run ----

void BaseAI::_searchUnitForContacting() {
    if (stateOfOwner() == UnitState::DEAD)
        return;
    if (enemySide().empty()) {
        // Nobody to fight yet (a wave still to come, a beast not called): look again a little
        // later rather than stand for good.
        _stareBlankly(EMPTY_SIDE_RETRY_MS, handler(this, &BaseAI::chooseOnEndInaction));
        return;
    }
    Unit* target = _getMatchEnemy();
    if (!target) {
        _stareBlankly(SHORT_STARE_MS, handler(this, &BaseAI::chooseOnEndInaction));
        return;
    }
    _rushToUnit(target);
}

// A living first target wins over the search rule, and a dead one is forgotten. It is returned
// without asking whether it can be attacked, because _rushToUnit checks that.
Unit* BaseAI::_getMatchEnemy() {
    if (Unit* taunt = firstTarget()) {
        if (taunt->state() != UnitState::DEAD)
            return taunt;
        m_firstTarget = nullptr;
    }
    Unit* unit = owner();
    if (!unit || !m_record)
        return nullptr;
    if (m_record->searchingType == SEARCH_ROLE)
        return PrimaryUnit::current();
    Unit* best = nullptr;
    int bestValue = 0;
    // The comparisons are strict, so of equal candidates the earlier one in the camp's list stays.
    // With distances 300, 120 and 450 the nearest rule ends on 120 and the farthest on 450. An
    // unknown searchingType finds nobody, and the caller falls back to a short stare.
    for (const rt::Ref<Unit>& other : enemySide()) {
        if (!_canTargetAttcked(other.get()))
            continue;
        switch (m_record->searchingType) {
        case SEARCH_NEAREST: {
            int d = rt::toInt(unit->distance(*other));
            if (!best || d < bestValue) {
                best = other.get();
                bestValue = d;
            }
            break;
        }
        case SEARCH_FARTHEST: {
            int d = rt::toInt(unit->distance(*other));
            if (d > bestValue) {
                best = other.get();
                bestValue = d;
            }
            break;
        }
        case SEARCH_LEAST_HP:
            if (!best || other->hp() < bestValue) {
                best = other.get();
                bestValue = other->hp();
            }
            break;
        case SEARCH_MOST_HP:
            if (other->hp() > bestValue) {
                best = other.get();
                bestValue = other->hp();
            }
            break;
        default: return nullptr;
        }
    }
    return best;
}

bool BaseAI::_canTargetAttcked(Unit* target) const {
    return target && target->canBeAttacked();
}

void BaseAI::_rushToUnit(Unit* target) {
    Unit* unit = owner();
    if (!unit || unit->state() == UnitState::DEAD)
        return;
    // Clears an earlier run first, so that two _trackUnit steps with different targets do not pull
    // the unit both ways. A target already in reach is met at once, without a frame of running.
    stopAllActions();
    if (!_canTargetAttcked(target)) {
        _onTrackTargetLost();
        return;
    }
    if (_isTargetInAttackRange(target)) {
        _onContactWithUnit(target);
        return;
    }
    m_nTrackFrames = framesOf(m_record ? m_record->trackTime : 0);
    _readyRun(target->x());
    // A vertical offset drawn once per run and handed to each _trackUnit step, so that units
    // chasing the same target do not all head for the same line.
    int aim = rt::toInt(aiRandom() * AIM_SPREAD) - AIM_HALF;
    frames().add(handler(this, &BaseAI::_trackUnit), rt::Ref<Unit>(target), aim);
}

void BaseAI::_trackUnit(const orvane::Arguments& args) {
    Unit* unit = owner();
    // The local reference keeps the target valid after stop has removed the step and the arguments
    // stored with it.
    rt::Ref<Unit> target = args.at(0).as<Unit>();
    int aim = args.at(1).toInt();
    auto stop = [this] { frames().remove(handler(this, &BaseAI::_trackUnit)); };
    if (!unit || unit->state() == UnitState::DEAD) {
        stop();
        return;
    }
    if (!_canTargetAttcked(target.get())) {
        stop();
        _onTrackTargetLost();
        return;
    }
    // A trackTime of 0 or less sets no limit on the run; otherwise one frame is used up at each
    // step and the run is given up at 0.
    if (m_record && m_record->trackTime > 0) {
        if (m_nTrackFrames <= 0) {
            stop();
            _onTrackTimeover();
            return;
        }
        --m_nTrackFrames;
    }
    if (_isTargetInAttackRange(target.get())) {
        stop();
        _onContactWithUnit(target.get());
        return;
    }
    int dx = rt::toInt(strikingX(*target) - unit->x());
    // The goal lies aim pixels above the target's y: a target at 600 with an aim of 10 gives 590,
    // and a negative aim gives a goal below it.
    int dy = rt::toInt(target->y() - unit->y() - aim);
    double d = std::sqrt(double(dx) * dx + double(dy) * dy);
    // The unit stands on its goal and the range test above has still failed, so more running would
    // not help. Leaving here also avoids dividing by 0.
    if (d == 0) {
        stop();
        _onTrackTargetLost();
        return;
    }
    stepBy(unit->moveSpeed() * dx / d, unit->moveSpeed() * dy / d);
    // Turns to the target, not to the goal of the run: strikingX may put the goal on the target's
    // far side, and the unit must still look at whom it will strike.
    unit->faceToX(target->x());
}

// Gives the x to run to so that the attack box covers the target. With activeX 60, left 20 and
// right 40 the box reaches from 40 to 100 ahead, so reach is 70; a unit at 300 chasing a target at
// 500 runs to 430. If 430 is outside the battle area and 570 is inside, it runs to 570.
double BaseAI::strikingX(const Unit& target) const {
    Unit* unit = owner();
    const SkillCfgVO* box = m_attackSkill ? m_attackSkill->cfgSkill().get() : nullptr;
    if (!unit || !box)
        return target.x();
    // A box that starts ahead of the feet cannot reach a target standing on the unit's own x: the
    // run ends where the target stands in the middle of the reach, on the unit's side of it.
    const int nearEdge = box->activeX - box->left;
    const int farEdge = box->activeX + box->right;
    // A box that already covers the feet, or one with its edges reversed, needs no distance: the
    // run goes straight to the target's x.
    if (nearEdge <= 0 || farEdge < nearEdge)
        return target.x();
    const int side = unit->x() <= target.x() ? -1 : 1;
    const double reach = (nearEdge + farEdge) / 2.0;
    const double ownSide = target.x() + side * reach;
    // Nobody strikes from outside the battle area: a run ending there would stand on its aim for
    // good, out of reach. Near the area's edge the run goes round to the target's other side.
    BaseBattleControl* ctrl = battleCtrl();
    if (ctrl && !ctrl->checkInBattleArea(ownSide) && ctrl->checkInBattleArea(target.x() - side * reach))
        return target.x() - side * reach;
    return ownSide;
}

// Needs a living reference to the owner, which the callers have checked. Only y is held to the
// road; x is left free, so units may walk in from outside the battle area.
void BaseAI::stepBy(double dx, double dy) {
    Unit* unit = owner();
    unit->setX(unit->x() + dx);
    unit->setY(onTheRoad(unit->y() + dy));
}

double BaseAI::onTheRoad(double y) {
    const int bottom = BattleView::mapHeight();
    // std::clamp requires its lower bound not to exceed the upper one, so a map height that ends
    // above the road leaves y as it is.
    if (bottom <= BaseMapField::ROAD_TOP)
        return y;
    return std::clamp(y, static_cast<double>(BaseMapField::ROAD_TOP), static_cast<double>(bottom));
}

// The owner has to be inside the battle area itself: a unit still walking in keeps running even
// when its box already covers the target.
bool BaseAI::_isTargetInAttackRange(Unit* target) const {
    Unit* unit = owner();
    return unit && target && unit->checkInBattleArea() && m_attackSkill &&
           m_attackSkill->isInSkillArea(rt::toInt(target->x()), rt::toInt(target->y()));
}

void BaseAI::_onTrackTimeover() {
    _onTrackTargetLost();
}

// The short stare is needed to break a cycle. A direct choice could search again, find the same
// target that cannot be attacked and come straight back here within one call.
void BaseAI::_onTrackTargetLost() {
    _stareBlankly(SHORT_STARE_MS, handler(this, &BaseAI::chooseOnTrackLost));
}

// ---- contact and attack ----

void BaseAI::_onContactWithUnit(Unit* target) {
    Unit* unit = owner();
    if (!unit || !unit->checkInBattleArea() || !target->checkInBattleArea()) {
        _onTrackTargetLost();
        return;
    }
    // attackOdds is a fraction: at 0.7 about seven contacts in ten lead to an attack, and the
    // others draw from the onCancelAttack list.
    if (aiRandom() <= (m_record ? m_record->attackOdds : 0))
        _attack(target);
    else
        chooseOnCancelAttack();
}

// True means that a normal attack was begun. False also covers an express skill that took its
// place, and a dead target, for which the next choice has already been made.
bool BaseAI::_attack(Unit* target) {
    Unit* unit = owner();
    if (!unit || !unit->canDoAttacking())
        return false;
    if (target->state() == UnitState::DEAD) {
        _onContactingUnitDead();
        return false;
    }
    if (_checkAndAutoExpressSkill())
        return false;
    _doAttack(target);
    return true;
}

void BaseAI::_doAttack(Unit* target) {
    Unit* unit = owner();
    // Has to come before the timeout below, because it removes any waiting onEndAttack. It also
    // puts the unit back to idle, so a repeated attack enters the ATTACK state anew.
    stopAllActions();
    unit->faceToX(target->x());
    if (unit->canDoAttacking() && unit->state() != UnitState::ATTACK)
        unit->setState(UnitState::ATTACK);
    _activeAttackSKill();
    int slot = unit->cUnitVo() ? unit->cUnitVo()->attackSlot : 0;
    // attackSlot is the time until onEndAttack decides what follows, which makes it the pace of
    // repeated attacks. The argument holds a strong reference, so the target can still be examined
    // then.
    timers().addTimeout(handler(this, &BaseAI::onEndAttack), slot, rt::Ref<Unit>(target));
}

void BaseAI::_activeAttackSKill() {
    if (m_attackSkill)
        m_attackSkill->active(std::string(ATTACK_ACTION));
}

// Decides how the fight goes on: strike again while the target is in reach, otherwise draw from
// the list for a dead or a lost target. A paused AI stops here, and resuming starts the cycle
// afresh.
void BaseAI::onEndAttack(const orvane::Arguments& args) {
    rt::Ref<Unit> target = args.at(0).as<Unit>();
    if (stateOfOwner() == UnitState::DEAD || m_bPaused)
        return;
    if (!target || target->state() == UnitState::DEAD) {
        _onContactingUnitDead();
        return;
    }
    // A first target set during the attack takes over now, and the range test below is made
    // against it instead of the old target.
    if (Unit* taunt = firstTarget(); taunt && taunt != target.get())
        target = rt::Ref<Unit>(taunt);
    if (_isTargetInAttackRange(target.get()))
        _continueAttack(target.get());
    else
        _onContactingUnitLost();
}

void BaseAI::_continueAttack(Unit* target) {
    _attack(target);
}

void BaseAI::_onContactingUnitDead() {
    chooseOnTargetDead();
}

void BaseAI::_onContactingUnitLost() {
    chooseOnTargetLost();
}

// Ends the waiting steps of a run, stare or attack and puts the unit to idle. It does not itself
// cancel a skill at work or remove the end action of an express skill; cancelSkills does both.
void BaseAI::stopAllActions() {
    removeRunSteps();
    removeStare();
    if (Unit* unit = owner(); unit && unit->state() != UnitState::IDLE)
        unit->setState(UnitState::IDLE);
    removeEndAttack();
}

// ---- express skills ----

bool BaseAI::_checkAndAutoExpressSkill() {
    if (!m_bAutoSkillDue)
        return false;
    // Three skills and a random 0.7 give 2.1, cut to index 2. A subclass may ignore the index, as
    // ArenaRoleAI does to take its skills in turn.
    int index = rt::toInt(double(m_expressSkills.size()) * aiRandom());
    bool started = doExpressSkill(index);
    // The flag drops even if the skill could not start, so the next try waits for another full
    // count of ticks.
    m_bAutoSkillDue = false;
    if (m_autoSkillTimer) {
        // m_record is set whenever the timer exists: the timer is not made without a record, and
        // release drops the timer first.
        m_autoSkillTimer->setRepeatCount(static_cast<std::uint32_t>(m_record->autoSkillTime));
        m_autoSkillTimer->reset();
    }
    // A skill that could not start leaves the normal attack to go on, so the unit keeps fighting.
    return started;
}

bool BaseAI::doExpressSkill(int index) {
    Unit* unit = owner();
    if (!unit || index < 0 || index >= static_cast<int>(m_expressSkills.size()))
        return false;
    rt::Ref<BaseSkill> skill = m_expressSkills[index];
    // The refusals come before stopAllActions, so a skill that cannot start leaves the unit's
    // present action untouched.
    if (!skill || !unit->canDoAttacking() || unit->isTranslating())
        return false;
    stopAllActions();
    // Labels count from 1: index 0 uses the clip label ending in 1, and the skill is activated
    // with that label plus ACTION_SUFFIX.
    std::string label = SKILL_LABEL + std::to_string(index + 1);
    unit->showSkillState(skill.get(), label);
    skill->active(label + ACTION_SUFFIX);
    // A skill taking over from one still waiting for its end replaces that wait.
    unit->removeFrameAction(handler(this, &BaseAI::onEndExpressSkill), std::string(IDLE_LABEL));
    unit->addFrameAction(handler(this, &BaseAI::onEndExpressSkill), std::string(IDLE_LABEL),
                         orvane::argumentsOf(skill), true);
    return true;
}

void BaseAI::onEndExpressSkill(const orvane::Arguments& args) {
    rt::Ref<BaseSkill> skill = args.at(0).as<BaseSkill>();
    _onEndExpressSkill(skill.get());
}

void BaseAI::_onEndExpressSkill(BaseSkill* skill) {
    Unit* unit = owner();
    // If another skill has become the active one, this end belongs to a skill already replaced and
    // must not clear its successor.
    if (!unit || unit->skillActiving() != skill)
        return;
    unit->setSkillActiving(nullptr);
    // After an express skill the unit searches directly, without drawing from a choice list.
    _stareBlankly(AFTER_SKILL_STARE_MS, handler(this, &BaseAI::searchNext));
}

// ---- hit reactions ----

void BaseAI::onUnitHurt(int, Unit* attacker) {
    Unit* unit = owner();
    if (!unit || !attacker || !m_record)
        return;
    // A standing or attacking unit follows hitOnAttack, while a running one follows hitOnTrack and
    // reacts only by turning its run on the attacker. Other states, death among them, ignore the
    // hit.
    switch (unit->state()) {
    case UnitState::ATTACK:
    case UnitState::IDLE:
    case UnitState::HIT: _hurtOnIdle(attacker); break;
    case UnitState::RUN:
        if (m_record->hitOnTrack == HIT_RUN_TO)
            _rushToUnit(attacker);
        break;
    default: break;
    }
}

// Relies on onUnitHurt having checked the owner, the record and the attacker.
void BaseAI::_hurtOnIdle(Unit* attacker) {
    Unit* unit = owner();
    switch (m_record->hitOnAttack) {
    case HIT_FACE:
        // A unit in the middle of an attack keeps its facing; turning now would swing the strike
        // away from its target.
        if (unit->state() != UnitState::ATTACK)
            unit->faceToX(attacker->x());
        break;
    case HIT_RUN_TO: _rushToUnit(attacker); break;
    case HIT_AVOID: _onHurtWithoutAvoid(attacker); break;
    case HIT_STRIKE_BACK:
        // Striking back does not involve a run: an attacker out of reach is left alone.
        if (_isTargetInAttackRange(attacker))
            _attack(attacker);
        break;
    default: break;
    }
}

void BaseAI::_onHurtWithoutAvoid(Unit*) {}

// ---- pause, ready, start ----

void BaseAI::setPaused(bool paused) {
    bool dead = stateOfOwner() == UnitState::DEAD;
    // The steps inside run on a change of the flag only, so pausing twice does not cancel anything
    // twice and resuming twice does not restart the cycle.
    if (paused != m_bPaused) {
        if (!dead) {
            if (paused) {
                stopAllActions();
                cancelSkills();
                // Stopping a skill sets the clip back to idle, whose end-of-skill action starts a
                // stare that would go on to search and run while paused: it goes too.
                removePendingSteps();
            } else {
                // Steps begun while paused (a hit reaction's run or attack) may still wait, also
                // from before a death and revive; the cycle starts afresh without them.
                removePendingSteps();
                _onResumeFromPaused();
            }
        } else if (paused) {
            // A dead unit loses its waiting steps but is spared stopAllActions, which would set it
            // from DEAD to IDLE.
            removePendingSteps();
        }
    }
    m_bPaused = paused;
    if (!m_autoSkillTimer)
        return;
    // Applied at every call, even when the flag did not change. A dead unit's timer is stopped by
    // a pause but not started again by a resume.
    if (paused)
        m_autoSkillTimer->stop();
    else if (!dead)
        m_autoSkillTimer->start();
}

// Unlike stopAllActions this leaves the unit's state alone, so it can be used on a dead unit. It
// also covers the end action of an express skill.
void BaseAI::removePendingSteps() {
    removeRunSteps();
    removeStare();
    removeEndAttack();
    if (Unit* unit = owner())
        unit->removeFrameAction(handler(this, &BaseAI::onEndExpressSkill), std::string(IDLE_LABEL));
}

void BaseAI::cancelSkills() {
    // The end action goes first, because cancelling can bring the clip back to the very idle label
    // that the action waits for. Passive skills are not cancelled.
    if (Unit* unit = owner())
        unit->removeFrameAction(handler(this, &BaseAI::onEndExpressSkill), std::string(IDLE_LABEL));
    if (m_attackSkill)
        m_attackSkill->cancel();
    for (const rt::Ref<BaseSkill>& skill : m_expressSkills)
        if (skill)
            skill->cancel();
}

void BaseAI::_onResumeFromPaused() {
    _stareBlankly(SHORT_STARE_MS, handler(this, &BaseAI::chooseOnEndInaction));
}

// Holds the unit still until startUp. With the flag set hurtTarget deals nothing and onEndAttack
// goes no further.
void BaseAI::readyBattle() {
    stopAllActions();
    m_bPaused = true;
}

void BaseAI::startUp() {
    // The flag has to drop before the first choice, which can lead through search and contact to
    // an attack within the same call; hits made while paused are ignored.
    m_bPaused = false;
    chooseOnStart();
    if (m_autoSkillTimer)
        m_autoSkillTimer->start();
}

// ---- move to a point ----

void BaseAI::moveTo(int x, int y) {
    Unit* unit = owner();
    if (!unit || unit->state() == UnitState::DEAD)
        return;
    removeStare();
    frames().remove(handler(this, &BaseAI::_trackUnit));
    // A waiting attack end would otherwise interrupt the walk with a new strike or choice.
    removeEndAttack();
    frames().remove(handler(this, &BaseAI::doMove));
    unit->faceToX(x);
    unit->setState(UnitState::RUN);
    m_moveX = x;
    m_moveY = y;
    frames().add(handler(this, &BaseAI::doMove));
}

void BaseAI::doMove(const orvane::Arguments&) {
    Unit* unit = owner();
    // A unit that may not move gives up the walk where it stands, and _onEndMove is not called.
    if (!unit || !unit->moveEnabled()) {
        frames().remove(handler(this, &BaseAI::doMove));
        return;
    }
    int dx = rt::toInt(m_moveX - unit->x());
    int dy = rt::toInt(m_moveY - unit->y());
    double d = std::sqrt(double(dx) * dx + double(dy) * dy);
    // Less than one step away counts as arrived, and the unit is not shifted onto the exact point.
    // This also keeps a distance of 0 out of the division below.
    if (d <= unit->moveSpeed()) {
        frames().remove(handler(this, &BaseAI::doMove));
        unit->setState(UnitState::IDLE);
        _onEndMove();
        return;
    }
    stepBy(unit->moveSpeed() * dx / d, unit->moveSpeed() * dy / d);
    unit->faceToX(m_moveX);
}

// A finished walk leads straight to a search for an enemy, with no draw from a choice list.
void BaseAI::_onEndMove() {
    _searchUnitForContacting();
}

// ---- the damage path ----

int BaseAI::hurtTarget(Unit* target, BattleUnitSkillVO* skill, int) {
    // The two strong references keep both units alive to the end of the call: m_owner is weak, and
    // target comes in as a bare pointer.
    rt::Ref<Unit> attacker = m_owner.lock();
    rt::Ref<Unit> hold(target);
    if (m_bPaused || !attacker || !target || target->state() == UnitState::DEAD || !skill || !skill->cdata)
        return 0;
    int attackerLevel = attacker->unitVO() ? attacker->unitVO()->level : 0;
    int targetLevel = target->unitVO() ? target->unitVO()->level : 0;
    double hitChance =
        Calculator::calcHitRatio(attackerLevel, targetLevel, attacker->agility(), target->agility());
    // The hit roll comes before immunity, so a miss does not call on the target's immunity skills
    // at all.
    if (aiRandom() > hitChance) {
        target->showMiss();
        return 0;
    }
    if (BaseAI* targetAI = target->ctrlAI(); targetAI && targetAI->activeImmunity())
        return 0;
    int skillLevel = skill->data ? skill->data->level : 0;
    std::vector<double> values =
        Calculator::calcSkillActiveValue(attacker->attP(), skill->cdata->id, skillLevel);
    // A skill without a usable value counts as 0, yet the hit still does at least 1 damage through
    // the minimum below.
    int value = values.empty() || std::isnan(values.front()) ? 0 : rt::toInt(values.front());
    int damage = Calculator::calcHurtValue(value, target->defenseP(), attackerLevel, targetLevel);
    // The target's own passive skills lower the damage before the critical bonus is added, so the
    // bonus grows from the reduced figure.
    if (BaseAI* targetAI = target->ctrlAI())
        damage = targetAI->reduceByPassiveSkill(damage);
    double critChance =
        Calculator::calcCritRatio(attackerLevel, targetLevel, attacker->crit(), target->crit());
    bool isCrit = aiRandom() < critChance;
    if (isCrit) {
        double bonus = CRIT_BONUS_TOP - CRIT_BONUS_SPREAD * aiRandom();
        // The bonus is a share added on top: damage 40 with a bonus of 0.5 becomes 60.
        damage = rt::toInt(damage + damage * bonus);
    }
    // Applied last, so neither defence nor reduction can bring a landed hit below 1.
    damage = std::max(damage, 1);
    target->hurt(damage, BODY_DAMAGE, attacker.get(), isCrit, skill->cdata->beatFloat == BEAT_FLOAT, true);
    followUpByPassiveSkill(target);
    // Returns the skill's value before defence, reduction and critical bonus, which can differ
    // from the damage passed to hurt.
    return value;
}

void BaseAI::followUpByPassiveSkill(Unit* target) {
    // A copy: a state put on may end a battle, and the release empties the list.
    const std::vector<rt::Ref<BaseSkill>> passives = m_passiveSkills;
    // The copy keeps the skills alive, but one of them may have caused a release that disposed the
    // others, hence the disposed test before each use.
    for (const rt::Ref<BaseSkill>& passive : passives)
        if (auto* buff = dynamic_cast<PassiveSkillWithBuff*>(passive.get()); buff && !buff->disposed())
            buff->doSkill(target);
}

// Reductions are chained: each skill receives what the one before it left, so two that take off a
// fifth turn 100 into 80 and then 64.
int BaseAI::reduceByPassiveSkill(int damage) {
    for (const rt::Ref<BaseSkill>& passive : m_passiveSkills)
        if (auto* reducing = dynamic_cast<PassiveSkill21*>(passive.get()))
            damage = reducing->reduceHurt(damage);
    return damage;
}

// Stops at the first skill that grants immunity, so later ones are not asked for the same hit.
bool BaseAI::activeImmunity() {
    for (const rt::Ref<BaseSkill>& passive : m_passiveSkills) {
        auto* immunity = dynamic_cast<PassiveSkill20*>(passive.get());
        if (immunity && immunity->activeImmunity()) {
            if (Unit* unit = owner())
                unit->showImmunity();
            return true;
        }
    }
    return false;
}

// ---- release ----

void BaseAI::release() {
    // The guard lets release be called early and again from dispose, and stops a second pass if
    // ending a skill leads back here.
    if (m_bReleased)
        return;
    m_bReleased = true;
    if (m_autoSkillTimer)
        m_autoSkillTimer->dispose();
    m_autoSkillTimer = nullptr;
    removeRunSteps();
    removeEndAttack();
    removeStare();
    if (Unit* unit = owner())
        unit->removeFrameAction(handler(this, &BaseAI::onEndExpressSkill), std::string(IDLE_LABEL));
    // The list is moved out before its skills are ended, so anything called back meanwhile finds
    // it empty and cannot disturb this loop.
    std::vector<rt::Ref<BaseSkill>> express = std::move(m_expressSkills);
    m_expressSkills.clear();
    for (const rt::Ref<BaseSkill>& skill : express) {
        if (skill) {
            skill->cancel();
            skill->dispose();
        }
    }
    if (m_attackSkill)
        m_attackSkill->dispose();
    m_attackSkill = nullptr;
    std::vector<rt::Ref<BaseSkill>> passive = std::move(m_passiveSkills);
    m_passiveSkills.clear();
    for (const rt::Ref<BaseSkill>& skill : passive)
        if (skill)
            skill->dispose();
    // The links are cut last, because a skill being cancelled or disposed may still reach the
    // owner through this AI. From here on the accessors give null and the owner's state reads as
    // DEAD.
    m_firstTarget = nullptr;
    m_ownCamp = nullptr;
    m_enemyCamp = nullptr;
    m_battleCtrl = nullptr;
    m_owner = nullptr;
    m_record = nullptr;
}

void BaseAI::dispose() {
    release();
    rt::EventDispatcher::dispose();
}

} // namespace game
