#pragma once
// Strikes the first four enemies of the list at once, wherever they stand, and shows its picture
// at four places: on each of them, and at random points low on the screen for the missing ones.

#include "game/modules/battle/scripts/skill/BaseSkill.h"

namespace game {

class IUnit;

class TrapFrozenSkill : public BaseSkill {
    RT_CLASS(TrapFrozenSkill, BaseSkill, "game.modules.battle.scripts.skill")

public:
    static constexpr int SLOTS = 4;
    /// The text that the skills file writes for a missing picture.
    static constexpr const char* NO_PICTURE = "null";

    using BaseSkill::BaseSkill;

protected:
    void _doActive() override;

private:
    /// The picture's file name, or empty when the settings name none.
    std::string pictureUrl() const;
    void showPicture(const std::string& url, IUnit* place);
};

} // namespace game
