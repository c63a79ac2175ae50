/*
 * Tests its area against the applied settings, and acts with a box hit followed by a screen shake.
 */
#include "game/modules/battle/scripts/skill/NormalHitSkill.h"

namespace game {

bool NormalHitSkill::isInSkillArea(int x, int y) {
    return isInBox(_getCfgObjApplied(), x, y, false);
}

void NormalHitSkill::_doActive() {
    boxHit();
    shakeScreen();
}

} // namespace game
