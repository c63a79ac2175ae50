#pragma once
// The projectile of the arcing skill: from the launch point it flies a quadratic curve over a
// control point `height` px above the middle to where its target stood when it was placed, turned
// along its way, then lands, has its skill hit there and explodes when its clip has the labels.

#include "game/modules/battle/scripts/skill/effects/LaunchEffect.h"

namespace game {

class CurveFlightSkill;

class CurveFlightEffect : public LaunchEffect {
    RT_CLASS(CurveFlightEffect, LaunchEffect, "game.modules.battle.scripts.skill.effects")

public:
    struct Point {
        int x = 0;
        int y = 0;
    };

    /// Irrevocable: the caster's pause does not stop it.
    CurveFlightEffect(CurveFlightSkill* skill, rt::Ref<SkillCfgVO> record = nullptr);

    bool flying() const;
    Point launchPoint() const { return m_s; }
    Point controlPoint() const { return m_c; }
    int flightLength() const { return m_length; }
    int progress() const { return m_progress; }

protected:
    /// Stops the clip on its first picture and starts the arc towards the target's position now.
    void _listenEnd() override;
    void _recycleEffect() override;

private:
    void onFlyFrame(const orvane::Arguments& args);
    void moveAlongArc();
    void land();
    void onExplodeEnd(const orvane::Arguments& args);
    void stopFlight();

    Point m_s;
    Point m_c;
    Point m_t;
    int m_speed = 0;
    int m_length = 0;
    int m_progress = 0;
};

} // namespace game
