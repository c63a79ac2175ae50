#pragma once
// A skill that lays traps: each of its traps asks it, on every frame of the trap's life, to hurt
// whatever stands in the trap's area.

namespace game {

class TrapDurativeEffect;

class ITrapDurativeSkill {
public:
    virtual ~ITrapDurativeSkill() = default;
    /// Hurts the enemies in the trap's area, or ends the trap when the skill has gone.
    virtual void checkHurtTargets(TrapDurativeEffect* trap) = 0;
};

} // namespace game
