/*
 * Each call makes a fresh draw, so ask once for each hit.
 */
#include "game/modules/battle/scripts/skill/PassiveSkill20.h"

namespace game {

bool PassiveSkill20::activeImmunity() {
    return drawBelowRatio();
}

} // namespace game
