#pragma once
// A trap on the field: a looping clip among the units at a point, which for the `duration` of its
// settings asks its skill on every frame to hurt what stands in it, then ends. It outlives its
// skill's cancel. Its skill is an ITrapDurativeSkill; a trap whose skill has gone ends.

#include "game/modules/battle/scripts/skill/effects/VirtualHitEffect.h"

namespace game {

class ITrapDurativeSkill;

class TrapDurativeEffect : public VirtualHitEffect {
    RT_CLASS(TrapDurativeEffect, VirtualHitEffect, "game.modules.battle.scripts.skill.effects")

public:
    /// Made irrevocable.
    explicit TrapDurativeEffect(BaseSkill* skill = nullptr, rt::Ref<SkillCfgVO> cfg = nullptr);
    ~TrapDurativeEffect() override;

    /// Whether the trap is counting down and checking.
    bool armed() const;

protected:
    /// Plays from frame 1 in a loop, arms the time-out and the per-frame check.
    void _listenEnd() override;
    /// Also removes the time-out and the per-frame check.
    void _recycleEffect() override;

private:
    void onCheckFrame(const orvane::Arguments& args);
    void onTimeOut(const orvane::Arguments& args);
    void disarm();
    ITrapDurativeSkill* trapSkill() const;
};

} // namespace game
