/*
 * Runs a battle unit from set-up to fade-out: its clip, HP, body value, skills, timed states, hit
 * reactions and death. created() builds the parts and requests the clip, which may arrive later,
 * so the code that touches it checks for null. m_nState names the current action, while being in
 * the air (m_bFloating) and being frozen (a count in m_stateCounts) are tracked apart from it and
 * can overlap it. hurt() is the entry for damage and leads into shaking, floating, retreat or
 * death. The per-frame handlers and timers are bound to the unit, so dispose() removes them.
 */
#include "game/modules/battle/views/units/Unit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/common/components/QBubbleText.h"
#include "game/common/constants/BmpMCLabels.h"
#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/constant/UnitCamp.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/scripts/skill/effects/ReviveEffect.h"
#include "game/modules/battle/scripts/skill/effects/StateEffect.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/main/views/ExpBarView.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/animotion/BmpPlayer.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"
#include "runtime/display/BitmapFilter.h"
#include "runtime/event/Event.h"
#include "runtime/host/Host.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"

namespace game {
namespace {

double now() {
    return rt::Host::current().millis();
}

double unitRandom() {
    return rt::Host::current().random();
}

// Entries are compared as text, so the caller passes the id already turned into a string. A value
// that is not an array holds nothing.
bool listHolds(const rt::Value& list, const std::string& text) {
    if (!list.isArray())
        return false;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].toString() == text)
            return true;
    return false;
}

// A missing layout is not an error for the unit: the callers get null and go on without that
// picture.
rt::Ref<rt::DisplayObject> layoutOrNothing(const std::string& name) {
    if (!orvane::KUIManager::exists())
        return nullptr;
    try {
        return orvane::KUIManager::Instance().getSprite(name);
    } catch (const std::exception& error) {
        rt::log("Unit: ", name, " ", error.what());
        return nullptr;
    }
}

/// The bubble's text unwrapped, so that its box shrinks to the word around its centre.
rt::TextField* fitTextToWord(orvane::KUISprite& skin) {
    auto* word = dynamic_cast<rt::TextField*>(skin.namedChild(QBubbleText::TEXT_CHILD).get());
    if (word)
        word->setWordWrap(false);
    return word;
}

/// A state's tip as wide as its word with a margin on either side, still centred on its point.
void fitTipToWord(orvane::KUISprite& skin) {
    rt::TextField* word = fitTextToWord(skin);
    rt::Ref<rt::DisplayObject> back = skin.namedChild(QBubbleText::BACKGROUND_CHILD);
    if (!word || !back)
        return;
    const double width = word->width() + 2 * Unit::STATE_TIP_MARGIN;
    // The margin m falls equally on both sides: a word 40 wide at x 10 gives a width of 40 + 2m
    // and an x of 10 + 20 - (20 + m) = 10 - m.
    back->setWidth(width);
    back->setX(word->x() + word->width() / 2 - width / 2);
}

/// How far a bubble drawn around screenX must move sideways to show whole at its full size
/// between the screen's sides; one wider than the screen is centred on it.
double shiftOntoTheScreen(double screenX, const rt::Rectangle& box) {
    // The two bounds are the smallest and largest shifts that keep the box inside. Say the margin
    // is 10, the screen 400 wide and the box runs from -60 to 60 around screenX 30: least is 10 -
    // (-30) = 40 and most is 390 - 90 = 300, so clamping 0 gives a shift of 40. A box that already
    // fits has 0 between the bounds and stays put.
    const double least = Unit::BUBBLE_SCREEN_MARGIN - (screenX + box.left());
    const double most = Platform::WIDTH() - Unit::BUBBLE_SCREEN_MARGIN - (screenX + box.right());
    // Must come before the clamp, which needs its lower bound not to exceed the upper one. With
    // the same screen, a box from -250 to 250 around 100 gives 160 and 40; their mean of 100
    // places it from -50 to 450, equally far over both sides.
    if (least > most)
        return (least + most) / 2;
    return std::clamp(0.0, least, most);
}

/// The bubble's pictures move inside it rather than the bubble itself, so that its motion and its
/// growth from the unit's point stay as they are.
void keepOnTheScreen(orvane::KUISprite& skin, double screenX) {
    const double shift = shiftOntoTheScreen(screenX, skin.getBounds(&skin));
    if (shift == 0)
        return;
    for (int i = 0; i < skin.numChildren(); ++i) {
        rt::DisplayObject& child = skin.getChildAt(i);
        child.setX(child.x() + shift);
    }
}

/// The bubbles the units showed, while they rise.
std::vector<rt::Weak<QBubbleText>>& unitBubbles() {
    static std::vector<rt::Weak<QBubbleText>> bubbles;
    return bubbles;
}

