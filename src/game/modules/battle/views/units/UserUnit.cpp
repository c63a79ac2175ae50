/*
 * Brings a fallen fighter of the player's side back into battle and ties it to its AI and skill
 * button. revive() drives the rest: it resets the body, then for a dead unit runs state change,
 * effect, buff and the kind's hook in that order. The button is held weakly, so the unit never
 * keeps it alive.
 */
#include "game/modules/battle/views/units/UserUnit.h"

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/ai/UserUnitAI.h"
#include "game/modules/battle/scripts/skill/effects/ReviveEffect.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/config/models/tables/CState.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"

namespace game {

UserUnit::UserUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO)
    : Unit(std::move(camp), std::move(cUnitVo), std::move(unitVO)) {}

UserUnit::~UserUnit() = default;

rt::Ref<BaseAI> UserUnit::_createAI() {
    return rt::make<UserUnitAI>(this);
}

bool UserUnit::revive() {
    // These resets run for a living unit too: a call on one at 30 of 100 HP fills it to 100, yet
    // still returns false.
    m_isTranslating = false;
    _setHP(m_nHPTotal);
    if (alpha() < 1)
        setAlpha(1);
    stopFade();
    if (m_nState != UnitState::DEAD)
        return false;
    setState(UnitState::IDLE);
    showReviveEffect();
    addBuffForRevived();
    _onRevived();
    return true;
}

void UserUnit::addBuffForRevived() {
    rt::Ref<CStateVo> state =
        orvane::MVCCharge::Instance().fetchSingleton<CStateDBModel>()->getCStateVo(REVIVE_STATE_ID);
    if (!state)
        rt::log("UserUnit: no state ", REVIVE_STATE_ID, " for the revived");
    // The false skips the hurtable check, and there is no caster or attack value behind this
    // state.
    appendBuffDebuff(state, nullptr, 0, false);
}

void UserUnit::showReviveEffect() {
    playFieldEffect(m_reviveEffect, EffectUrl::REVIVE_EFFECT);
}

BattleUnitSkillItem* UserUnit::skillButtonItem() const {
    return m_skillButtonItem.get();
}

void UserUnit::setSkillButtonItem(BattleUnitSkillItem* item) {
    m_skillButtonItem = item;
}

void UserUnit::dispose() {
    if (disposed())
        return;
    m_skillButtonItem = nullptr;
    // Moving the reference out first leaves the member empty while the effect is being disposed.
    if (rt::Ref<ReviveEffect> effect = std::move(m_reviveEffect))
        effect->dispose();
    Unit::dispose();
}

} // namespace game
