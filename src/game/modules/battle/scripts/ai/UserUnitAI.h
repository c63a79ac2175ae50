#pragma once
// The AI of the player's side and of the arena and training sides. It builds its own record
// instead of reading a row of the AI table, and every choice it makes is a search: the unit looks
// for the nearest enemy that can be attacked, again once a frame until one is there.

#include "game/modules/battle/scripts/ai/BaseAI.h"

namespace game {

class UserUnitAI : public BaseAI {
public:
    /// The period of the automatic express skill, in seconds, for the units that have one.
    static constexpr int AUTO_SKILL_SECONDS = 10;

    /// With autoSkill the unit uses an express skill by itself every AUTO_SKILL_SECONDS.
    explicit UserUnitAI(rt::Ref<Unit> owner, bool autoSkill = false);

    /// The record of the player's side: nearest target, no run limit, always attack.
    static rt::Ref<CAIVo> makeRecord(bool autoSkill);

protected:
    /// Whatever the list, a search.
    int _chooseWhatToDo(const rt::Value& list) override;
};

} // namespace game
