#pragma once
// A passive of the target of a hit: it takes its ratio's share off the damage.

#include "game/modules/battle/scripts/skill/PassiveSkill.h"

namespace game {

class PassiveSkill21 : public PassiveSkill {
    RT_CLASS(PassiveSkill21, PassiveSkill, "game.modules.battle.scripts.skill")

public:
    using PassiveSkill::PassiveSkill;

    /// damage × (1 - ratio), cut to an integer.
    int reduceHurt(int damage) const;
};

} // namespace game
