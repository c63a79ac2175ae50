#include "game/modules/battle/scripts/skill/effects/StateEffect.h"

#include "game/common/utils/Calculator.h"
#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/views/units/Unit.h"
#include "game/modules/config/models/tables/CState.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/assistant/manager/GTimer.h"

namespace game {

StateEffect::StateEffect(Unit* target, rt::Ref<CStateVo> state, int attP, int skillLevel)
    : SkillEffect(nullptr), m_owner(target), m_cState(std::move(state)), m_attP(attP),
      m_skillLevel(skillLevel) {}

StateEffect::~StateEffect() = default;

void StateEffect::activeEffect(const std::string&, Unit* caster, IUnit*) {
    if (m_timer) {
        restart();
        return;
    }
    setCaster(caster);
    m_value = m_cState ? Calculator::calcStateValue(m_attP, *m_cState, m_skillLevel) : 0;
    startTimer();
    // The target is not handed down: the unit owns its states, and a state only looks back at it.
    if (m_cState && !m_cState->effectUrl.empty())
        SkillEffect::activeEffect(m_cState->effectUrl, caster, nullptr);
}

void StateEffect::startTimer() {
    orvane::TimerListeners listeners;
    listeners.onRunning = orvane::handler(this, &StateEffect::onTick);
    listeners.onEnd = orvane::handler(this, &StateEffect::onTimerEnd);
    m_timer = rt::make<orvane::GTimer>(TICK_MS, TICKS, false, std::move(listeners));
    m_timer->start();
}

void StateEffect::restart() {
    if (m_timer)
        m_timer->reset();
}

int StateEffect::ticks() const {
    return m_timer ? static_cast<int>(m_timer->currentCount()) : 0;
}

void StateEffect::onTick(const orvane::Arguments&) {
    rt::Ref<Unit> target = m_owner.lock();
    if (!target || target->state() == UnitState::DEAD) {
        dispose();
        return;
    }
    doTickWork(*target);
}

void StateEffect::doTickWork(Unit& target) {
    const int amount = rt::toInt(m_value);
    switch (m_cState ? m_cState->type : 0) {
    case TYPE_HEAL: target.cure(amount, unitCaster()); break;
    case TYPE_MANA: target.addMP(amount); break;
    case TYPE_HARM: target.hurt(amount, 0, nullptr, false, false, false); break;
    default: break;
    }
}

void StateEffect::onTimerEnd(const orvane::Arguments&) {
    if (disposed())
        return;
    if (rt::Ref<Unit> target = m_owner.lock(); target && !target->disposed())
        target->removeBuffDebuff(this);
    // The unit disposes the states it takes off; one that it did not know ends here.
    dispose();
}

void StateEffect::_onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) {
    if (!m_owner.get()) {
        m_mc = clip;
        dispose();
        return;
    }
    m_mc = clip;
    clip->gotoAndPlay(1);
    clip->setMouseEnabled(false);
    _setInitLoaction();
    _listenEnd();
}

void StateEffect::_setInitLoaction() {
    Unit* target = m_owner.get();
    if (!target || !m_mc)
        return;
    if (m_cState && m_cState->position == AT_HIT_POINT) {
        target->addEffect(m_mc, Unit::EFFECT_ON_BODY);
        m_mc->setX(target->localHitX());
        m_mc->setY(target->localHitY());
    } else {
        target->addEffect(m_mc, Unit::EFFECT_UNDER);
        m_mc->setX(0);
        m_mc->setY(0);
    }
}

void StateEffect::_recycleEffect() {
    returnClip();
}

void StateEffect::dispose() {
    if (disposed())
        return;
    // However a state ends, the unit that carries it takes it off and undoes what it changed; the
    // unit's removal comes back here to finish, and a unit that no longer holds it does nothing.
    if (!m_leaving) {
        m_leaving = true;
        if (rt::Ref<Unit> target = m_owner.lock())
            target->removeBuffDebuff(this);
        if (disposed())
            return;
    }
    if (m_timer) {
        m_timer->dispose();
        m_timer = nullptr;
    }
    SkillEffect::dispose();
    m_owner = nullptr;
}

Unit* StateEffect::owner() const {
    return m_owner.get();
}

} // namespace game
