/*
 * Launches projectiles at a target list of fixed length and settles their damage only where they
 * land. The activation fills the list, then creates and starts one effect for each entry. A
 * landing comes back through onEffectDropped, which tests the living enemies against the landing
 * point and not against the target that was aimed at. So one projectile may hurt several units or
 * none, and several projectiles may hurt the same unit.
 */
#include "game/modules/battle/scripts/skill/CurveFlightSkill.h"

#include <algorithm>
#include <cstdlib>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/StraightFlightSkill.h"
#include "game/modules/battle/scripts/skill/effects/CurveFlightEffect.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/battle/views/units/VirtualUnit.h"

namespace game {

void CurveFlightSkill::_doActive() {
    shakeScreen();
    Unit* unit = caster();
    if (!unit)
        return;
    const SkillCfgVO& cfg = _getCfgObjApplied();
    const std::string url = StraightFlightSkill::EFFECTS_FOLDER + cfg.flyItem;
    const std::vector<TargetRef> targets = chooseTargets(cfg.singleHit ? SINGLE_PROJECTILE : PROJECTILES);
    for (const TargetRef& target : targets) {
        if (disposed())
            return;
        auto projectile = rt::make<CurveFlightEffect>(this);
        // Listed before it starts, so that the list already holds the effect if it ends during its
        // start.
        addEffect(projectile);
        projectile->activeEffect(url, unit, target.get());
    }
}

std::vector<TargetRef> CurveFlightSkill::chooseTargets(std::size_t count) const {
    std::vector<TargetRef> targets;
    if (BaseCamp* camp = targetCamp())
        for (const rt::Ref<Unit>& unit : camp->units())
            targets.emplace_back(unit.get());
    // The taunt target comes first, even when it has left the list.
    if (Unit* taunt = ai() ? ai()->firstTarget() : nullptr) {
        // Erased before the insert so that it is not aimed at twice: enemies A, B, C with C as the
        // taunt target give C, A, B, and two random points make up the five.
        std::erase_if(targets, [taunt](const TargetRef& target) { return target.get() == taunt; });
        targets.insert(targets.begin(), TargetRef(taunt));
    }
    // The minimum makes this a cut only; a list that is too short is filled below.
    targets.resize(std::min(targets.size(), count));
    BattleView* view = caster() && caster()->camp() ? caster()->camp()->battleView() : nullptr;
    const rt::DisplayObject* field = view ? view->unitsContainer() : nullptr;
    while (targets.size() < count)
        targets.emplace_back(VirtualUnit::getUnit(VirtualUnit::IN, field).get());
    return targets;
}

// The distance is absolute, so the facing does not matter: with flightshot 300 and the caster at
// 500, any x from 200 to 800 is in reach.
bool CurveFlightSkill::isInSkillArea(int x, int) {
    Unit* unit = caster();
    return unit && std::abs(unit->x() - x) <= _getCfgObjApplied().flightshot;
}

void CurveFlightSkill::onEffectDropped(CurveFlightEffect* projectile) {
    BaseCamp* camp = targetCamp();
    if (!projectile || !camp)
        return;
    const SkillCfgVO& cfg = _getCfgObjApplied();
    const double x = projectile->x();
    const double y = projectile->y();
    // A copy: a hit may take a unit off the list.
    const std::vector<rt::Ref<Unit>> units = camp->units();
    for (const rt::Ref<Unit>& unit : units) {
        // An earlier hit in this loop may have disposed the skill; cfg is a reference and is not
        // read after that.
        if (disposed())
            return;
        if (unit->state() != UnitState::DEAD && std::abs(unit->x() - x) <= cfg.hitRangeX &&
            std::abs(unit->y() - y) <= cfg.hitRangeY)
            _createHitEffect(unit.get());
    }
}

void CurveFlightSkill::_createHitEffect(Unit* target) {
    sparkAndHurt(target);
}

} // namespace game
