/*
 * Stands a clip at an offset from its caster and plays it there until it ends or stops. A
 * placement that fails runs the normal ending, so the skill hears of it as of a finished clip, and
 * _onMCLoaded has to look at m_mc again before it arms the end. m_shown outlives the clip and is
 * cleared by the next activeEffect, which is why shown() can still be true when placed() no longer
 * is.
 */
#include "game/modules/battle/scripts/skill/effects/TargetPlaceEffect.h"

#include <algorithm>

#include "game/modules/battle/scripts/ai/BaseCamp.h"
#include "game/modules/battle/scripts/campaign/BaseBattleControl.h"
#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Log.h"

namespace game {

void TargetPlaceEffect::activeEffect(const std::string& url, Unit* caster, IUnit* target) {
    m_shown = false;
    SkillEffect::activeEffect(url, caster, target);
}

void TargetPlaceEffect::_onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) {
    m_mc = clip;
    clip->setMouseEnabled(false);
    clip->gotoAndPlay(1);
    _setInitLoaction();
    // An area that could not stand has ended already.
    if (m_mc)
        _listenEnd();
}

void TargetPlaceEffect::_setInitLoaction() {
    Unit* caster = unitCaster();
    if (!caster || !placeFrom(caster->x(), caster->y(), caster->face()))
        failPlacement(PLACE_ERROR);
}

bool TargetPlaceEffect::placeFrom(double x, double y, int face) {
    const SkillCfgVO* cfg = relativeSkillCfg();
    BaseSkill* owner = skill();
    BaseBattleControl* control = owner ? owner->battleCtrl() : nullptr;
    BattleView* view = battleView();
    if (!m_mc || !view)
        return false;
    // The facing mirrors activeX but not activeY: x 500, activeX 200 and face -1 give 300. Without
    // a control there are no bounds and that value stands.
    double placeX = x + (cfg ? cfg->activeX : 0) * face;
    if (control)
        placeX = std::clamp<double>(placeX, control->getBattleLeft(), control->getBattleRight());
    // With y 480 and activeY -30 the sum is 450, which MIN_Y raises to 468.
    const double placeY = std::max<double>(MIN_Y, y + (cfg ? cfg->activeY : 0));
    putOnField(TOP_LAYER);
    m_mc->setX(placeX);
    m_mc->setY(placeY);
    m_shown = true;
    return true;
}

void TargetPlaceEffect::failPlacement(const char* message) {
    // Rather than stand at the field's corner, the area ends and its skill goes on without it.
    rt::log(message);
    _onEndEffect();
}

void TargetPlaceEffect::_listenEnd() {
    SkillEffect::_listenEnd();
    // Added only after _onMCLoaded has started the clip, since one that does not play yet would be
    // taken for one that has stopped.
    orvane::EnterFrame::Instance().add(orvane::handler(this, &TargetPlaceEffect::onStopWatch));
}

void TargetPlaceEffect::onStopWatch(const orvane::Arguments&) {
    // A clip whose frames stop it before its last one never reaches its end: it ends where it stops.
    if (!disposed() && m_mc && !m_mc->isPlay())
        _onEndEffect();
}

void TargetPlaceEffect::_recycleEffect() {
    // Ending and disposal both recycle, so this is where the frame loop lets go of the second
    // listener.
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &TargetPlaceEffect::onStopWatch));
    SkillEffect::_recycleEffect();
}

bool TargetPlaceEffect::placed() const {
    return m_shown && m_mc;
}

} // namespace game