/// A bubble that cannot be built (its layout missing) is logged; the fight goes on without it.
/// A number bubble grows as it rises; the plain one (a state's tip) keeps its size. Either shows
/// whole on the screen, also over a unit at its side.
void showBubble(const std::string& text, const char* skin, double seconds, const rt::Point& from) {
    BubbleMotion start{.x = from.x, .y = from.y};
    BubbleMotion end{.x = from.x, .y = from.y - Unit::BUBBLE_RISE};
    try {
        rt::Ref<QBubbleText> bubble;
        if (skin) {
            start.scale = Unit::BUBBLE_START_SCALE;
            end.scale = 1;
            bubble = QBubbleText::create(text, skin, seconds, start, end);
            // A dark rim keeps the number readable over any scenery. The rimmed number is drawn
            // once and scaled as it grows, rather than drawn anew each frame.
            if (bubble->skin()) {
                bubble->skin()->setFilters({rt::GlowFilter{.color = Unit::NUMBER_RIM_COLOUR,
                                                           .blurX = Unit::NUMBER_RIM_BLUR,
                                                           .blurY = Unit::NUMBER_RIM_BLUR,
                                                           .strength = Unit::NUMBER_RIM_STRENGTH}});
                bubble->skin()->setCachesAtItsFullSize(true);
            }
        } else {
            bubble = QBubbleText::createSimple(text, seconds, start, end);
            if (bubble->skin())
                fitTipToWord(*bubble->skin());
        }
        if (bubble->skin()) {
            fitTextToWord(*bubble->skin());
            keepOnTheScreen(*bubble->skin(), from.x);
        }
        // Bubbles that ended are dropped whenever a new one is added, so the list does not grow
        // through a long battle.
        std::erase_if(unitBubbles(), [](const rt::Weak<QBubbleText>& shown) {
            rt::Ref<QBubbleText> live = shown.lock();
            return !live || live->disposed();
        });
        unitBubbles().emplace_back(bubble);
    } catch (const std::exception& error) {
        rt::log("Unit: bubble ", text, " ", error.what());
    }
}

} // namespace

// Only stores its arguments. The rest waits for created(), because that calls _createAI(), and a
// virtual call made from a constructor would not reach a subclass's override.
Unit::Unit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO)
    : m_camp(camp), m_cUnitVo(std::move(cUnitVo)), m_unitVO(std::move(unitVO)) {}

Unit::~Unit() = default;

void Unit::clearBubbles() {
    // The list is emptied before the first bubble is disposed, so the loop walks a copy that
    // nothing else can change.
    std::vector<rt::Weak<QBubbleText>> shown = std::move(unitBubbles());
    unitBubbles().clear();
    for (const rt::Weak<QBubbleText>& bubble : shown)
        if (rt::Ref<QBubbleText> live = bubble.lock())
            live->dispose();
}

void Unit::created() {
    rt::Sprite::created();
    setBodyValue(m_unitVO->body);
    m_agility = m_unitVO->agility;
    m_crit = m_unitVO->crit;
    m_defenseP = m_unitVO->defenseP;
    m_attP = m_unitVO->attP;
    m_moveSpeed = m_cUnitVo->moveSpeed;
    buildSkills();
    m_nState = UnitState::IDLE;
    setMouseEnabled(false);
    setMouseChildren(false);
    m_ai = _createAI();
    if (!m_ai)
        throw orvane::Error(NO_KIND_ERROR);
    // The order matters from here on: the bar must exist before _setHP() for the first value to
    // show on it, and the body container must exist before the clip is requested, since
    // _onUILoaded() puts the clip inside it.
    _createHPBar();
    m_nHPTotal = m_unitVO->hp;
    _setHP(m_unitVO->hp);
    buildBody();
    requestClip();
}

void Unit::buildSkills() {
    rt::Ref<BattleModel> model = orvane::MVCCharge::Instance().fetchSingleton<BattleModel>();
    m_skillAttack = model->createUnitNormalSkill(*m_unitVO, *m_cUnitVo);
    model->createUnitExtendSkills(m_unitVO->skills, m_skillExpresses, m_cskillPassives);
}

void Unit::buildBody() {
    m_bodyContainer = rt::make<rt::Sprite>();
    m_bodyContainer->setMouseEnabled(false);
    m_bodyContainer->setMouseChildren(false);
    addChildAt(m_bodyContainer, 0);
}

void Unit::requestClip() {
    orvane::BmpPlayer::Instance().createMCByUrl(
        m_cUnitVo->resource, orvane::BmpPlayer::ClipCallback::of(this, &Unit::onClipArrived), {}, false);
}

void Unit::onClipArrived(const rt::Ref<orvane::BmpMC>& clip) {
    // The unit may be disposed while its clip is loading. The late clip then goes straight back to
    // the player, as dispose() has already run and will not return it.
    if (disposed()) {
        clip->returnToPlayer();
        return;
    }
    _onUILoaded(clip);
}

// A plain Unit cannot finish created(): each concrete kind has to supply its own AI.
rt::Ref<BaseAI> Unit::_createAI() {
    throw orvane::Error(NO_KIND_ERROR);
}

void Unit::_createHPBar() {
    BaseCamp* side = camp();
    m_hpBarUI = layoutOrNothing(side && side->campType() == UnitCamp::USER ? HP_BAR_USER : HP_BAR_OTHER);
    rt::Ref<rt::DisplayObject> fill;
    if (auto* bar = dynamic_cast<orvane::KUISprite*>(m_hpBarUI.get())) {
        fill = bar->namedChild(HP_BAR_FILL);
        bar->setMouseEnabled(false);
        bar->setMouseChildren(false);
        bar->setY(m_cUnitVo->hpBarY);
        addChild(m_hpBarUI);
    }
    // Built even when the layout is missing, with a null fill, so m_hpBar exists either way.
    m_hpBar = rt::make<ExpBarView>(fill, 0, HP_BAR_WIDTH, HP_BAR_HEIGHT);
    m_hpBar->setMaxValue(m_unitVO->hp);
}

