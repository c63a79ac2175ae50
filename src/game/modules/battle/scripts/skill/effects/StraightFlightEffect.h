#pragma once
// The projectile of the straight flight skills: it flies along the caster's facing by its step a
// frame, asks its skill to hit after each move, and ends once it is more than its range from where
// it started, exploding when its clip has the labels for it.

#include "game/modules/battle/scripts/skill/effects/LaunchEffect.h"

namespace game {

class StraightFlightSkill;

class StraightFlightEffect : public LaunchEffect {
    RT_CLASS(StraightFlightEffect, LaunchEffect, "game.modules.battle.scripts.skill.effects")

public:
    static constexpr const char* FLY_LABEL = "fly";
    static constexpr const char* EXPLODE_LABEL = "explode";
    static constexpr const char* END_EXPLODE_LABEL = "end_explode";

    /// Irrevocable: the caster's pause does not stop it.
    StraightFlightEffect(StraightFlightSkill* skill, rt::Ref<SkillCfgVO> record);

    /// Stops the flight and explodes, or ends at once.
    void endFly();
    bool flying() const;
    int startX() const { return m_startX; }
    int range() const { return m_range; }
    int step() const { return m_step; }

protected:
    /// Notes where the flight starts, mirrors the clip by the caster's face and starts the flight.
    void _listenEnd() override;
    void _recycleEffect() override;

private:
    void onFlyFrame(const orvane::Arguments& args);
    void onExplodeEnd(const orvane::Arguments& args);
    void stopFlight();

    int m_startX = 0;
    int m_range = 0;
    int m_step = 0;
    bool m_exploding = false;
};

} // namespace game
