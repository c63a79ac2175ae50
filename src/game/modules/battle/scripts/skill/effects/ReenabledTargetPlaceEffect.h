#pragma once
// The area of a replayed placed skill: it stands ahead of a point given before each play, facing
// as its target does, and starts over from its first frame when it is played again.

#include <optional>

#include "game/modules/battle/scripts/skill/effects/TargetPlaceEffect.h"
#include "runtime/display/Point.h"

namespace game {

class ReenabledTargetPlaceEffect : public TargetPlaceEffect {
    RT_CLASS(ReenabledTargetPlaceEffect, TargetPlaceEffect, "game.modules.battle.scripts.skill.effects")

public:
    static constexpr const char* PLACE_ERROR =
        "ReenabledTargetPlaceEffectt:_setInitLoaction,初始坐标异常！！！！！";

    using TargetPlaceEffect::TargetPlaceEffect;

    void activeEffect(const std::string& url, Unit* caster, IUnit* target) override;
    /// The point the next play stands ahead of.
    void setLocation(int x, int y);

protected:
    void _setInitLoaction() override;

private:
    std::optional<rt::Point> m_location;
};

} // namespace game
