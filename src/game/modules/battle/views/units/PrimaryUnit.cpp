/*
 * Extends UserUnit with one shared slot for the current unit, an MP counter and a link to the
 * portrait. The constructor takes the slot and fills the portrait, and dispose() gives the slot
 * back, so a replacement can be built only once the earlier unit is disposed or gone. The
 * overridden hooks pass HP, death and revival on to the portrait and the skill button, each of
 * which may be absent.
 */
#include "game/modules/battle/views/units/PrimaryUnit.h"

#include "game/common/constants/BmpMCLabels.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/ai/PrimaryRoleAI.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/views/comps/BattleRoleSymbol.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "orvane/framework/Error.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

rt::Weak<PrimaryUnit>& PrimaryUnit::live() {
    static rt::Weak<PrimaryUnit> role;
    return role;
}

PrimaryUnit* PrimaryUnit::current() {
    return live().get();
}

PrimaryUnit::PrimaryUnit(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> role)
    : UserUnit(std::move(camp), std::move(cUnitVo), std::move(role)) {
    // Checked before the slot is written, so a failed construction leaves the running unit as the
    // current one.
    if (PrimaryUnit* other = current(); other && !other->disposed())
        throw orvane::Error(SECOND_ROLE_ERROR);
    live() = this;
    m_nMPTotal = m_nMP = m_unitVO->mp;
    rt::Ref<BattleRoleSymbol> portrait = orvane::MVCCharge::Instance().fetchSingleton<BattleRoleSymbol>();
    m_portrait = portrait;
    // HP 0: the unit's first HP set raises the portrait's bar to the total.
    portrait->setInitValue(0, m_nMPTotal, m_cUnitVo->icon, m_unitVO->name, m_unitVO->level);
}

rt::Ref<BaseAI> PrimaryUnit::_createAI() {
    return rt::make<PrimaryRoleAI>(this);
}

void PrimaryUnit::setMp(int value) {
    // The cap comes before the comparison: with a total of 100 and MP at 100, a call with 120
    // becomes 100 and returns without an event.
    value = std::min(value, m_nMPTotal);
    if (value == m_nMP)
        return;
    m_nMP = value;
    if (BattleRoleSymbol* portrait = m_portrait.get())
        portrait->setMP(value);
    sendUnitEvent(BattleEvent::UNIT_MP_CHANGED);
}

bool PrimaryUnit::faceChangeable() const {
    if (m_nState == UnitState::SKILL && skillActiving())
        return skillActiving()->faceChangeable();
    if (m_nState == UnitState::ATTACK) {
        std::optional<std::string> label = currentFrameLabel();
        // During an attack the answer depends on the clip's present label, so a clip that has not
        // arrived, or a frame without a label, gives false.
        return label && (*label == BmpMCLabels::ATTACK || *label == BmpMCLabels::ELSE_1 ||
                         *label == BmpMCLabels::ELSE_2 || *label == BmpMCLabels::ELSE_3);
    }
    return moveEnabled();
}

void PrimaryUnit::_onUILoaded(const rt::Ref<orvane::BmpMC>& clip) {
    UserUnit::_onUILoaded(clip);
    if (auto* ai = dynamic_cast<PrimaryRoleAI*>(ctrlAI()))
        ai->initComboNormalAttack();
}

void PrimaryUnit::_setHP(int value) {
    if (BattleRoleSymbol* portrait = m_portrait.get())
        portrait->setHP(value);
    UserUnit::_setHP(value);
}

void PrimaryUnit::_onEnterDeath() {
    if (BattleUnitSkillItem* button = skillButtonItem())
        button->setEnabled(false);
}

void PrimaryUnit::_onRevived() {
    if (BattleUnitSkillItem* button = skillButtonItem())
        button->setEnabled(true);
    setMp(m_nMPTotal);
}

void PrimaryUnit::dispose() {
    if (disposed())
        return;
    // A unit that does not hold the slot must not empty it for the one that does.
    if (current() == this)
        live() = nullptr;
    m_portrait = nullptr;
    UserUnit::dispose();
}

} // namespace game