void Unit::_onUILoaded(const rt::Ref<orvane::BmpMC>& clip) {
    m_mcUI = clip;
    // Silenced while the clip is placed and given its first pose, then allowed to sound again at
    // the end of the method.
    clip->ignoreSound = true;
    // The clip is drawn straight from its frame's picture: it changes picture or place nearly
    // every frame, so a cached copy would be drawn again each time and cost twice the painting.
    clip->setX(0);
    clip->setY(0);
    clip->setRotation(0);
    clip->setScaleY(1);
    clip->addFrameAction(orvane::handler(this, &Unit::onReachIdle), rt::Value(BmpMCLabels::IDLE_1));
    placeClip();
    showArrivalPose();
    clip->ignoreSound = false;
}

void Unit::placeClip() {
    // Each insertion at index 0 pushes the earlier ones up, so the order of calls decides the
    // depth: the body goes to the bottom first, and then the shadow goes beneath it.
    addChildAt(m_bodyContainer, 0);
    m_bodyContainer->addChildAt(m_mcUI, 0);
    // The facing doubles as the horizontal scale. A facing chosen before the clip came had no clip
    // to act on and takes effect here.
    m_mcUI->setScaleX(m_nFace);
    if (!m_shadow)
        m_shadow = layoutOrNothing(SHADOW_LAYOUT);
    if (m_shadow)
        addChildAt(m_shadow, 0);
}

void Unit::showArrivalPose() {
    // A unit hit, frozen or knocked up before its clip came shows that pose rather than standing.
    if (m_bFloating)
        gotoAndStop(rt::Value(BmpMCLabels::END_DEAD_1));
    else if (m_nState == UnitState::HIT || m_nState == UnitState::FROZEN)
        gotoAndStop(rt::Value(BmpMCLabels::DEAD_1));
    else
        playStateLabel();
}

void Unit::playStateLabel() {
    if (m_mcUI)
        gotoAndPlay(rt::Value(labelOf(m_nState)));
}

// States without an entry, such as HIT, FROZEN and SKILL, fall through to the standing label. The
// methods that enter those states therefore pick their own frame instead of relying on this
// mapping.
const char* Unit::labelOf(int state) {
    switch (state) {
    case UnitState::RUN: return BmpMCLabels::RUSH;
    case UnitState::ATTACK: return BmpMCLabels::ATTACK;
    case UnitState::DEAD: return BmpMCLabels::DEAD_1;
    default: return BmpMCLabels::IDLE_1;
    }
}

// ---- Queries

BaseCamp* Unit::camp() const {
    return m_camp.get();
}

BaseBattleControl* Unit::battleCtrl() const {
    BaseCamp* side = camp();
    BattleView* view = side ? side->battleView() : nullptr;
    return view ? view->battleCtrl() : nullptr;
}

int Unit::localHitX() const {
    // Mirrored with the clip: a hitX of 30 becomes -30 when the facing is -1.
    return m_cUnitVo ? m_cUnitVo->hitX * m_nFace : 0;
}

int Unit::localHitY() const {
    return m_cUnitVo ? m_cUnitVo->hitY : 0;
}

int Unit::worldHitX() const {
    return rt::toInt(x() + localHitX());
}

int Unit::worldHitY() const {
    // The height of a knocked-up body is negative, so the hit point rises with it: y 400, hitY -50
    // and a body offset of -80 give 270.
    return rt::toInt(y() + localHitY() + bodyOffsetY());
}

double Unit::bodyOffsetY() const {
    return m_bodyContainer ? m_bodyContainer->y() : 0;
}

void Unit::setFace(int face) {
    if (face == m_nFace)
        return;
    m_nFace = face;
    if (m_mcUI)
        m_mcUI->setScaleX(face);
}

void Unit::faceToX(double targetX) {
    setFace(targetX > x() ? FACE_RIGHT : FACE_LEFT);
}

int Unit::stateCount(int type) const {
    for (const auto& [t, count] : m_stateCounts)
        if (t == type)
            return count;
    return 0;
}

StateEffect* Unit::activeState(const CStateVo& state) const {
    // A different record with the same id counts as the same state, so applying it again restarts
    // the running effect instead of stacking a second one.
    for (const auto& [record, effect] : m_states)
        if (record.get() == &state || record->id == state.id)
            return effect.get();
    return nullptr;
}

bool Unit::isFrozen() const {
    return stateCount(STATE_FROZEN) > 0;
}

bool Unit::isUnbeatable() const {
    return m_isTranslating || stateCount(STATE_UNBEATABLE) > 0;
}

bool Unit::moveEnabled() const {
    if (isFrozen())
        return false;
    if (m_nState == UnitState::SKILL) {
        BaseSkill* skill = skillActiving();
        return skill && skill->skillWithMove();
    }
    return (m_nState == UnitState::IDLE || m_nState == UnitState::RUN) && !m_bFloating;
}

bool Unit::canDoAttacking() const {
    // TO_IDEL is allowed here but not in moveEnabled(): a unit settling after an action may attack
    // again before it may walk.
    bool free = m_nState == UnitState::IDLE || m_nState == UnitState::RUN || m_nState == UnitState::ATTACK ||
                m_nState == UnitState::TO_IDEL;
    return free && !isFrozen() && !m_bFloating;
}

// Differs from canBeHurt() in leaving out the unbeatable check: such a unit can still be picked as
// a target, while hurt() takes nothing from it.
bool Unit::canBeAttacked() const {
    return m_nState != UnitState::DEAD && checkInBattleArea();
}

