/*
 * Ties a called unit to a call button held by weak reference, so the unit keeps working when no
 * button is linked or the button has gone. HP flows from the button to the unit once, at linking,
 * and from the unit to the button at each later change. Death and revival reach both this button
 * and the skill button.
 */
#include "game/modules/battle/views/units/Reinforcement.h"

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/ai/ReinforcementAI.h"
#include "game/modules/battle/scripts/skill/effects/ReviveEffect.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"

namespace game {

Reinforcement::Reinforcement(rt::Ref<BaseCamp> camp, rt::Ref<CUnitVo> cUnitVo, rt::Ref<UnitVO> unitVO)
    : UserUnit(std::move(camp), std::move(cUnitVo), std::move(unitVO)) {}

Reinforcement::~Reinforcement() = default;

rt::Ref<BaseAI> Reinforcement::_createAI() {
    return rt::make<ReinforcementAI>(this);
}

BattleUnitForCallItem* Reinforcement::reinforcementItem() const {
    return m_reinforcementItem.get();
}

void Reinforcement::setReinforcementItem(BattleUnitForCallItem* item) {
    m_reinforcementItem = item;
    // The base's setter: the button already knows the HP it hands over.
    if (item)
        UserUnit::_setHP(item->hp());
}

void Reinforcement::_setHP(int value) {
    UserUnit::_setHP(value);
    // Reads the members after the base call, so the button gets the HP just stored along with the
    // total.
    if (BattleUnitForCallItem* item = reinforcementItem())
        item->setHP(m_nHP, m_nHPTotal);
}

void Reinforcement::_onEnterDeath() {
    if (BattleUnitSkillItem* button = skillButtonItem())
        button->setEnabled(false);
    if (BattleUnitForCallItem* item = reinforcementItem())
        item->unitDead();
}

void Reinforcement::_onRevived() {
    if (BattleUnitSkillItem* button = skillButtonItem())
        button->setEnabled(true);
    if (BattleUnitForCallItem* item = reinforcementItem())
        item->unitRevived();
}

void Reinforcement::showPresentEffect() {
    playFieldEffect(m_presentEffect, EffectUrl::REINFORCEMENT_PRESENT_EFFECT);
}

void Reinforcement::dispose() {
    if (disposed())
        return;
    // Unlinked before the base is disposed, so nothing that happens during that step reaches the
    // button through this unit.
    m_reinforcementItem = nullptr;
    if (rt::Ref<ReviveEffect> effect = std::move(m_presentEffect))
        effect->dispose();
    UserUnit::dispose();
}

} // namespace game
