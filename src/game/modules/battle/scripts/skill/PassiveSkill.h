#pragma once
// A skill that is never activated: it acts only through its owner's damage path, as the attacker
// or as the target of a hit. The base holds what every passive shares, the ratio that its kind
// uses as a chance or a share; used as it is, a passive does nothing at all.

#include "game/modules/battle/scripts/skill/BaseSkill.h"

namespace game {

class PassiveSkill : public BaseSkill {
    RT_CLASS(PassiveSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    using BaseSkill::BaseSkill;

    /// A passive is never activated: nothing happens.
    void active(std::optional<std::string> label = std::nullopt) override;
    /// The first value of the skill's formula for its level with the owner's record attack power
    /// (not the current one): typically a fraction between 0 and 1. 0 when the skill table has
    /// no value for it or the owner is gone.
    double ratio() const;

protected:
    /// A random draw in [0, 1) from the host.
    static double draw();
    /// Whether a draw falls below the ratio.
    bool drawBelowRatio() const;
};

} // namespace game
