#pragma once
// A whirl placed ahead of the caster: it pulls the enemies outside its inner area toward its
// centre, faster the closer they come, and hurts those inside on every `hitSlot`-th frame.

#include "game/modules/battle/scripts/skill/BaseSkill.h"

namespace game {

class IngulfEffect;

class IngulfSkill : public BaseSkill {
    RT_CLASS(IngulfSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    /// The pull is PULL_SCALE / distance px a frame, never less than MIN_PULL.
    static constexpr int PULL_SCALE = 10000;
    static constexpr int MIN_PULL = 5;

    using BaseSkill::BaseSkill;

    /// One frame of the whirl: pulls the enemies outside its inner area, and on a hit frame hurts
    /// those inside.
    void doIngulf(IngulfEffect* whirl, bool hitFrame);

protected:
    void _doActive() override;

private:
    void pull(Unit& unit, int dx, int dy);
};

} // namespace game
