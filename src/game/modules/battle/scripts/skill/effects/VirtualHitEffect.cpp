#include "game/modules/battle/scripts/skill/effects/VirtualHitEffect.h"

#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/animotion/BmpMC.h"

namespace game {

BattleView* VirtualHitEffect::battleView() const {
    if (BattleView* view = m_view.get())
        return view;
    Unit* caster = unitCaster();
    BaseCamp* camp = caster ? caster->camp() : nullptr;
    return camp ? camp->battleView() : nullptr;
}

void VirtualHitEffect::_onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) {
    m_mc = clip;
    clip->setMouseEnabled(false);
    m_view = battleView();
    if (BattleView* view = m_view.get())
        view->addEffectMC(clip, UNITS_LAYER);
    _setInitLoaction();
    clip->gotoAndPlay(1);
    _listenEnd();
}

void VirtualHitEffect::_setInitLoaction() {
    IUnit* target = unitTarget();
    if (!target || !m_mc)
        return;
    m_mc->setX(target->x());
    m_mc->setY(target->y() + 1);
}

void VirtualHitEffect::_recycleEffect() {
    if (BattleView* view = m_view.get(); view && m_mc)
        view->removeEffectMC(*m_mc);
    m_view = nullptr;
    SkillEffect::_recycleEffect();
}

} // namespace game
