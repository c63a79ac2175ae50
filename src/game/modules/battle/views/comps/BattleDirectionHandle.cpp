#include "game/modules/battle/views/comps/BattleDirectionHandle.h"

namespace game {

BattleDirectionHandle::BattleDirectionHandle() = default;

void BattleDirectionHandle::declare(rt::Describer<BattleDirectionHandle>&) {}

void BattleDirectionHandle::_removeListen() {
    RoleDirectionHandle::_removeListen();
    // The battle screen lets go of its stick when it closes: from then on the keys steer nothing.
    stopListeningToKeys();
}

} // namespace game