bool Unit::canBeHurt() const {
    return m_nState != UnitState::DEAD && !isUnbeatable() && checkInBattleArea();
}

bool Unit::checkInBattleArea() const {
    BaseBattleControl* ctrl = battleCtrl();
    // Without a battle control there are no limits to test, so every position counts as inside.
    return !ctrl || ctrl->checkInBattleArea(x());
}

bool Unit::isInView() const {
    double screenX = localToGlobal(rt::Point{0, 0}).x;
    return screenX > 0 && screenX < Platform::WIDTH();
}

double Unit::distance(const Unit& other) const {
    return std::hypot(other.x() - x(), other.y() - y());
}

int Unit::uiSlow() const {
    return m_mcUI ? m_mcUI->slow() : 0;
}

int Unit::currentFrame() const {
    return m_mcUI ? m_mcUI->currentFrame() : 0;
}

std::optional<std::string> Unit::currentFrameLabel() const {
    return m_mcUI ? m_mcUI->currentFrameLabel() : std::nullopt;
}

void Unit::setSkillActiving(BaseSkill* skill) {
    m_skillActiving = skill;
}

// ---- Animation pass-through

void Unit::gotoAndPlay(const rt::Value& target) {
    if (!m_mcUI)
        return;
    // A document without the label keeps its picture rather than stopping the fight.
    if (target.isString() && !m_mcUI->hasFrameLabel(target.toString())) {
        rt::log("Unit: ", m_cUnitVo->resource, " has no label ", target.toString());
        return;
    }
    m_mcUI->gotoAndPlay(target);
}

void Unit::gotoAndStop(const rt::Value& target) {
    if (!m_mcUI)
        return;
    if (target.isString() && !m_mcUI->hasFrameLabel(target.toString())) {
        rt::log("Unit: ", m_cUnitVo->resource, " has no label ", target.toString());
        return;
    }
    m_mcUI->gotoAndStop(target);
}

bool Unit::hasFrameLabel(const std::string& label) const {
    return m_mcUI && m_mcUI->hasFrameLabel(label);
}

int Unit::getFrameLabelIndex(const std::string& label) const {
    return m_mcUI ? m_mcUI->getFrameLabelIndex(label) : -1;
}

bool Unit::addFrameAction(const orvane::Handler& fun, const rt::Value& frame,
                          std::optional<orvane::Arguments> params, bool once) {
    return m_mcUI && m_mcUI->addFrameAction(fun, frame, std::move(params), once);
}

void Unit::removeFrameAction(const orvane::Handler& fun, const rt::Value& frame) {
    if (m_mcUI)
        m_mcUI->removeFrameAction(fun, frame);
}

// ---- States and labels

void Unit::setState(int state, bool ifChanged) {
    // A frozen unit refuses every change made through here. Code that ends a freeze or kills the
    // unit has to bring the frozen count to 0 first, or its new state would be lost.
    if (isFrozen())
        return;
    // With ifChanged false, the same state is entered again and its label restarts from the
    // beginning.
    if (state == m_nState && ifChanged)
        return;
    m_nState = state;
    playStateLabel();
}

void Unit::showSkillState(BaseSkill* skill, const std::string& label) {
    m_skillActiving = skill;
    // Set directly instead of through setState(), which would play the standing label for SKILL
    // rather than the label the skill asks for.
    m_nState = UnitState::SKILL;
    gotoAndPlay(rt::Value(label));
}

void Unit::onReachIdle(const orvane::Arguments&) {
    // Only a segment that runs on into standing ends its state here; the held poses do not.
    if (m_nState == UnitState::IDLE || m_nState == UnitState::DEAD || m_nState == UnitState::HIT ||
        m_nState == UnitState::FROZEN)
        return;
    // Standing is reached in two steps: the clip's idle frame brings TO_IDEL, and the timer then
    // brings IDLE. A pending timer is kept rather than doubled when the idle frame comes round
    // again.
    m_nState = UnitState::TO_IDEL;
    orvane::Handler done = orvane::handler(this, &Unit::onToIdleTimeout);
    if (!orvane::GTimerManager::Instance().hasTimeout(done))
        orvane::GTimerManager::Instance().addTimeout(done, _TO_IDEL_TIME);
}

void Unit::onToIdleTimeout(const orvane::Arguments&) {
    // The unit may have begun to run, attack or die since the timer was set, and that newer state
    // must not be overwritten.
    if (m_nState == UnitState::TO_IDEL)
        m_nState = UnitState::IDLE;
}

void Unit::addEffect(const rt::Ref<orvane::BmpMC>& clip, int layer) {
    if (layer == EFFECT_UNDER)
        addChildAt(clip, 0);
    else
        m_bodyContainer->addChild(clip);
}

// ---- Body and HP

void Unit::setBodyValue(int value) {
    // Body never goes below 0: at 30, a body damage of 50 leaves 0 and starts the recovery timer,
    // which later refills it to the unit's full body. Further hits at 0 do not postpone that
    // timer.
    m_nBody = std::max(0, value);
    orvane::Handler recover = orvane::handler(this, &Unit::onBodyRecover);
    // A unit whose full body is 0 gets no timer, since recovery would set 0 again and start the
    // next timer without end.
    if (m_nBody == 0 && m_unitVO->body > 0 && !orvane::GTimerManager::Instance().hasTimeout(recover))
        orvane::GTimerManager::Instance().addTimeout(recover, _BODY_RECOVER_TIME);
    sendUnitEvent(BattleEvent::UNIT_BODY_CHANGED);
}

