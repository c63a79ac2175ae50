/*
 * Turns a kill into a trap: one draw decides, a virtual unit marks the spot, and a trap effect is
 * started there. The trap comes back through checkHurtTargets() to hurt units and through
 * onEffectEnd() to be let go, and m_traps holds a reference to it in between. A hit can end the
 * battle in the middle of a loop, so the code keeps its own references and tests disposed() before
 * each unit.
 */
#include "game/modules/battle/scripts/skill/PassiveSKill5.h"

#include <algorithm>
#include <cmath>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/effects/TrapDurativeEffect.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/battle/views/units/VirtualUnit.h"

namespace game {

// Passing false keeps the base from logging a record without a state, since laying a trap needs
// none.
PassiveSKill5::PassiveSKill5(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg)
    : PassiveSkillWithBuff(ai, std::move(skill), std::move(cfg), false) {}

PassiveSKill5::~PassiveSKill5() = default;

// The base serves living targets only; this takes the opposite case and never calls the base, so
// the follow-up itself puts no state on.
void PassiveSKill5::doSkill(Unit* target) {
    if (!target || target->state() != UnitState::DEAD || !caster() || disposed())
        return;
    if (drawBelowRatio())
        layTrapAt(*target);
}

void PassiveSKill5::layTrapAt(const Unit& fallen) {
    Unit* owner = caster();
    BaseCamp* camp = owner ? owner->camp() : nullptr;
    BattleView* view = camp ? camp->battleView() : nullptr;
    rt::Ref<VirtualUnit> point =
        VirtualUnit::getUnit(VirtualUnit::IN, view ? view->unitsContainer() : nullptr);
    point->setX(rt::toInt(fallen.x()));
    point->setY(rt::toInt(fallen.y()));
    rt::Ref<TrapDurativeEffect> trap = rt::make<TrapDurativeEffect>(this);
    // Stored before it is activated, so that an end reported during activeEffect() still finds the
    // entry to erase.
    m_traps.push_back(trap);
    const std::string file = cfgSkill() ? cfgSkill()->trapEffectUrl : std::string();
    trap->activeEffect(std::string(EffectUrl::FOLDER) + file, owner, point.get());
}

void PassiveSKill5::checkHurtTargets(TrapDurativeEffect* trap) {
    if (!trap)
        return;
    BaseCamp* camp = targetCamp();
    if (disposed() || !camp) {
        trap->dispose();
        return;
    }
    // A hit may lead to the trap's end and drop the reference in m_traps; this one keeps the
    // object valid for the disposed() test.
    rt::Ref<TrapDurativeEffect> keep(trap);
    // A copy: a hit may take a unit off the list.
    const std::vector<rt::Ref<Unit>> units = camp->units();
    for (const rt::Ref<Unit>& unit : units) {
        // A hit may end the battle, and with it the skill and its traps.
        if (disposed() || trap->disposed())
            return;
        if (unit && inTrapArea(*trap, *unit))
            _createHitEffect(unit.get());
    }
}

// The area is a rectangle with its edges included: with xRadii 50, a trap at x 200 reaches units
// from 150 to 250. Without settings only a unit at the very same point counts.
bool PassiveSKill5::inTrapArea(const TrapDurativeEffect& trap, const Unit& unit) const {
    const int xRadii = cfgSkill() ? cfgSkill()->xRadii : 0;
    const int yRadii = cfgSkill() ? cfgSkill()->yRadii : 0;
    return std::abs(unit.x() - trap.x()) <= xRadii && std::abs(unit.y() - trap.y()) <= yRadii;
}

void PassiveSKill5::onEffectEnd(SkillEffect* effect) {
    std::erase_if(m_traps,
                  [effect](const rt::Ref<TrapDurativeEffect>& trap) { return trap.get() == effect; });
    PassiveSkillWithBuff::onEffectEnd(effect);
}

void PassiveSKill5::dispose() {
    if (disposed())
        return;
    // The list is emptied before the walk, because an end reported by a trap would otherwise erase
    // from the vector being walked.
    const std::vector<rt::Ref<TrapDurativeEffect>> traps = std::move(m_traps);
    m_traps.clear();
    for (const rt::Ref<TrapDurativeEffect>& trap : traps)
        trap->dispose();
    PassiveSkillWithBuff::dispose();
}

} // namespace game
