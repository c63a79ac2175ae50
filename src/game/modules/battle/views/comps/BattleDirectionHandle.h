#pragma once
// The battle's joystick: the city's stick (a touch in the lower-left corner, or W, A, S and D;
// letting go of the last key stops the role as lifting the finger does), whose keys are heard
// only while the battle screen holds the stick: they end with it. The battle screen shows the
// field through its empty parts, so the stick itself takes the touches of its corner (the left
// half of the lowest 300 pixels) and lets them rise to the screen. Fighters walk under its corner,
// so it is drawn see-through.

#include "game/modules/city/views/RoleDirectionHandle.h"

namespace game {

class BattleDirectionHandle : public RoleDirectionHandle {
    RT_CLASS(BattleDirectionHandle, RoleDirectionHandle, "game.modules.battle.views.comps")

public:
    /// How opaque the stick is drawn: the fighters behind it stay in sight.
    static constexpr double SEE_THROUGH_ALPHA = 0.55;

    BattleDirectionHandle();

    static void declare(rt::Describer<BattleDirectionHandle>& d);

protected:
    /// The stick's corner of the screen takes touches for the battle screen under it.
    void _initSkin() override;
    void _removeListen() override;
};

} // namespace game
