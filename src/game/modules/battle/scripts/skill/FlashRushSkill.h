#pragma once
// A dash that the player steers with the joystick: the caster steps ahead by itself unless it was
// just steered, cannot be hurt meanwhile, and after `rushDuration` ms plays its closing attack
// with one box hit, or stands.

#include "game/modules/battle/scripts/skill/BaseSkill.h"

namespace game {

class FlashRushSkill : public BaseSkill {
    RT_CLASS(FlashRushSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    /// After a joystick move the dash waits this long before it steps by itself.
    static constexpr double MOVE_WAIT = 10;

    FlashRushSkill(BaseAI* ai, rt::Ref<BattleUnitSkillVO> skill, rt::Ref<SkillCfgVO> cfg);

    void active(std::optional<std::string> label = std::nullopt) override;
    bool moveUnit(Unit* unit, int speed, double radian) override;
    void cancel() override;
    void dispose() override;
    bool dashing() const;

private:
    void onDashFrame(const orvane::Arguments& args);
    void stepAhead();
    void endDash();
    void stopDash();
    void closingHit();

    double m_rushStartTime = 0;
    double m_lastMoveTime = 0;
};

} // namespace game
