/*
 * Turns the arrival of a clip into a flight: _listenEnd records the start and registers
 * onFlyFrame, which moves the clip and lets the skill look for hits until the range is passed or
 * endFly is called. endFly then either plays the explosion and waits for its closing label, or
 * finishes at once through _onEndEffect. No flag says that the effect flies; the registered frame
 * listener is that state, and stopFlight ends it.
 */
#include "game/modules/battle/scripts/skill/effects/StraightFlightEffect.h"

#include <cmath>

#include "game/modules/battle/scripts/skill/StraightFlightSkill.h"
#include "game/modules/battle/views/units/Unit.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {

StraightFlightEffect::StraightFlightEffect(StraightFlightSkill* skill, rt::Ref<SkillCfgVO> record)
    : LaunchEffect(skill, std::move(record)) {
    setIrrevocable(true);
}

void StraightFlightEffect::_listenEnd() {
    Unit* caster = unitCaster();
    const SkillCfgVO* cfg = relativeSkillCfg();
    if (!m_mc || !caster || !cfg)
        return;
    m_startX = rt::toInt(m_mc->x());
    m_range = cfg->flightshot;
    // The facing gives the step its sign: speed 12 and face -1 make a step of -12.
    m_step = cfg->speed * caster->face();
    m_mc->setScaleX(caster->face());
    // A clip without its flight label loops through all its pictures.
    if (m_mc->hasFrameLabel(FLY_LABEL))
        m_mc->gotoAndPlay(rt::Value(FLY_LABEL));
    orvane::EnterFrame::Instance().add(orvane::handler(this, &StraightFlightEffect::onFlyFrame));
}

bool StraightFlightEffect::flying() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<StraightFlightEffect*>(this), &StraightFlightEffect::onFlyFrame));
}

void StraightFlightEffect::onFlyFrame(const orvane::Arguments&) {
    if (disposed() || !m_mc)
        return;
    // Tested before the move, so the clip can pass its range: from 100 with range 300 and step 50
    // it still moves at 400, asks for hits at 450 and ends on the next frame.
    if (std::abs(m_mc->x() - m_startX) > m_range) {
        endFly();
        return;
    }
    m_mc->setX(m_mc->x() + m_step);
    if (rt::Ref<BaseSkill> owner(skill()); owner)
        if (auto* flight = dynamic_cast<StraightFlightSkill*>(owner.get()))
            flight->onEffectFlying(this);
}

void StraightFlightEffect::endFly() {
    stopFlight();
    // A second call during the explosion stops here, so the label is not played over and its end
    // is not armed twice.
    if (disposed() || m_exploding)
        return;
    // Exploding needs both labels: without the closing one the clip would never end.
    if (m_mc && m_mc->hasFrameLabel(EXPLODE_LABEL) && m_mc->hasFrameLabel(END_EXPLODE_LABEL)) {
        m_exploding = true;
        m_mc->addFrameAction(orvane::handler(this, &StraightFlightEffect::onExplodeEnd),
                             rt::Value(END_EXPLODE_LABEL), std::nullopt, true);
        m_mc->gotoAndPlay(rt::Value(EXPLODE_LABEL));
        return;
    }
    _onEndEffect();
}

void StraightFlightEffect::onExplodeEnd(const orvane::Arguments&) {
    if (!disposed())
        _onEndEffect();
}

void StraightFlightEffect::stopFlight() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &StraightFlightEffect::onFlyFrame));
}

void StraightFlightEffect::_recycleEffect() {
    stopFlight();
    // Done while the clip is still held; after the base call there may be none left to reset.
    if (m_mc) {
        m_mc->removeFrameAction(orvane::handler(this, &StraightFlightEffect::onExplodeEnd),
                                rt::Value(END_EXPLODE_LABEL));
        // Clips are pooled: the next user expects it unmirrored.
        m_mc->setScaleX(1);
    }
    m_exploding = false;
    LaunchEffect::_recycleEffect();
}

} // namespace game
