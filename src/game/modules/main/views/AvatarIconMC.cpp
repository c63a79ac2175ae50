/*
 * Holds three portrait pictures and narrows them to one by taking the other two off their parents.
 */
#include "game/modules/main/views/AvatarIconMC.h"

#include <array>

namespace game {

void AvatarIconMC::declare(rt::Describer<AvatarIconMC>& d) {
    d.variable("avatarIcon1", &AvatarIconMC::avatarIcon1);
    d.variable("avatarIcon2", &AvatarIconMC::avatarIcon2);
    d.variable("avatarIcon3", &AvatarIconMC::avatarIcon3);
}

// Without a skin, or with n out of range, nothing is removed. Pictures taken away are not put back
// by a later call, so the choice is made once per skin.
void AvatarIconMC::gotoAndStop(int n) {
    const std::array<const rt::Ref<rt::DisplayObject>*, 3> icons{&avatarIcon1, &avatarIcon2, &avatarIcon3};
    if (n < 1 || n > static_cast<int>(icons.size()) || !skin())
        return;
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        const rt::Ref<rt::DisplayObject>& icon = *icons[static_cast<std::size_t>(i)];
        if (i + 1 != n && icon && icon->parent())
            icon->parent()->removeChild(*icon);
    }
}

} // namespace game
