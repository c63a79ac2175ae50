#pragma once
// A dash ahead that meets enemies in a fixed rush box: each unit met is hurt once and, when it
// stands far enough ahead, carried along at its offset. After `rushDuration` ms the caster plays
// `endLabel` with repeated box hits of the settings' own box, or stands.

#include <utility>
#include <vector>

#include "game/modules/battle/scripts/skill/CurrentPlaceSkill.h"

namespace game {

class RushCollideSkill : public CurrentPlaceSkill {
    RT_CLASS(RushCollideSkill, CurrentPlaceSkill, "game.modules.battle.scripts.skill")

public:
    /// The box around the caster in which the dash meets units; not taken from the settings.
    static constexpr int RUSH_TOP = 80;
    static constexpr int RUSH_BOTTOM = 80;
    static constexpr int RUSH_LEFT = 30;
    static constexpr int RUSH_RIGHT = 300;
    /// After a joystick move the dash waits this long before it steps by itself.
    static constexpr double MOVE_WAIT = 10;

    RushCollideSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg);

    void active(std::optional<std::string> label = std::nullopt) override;
    bool moveUnit(Unit* unit, int speed, double radian) override;
    void cancel() override;
    void dispose() override;
    bool rushing() const;

private:
    void onRushFrame(const orvane::Arguments& args);
    /// Enters and hurts the units of the rush box not met before; answers the units in the box.
    std::vector<rt::Ref<Unit>> meetUnitsInRushBox(double x0);
    /// Carries the units in the box that the dash has met, at their offsets.
    void carryUnits(double x0, const std::vector<rt::Ref<Unit>>& inBox);
    const double* offsetOf(const Unit& unit) const;
    void stepAhead();
    void endRush();
    void stopRush();

    double m_rushStartTime = 0;
    double m_lastMoveTime = 0;
    /// Each unit met in this dash, by its x offset from the caster when met.
    std::vector<std::pair<rt::Ref<Unit>, double>> m_collisions;
    rt::Ref<SkillCfgVO> m_rushBox;
};

} // namespace game
