/*
 * Keeps the share that the ratio leaves: 101 damage at ratio 0.25 gives 75.75, cut to 75.
 */
#include "game/modules/battle/scripts/skill/PassiveSkill21.h"

#include "runtime/core/Value.h"

namespace game {

int PassiveSkill21::reduceHurt(int damage) const {
    return rt::toInt(damage * (1 - ratio()));
}

} // namespace game
