#pragma once
// The battle's joystick: the city's stick (touch in the lower-left corner, W, A, S and D) with
// what the battle adds: the per-frame sending stops while it is not active, and the keys are
// heard only while the battle screen holds the stick.

#include "game/modules/city/views/RoleDirectionHandle.h"

namespace game {

class BattleDirectionHandle : public RoleDirectionHandle {
    RT_CLASS(BattleDirectionHandle, RoleDirectionHandle, "game.modules.battle.views.comps")

public:
    BattleDirectionHandle();

    static void declare(rt::Describer<BattleDirectionHandle>& d);
};

} // namespace game
