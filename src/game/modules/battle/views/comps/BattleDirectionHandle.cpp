#include "game/modules/battle/views/comps/BattleDirectionHandle.h"

#include "game/common/platform/Platform.h"
#include "runtime/display/Sprite.h"

namespace game {

BattleDirectionHandle::BattleDirectionHandle() = default;

void BattleDirectionHandle::declare(rt::Describer<BattleDirectionHandle>&) {}

void BattleDirectionHandle::_initSkin() {
    RoleDirectionHandle::_initSkin();
    auto* own = dynamic_cast<rt::Sprite*>(skin());
    if (!own)
        return;
    // Drawn around the stick's centre, where setInitValue() puts it.
    own->graphics().beginFill(0, 0);
    own->graphics().drawRect(-STICK_X, STICK_FROM_BOTTOM - TOUCH_BAND, Platform::WIDTH_HALF(), TOUCH_BAND);
    own->graphics().endFill();
    own->setAlpha(SEE_THROUGH_ALPHA);
    setMouseEnabled(true);
}

void BattleDirectionHandle::_removeListen() {
    RoleDirectionHandle::_removeListen();
    // The battle screen lets go of its stick when it closes: from then on the keys steer nothing.
    stopListeningToKeys();
}

} // namespace game
