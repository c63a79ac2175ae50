#pragma once
// The battle's joystick: the city's stick (a touch in the lower-left corner, or W, A, S and D;
// letting go of the last key stops the role as lifting the finger does), whose keys are heard
// only while the battle screen holds the stick: they end with it.

#include "game/modules/city/views/RoleDirectionHandle.h"

namespace game {

class BattleDirectionHandle : public RoleDirectionHandle {
    RT_CLASS(BattleDirectionHandle, RoleDirectionHandle, "game.modules.battle.views.comps")

public:
    BattleDirectionHandle();

    static void declare(rt::Describer<BattleDirectionHandle>& d);

protected:
    void _removeListen() override;
};

} // namespace game
