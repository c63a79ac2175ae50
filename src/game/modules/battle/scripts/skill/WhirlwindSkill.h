#pragma once
// The repeated box hit of a whirl that lasts 2000 ms of running time: then the caster plays the
// settings' `endLabel` when its animation has it, or stands.

#include "game/modules/battle/scripts/skill/CurrentPlaceSkill.h"

namespace game {

class WhirlwindSkill : public CurrentPlaceSkill {
    RT_CLASS(WhirlwindSkill, CurrentPlaceSkill, "game.modules.battle.scripts.skill")

public:
    static constexpr double DURATION = 2000;

    using CurrentPlaceSkill::CurrentPlaceSkill;

    void cancel() override;
    void dispose() override;

protected:
    void _doActive() override;
    void onRepeatedHitsEnded() override;

private:
    void onTimeOut(const orvane::Arguments& args);
};

} // namespace game
