/*
 * Runs a looping clip under two clocks: a check on each frame that passes the trap to its skill,
 * and one time-out that ends it. _listenEnd arms both and _recycleEffect disarms both, so neither
 * goes on after an ending or a disposal. The listener of the check also serves as the answer of
 * armed().
 */
#include "game/modules/battle/scripts/skill/effects/TrapDurativeEffect.h"

#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/scripts/skill/ITrapDurativeSkill.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"

namespace game {

TrapDurativeEffect::TrapDurativeEffect(BaseSkill* skill, rt::Ref<SkillCfgVO> cfg)
    : VirtualHitEffect(skill, std::move(cfg)) {
    setIrrevocable(true);
}

TrapDurativeEffect::~TrapDurativeEffect() = default;

void TrapDurativeEffect::_listenEnd() {
    // The clip loops by itself; the trap ends by its time, not by its clip.
    if (!m_mc)
        return;
    m_mc->gotoAndPlay(1);
    const SkillCfgVO* cfg = relativeSkillCfg();
    const int duration = cfg ? cfg->duration : 0;
    orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &TrapDurativeEffect::onTimeOut),
                                                 duration);
    orvane::EnterFrame::Instance().add(orvane::handler(this, &TrapDurativeEffect::onCheckFrame));
}

bool TrapDurativeEffect::armed() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<TrapDurativeEffect*>(this), &TrapDurativeEffect::onCheckFrame));
}

// Null when the skill has gone and also when it does not implement ITrapDurativeSkill;
// onCheckFrame treats both alike and disposes the trap.
ITrapDurativeSkill* TrapDurativeEffect::trapSkill() const {
    return dynamic_cast<ITrapDurativeSkill*>(skill());
}

void TrapDurativeEffect::onCheckFrame(const orvane::Arguments&) {
    if (disposed())
        return;
    // The skill may end the trap during its check, which takes the listeners off, so a reference
    // is held until the call is over.
    rt::Ref<TrapDurativeEffect> keep(this);
    ITrapDurativeSkill* owner = trapSkill();
    if (!owner) {
        // The skill that laid the trap has gone with its unit.
        dispose();
        return;
    }
    owner->checkHurtTargets(this);
}

void TrapDurativeEffect::onTimeOut(const orvane::Arguments&) {
    if (!disposed())
        _onEndEffect();
}

void TrapDurativeEffect::disarm() {
    // Both removals name the object and method pairs that _listenEnd added; a pair that differed
    // would stay registered.
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &TrapDurativeEffect::onCheckFrame));
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &TrapDurativeEffect::onTimeOut));
}

void TrapDurativeEffect::_recycleEffect() {
    disarm();
    VirtualHitEffect::_recycleEffect();
}

} // namespace game
