/*
 * Makes the skin a single tap target and drops the player's record when the skin is released.
 */
#include "game/modules/city/views/CityShowRoleInfo.h"

namespace game {

void CityShowRoleInfo::_initSkin() {
    BaseComponent::_initSkin();
    skin()->setMouseChildren(false);
    skin()->setCacheAsBitmap(true);
}

void CityShowRoleInfo::_releaseSkin() {
    data_ = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game
