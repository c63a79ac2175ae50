/*
 * Runs one play of a placed area: the area is started, then a frame listener tests the enemies
 * against a box around it. The list of units already hit exists only during a play, so its absence
 * also tells a running hit loop to stop. The end of an effect of this skill, area or spark, goes
 * through the same path that removes the listener and drops that list. Cancelling and disposing
 * clear the same state before the base class does its part.
 */
#include "game/modules/battle/scripts/skill/TargetPlaceSkill.h"

#include <algorithm>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/effects/TargetPlaceEffect.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {

void TargetPlaceSkill::_doActive() {
    // Gives each play an empty list, even when one was left over. It must come before the area
    // starts, because an area that fails at once resets it again through `onEffectEnd`.
    m_hurt.emplace();
    _createAreaEffect();
    shakeScreen();
    // An area that ended as it started (its file failed) leaves nothing to hit for.
    if (m_area)
        startHitting();
}

void TargetPlaceSkill::_createAreaEffect() {
    m_area = rt::make<TargetPlaceEffect>(this);
    addEffect(m_area);
    m_area->activeEffect(areaUrl(), caster(), nullptr);
}

std::string TargetPlaceSkill::areaUrl() const {
    return std::string(EffectUrl::FOLDER) + cfgOrDefault().itemUrl;
}

bool TargetPlaceSkill::isInSkillArea(int x, int y) {
    return isInBox(cfgOrDefault(), x, y, false);
}

// Hitting.

void TargetPlaceSkill::startHitting() {
    orvane::EnterFrame::Instance().add(orvane::handler(this, &TargetPlaceSkill::onHitFrame));
}

void TargetPlaceSkill::stopHitting() {
    // Removal works by an equal handler, built from the same object and method as in
    // `startHitting`.
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &TargetPlaceSkill::onHitFrame));
}

bool TargetPlaceSkill::hitting() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<TargetPlaceSkill*>(this), &TargetPlaceSkill::onHitFrame));
}

void TargetPlaceSkill::onHitFrame(const orvane::Arguments&) {
    if (!disposed())
        _areaHit();
}

bool TargetPlaceSkill::alreadyHurt(const Unit* unit) const {
    return m_hurt && std::any_of(m_hurt->begin(), m_hurt->end(),
                                 [unit](const rt::Weak<Unit>& hurt) { return hurt.get() == unit; });
}

void TargetPlaceSkill::_areaHit() {
    // The area hits only where it stands: nothing before its clip has come.
    if (!m_area || !m_area->placed() || !m_hurt)
        return;
    BaseCamp* enemies = targetCamp();
    BaseAI* owner = ai();
    Unit* unit = caster();
    if (!enemies || !owner || !unit)
        return;
    // A hit or a spark's end may release the skill; this reference keeps it alive until the loop
    // is left.
    rt::Ref<TargetPlaceSkill> keep(this);
    const SkillCfgVO& cfg = cfgOrDefault();
    // Read once, because `endHitting` may clear `m_area` while the loop runs.
    const double ex = m_area->x();
    const double ey = m_area->y();
    // A copy: a hit may take a unit off the list.
    const std::vector<rt::Ref<Unit>> units = enemies->units();
    for (const rt::Ref<Unit>& target : units) {
        // A spark that ends at once ends the hitting with it.
        if (disposed() || !m_hurt)
            return;
        // The box borders count as inside and are not mirrored with the facing: with the area at x
        // 400, `left` 50 and `right` 120, targets from 350 to 520 are hit.
        if (!target || target->x() < ex - cfg.left || target->x() > ex + cfg.right ||
            target->y() < ey - cfg.top || target->y() > ey + cfg.bottom || alreadyHurt(target.get()) ||
            target->state() == UnitState::DEAD)
            continue;
        auto spark = rt::make<SkillEffect>(this);
        addEffect(spark);
        spark->activeEffect(_getHitUrl(), unit, target.get());
        // The damage is dealt even when the spark has just ended the play; only the targets after
        // this one are spared.
        owner->hurtTarget(target.get(), m_skill.get(), 0);
        // A unit killed by the hit is not recorded; the state test skips it while it is dead.
        if (m_hurt && target->state() != UnitState::DEAD)
            m_hurt->emplace_back(target.get());
    }
}

// Ends.

void TargetPlaceSkill::endHitting(SkillEffect* ended) {
    stopHitting();
    m_hurt.reset();
    // Compared before `removeEffect`, which may release the effect. When a spark ended, the area
    // stays held.
    if (m_area && m_area.get() == ended)
        m_area = nullptr;
    removeEffect(ended);
}

void TargetPlaceSkill::onEffectEnd(SkillEffect* effect) {
    endHitting(effect);
}

void TargetPlaceSkill::cancel() {
    m_hurt.reset();
    m_area = nullptr;
    stopHitting();
    BaseSkill::cancel();
}

void TargetPlaceSkill::dispose() {
    if (disposed())
        return;
    m_hurt.reset();
    m_area = nullptr;
    stopHitting();
    BaseSkill::dispose();
}

} // namespace game