void Unit::onBodyRecover(const orvane::Arguments&) {
    setBodyValue(m_unitVO->body);
}

// Stores the value as given. hurt() stops at 0 and cure() stops at the total before they call
// this, so any new caller has to keep the range itself.
void Unit::_setHP(int value) {
    m_nHP = value;
    if (m_hpBar)
        m_hpBar->setValue(value);
    sendUnitEvent(BattleEvent::UNIT_HP_CHANGED);
}

void Unit::sendUnitEvent(const char* type) {
    // The event object is made only if somebody listens, which spares the work for units nobody
    // watches.
    if (hasEventListener(type))
        dispatchEvent(rt::make<rt::Event>(type));
}

rt::Point Unit::screenPointOf(double localX, double localY) const {
    return localToGlobal(rt::Point{localX, localY});
}

// ---- Hurt

int Unit::hurt(int damage, int bodyDamage, Unit* attacker, bool isCrit, bool isFloatHit, bool showBeat) {
    // Returns 0 when the unit cannot be hurt, otherwise the full damage, even beyond the HP left:
    // at 30 HP, a damage of 50 leaves 0 and returns 50.
    if (!canBeHurt())
        return 0;
    // HP events, the camp and the AI run inside this method and could release the last outside
    // reference, so the unit holds itself until it returns.
    rt::Ref<Unit> keep(this);
    setBodyValue(m_nBody - bodyDamage);
    _setHP(std::max(0, m_nHP - damage));
    showHurtBubble(damage, isCrit);
    // A unit already in the air only has its flight adjusted. On the ground, a float hit launches
    // it if its body is used up but it still has HP, and pushes it back if the hit kills; a float
    // hit on a unit with body left does neither. A critical hit without float pushes it back.
    if (m_bFloating) {
        reactToHitWhileFloating(isFloatHit);
    } else if (isFloatHit) {
        if (m_nHP == 0)
            _retreat();
        else if (m_nBody == 0)
            startFloat();
    } else if (isCrit) {
        _retreat();
    }
    // Death ends the method early, so a dead unit neither plays the beat pose nor has its AI told
    // about the attacker.
    if (m_nHP == 0) {
        _dead();
        return damage;
    }
    if (showBeat && !isFloatHit && !m_bFloating)
        _showBeatState();
    if (attacker && m_ai)
        m_ai->onUnitHurt(damage, attacker);
    return damage;
}

void Unit::showHurtBubble(int damage, bool isCrit) {
    showBubble("-" + std::to_string(damage), isCrit ? CRIT_BUBBLE : LOSE_HP_BUBBLE, HURT_BUBBLE_SECONDS,
               screenPointOf(0, m_cUnitVo->hpBarY));
}

void Unit::cure(int amount, Unit*) {
    showBubble("+" + std::to_string(amount), ADD_HP_BUBBLE, CURE_BUBBLE_SECONDS, screenPointOf(0, 0));
    // The bubble shows the whole amount although HP stops at the total: at 90 of 100, a cure of 30
    // shows +30 and gives 100.
    _setHP(std::min(m_nHP + amount, m_nHPTotal));
}

void Unit::addMP(int) {}

// ---- Hit reaction

void Unit::_showBeatState() {
    // A skill in progress is not broken off by an ordinary hit, and a frozen unit keeps its frozen
    // pose. In both cases the damage has already been taken.
    if (m_nState == UnitState::DEAD || m_nState == UnitState::SKILL || isFrozen())
        return;
    setAIPaused(true);
    gotoAndStop(rt::Value(BmpMCLabels::DEAD_1));
    m_nState = UnitState::HIT;
    // A new hit during the shake moves the start time forward, so the pose lasts _HIT_SHOW_TIME
    // from the latest hit.
    m_hitStartTime = now();
    orvane::EnterFrame::Instance().add(orvane::handler(this, &Unit::doShake));
}

void Unit::doShake(const orvane::Arguments&) {
    if (now() - m_hitStartTime >= _HIT_SHOW_TIME) {
        recoverFromHit();
        return;
    }
    if (m_mcUI)
        m_mcUI->setX(SHAKE_RANGE / 2 - unitRandom() * SHAKE_RANGE);
}

void Unit::stopShake() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &Unit::doShake));
    if (m_mcUI) {
        m_mcUI->setX(0);
        m_mcUI->setY(0);
    }
}

void Unit::recoverFromHit() {
    stopShake();
    // If something else took over during the shake, such as a freeze or death, that state now
    // decides whether the AI is paused, so neither is touched here.
    if (m_nState != UnitState::HIT)
        return;
    setState(UnitState::IDLE);
    setAIPaused(false);
}

void Unit::setAIPaused(bool paused) {
    if (m_ai)
        m_ai->setPaused(paused);
}

// ---- Knock-up

void Unit::startFloat() {
    // Floating does not set m_nState, so the state held at launch stays in place until land() or
    // another change deals with it. The AI is paused until the landing.
    m_floatStartTime = now();
    setAIPaused(true);
    gotoAndStop(rt::Value(BmpMCLabels::END_DEAD_1));
    m_floatSpeed = _FLOAT_INIT_SPEED;
    orvane::EnterFrame::Instance().add(orvane::handler(this, &Unit::doHitFloat));
    // The shake ends where it stands: the knocked-up pose takes over.
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &Unit::doShake));
    m_bFloating = true;
}

