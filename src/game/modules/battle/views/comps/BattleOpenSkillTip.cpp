/*
 * Carries a skill's icon from above the middle of the screen onto its button, hiding the button's
 * own icon meanwhile. fly() creates the tip, start() remembers the button before setting the skin
 * because _initSkin() reads it, and the end of the fade starts the flight, whose end disposes the
 * tip. The button is held weakly and locked again at each step, so it may vanish on the way.
 * Whether the tip lands, has no layout or is disposed early, a button that still exists gets its
 * icon back.
 */
#include "game/modules/battle/views/comps/BattleOpenSkillTip.h"

#include "game/common/components/CircleShape.h"
#include "game/common/components/SkillIcon.h"
#include "game/common/platform/Platform.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/battle/views/comps/BattleWinShine.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "orvane/framework/assistant/manager/TipManager.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "runtime/core/Log.h"
#include "runtime/tween/Tween.h"

namespace game {
namespace {

constexpr std::uint32_t OPEN_TIP_MASK_COLOUR = 0xffffff;

} // namespace

BattleOpenSkillTip::BattleOpenSkillTip() = default;

void BattleOpenSkillTip::declare(rt::Describer<BattleOpenSkillTip>& d) {
    d.variable("bgShine", &BattleOpenSkillTip::bgShine);
    d.variable("ldIcon", &BattleOpenSkillTip::ldIcon);
}

rt::Ref<BattleOpenSkillTip> BattleOpenSkillTip::fly(BattleUnitSkillItem& button) {
    auto tip = rt::make<BattleOpenSkillTip>();
    tip->start(button);
    return tip;
}

void BattleOpenSkillTip::start(BattleUnitSkillItem& button) {
    m_button = rt::Ref<BattleUnitSkillItem>(&button);
    button.showIcon(false);
    rt::Ref<orvane::KUISprite> face;
    // A missing manager, a missing sprite and a thrown error all leave face empty. The tip then
    // ends at once, so fly() returns one that is already disposed and whose flying() is false.
    try {
        if (orvane::KUIManager::exists())
            face = orvane::KUIManager::Instance().getSprite(LAYOUT);
    } catch (const std::exception& error) {
        rt::log("BattleOpenSkillTip:start, no layout", LAYOUT, error.what());
    }
    if (!face) {
        onArrived();
        return;
    }
    setSkin(face);
}

void BattleOpenSkillTip::_initSkin() {
    BaseComponent::_initSkin();
    setMouseEnabled(false);
    setMouseChildren(false);
    // The tips layer holds the skin; once it leaves, the tip has nothing more to do.
    setAutoDispose(true);
    orvane::TipManager::add(rt::Ref<rt::DisplayObject>(skin()));
    moveTo(Platform::WIDTH() / 2.0, Platform::HEIGHT() / 2.0 - START_ABOVE_CENTRE);
    rt::Ref<BattleUnitSkillItem> button = m_button.lock();
    // Without the holder, the button or its skill the tip still runs, just without an icon.
    if (ldIcon && button && button->cskill()) {
        m_icon = rt::make<SkillIcon>(button->cskill()->icon);
        ldIcon->addChild(m_icon);
        // Radius 36 around (39, 39) leaves the icon visible from 3 to 75 on both axes.
        m_mask = rt::make<CircleShape>(ICON_RADIUS, OPEN_TIP_MASK_COLOUR, ICON_CENTRE, ICON_CENTRE);
        ldIcon->addChild(m_mask);
        m_icon->setMask(m_mask);
    }
    if (bgShine)
        bgShine->setVisible(true);
    // Transparent before the tween starts, so that the skin can't show at full strength ahead of
    // the fade.
    skin()->setAlpha(0);
    m_fade =
        rt::Tween::to(skin(), FADE_SECONDS,
                      {rt::TweenProperty::of(&rt::DisplayObject::alpha, &rt::DisplayObject::setAlpha, 0, 1)},
                      {.onComplete = rt::Callback<void()>::of(this, &BattleOpenSkillTip::onFaded)});
    // The tip is held by its own wait until it lands.
    retain_ = rt::Ref<BattleOpenSkillTip>(this);
}

void BattleOpenSkillTip::onFaded() {
    rt::Ref<BattleUnitSkillItem> button = m_button.lock();
    // During the fade the button may have gone or lost its skin, or the tip may have left its
    // layer. There is nowhere to fly then, so it lands at once.
    if (!button || !button->skin() || !skin() || !skin()->parent()) {
        onArrived();
        return;
    }
    // x and y count from the skin's parent, so the button's icon centre goes through global
    // coordinates into that parent's. The target is taken once: a button that moves during the
    // flight is not followed.
    rt::Point target = skin()->parent()->globalToLocal(
        button->skin()->localToGlobal(rt::Point{double(ICON_CENTRE), double(ICON_CENTRE)}));
    m_flight =
        rt::Tween::to(skin(), FLIGHT_SECONDS,
                      {rt::TweenProperty::of(&rt::DisplayObject::x, &rt::DisplayObject::setX, target.x),
                       rt::TweenProperty::of(&rt::DisplayObject::y, &rt::DisplayObject::setY, target.y)},
                      {.onComplete = rt::Callback<void()>::of(this, &BattleOpenSkillTip::onArrived)});
}

void BattleOpenSkillTip::onArrived() {
    if (rt::Ref<BattleUnitSkillItem> button = m_button.lock())
        button->showIcon(true);
    // Cleared first, so that dispose() finds no button and doesn't show the icon a second time.
    m_button = nullptr;
    dispose();
}

void BattleOpenSkillTip::killTweens() {
    if (m_fade)
        m_fade->kill();
    if (m_flight)
        m_flight->kill();
    m_fade = nullptr;
    m_flight = nullptr;
}

void BattleOpenSkillTip::_releaseSkin() {
    // The tweens write to the skin and call back into this tip, so they stop before anything is
    // taken apart.
    killTweens();
    if (m_icon) {
        m_icon->dispose();
        m_icon = nullptr;
    }
    m_mask = nullptr;
    if (rt::DisplayObjectContainer* own = skin(); own && own->parent())
        orvane::TipManager::remove(*own);
    if (bgShine) {
        bgShine->dispose();
        bgShine = nullptr;
    }
    BaseComponent::_releaseSkin();
}

void BattleOpenSkillTip::dispose() {
    if (disposed())
        return;
    // Reached with a button still set when the tip is disposed before landing; its icon would
    // otherwise stay hidden.
    if (rt::Ref<BattleUnitSkillItem> button = m_button.lock())
        button->showIcon(true);
    m_button = nullptr;
    // retain_ may be the last reference. Moving it to a local keeps the object alive until the
    // base has finished, where clearing the member could delete the tip in the middle of this
    // method.
    rt::Ref<BattleOpenSkillTip> keep = std::move(retain_);
    BaseComponent::dispose();
}

} // namespace game
