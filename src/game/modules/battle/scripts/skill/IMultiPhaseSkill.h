#pragma once
// A skill whose settings change with the phase of a combo: the role's AI sets the phase from its
// combo frame actions just before it activates the skill.

namespace game {

class IMultiPhaseSkill {
public:
    virtual ~IMultiPhaseSkill() = default;
    virtual int activePhase() const = 0;
    virtual void setActivePhase(int phase) = 0;
};

} // namespace game