void Unit::reactToHitWhileFloating(bool isFloatHit) {
    // Negative speed is upward. A hit in the air brakes the motion to a tenth, so -30 becomes -3
    // and the unit hangs near the place where it was struck. The hover time starts anew for a
    // float hit, or for any hit while the body is higher than _MIN_FLOAT_Y.
    m_floatSpeed = m_floatSpeed / 10;
    if (isFloatHit || bodyOffsetY() < _MIN_FLOAT_Y)
        m_floatStartTime = now();
}

void Unit::doHitFloat(const orvane::Arguments&) {
    // Hovering needs a slow downward speed and time left since the last start. Each such frame
    // replaces the speed with a small upward one, for example 2.5 * 0.4 - 5 = -4 for a random
    // value of 0.4. In other frames _FLOAT_DOWN_SPEED is added, and once the time is up nothing
    // interrupts the fall.
    bool hovering =
        m_floatSpeed >= 0 && m_floatSpeed <= 10 && now() - m_floatStartTime < _FLOAT_TIME_DURATION;
    if (hovering)
        m_floatSpeed = rt::toInt(5.0 / 2 * unitRandom() - 5);
    else
        m_floatSpeed += _FLOAT_DOWN_SPEED;
    // Smaller y is higher, so the maximum acts as a ceiling at _FLOAT_LIM_Y. Reaching 0 or more
    // means the ground, and land() then sets exactly 0 so no overshoot remains.
    double bodyY = rt::toInt(std::max(bodyOffsetY() + m_floatSpeed, static_cast<double>(_FLOAT_LIM_Y)));
    if (bodyY >= 0) {
        land();
        return;
    }
    m_bodyContainer->setY(bodyY);
}

void Unit::land() {
    m_bodyContainer->setY(0);
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &Unit::doHitFloat));
    m_bFloating = false;
    // A frozen or dead unit comes down but keeps its pose and its paused AI. For a freeze,
    // onStateTypeLowered() resumes both when the state runs out.
    if (isFrozen() || m_nState == UnitState::DEAD)
        return;
    // A reaction or a freeze that ended in the air has nothing left to end it on the ground.
    if (m_nState == UnitState::HIT || m_nState == UnitState::FROZEN)
        setState(UnitState::IDLE);
    setAIPaused(false);
}

// ---- Retreat

void Unit::_retreat() {
    if (m_nState == UnitState::DEAD)
        return;
    // Backwards means against the facing: from x 500 with a distance of 40, a unit facing 1 goes
    // to 460 and one facing -1 to 540. The clamp keeps the target inside the battle's sides.
    double target = x() - RETREAT_DISTANCE * m_nFace;
    if (BaseBattleControl* ctrl = battleCtrl())
        target = std::clamp(target, static_cast<double>(ctrl->getBattleLeft() + RETREAT_MARGIN),
                            static_cast<double>(ctrl->getBattleRight() - RETREAT_MARGIN));
    // Two tweens running at once would both write x, so the earlier one is stopped and the new one
    // starts from wherever the unit stands.
    if (m_retreatTween)
        m_retreatTween->kill();
    m_retreatTween =
        rt::Tween::to(this, RETREAT_SECONDS,
                      {rt::TweenProperty::of(&rt::DisplayObject::x, &rt::DisplayObject::setX, target)});
}

// ---- Death and fade

void Unit::_showDeadEffect() {
    playFieldEffect(m_deadEffect, EffectUrl::DEAD_EFFECT);
}

void Unit::showMiss() {
    playFieldEffect(m_missEffect, EffectUrl::MISS_EFFECT);
}

void Unit::showImmunity() {
    playFieldEffect(m_immunityEffect, EffectUrl::IMMUNITY_EFFECT);
}

void Unit::playFieldEffect(rt::Ref<ReviveEffect>& effect, const char* url) {
    // The caller's member is passed by reference: the effect is made at its first use and then
    // played again from the same object, which dispose() finally releases.
    if (!effect)
        effect = rt::make<ReviveEffect>();
    effect->activeEffect(url, this, this);
}

void Unit::_dead() {
    _showDeadEffect();
    // A body refill is pointless for a dying unit. The states are dropped before DEAD is set,
    // because setState() refuses any change while the frozen count is above 0.
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &Unit::onBodyRecover));
    dropAllStates();
    setAIPaused(true);
    setState(UnitState::DEAD);
    if (BaseCamp* side = camp())
        side->unitEnterDeath(this);
    // The camp's handler may already have moved the unit out of DEAD. The fade, the end of the
    // shake and the death hook are then skipped.
    if (m_nState != UnitState::DEAD)
        return;
    // A clip without the closing label of its death would never fade: fade at once instead.
    orvane::Handler atEnd = orvane::handler(this, &Unit::onDeathClipEnd);
    if (!m_mcUI || !m_mcUI->addFrameAction(atEnd, rt::Value(BmpMCLabels::END_DEAD_1), {}, true))
        startFade();
    stopShake();
    _onEnterDeath();
}

void Unit::onDeathClipEnd(const orvane::Arguments&) {
    // The clip may reach this frame after the unit has left DEAD, and a living unit must not fade.
    if (m_nState == UnitState::DEAD)
        startFade();
}

