/*
 * Puts a clip on the battle field instead of on a unit's body, moves it to the target's point,
 * starts it and arms its end.
 */
#include "game/modules/battle/scripts/skill/effects/VirtualHitEffect.h"

#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/animotion/BmpMC.h"

namespace game {

void VirtualHitEffect::_onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) {
    m_mc = clip;
    clip->setMouseEnabled(false);
    putOnField(UNITS_LAYER);
    _setInitLoaction();
    clip->gotoAndPlay(1);
    _listenEnd();
}

void VirtualHitEffect::_setInitLoaction() {
    // Without a target the clip keeps the position it came with.
    IUnit* target = unitTarget();
    if (!target || !m_mc)
        return;
    m_mc->setX(target->x());
    m_mc->setY(target->y() + 1);
}

} // namespace game
