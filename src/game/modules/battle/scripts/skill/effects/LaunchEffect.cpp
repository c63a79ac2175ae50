#include "game/modules/battle/scripts/skill/effects/LaunchEffect.h"

#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "runtime/core/Log.h"

namespace game {

void LaunchEffect::_onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) {
    m_mc = clip;
    clip->setMouseEnabled(false);
    clip->gotoAndPlay(1);
    _setInitLoaction();
    if (!m_placed) {
        // A projectile without a launch point would stand at the map's corner for good.
        _onEndEffect();
        return;
    }
    _listenEnd();
}

void LaunchEffect::_setInitLoaction() {
    m_placed = false;
    Unit* caster = unitCaster();
    if (!m_mc)
        return;
    // A record without an offset launches from the caster itself.
    const SkillCfgVO* cfg = relativeSkillCfg();
    const int activeX = cfg ? cfg->activeX : 0;
    const int activeY = cfg ? cfg->activeY : 0;
    const int x = caster ? rt::toInt(caster->x() + activeX * caster->face()) : 0;
    const int y = caster ? rt::toInt(caster->y() + activeY) : 0;
    if (x == 0 && y == 0) {
        rt::log("LaunchEffect:_setInitLoaction,初始坐标异常！！！！！", url());
        return;
    }
    putOnField(TOP_LAYER);
    m_mc->setX(x);
    m_mc->setY(y);
    m_placed = true;
}

} // namespace game
