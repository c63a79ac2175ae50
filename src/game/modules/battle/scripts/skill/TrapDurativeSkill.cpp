/*
 * Lays its traps in one go and afterwards acts only when a trap calls back to have the enemies in
 * its area hit. A trap's place is fixed when it is laid, so it does not follow the enemy it was
 * laid on. Nothing is shared between the traps but the skill and its settings.
 */
#include "game/modules/battle/scripts/skill/TrapDurativeSkill.h"

#include <algorithm>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/effects/TrapDurativeEffect.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/battle/views/units/VirtualUnit.h"
#include "runtime/host/Host.h"

namespace game {

void TrapDurativeSkill::_doActive() {
    shakeScreen();
    for (int i = 0; i < TRAP_COUNT; ++i)
        layTrap(i);
}

void TrapDurativeSkill::layTrap(int index) {
    Unit* unit = caster();
    BaseCamp* camp = unit ? unit->camp() : nullptr;
    BattleView* view = camp ? camp->battleView() : nullptr;
    rt::Ref<VirtualUnit> point =
        VirtualUnit::getUnit(VirtualUnit::IN, view ? view->unitsContainer() : nullptr);
    BaseCamp* enemies = targetCamp();
    // Drawn for each trap, whether or not an enemy exists for its index. With two enemies, traps 0
    // and 1 can land on them, while traps 2 and 3 stay at the point that `getUnit` gave.
    const bool onEnemy = rt::Host::current().random() > ON_ENEMY_ABOVE;
    if (onEnemy && enemies && index < static_cast<int>(enemies->units().size())) {
        const rt::Ref<Unit>& enemy = enemies->units()[static_cast<std::size_t>(index)];
        point->setX(rt::toInt(enemy->x()));
        point->setY(rt::toInt(enemy->y()));
    }
    // Traps stay out of the list: they outlive the caster's pause and end by their own time.
    auto trap = rt::make<TrapDurativeEffect>(this);
    trap->activeEffect(std::string(EffectUrl::FOLDER) + cfgOrDefault().trapEffectUrl, unit, point.get());
}

bool TrapDurativeSkill::inTrapArea(const TrapDurativeEffect& trap, double x, double y) const {
    const SkillCfgVO& cfg = cfgOrDefault();
    // The area is a rectangle, not an ellipse: for a trap at (300, 200) with radii 60 and 30, the
    // corner (360, 230) is still inside.
    return x >= trap.x() - cfg.xRadii && x <= trap.x() + cfg.xRadii && y >= trap.y() - cfg.yRadii &&
           y <= trap.y() + cfg.yRadii;
}

void TrapDurativeSkill::checkHurtTargets(TrapDurativeEffect* trap) {
    if (!trap)
        return;
    BaseCamp* enemies = targetCamp();
    // Since the skill does not list its traps, a trap that outlives it is ended here, on its next
    // call.
    if (disposed() || !enemies) {
        trap->dispose();
        return;
    }
    // A copy: a hit may take a unit off the list.
    const std::vector<rt::Ref<Unit>> units = enemies->units();
    for (const rt::Ref<Unit>& unit : units) {
        // A hit can dispose the skill, so this is tested again before each unit.
        if (disposed())
            return;
        if (unit && inTrapArea(*trap, unit->x(), unit->y()))
            _createHitEffect(unit.get());
    }
}

} // namespace game