void Unit::startFade() {
    orvane::EnterFrame::Instance().add(orvane::handler(this, &Unit::doFade));
}

void Unit::doFade(const orvane::Arguments&) {
    if (disposed() || !stage()) {
        stopFade();
        return;
    }
    // One step is taken per frame. The fade is stopped before the camp is told, so unitDead() is
    // called once per fade, when alpha has dropped below FADE_END.
    setAlpha(alpha() - FADE_STEP);
    if (alpha() >= FADE_END)
        return;
    stopFade();
    if (BaseCamp* side = camp())
        side->unitDead(this);
}

void Unit::stopFade() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &Unit::doFade));
    // Also takes back the action waiting on the clip's last death frame, which could otherwise
    // start a fade later.
    removeFrameAction(orvane::handler(this, &Unit::onDeathClipEnd), rt::Value(BmpMCLabels::END_DEAD_1));
}

// ---- States

bool Unit::appendBuffDebuff(const rt::Ref<CStateVo>& state, Unit* caster, int attP, bool checkHurtable,
                            int skillLevel) {
    // Checks run from cheap to binding: a missing state or an unhurtable target, then a refusal by
    // a running state, which may also remove one state to make room. What passes either restarts
    // the same state or starts a new effect.
    if (!state || (checkHurtable && !canBeHurt()))
        return false;
    if (refusedByActiveState(*state))
        return false;
    if (StateEffect* running = activeState(*state)) {
        // A restart leaves the count and the stats alone, so repeating the same state does not
        // lower a stat twice.
        running->restart();
    } else {
        rt::Ref<StateEffect> effect = rt::make<StateEffect>(this, state, attP, skillLevel);
        m_states.emplace_back(state, effect);
        effect->activeEffect(state->effectUrl, caster, this);
        // Finds the counter for this type, or appends one at 0, and returns it by reference so
        // that the increment below changes the stored number.
        int& count = [&]() -> int& {
            for (auto& [t, c] : m_stateCounts)
                if (t == state->type)
                    return c;
            return m_stateCounts.emplace_back(state->type, 0).second;
        }();
        lowerStatsBy(*effect);
        // The type's reaction runs only for the first state of that type; a second freeze with
        // another id raises the count from 1 to 2 and no more.
        if (count++ == 0)
            onStateTypeRaised(state->type, caster);
    }
    if (state->tip_lang_id)
        showBubble(Language::getDisplayText(state->tip_lang_id), nullptr, STATE_BUBBLE_SECONDS,
                   screenPointOf(0, 0));
    return true;
}

// Running states are asked in the order they were added, and the first that names the new id
// decides: as incompatible it refuses, as replaceable it is removed and gives way. Returning right
// after the removal is needed, since erasing from m_states invalidates this loop.
bool Unit::refusedByActiveState(const CStateVo& state) {
    std::string id = std::to_string(state.id);
    for (const auto& [record, effect] : m_states) {
        if (listHolds(record->incompatible, id))
            return true;
        if (listHolds(record->replaceable, id)) {
            removeBuffDebuff(effect.get());
            return false;
        }
    }
    return false;
}

void Unit::onStateTypeRaised(int type, Unit* caster) {
    if (type == STATE_FROZEN)
        freeze();
    else if (type == STATE_TAUNT && m_ai)
        m_ai->setFirstTarget(caster);
}

void Unit::freeze() {
    gotoAndStop(rt::Value(BmpMCLabels::DEAD_1));
    // The frozen count is already up when this runs, so setState() would refuse; the state and the
    // pose are set directly.
    m_nState = UnitState::FROZEN;
    stopShake();
    setAIPaused(true);
}

void Unit::removeBuffDebuff(StateEffect* effect) {
    if (!effect)
        return;
    auto found = std::find_if(m_states.begin(), m_states.end(),
                              [effect](const auto& entry) { return entry.second.get() == effect; });
    if (found == m_states.end())
        return;
    // Erasing the entry could release the last reference, and the effect is still needed for the
    // taunt check and its own disposal. An effect no longer listed has already returned above, so
    // a repeated call changes nothing.
    rt::Ref<StateEffect> keep = found->second;
    int type = found->first->type;
    m_states.erase(found);
    restoreStatsOf(type);
    bool lastOfType = false;
    for (auto& [t, count] : m_stateCounts)
        if (t == type && count > 0)
            lastOfType = --count == 0;
    // Ending a freeze resumes the AI, which may put new states on at once.
    if (lastOfType)
        onStateTypeLowered(type, keep.get());
    keep->dispose();
}

void Unit::onStateTypeLowered(int type, StateEffect* effect) {
    if (type == STATE_FROZEN) {
        // A unit thawed in the air keeps falling with its AI paused; land() puts it back to
        // standing and resumes the AI.
        if (m_bFloating)
            return;
        if (m_nState == UnitState::FROZEN)
            setState(UnitState::IDLE);
        setAIPaused(false);
    } else if (type == STATE_TAUNT && m_ai && m_ai->firstTarget() &&
               m_ai->firstTarget() == effect->unitCaster()) {
        m_ai->setFirstTarget(nullptr);
    }
}

