/*
 * Launches one projectile per activation and answers its callbacks while it flies. The projectile
 * carries the settings record it was launched with, and each callback reads the reach from that
 * record, not from the skill's present settings. Contact is found first, then the projectile is
 * ended if it does not pass through, and only then are the hits made.
 */
#include "game/modules/battle/scripts/skill/StraightFlightSkill.h"

#include <algorithm>
#include <cstdlib>

#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/effects/StraightFlightEffect.h"
#include "game/modules/battle/views/units/Unit.h"

namespace game {

void StraightFlightSkill::_doActive() {
    shakeScreen();
    launch(_getCfgObjApplied());
}

// The record is held by a counted reference made from its address, so pass one that is itself held
// by `rt::Ref`, not a local copy.
void StraightFlightSkill::launch(const SkillCfgVO& record) {
    Unit* unit = caster();
    if (!unit)
        return;
    // The projectile only reads its record; it shares it with the skill.
    rt::Ref<SkillCfgVO> shared(const_cast<SkillCfgVO*>(&record));
    auto projectile = rt::make<StraightFlightEffect>(this, std::move(shared));
    // Listed before it starts, since an effect can end while it is being started.
    addEffect(projectile);
    projectile->activeEffect(EFFECTS_FOLDER + record.flyItem, unit, nullptr);
}

bool StraightFlightSkill::isInSkillArea(int x, int y) {
    Unit* unit = caster();
    if (!unit)
        return false;
    const SkillCfgVO& cfg = _getCfgObjApplied();
    return std::abs(unit->x() - x) <= cfg.flightshot && std::abs(unit->y() - y) <= cfg.hitRange;
}

void StraightFlightSkill::onEffectFlying(StraightFlightEffect* projectile) {
    const SkillCfgVO* cfg = projectile ? projectile->relativeSkillCfg() : nullptr;
    if (!cfg)
        return;
    const int px = rt::toInt(projectile->x());
    // The launch added `activeY` to the caster's y, so taking it off gives the ground line:
    // launched at 300 with -40, it flies at 260 and compares targets with 300.
    const int py = rt::toInt(projectile->y());
    // The window is centred on the line of the caster's feet at the launch.
    const int feet = py - cfg->activeY;
    const std::vector<rt::Ref<Unit>> met =
        attackableIn(px - cfg->speed, px + cfg->speed, feet - cfg->hitRange, feet + cfg->hitRange);
    if (met.empty())
        return;
    if (!cfg->through) {
        // Leaving the list may drop the last reference, so this one keeps the projectile alive
        // through `dispose()`. Do not read `cfg` or `projectile` after this block.
        rt::Ref<StraightFlightEffect> keep(projectile);
        removeEffect(projectile);
        projectile->dispose();
    }
    // `met` holds its own references, so a hit that changes the camp's list does not disturb the
    // loop.
    for (const rt::Ref<Unit>& target : met)
        if (!disposed())
            _createHitEffect(target.get());
}

std::vector<rt::Ref<Unit>> StraightFlightSkill::attackableIn(int x1, int x2, int y1, int y2) const {
    std::vector<rt::Ref<Unit>> found;
    BaseCamp* camp = targetCamp();
    if (!camp)
        return found;
    for (const rt::Ref<Unit>& unit : camp->units())
        if (unit && unit->canBeAttacked() && unit->x() >= x1 && unit->x() <= x2 && unit->y() >= y1 &&
            unit->y() <= y2)
            found.push_back(unit);
    return found;
}

void StraightFlightSkill::_createHitEffect(Unit* target) {
    sparkAndHurt(target);
}

} // namespace game
