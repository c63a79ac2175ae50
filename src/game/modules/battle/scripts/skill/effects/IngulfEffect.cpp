/*
 * Drives a looping clip and calls the pulling skill on each frame, telling it which frames are hit
 * frames. Two counters, cleared at each start, hold the frames played and the ticks seen on the
 * loop label. The clip's closing label ends the effect, while the frame step moves the clip on to
 * its hiding part once the loops are used up.
 */
#include "game/modules/battle/scripts/skill/effects/IngulfEffect.h"

#include "game/modules/battle/scripts/skill/IngulfSkill.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "runtime/core/Log.h"

namespace game {

void IngulfEffect::activeEffect(const std::string& url, Unit* caster, IUnit* target) {
    m_frameCount = 0;
    m_loopCount = 0;
    TargetPlaceEffect::activeEffect(url, caster, target);
}

void IngulfEffect::_setInitLoaction() {
    Unit* caster = unitCaster();
    if (!caster || !placeFrom(caster->x(), caster->y(), caster->face()))
        failPlacement(PLACE_ERROR);
}

void IngulfEffect::_listenEnd() {
    if (!m_mc)
        return;
    if (!m_mc->hasFrameLabel(END_LABEL)) {
        // Nothing would end the whirl: it goes at once.
        rt::log("IngulfEffect: the clip", url(), "lacks the label", END_LABEL, "and the whirl ends at once");
        _onEndEffect();
        return;
    }
    m_mc->addFrameAction(orvane::handler(this, &IngulfEffect::onWhirlEnd), rt::Value(END_LABEL), std::nullopt,
                         true);
    orvane::EnterFrame::Instance().add(orvane::handler(this, &IngulfEffect::onWhirlFrame));
}

void IngulfEffect::onWhirlEnd(const orvane::Arguments&) {
    if (!disposed())
        _onEndEffect();
}

IngulfSkill* IngulfEffect::ingulfSkill() const {
    return dynamic_cast<IngulfSkill*>(skill());
}

int IngulfEffect::hitSlot() const {
    const SkillCfgVO* cfg = relativeSkillCfg();
    // Also keeps a zero or negative setting out of the modulo in `onWhirlFrame`.
    return cfg && cfg->hitSlot > 0 ? cfg->hitSlot : SkillCfgVO::DEFAULT_HIT_DURATION;
}

void IngulfEffect::countLoop() {
    const SkillCfgVO* cfg = relativeSkillCfg();
    if (m_mc->currentFrameLabel() != LOOP_LABEL)
        return;
    // Tested before the count grows: with `rounds` 2, the ticks that find counts 0, 1 and 2 let
    // the clip run on, and the next one jumps to the hiding part.
    if (m_loopCount > (cfg ? cfg->rounds : 0))
        m_mc->gotoAndPlay(rt::Value(HIDE_LABEL));
    ++m_loopCount;
}

void IngulfEffect::onWhirlFrame(const orvane::Arguments&) {
    if (disposed() || !m_mc)
        return;
    rt::Ref<IngulfEffect> keep(this);
    countLoop();
    // Jumping to another label can end the effect and take its clip, so the clip is tested again.
    if (!m_mc)
        return;
    IngulfSkill* owner = ingulfSkill();
    // A whirl without a live skill has nothing to pull for and ends itself.
    if (!owner || owner->disposed()) {
        dispose();
        return;
    }
    // The skill is called on every frame; the flag is true on the first and then once per period,
    // so with a slot of 5 on frames 0, 5 and 10.
    owner->doIngulf(this, m_frameCount % hitSlot() == 0);
    ++m_frameCount;
}

void IngulfEffect::_recycleEffect() {
    // Both listeners go before the base class recycles, while the clip can still be reached.
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &IngulfEffect::onWhirlFrame));
    if (m_mc)
        m_mc->removeFrameAction(orvane::handler(this, &IngulfEffect::onWhirlEnd), rt::Value(END_LABEL));
    TargetPlaceEffect::_recycleEffect();
}

} // namespace game
