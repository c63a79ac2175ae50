/*
 * Places one whirl for each activation and works its frames in doIngulf. Every enemy that can be
 * hurt is measured from the whirl's current position, then pulled if outside the inner area or, on
 * a hit frame, hurt if inside. The damage goes straight to the caster's AI and not through the
 * common hit.
 */
#include "game/modules/battle/scripts/skill/IngulfSkill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/modules/battle/constant/EffectUrl.h"
#include "game/modules/battle/scripts/ai/BaseAI.h"
#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/skill/effects/IngulfEffect.h"
#include "game/modules/battle/views/units/Unit.h"

namespace game {

void IngulfSkill::_doActive() {
    auto whirl = rt::make<IngulfEffect>(this);
    addEffect(whirl);
    whirl->activeEffect(std::string(EffectUrl::FOLDER) + cfgOrDefault().itemUrl, caster(), nullptr);
    shakeScreen();
}

void IngulfSkill::doIngulf(IngulfEffect* whirl, bool hitFrame) {
    BaseCamp* enemies = targetCamp();
    BaseAI* owner = ai();
    if (!whirl || !enemies || !owner)
        return;
    // Holds the skill through the loop, so that disposed() can still be asked if a hit drops the
    // last other reference.
    rt::Ref<IngulfSkill> keep(this);
    const SkillCfgVO& cfg = cfgOrDefault();
    const int ex = rt::toInt(whirl->x());
    const int ey = rt::toInt(whirl->y());
    // A copy: a hit may take a unit off the list.
    const std::vector<rt::Ref<Unit>> units = enemies->units();
    for (const rt::Ref<Unit>& unit : units) {
        if (disposed())
            return;
        if (!unit || !unit->canBeHurt())
            continue;
        const int dx = ex - rt::toInt(unit->x());
        const int dy = ey - rt::toInt(unit->y());
        // The inner area is a rectangle, and leaving it on one axis is enough: with radii 80 and
        // 40, a unit at dx 10, dy 50 is pulled, not hurt.
        if (std::abs(dx) > cfg.xRadii || std::abs(dy) > cfg.yRadii)
            pull(*unit, dx, dy);
        else if (hitFrame)
            owner->hurtTarget(unit.get(), m_skill.get(), 0);
    }
}

void IngulfSkill::pull(Unit& unit, int dx, int dy) {
    // Neither the road nor the battle area holds the pull, and a close unit may pass the centre.
    const int distance = rt::toInt(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    // Whole-number division: distance 500 gives 20 px, while 4000 gives 2, raised to 5. A distance
    // of 0 must not reach the division.
    const int step = distance > 0 ? std::max(MIN_PULL, PULL_SCALE / distance) : MIN_PULL;
    const double angle = std::atan2(dy, dx);
    unit.setX(unit.x() + step * std::cos(angle));
    unit.setY(unit.y() + step * std::sin(angle));
}

} // namespace game
