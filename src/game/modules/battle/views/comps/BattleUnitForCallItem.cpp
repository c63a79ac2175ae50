/*
 * Lets the player call a beast and tracks whether the button may be used. A press goes through
 * tryCall(), which sends the command and selects the button; restartCD() begins the cool-down,
 * whose ticks move the ring until onCDEnd() makes the button ready. Three states block a call
 * independently: m_bCDOver while false, m_bForbidden, and the visible dead mark. unitDead() sets
 * the last two, and recover() clears all three at once.
 */
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"

#include "game/common/components/RectangleShape.h"
#include "game/common/components/UnitIcon.h"
#include "game/modules/battle/commands/CallReinforcementCommand.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/comps/HudFace.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/views/ExpBarView.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {
namespace {

constexpr const char* CALL_BUTTON_LAYOUT = "KUI_BattleCallButton";
constexpr std::uint32_t CALL_MASK_COLOUR = 0xffffff;

} // namespace

BattleUnitForCallItem::BattleUnitForCallItem() = default;

void BattleUnitForCallItem::declare(rt::Describer<BattleUnitForCallItem>& d) {
    d.variable("ldIcon", &BattleUnitForCallItem::ldIcon);
    d.variable("cdRing", &BattleUnitForCallItem::cdRing);
    d.variable("prgHP", &BattleUnitForCallItem::prgHP);
    d.variable("mcDeadFlag", &BattleUnitForCallItem::mcDeadFlag);
    d.variable("mcBg", &BattleUnitForCallItem::mcBg);
    d.variable("mcReady", &BattleUnitForCallItem::mcReady);
}

UnitVO* BattleUnitForCallItem::beast() const {
    return m_objData.as<UnitVO>().get();
}

// The visibility of mcDeadFlag is itself the record of death; there is no separate flag. Hiding or
// showing that picture therefore changes what tryCall(), restartCD() and onCDEnd() do.
bool BattleUnitForCallItem::isDead() const {
    return mcDeadFlag && mcDeadFlag->visible();
}

// Compares buttons, not beasts: the reinforcement in the field remembers the button it was called
// from. With no role, no user camp or no reinforcement the answer is false.
bool BattleUnitForCallItem::isInField() const {
    PrimaryUnit* role = PrimaryUnit::current();
    auto* camp = role ? dynamic_cast<UserCamp*>(role->camp()) : nullptr;
    Reinforcement* present = camp ? camp->reinforcement() : nullptr;
    return present && present->reinforcementItem() == this;
}

// ---- skin ----

void BattleUnitForCallItem::_initSkin() {
    HudFace::fill(*skin(), CALL_BUTTON_LAYOUT, "ldIcon");
    ListItem::_initSkin();
    skin()->setMouseChildren(false);
    showReady(false);
    if (ldIcon) {
        ldIcon->removeChildren();
        ldIcon->setScaleX(1);
        ldIcon->setScaleY(1);
    }
    if (mcDeadFlag)
        mcDeadFlag->setVisible(false);
    showBg(BG_NORMAL_FRAME);
    // The bar drives only the fill inside prgHP, so the rest of that picture stays as drawn.
    rt::DisplayObject* fill = prgHP ? prgHP->getChildByName(HP_BAR_FILL) : nullptr;
    m_hpBar = rt::make<ExpBarView>(rt::Ref<rt::DisplayObject>(fill), 0, HP_BAR_WIDTH, HP_BAR_HEIGHT);
    createCDTimer(_CD_TIMTER_DELAY, _CD_TOTAL_COUNTS);
}

void BattleUnitForCallItem::dressRing(orvane::BmpMC& ring) {
    // Half of 78 is 39, so the square runs from -39 to 39 on both axes around the origin of
    // cdRing.
    constexpr int half = RING_MASK_SIDE / 2;
    m_ringMask = rt::make<RectangleShape>(CALL_MASK_COLOUR, -half, -half, RING_MASK_SIDE, RING_MASK_SIDE);
    cdRing->addChild(m_ringMask);
    ring.setMask(m_ringMask);
}

// During a cool-down the ring is drawn from the timer's present count. onCDTick() ignores its
// arguments, so an empty list will do.
void BattleUnitForCallItem::showRingState() {
    if (m_bCDOver)
        showRing(RING_READY_FRAME);
    else
        onCDTick({});
}

void BattleUnitForCallItem::showReady(bool on) {
    if (!mcReady)
        return;
    mcReady->setVisible(on);
    if (on)
        mcReady->gotoAndPlay(rt::Value(1));
    else
        mcReady->gotoAndStop(rt::Value(1));
}

void BattleUnitForCallItem::showBg(int frame) {
    if (mcBg)
        mcBg->gotoAndStop(rt::Value(frame));
}

// ---- data ----

