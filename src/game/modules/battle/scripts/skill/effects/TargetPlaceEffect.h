#pragma once
// The area of a placed skill: its clip stands on the field's top effect layer ahead of the caster,
// held within the battle area and never above the road, and ends at its last frame. An area that
// cannot be placed ends at once, and one whose clip stops short of its last frame ends there.

#include "game/modules/battle/scripts/skill/effects/SkillEffect.h"

namespace game {

class TargetPlaceEffect : public SkillEffect {
    RT_CLASS(TargetPlaceEffect, SkillEffect, "game.modules.battle.scripts.skill.effects")

public:
    /// The field's top effect layer.
    static constexpr int TOP_LAYER = 1;
    /// The lowest y an area takes: the top of the road.
    static constexpr int MIN_Y = 468;
    static constexpr const char* PLACE_ERROR = "TargetPlaceEffect:_setInitLoaction,初始坐标异常！！！！！";

    using SkillEffect::SkillEffect;

    void activeEffect(const std::string& url, Unit* caster, IUnit* target) override;
    /// Whether the clip of the current play stands on the field.
    bool placed() const;
    /// Whether the clip of the current play came and stood, even if it has ended since.
    bool shown() const { return m_shown; }

protected:
    void _onMCLoaded(const rt::Ref<orvane::BmpMC>& clip) override;
    void _setInitLoaction() override;
    /// Arms the end at the clip's last frame, or where the clip stops.
    void _listenEnd() override;
    void _recycleEffect() override;

    /// Where the area stands, from the point (x, y) facing `face`; false when it cannot stand.
    bool placeFrom(double x, double y, int face);
    /// Says that the area cannot stand, with the message of its kind, and ends it.
    void failPlacement(const char* message);

private:
    void onStopWatch(const orvane::Arguments& args);

    bool m_shown = false;
};

} // namespace game
