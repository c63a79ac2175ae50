#pragma once
// The whirl of a pulling skill: placed as a placed area is, it calls its skill every frame, loops
// on "else_start_1" for the settings' `rounds`, then hides and ends at "else_end_1". A clip without
// that closing label ends at once.

#include "game/modules/battle/scripts/skill/effects/TargetPlaceEffect.h"

namespace game {

class IngulfSkill;

class IngulfEffect : public TargetPlaceEffect {
    RT_CLASS(IngulfEffect, TargetPlaceEffect, "game.modules.battle.scripts.skill.effects")

public:
    static constexpr const char* LOOP_LABEL = "else_start_1";
    static constexpr const char* HIDE_LABEL = "else_hide_1";
    static constexpr const char* END_LABEL = "else_end_1";
    static constexpr const char* PLACE_ERROR = "IngulfEffect:_setInitLoaction,初始坐标异常！！！！！";

    using TargetPlaceEffect::TargetPlaceEffect;

    void activeEffect(const std::string& url, Unit* caster, IUnit* target) override;
    int frameCount() const { return m_frameCount; }
    int loopCount() const { return m_loopCount; }

protected:
    void _setInitLoaction() override;
    /// Arms the end at "else_end_1" and the per-frame step.
    void _listenEnd() override;
    void _recycleEffect() override;

private:
    void onWhirlFrame(const orvane::Arguments& args);
    void onWhirlEnd(const orvane::Arguments& args);
    void countLoop();
    IngulfSkill* ingulfSkill() const;
    /// The hit period; the default hit period when the settings give none.
    int hitSlot() const;

    int m_frameCount = 0;
    int m_loopCount = 0;
};

} // namespace game