void BattleUnitForCallItem::_updateUI() {
    // Each change of data makes a new icon, so the former one must go first or the two would lie
    // on each other.
    dropIcon(m_icon);
    UnitVO* record = beast();
    if (!record) {
        setMouseEnabled(false);
        m_icon = rt::make<UnitIcon>(EMPTY_ICON);
        if (ldIcon)
            ldIcon->addChild(m_icon);
        stopListeningForPress();
        return;
    }
    setMouseEnabled(true);
    // Set before the ring is requested, because showRingState() chooses the ring's frame by this
    // flag.
    m_bCDOver = true;
    rt::Ref<CUnitDBModel> units = orvane::MVCCharge::Instance().fetchSingleton<CUnitDBModel>();
    rt::Ref<CUnitVo> row = units ? units->getCUnitVo(record->cunitId) : nullptr;
    m_icon = rt::make<UnitIcon>(row ? row->icon : std::string());
    if (ldIcon)
        ldIcon->addChild(m_icon);
    requestRing();
    listenForPress();
    showReady(true);
    // The record's HP serves as both maximum and current value: a newly set beast starts unhurt.
    m_hpBar->setMaxValue(record->hp);
    m_hpBar->setValue(record->hp);
    m_nHP = record->hp;
}

// ---- calling ----

void BattleUnitForCallItem::onPress(rt::Event&) {
    tryCall();
}

bool BattleUnitForCallItem::tryCall() {
    // A refusal changes nothing, so a caller may try one button after another until one returns
    // true.
    if (m_bForbidden || !m_bCDOver || !beast() || isDead() || isInField())
        return false;
    sendCommand<CallReinforcementCommand>(rt::Value(rt::Ref<BattleUnitForCallItem>(this)));
    showReady(false);
    setSelected(true);
    return true;
}

// Selecting always blocks touches. Deselecting gives them back only when the button is neither
// held nor cooling down; otherwise touches and background stay as they are.
void BattleUnitForCallItem::setSelected(bool selected) {
    ListItem::setSelected(selected);
    if (selected) {
        setMouseEnabled(false);
        showBg(BG_SELECTED_FRAME);
    } else if (!m_bForbidden && m_bCDOver) {
        setMouseEnabled(true);
        showBg(BG_NORMAL_FRAME);
    }
}

void BattleUnitForCallItem::restartCD() {
    if (!beast() || !m_cdTimer)
        return;
    // A dead beast's button stays held through the cool-down: only a revive of the side frees it.
    if (!isDead())
        m_bForbidden = false;
    // From here tryCall() refuses, whatever the mouse state, until onCDEnd() or recover() sets the
    // flag again.
    m_bCDOver = false;
    showRing(RING_READY_FRAME);
    m_cdTimer->reset();
    setMouseEnabled(false);
    showReady(false);
}

void BattleUnitForCallItem::onCDTick(const orvane::Arguments&) {
    showCDProgress(m_cdTimer->currentCount(), _CD_TOTAL_COUNTS);
}

void BattleUnitForCallItem::onCDEnd(const orvane::Arguments&) {
    // The cool-down counts as over even for a dead or held beast, but such a button stays
    // untouchable and without its ready sign.
    m_bCDOver = true;
    if (m_bForbidden || isDead())
        return;
    setMouseEnabled(true);
    showReady(true);
}

// ---- the beast's life ----

void BattleUnitForCallItem::unitDead() {
    if (mcDeadFlag)
        mcDeadFlag->setVisible(true);
    // The order matters: setSelected(false) restores the normal background only while m_bForbidden
    // is still false, and it may turn touches on, so both are settled after it.
    if (selected())
        setSelected(false);
    setMouseEnabled(false);
    m_bForbidden = true;
    showReady(false);
}

// Marks the button as selected and no more; the dead mark, the hold and the HP are the business of
// recover().
void BattleUnitForCallItem::unitRevived() {
    if (!selected())
        setSelected(true);
}

void BattleUnitForCallItem::recover() {
    if (!beast() || !m_cdTimer)
        return;
    if (mcDeadFlag)
        mcDeadFlag->setVisible(false);
    setMouseEnabled(true);
    m_bForbidden = false;
    m_bCDOver = true;
    showRing(RING_READY_FRAME);
    // The cool-down is cut short, so the timer is stopped to keep later ticks from drawing
    // progress over the ready ring.
    m_cdTimer->stop();
    m_hpBar->setValue(m_hpBar->maxValue());
    m_nHP = rt::toInt(m_hpBar->maxValue());
    // The beast already in the field cannot be called, so its button gets no ready sign.
    showReady(!isInField());
}

void BattleUnitForCallItem::setHP(int hp, int maxHP) {
    // The HP is remembered before the bar is checked, so hp() is right even when no skin is there
    // to show it.
    m_nHP = hp;
    if (!m_hpBar)
        return;
    if (m_hpBar->maxValue() != maxHP)
        m_hpBar->setMaxValue(maxHP);
    m_hpBar->setValue(hp);
}

// ---- release ----

void BattleUnitForCallItem::_releaseSkin() {
    dropIcon(m_icon);
    m_ringMask = nullptr;
    if (m_hpBar) {
        m_hpBar->dispose();
        m_hpBar = nullptr;
    }
    BattleCDButton::_releaseSkin();
}

} // namespace game
