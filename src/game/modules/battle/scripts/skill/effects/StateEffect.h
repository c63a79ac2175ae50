#pragma once
// A timed state on one unit, a buff or a debuff: a looping animation on the unit and five ticks
// of 1000 ms of running time, each doing the work of the state's type (heal, mana, harm). After
// the fifth the unit takes the state off. The unit applies and undoes what the state does to its
// numbers; the unit owns its states.
//
// A valued state (heal, mana, harm, a lowered stat) takes its value once, when it starts, from
// its row's `ratios` by the rule of a skill's value, with the attack power and the level of the
// skill that put it on. A state put on without a skill (today only the ward of a revived unit or
// an arriving beast) has level NO_SKILL_LEVEL: only the attack share counts.

#include "game/modules/battle/scripts/skill/effects/SkillEffect.h"
#include "game/modules/config/models/tables/CState.h"
#include "orvane/framework/assistant/manager/GTimer.h"

namespace game {

class StateEffect : public SkillEffect {
    RT_CLASS(StateEffect, SkillEffect, "game.modules.battle.scripts.skill.effects")

public:
    static constexpr int TICK_MS = 1000;
    static constexpr int TICKS = 5;
    /// State types whose ticks do work.
    static constexpr int TYPE_HEAL = 7;
    static constexpr int TYPE_MANA = 8;
    static constexpr int TYPE_HARM = 9;
    /// A row's `position` that puts the clip at the hit point; any other at the feet.
    static constexpr int AT_HIT_POINT = 1;

    /// The level of a state that no skill put on.
    static constexpr int NO_SKILL_LEVEL = 0;

    StateEffect(Unit* target, rt::Ref<CStateVo> state, int attP, int skillLevel = NO_SKILL_LEVEL);
    ~StateEffect() override;

    /// Starts the state: `url` and `target` are ignored (the row's animation on the unit).
    void activeEffect(const std::string& url, Unit* caster, IUnit* target) override;
    /// Five new ticks from now; the value, the caster and the start work stay.
    void restart();
    /// Ends at once; the unit that carries it takes it off, which undoes what it changed.
    void dispose() override;

    const rt::Ref<CStateVo>& cStateVO() const { return m_cState; }
    Unit* owner() const;
    int attP() const { return m_attP; }
    int skillLevel() const { return m_skillLevel; }
    /// The amount of a heal, mana or harm tick, or of a lowered stat.
    double value() const { return m_value; }
    /// Ticks done since the last start or restart.
    int ticks() const;

protected:
    void _onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) override;
    void _setInitLoaction() override;
    /// The clip loops for as long as the state lasts.
    void _listenEnd() override {}
    void _recycleEffect() override;

private:
    void startTimer();
    void onTick(const orvane::Arguments& args);
    void onTimerEnd(const orvane::Arguments& args);
    void doTickWork(Unit& target);

    rt::Weak<Unit> m_owner;
    rt::Ref<CStateVo> m_cState;
    int m_attP = 0;
    int m_skillLevel = NO_SKILL_LEVEL;
    double m_value = 0;
    /// Set while the unit is taking the state off at its disposal.
    bool m_leaving = false;
    rt::Ref<orvane::GTimer> m_timer;
};

} // namespace game
