#pragma once
// A placed area set on an enemy and replayed `times` more times, each play started by the
// caster's `reattackLabel` animation reaching the action label. It keeps its target while the
// target lives and moves on to the next living enemy when it dies.

#include "game/modules/battle/scripts/skill/TargetPlaceSkill.h"
#include "game/modules/battle/scripts/skill/effects/ReenabledTargetPlaceEffect.h"

namespace game {

class ReattackTargetPlaceSkill : public TargetPlaceSkill {
    RT_CLASS(ReattackTargetPlaceSkill, TargetPlaceSkill, "game.modules.battle.scripts.skill")

public:
    using TargetPlaceSkill::TargetPlaceSkill;

    void active(std::optional<std::string> label = std::nullopt) override;
    void onEffectEnd(SkillEffect* effect) override;
    void cancel() override;
    void dispose() override;

    int timesLeft() const { return m_timesLeft; }
    Unit* target() const { return m_target.get(); }

protected:
    void _createAreaEffect() override;

private:
    /// Keeps or finds a living target and turns the caster to it; false (the caster standing)
    /// when no enemy lives.
    bool pickTarget();
    /// The area has ended a play; the next one is started when replays are left.
    void onAreaEnd(SkillEffect* area);
    void replay();
    void onReplayLabel(const orvane::Arguments& args);
    void removePendingReplay();

    int m_timesLeft = 0;
    rt::Weak<Unit> m_target;
    int m_targetX = 0;
    int m_targetY = 0;
    rt::Ref<ReenabledTargetPlaceEffect> m_reenabled;
    std::optional<std::string> m_replayLabel;
};

} // namespace game
