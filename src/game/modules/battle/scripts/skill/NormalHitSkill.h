#pragma once
// The plain box hit, the normal attack of most melee units: at the action label every enemy in
// the caster box takes the common hit once. The other melee kinds build on its box hit.

#include "game/modules/battle/scripts/skill/BaseSkill.h"

namespace game {

class NormalHitSkill : public BaseSkill {
    RT_CLASS(NormalHitSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    using BaseSkill::BaseSkill;

    /// The caster box of the applying settings, without their `activeY`.
    bool isInSkillArea(int x, int y) override;

protected:
    void _doActive() override;
};

} // namespace game
