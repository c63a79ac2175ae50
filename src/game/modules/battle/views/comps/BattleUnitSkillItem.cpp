/*
 * Binds a button to one skill of a unit and fires it. _updateUI() takes the skill at the button's
 * index from the unit's AI and resets the cool-down; a touch goes through onPress() and auto-fight
 * through tryActive(), and both end in fire(). Two flags govern readiness: m_bCDOver for the
 * skill's own cool-down and m_bForbidden for holds, which stop the timer until onResume() or
 * setEnabled(true) lets it go on. Death and revival arrive through setEnabled().
 */
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"

#include "game/common/components/CircleShape.h"
#include "game/common/components/SkillIcon.h"
#include "game/modules/battle/commands/CheckShowNewSKillTipCommand.h"
#include "game/modules/battle/commands/PauseBattleSkillCDCommand.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/models/vo/BattleUnitSkillVO.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/views/comps/HudFace.h"
#include "game/modules/battle/views/units/UserUnit.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "runtime/input/TouchEvent.h"

namespace game {
namespace {

/// The layout of the button when the battle screen gives only a holder.
constexpr const char* SKILL_BUTTON_LAYOUT = "KUI_BattleSkillButton";
constexpr std::uint32_t SKILL_MASK_COLOUR = 0xffffff;

} // namespace

BattleUnitSkillItem::BattleUnitSkillItem() = default;

void BattleUnitSkillItem::declare(rt::Describer<BattleUnitSkillItem>& d) {
    d.variable("ldIcon", &BattleUnitSkillItem::ldIcon);
}

// ---- reads ----

UserUnit* BattleUnitSkillItem::unit() const {
    return m_objData.as<UserUnit>().get();
}

// The skill is held weakly, so this turns null once its owners let it go; callers check it at each
// use.
BaseSkill* BattleUnitSkillItem::skill() const {
    return m_skill.lock().get();
}

CSkillVo* BattleUnitSkillItem::cskill() const {
    BaseSkill* current = skill();
    return current ? current->cskill().get() : nullptr;
}

bool BattleUnitSkillItem::unitAlive() const {
    UserUnit* owner = unit();
    return owner && owner->state() != UnitState::DEAD;
}

// Does not look at whether the unit lives; fire() checks that.
bool BattleUnitSkillItem::activeabled() const {
    return skill() && m_bCDOver && !m_bForbidden;
}

int BattleUnitSkillItem::cdTicks() const {
    return m_cdTimer ? static_cast<int>(m_cdTimer->currentCount()) : 0;
}

// ---- skin ----

void BattleUnitSkillItem::_initSkin() {
    HudFace::fill(*skin(), SKILL_BUTTON_LAYOUT, "ldIcon");
    ListItem::_initSkin();
    skin()->setMouseChildren(false);
    // The repeat count is a placeholder of 0, since the skill is not known yet; _updateUI() sets
    // the real one.
    createCDTimer(_CD_TIMTER_DELAY, 0);
    if (ldIcon) {
        ldIcon->removeChildren();
        ldIcon->setScaleX(1);
        ldIcon->setScaleY(1);
        makeMask();
    }
    requestRing();
    listenForPress();
}

void BattleUnitSkillItem::makeMask() {
    // The mask sits in the skin, so the holder's own position is added: a holder at (10, 20) gives
    // a centre of (46, 56). The ring lies inside the holder and needs only the 36.
    m_mask = rt::make<CircleShape>(ICON_RADIUS, SKILL_MASK_COLOUR, rt::toInt(ldIcon->x()) + ICON_CENTRE,
                                   rt::toInt(ldIcon->y()) + ICON_CENTRE);
    skin()->addChild(m_mask);
    ldIcon->setMask(m_mask);
}

void BattleUnitSkillItem::dressRing(orvane::BmpMC& ring) {
    ring.setX(ICON_CENTRE);
    ring.setY(ICON_CENTRE);
}

// The hold is tested first, so a held button does not look ready even when its cool-down is over.
void BattleUnitSkillItem::showRingState() {
    // A hold or a cool-down may be under way already: the ring shows where the button stands.
    if (m_bForbidden)
        showRing(RING_FIRST_FRAME);
    else if (m_bCDOver)
        showRing(RING_READY_FRAME);
    else
        onCDTick({});
}

// ---- data ----

void BattleUnitSkillItem::_updateUI() {
    UserUnit* owner = unit();
    if (!owner) {
        setVisible(false);
        return;
    }
    setVisible(true);
    BaseAI* ai = owner->ctrlAI();
    const int slot = index();
    BaseSkill* found = nullptr;
    // The button's index is its slot in the AI's list. With four skills, slots 0 to 3 find one; -1
    // or 4 leaves the button without a skill.
    if (ai && slot >= 0 && slot < static_cast<int>(ai->expressSkills().size()))
        found = ai->expressSkills()[slot].get();
    m_skill = rt::Ref<BaseSkill>(found);
    if (!found) {
        setMouseEnabled(false);
        // A slot without a skill stays visible but faded and untouchable, while a button without a
        // unit is hidden altogether.
        skin()->setAlpha(NO_SKILL_ALPHA);
        dropIcon(m_icon);
        return;
    }
    setMouseEnabled(true);
    skin()->setAlpha(1);
    m_bCDOver = true;
    m_bForbidden = false;
    // A cool-down left from the former skill is dropped, so its ticks cannot move the new skill's
    // ring.
    m_cdTimer->stop();
    showRing(RING_READY_FRAME);
    // Turns seconds into ticks of 100 ms: a CDTime of 8 gives 8 * 1000 / 100 = 80 ticks.
    m_nTickTotal = cskill() ? cskill()->CDTime * 1000 / _CD_TIMTER_DELAY : 0;
    // A negative total would become a huge unsigned count, so it is cut to 0.
    m_cdTimer->setRepeatCount(static_cast<std::uint32_t>(std::max(m_nTickTotal, 0)));
    setIcon();
}

void BattleUnitSkillItem::setIcon() {
    dropIcon(m_icon);
    UserUnit* owner = unit();
    // The unit is not null here: _updateUI(), the one caller, has already returned when there is
    // none.
    owner->setSkillButtonItem(this);
    if (!ldIcon)
        return;
    m_icon = rt::make<SkillIcon>(cskill() ? cskill()->icon : std::string());
    // The sheet's icons are drawn from their top-left corner: centre one on the ring.
    m_icon->setX(ICON_CENTRE - SHEET_ICON_HALF);
    m_icon->setY(ICON_CENTRE - SHEET_ICON_HALF);
    // Index 0 puts the icon beneath the ring, which shares this holder. At 36 - 38 = -2 the 76 px
    // icon spans -2 to 74, with its middle at 36.
    ldIcon->addChildAt(m_icon, 0);
    // The tip is asked for only at the very level that opens the skill: with an unlock level of 5,
    // a unit of level 5 sends the command and one of level 6 does not.
    bool lateSlot = index() >= FIRST_LATE_SLOT;
    if (lateSlot && cskill() && owner->unitVO() && cskill()->unlockLevel == owner->unitVO()->level)
        sendCommand<CheckShowNewSKillTipCommand>(rt::Value(rt::Ref<BattleUnitSkillItem>(this)));
}

// The ring lives in the same holder, so it is hidden and shown along with the icon.
void BattleUnitSkillItem::showIcon(bool show) {
    if (ldIcon)
        ldIcon->setVisible(show);
}

// ---- firing ----

void BattleUnitSkillItem::onPress(rt::Event&) {
    // A touch ends auto-fighting even if the skill then cannot fire. tryActive() skips this step,
    // or auto-fight would switch itself off with its first skill.
    if (UserUnit* owner = unit())
        if (auto* camp = dynamic_cast<UserCamp*>(owner->camp()); camp && camp->autoFighting())
            camp->setAutoFighting(false);
    fire();
}

bool BattleUnitSkillItem::tryActive() {
    return activeabled() && fire();
}

bool BattleUnitSkillItem::fire() {
    UserUnit* owner = unit();
    if (m_bForbidden || !m_bCDOver || !unitAlive() || !skill())
        return false;
    BaseAI* ai = owner->ctrlAI();
    // The AI has the last word: when it refuses, no cool-down starts and no button is held.
    if (!ai || !ai->doExpressSkill(index()))
        return false;
    // A skill without a cool-down is ready again after the hold alone.
    if (m_nTickTotal > 0) {
        m_cdTimer->reset();
        m_bCDOver = false;
    }
    // The hold comes after the cool-down is set up, so that onResume() finds m_bCDOver false and
    // starts the timer, or finds it still true for a skill without a cool-down and shows the ready
    // ring.
    sendCommand<PauseBattleSkillCDCommand>();
    // Such a skill has a further phase that begins when the finger leaves the button, so the
    // listener is added only after a successful fire.
    if (BaseSkill* current = skill(); current && current->isEnterNextPhaseOnButtonReleased() && skin())
        skin()->addEventListener(rt::TouchEvent::TOUCH_ROLL_OUT,
                                 rt::listener(this, &BattleUnitSkillItem::onReleased));
    return true;
}

void BattleUnitSkillItem::onReleased(rt::Event&) {
    // The listener goes at its first event, so one fire moves the skill on by one phase only.
    if (skin())
        skin()->removeEventListener(rt::TouchEvent::TOUCH_ROLL_OUT,
                                    rt::listener(this, &BattleUnitSkillItem::onReleased));
    if (BaseSkill* current = skill())
        current->nextPhase();
}

// ---- cool-down and holds ----

void BattleUnitSkillItem::onCDTick(const orvane::Arguments&) {
    showCDProgress(m_cdTimer->currentCount(), m_nTickTotal);
}

// No hold needs checking, since pauseCD() and setEnabled(false) both stop the timer that leads
// here.
void BattleUnitSkillItem::onCDEnd(const orvane::Arguments&) {
    showRing(RING_READY_FRAME);
    m_bCDOver = true;
}

void BattleUnitSkillItem::pauseCD(int milliseconds) {
    if (!skill() || !unitAlive())
        return;
    showRing(RING_FIRST_FRAME);
    m_cdTimer->stop();
    m_bForbidden = true;
    // Overlapping holds end with the first one.
    orvane::GTimerManager& timers = orvane::GTimerManager::Instance();
    orvane::Handler resume = orvane::handler(this, &BattleUnitSkillItem::onResume);
    // A second hold adds no timeout: one of 1000 ms followed 900 ms later by one of 300 ms still
    // ends at 1000 ms, not at 1200.
    if (!timers.hasTimeout(resume))
        timers.addTimeout(resume, milliseconds);
}

void BattleUnitSkillItem::onResume(const orvane::Arguments&) {
    m_bForbidden = false;
    // A dead unit's cool-down stays stopped; setEnabled(true) starts it again at the revival if it
    // was not over.
    if (!unitAlive())
        return;
    if (m_bCDOver)
        showRing(RING_READY_FRAME);
    else
        m_cdTimer->start();
}

void BattleUnitSkillItem::setEnabled(bool enabled) {
    // A button without a skill keeps the look that _updateUI() gave it.
    if (!skill() || !skin())
        return;
    if (enabled) {
        skin()->setAlpha(1);
        if (!m_bCDOver)
            m_cdTimer->start();
        m_bForbidden = false;
    } else {
        skin()->setAlpha(DISABLED_ALPHA);
        m_cdTimer->stop();
        m_bForbidden = true;
    }
}

// ---- release ----

void BattleUnitSkillItem::_releaseSkin() {
    if (skin())
        skin()->removeEventListener(rt::TouchEvent::TOUCH_ROLL_OUT,
                                    rt::listener(this, &BattleUnitSkillItem::onReleased));
    // A hold may still be running; its timeout points at this button and must not come after the
    // skin is gone.
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &BattleUnitSkillItem::onResume));
    dropIcon(m_icon);
    m_mask = nullptr;
    m_skill = nullptr;
    BattleCDButton::_releaseSkin();
}

} // namespace game