void Unit::lowerStatsBy(const StateEffect& effect) {
    const int amount = rt::toInt(effect.value());
    // A lowered stat stops at 0.
    auto lower = [amount](int& stat) { stat = std::max(0, stat - amount); };
    switch (effect.cStateVO()->type) {
    case STATE_SLOW: m_moveSpeed = m_moveSpeed / SLOW_DIVISOR; break;
    case STATE_DEFENCE_DOWN: lower(m_defenseP); break;
    case STATE_ATTACK_DOWN: lower(m_attP); break;
    case STATE_CRIT_DOWN: lower(m_crit); break;
    case STATE_AGILITY_DOWN: lower(m_agility); break;
    default: break;
    }
}

// Copies the full value from the records instead of adding the loss back: a defence of 10 lowered
// by 15 stops at 0, and adding 15 would leave it too high.
void Unit::restoreStatsOf(int type) {
    switch (type) {
    case STATE_SLOW: m_moveSpeed = m_cUnitVo->moveSpeed; break;
    case STATE_DEFENCE_DOWN: m_defenseP = m_unitVO->defenseP; break;
    case STATE_ATTACK_DOWN: m_attP = m_unitVO->attP; break;
    case STATE_CRIT_DOWN: m_crit = m_unitVO->crit; break;
    case STATE_AGILITY_DOWN: m_agility = m_unitVO->agility; break;
    default: break;
    }
}

void Unit::dropAllStates() {
    // Taken out of the member before any effect is disposed, so removeBuffDebuff() finds nothing
    // if it is reached meanwhile. onStateTypeLowered() is not run here, so the callers settle the
    // state and the AI's pause themselves.
    std::vector<std::pair<rt::Ref<CStateVo>, rt::Ref<StateEffect>>> states = std::move(m_states);
    m_states.clear();
    bool taunted = stateCount(STATE_TAUNT) > 0;
    m_stateCounts.clear();
    for (auto& [record, effect] : states) {
        restoreStatsOf(record->type);
        effect->dispose();
    }
    // The taunt is gone with its state: the AI chooses its target freely again.
    if (taunted && m_ai)
        m_ai->setFirstTarget(nullptr);
}

// ---- Outside pause

void Unit::pauseByExternal(bool paused) {
    if (m_nState == UnitState::DEAD)
        return;
    if (paused) {
        // The states go first, since the return to IDLE below would be refused while frozen. The
        // body is set down by hand because, with doHitFloat() removed, land() will not run.
        dropAllStates();
        stopShake();
        orvane::EnterFrame::Instance().remove(orvane::handler(this, &Unit::doHitFloat));
        if (m_bodyContainer)
            m_bodyContainer->setY(0);
        m_bFloating = false;
        // Nothing would end a reaction or a freeze of a paused unit, which could then never move.
        if (m_nState == UnitState::HIT || m_nState == UnitState::FROZEN)
            setState(UnitState::IDLE);
    }
    setAIPaused(paused);
}

// ---- Dispose

void Unit::dispose() {
    if (disposed())
        return;
    // Releasing children, effects and handlers below may drop outside references, so the unit
    // keeps itself alive until the end.
    rt::Ref<Unit> keep(this);
    if (m_retreatTween)
        m_retreatTween->kill();
    m_retreatTween = nullptr;
    orvane::GTimerManager& timers = orvane::GTimerManager::Instance();
    timers.removeTimeout(orvane::handler(this, &Unit::onToIdleTimeout));
    timers.removeTimeout(orvane::handler(this, &Unit::onBodyRecover));
    orvane::EnterFrame& frames = orvane::EnterFrame::Instance();
    frames.remove(orvane::handler(this, &Unit::doShake));
    frames.remove(orvane::handler(this, &Unit::doFade));
    frames.remove(orvane::handler(this, &Unit::doHitFloat));
    // From here on canBeAttacked() and canBeHurt() answer false, so anything that reaches the unit
    // during the tear-down leaves its HP alone.
    m_nState = UnitState::DEAD;
    if (m_bodyContainer)
        m_bodyContainer->removeChildren();
    if (rt::Ref<BaseAI> ai = std::move(m_ai))
        ai->release();
    // The clip leaves the member first, so the unit's own pass-through methods now do nothing;
    // that is why the frame actions are removed on the clip directly. It goes back to the player
    // without this unit's handlers or shake offset.
    if (rt::Ref<orvane::BmpMC> clip = std::move(m_mcUI)) {
        clip->removeFrameAction(orvane::handler(this, &Unit::onReachIdle), rt::Value(BmpMCLabels::IDLE_1));
        clip->removeFrameAction(orvane::handler(this, &Unit::onDeathClipEnd),
                                rt::Value(BmpMCLabels::END_DEAD_1));
        clip->setX(0);
        clip->setY(0);
        clip->returnToPlayer();
    }
    if (m_hpBar)
        m_hpBar->dispose();
    for (rt::Ref<ReviveEffect>* effect : {&m_deadEffect, &m_missEffect, &m_immunityEffect})
        if (rt::Ref<ReviveEffect> playing = std::move(*effect))
            playing->dispose();
    removeChildren();
    // By now m_ai is empty, so a running taunt ends without a call to the AI. The records it
    // restores stats from are not cleared here.
    dropAllStates();
    m_hpBar = nullptr;
    m_hpBarUI = m_shadow = nullptr;
    m_bodyContainer = nullptr;
    m_skillActiving = nullptr;
    m_skillAttack = nullptr;
    m_skillExpresses.clear();
    m_cskillPassives.clear();
    m_camp = nullptr;
    rt::Sprite::dispose();
}

} // namespace game
