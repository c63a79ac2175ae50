/*
 * Gives back the clip of the last play before starting the next, because SkillEffect turns away a
 * new clip while it still holds one.
 */
#include "game/modules/battle/scripts/skill/effects/ReviveEffect.h"

namespace game {

void ReviveEffect::activeEffect(const std::string& url, Unit* caster, IUnit* target) {
    _recycleEffect();
    VirtualHitEffect::activeEffect(url, caster, target);
}

} // namespace game
