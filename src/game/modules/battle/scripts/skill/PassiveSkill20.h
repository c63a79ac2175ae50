#pragma once
// A passive of the target of a hit: with its ratio as the chance, the hit does nothing to it.

#include "game/modules/battle/scripts/skill/PassiveSkill.h"

namespace game {

class PassiveSkill20 : public PassiveSkill {
    RT_CLASS(PassiveSkill20, PassiveSkill, "game.modules.battle.scripts.skill")

public:
    using PassiveSkill::PassiveSkill;

    /// Whether this hit is blocked: a draw below the ratio.
    bool activeImmunity();
};

} // namespace game
