/*
 * Flies a clip along a quadratic Bezier curve, driven by a frame listener. The three points and
 * the length are fixed when the flight starts, so a target that walks away is not followed.
 * Progress grows by the speed each frame until it reaches the length; the projectile then lands,
 * tells its skill and either explodes or ends. Recycling takes off whatever listeners remain
 * before the clip goes back.
 */
#include "game/modules/battle/scripts/skill/effects/CurveFlightEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/modules/battle/scripts/skill/CurveFlightSkill.h"
#include "game/modules/battle/scripts/skill/effects/StraightFlightEffect.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"

namespace game {
namespace {

double distance(CurveFlightEffect::Point a, CurveFlightEffect::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

CurveFlightEffect::CurveFlightEffect(CurveFlightSkill* skill, rt::Ref<SkillCfgVO> record)
    : LaunchEffect(skill, std::move(record)) {
    setIrrevocable(true);
}

void CurveFlightEffect::_listenEnd() {
    IUnit* target = unitTarget();
    const SkillCfgVO* cfg = relativeSkillCfg();
    if (!m_mc || !target || !cfg) {
        // Nothing to fly at: the projectile ends where it was launched.
        _onEndEffect();
        return;
    }
    m_mc->setRotation(0);
    m_mc->gotoAndStop(1);
    m_t = {rt::toInt(target->x()), rt::toInt(target->y())};
    m_s = {rt::toInt(m_mc->x()), rt::toInt(m_mc->y())};
    // Screen y grows downwards, so `height` is subtracted to lift the arc: from (100, 300) to
    // (500, 320) with 150, the control point is (300, 160).
    m_c = {rt::toInt((m_t.x + m_s.x) / 2.0), rt::toInt((m_s.y + m_t.y) / 2.0 - cfg->height)};
    // The sum of the two legs over the control point, which is never shorter than the curve
    // itself. In the same example it is 256 + 244 = 500, so a speed of 10 lands on the 50th frame.
    m_length = rt::toInt(distance(m_t, m_c) + distance(m_s, m_c));
    // A record without a speed still lands, one pixel a frame.
    m_speed = std::max(1, cfg->initSpeed);
    m_progress = 0;
    orvane::EnterFrame::Instance().add(orvane::handler(this, &CurveFlightEffect::onFlyFrame));
}

bool CurveFlightEffect::flying() const {
    return orvane::EnterFrame::Instance().hasListener(
        orvane::handler(const_cast<CurveFlightEffect*>(this), &CurveFlightEffect::onFlyFrame));
}

void CurveFlightEffect::onFlyFrame(const orvane::Arguments&) {
    if (disposed() || !m_mc)
        return;
    m_progress += m_speed;
    // Also catches a length of 0 on the first frame, so `moveAlongArc` never divides by zero. The
    // clip is set exactly on the end point, whatever the last step overshot.
    if (m_progress >= m_length) {
        m_mc->setX(m_t.x);
        m_mc->setY(m_t.y);
        land();
        return;
    }
    moveAlongArc();
}

void CurveFlightEffect::moveAlongArc() {
    // Halfway through the example, at 250 of 500, the weights are 0.25, 0.5 and 0.25 and the clip
    // stands at (300, 235).
    const double t = static_cast<double>(m_progress) / m_length;
    const double a = (1 - t) * (1 - t);
    const double b = 2 * t * (1 - t);
    const double c = t * t;
    const int x = rt::toInt(a * m_s.x + b * m_c.x + c * m_t.x);
    const int y = rt::toInt(a * m_s.y + b * m_c.y + c * m_t.y);
    // The angle runs from the old position to the new one, so it must be taken before the clip is
    // moved.
    const double turn = std::atan2(y - m_mc->y(), x - m_mc->x()) * 180 / std::numbers::pi;
    m_mc->setRotation(turn);
    m_mc->setX(x);
    m_mc->setY(y);
}

void CurveFlightEffect::land() {
    // The skill's answer to the landing may release this effect or the skill itself; both are held
    // until the method returns.
    rt::Ref<CurveFlightEffect> keep(this);
    if (rt::Ref<BaseSkill> owner(skill()); owner)
        if (auto* curve = dynamic_cast<CurveFlightSkill*>(owner.get()))
            curve->onEffectDropped(this);
    stopFlight();
    if (disposed() || !m_mc)
        return;
    // Both labels are needed: without the closing one the end action would never fire and the
    // effect would stay.
    if (m_mc->hasFrameLabel(StraightFlightEffect::EXPLODE_LABEL) &&
        m_mc->hasFrameLabel(StraightFlightEffect::END_EXPLODE_LABEL)) {
        m_mc->addFrameAction(orvane::handler(this, &CurveFlightEffect::onExplodeEnd),
                             rt::Value(StraightFlightEffect::END_EXPLODE_LABEL), std::nullopt, true);
        m_mc->gotoAndPlay(rt::Value(StraightFlightEffect::EXPLODE_LABEL));
        return;
    }
    _onEndEffect();
}

void CurveFlightEffect::onExplodeEnd(const orvane::Arguments&) {
    if (!disposed())
        _onEndEffect();
}

void CurveFlightEffect::stopFlight() {
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &CurveFlightEffect::onFlyFrame));
}

void CurveFlightEffect::_recycleEffect() {
    stopFlight();
    if (m_mc) {
        // Taken off while the clip is still held, or a pooled clip would carry the action to its
        // next user.
        m_mc->removeFrameAction(orvane::handler(this, &CurveFlightEffect::onExplodeEnd),
                                rt::Value(StraightFlightEffect::END_EXPLODE_LABEL));
        // Clips are pooled: the next user expects it upright.
        m_mc->setRotation(0);
    }
    LaunchEffect::_recycleEffect();
}

} // namespace game
