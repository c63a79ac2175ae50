#pragma once
// Places an area animation ahead of the caster on the field's top layer and hurts each enemy
// standing in its box at most once, from the moment the area stands until the first of the
// skill's effects ends (usually the first hit spark).

#include <vector>

#include "game/modules/battle/scripts/skill/BaseSkill.h"
#include "game/modules/battle/scripts/skill/effects/TargetPlaceEffect.h"

namespace game {

class TargetPlaceSkill : public BaseSkill {
    RT_CLASS(TargetPlaceSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    using BaseSkill::BaseSkill;

    /// The caster box without its `activeY`.
    bool isInSkillArea(int x, int y) override;
    void onEffectEnd(SkillEffect* effect) override;
    void cancel() override;
    void dispose() override;

    /// Whether the per-frame hit step runs.
    bool hitting() const;
    TargetPlaceEffect* area() const { return m_area.get(); }

protected:
    void _doActive() override;
    /// Makes and starts the area of one play, held as the area and put in the list.
    virtual void _createAreaEffect();
    std::string areaUrl() const;
    /// One frame of hits around the area, once it stands.
    void _areaHit();
    /// Ends the hitting of the play; the area is forgotten when it is the effect that ended.
    void endHitting(SkillEffect* ended);

    rt::Ref<TargetPlaceEffect> m_area;

private:
    void onHitFrame(const orvane::Arguments& args);
    void startHitting();
    void stopHitting();
    bool alreadyHurt(const Unit* unit) const;

    /// The units hit in the current play; none between plays.
    std::optional<std::vector<rt::Weak<Unit>>> m_hurt;
};

} // namespace game
