#pragma once
// The portrait of the avatar bar: one picture per role class, of which it keeps the one asked for.

#include "orvane/framework/assistant/components/BaseComponent.h"

namespace game {

class AvatarIconMC : public orvane::BaseComponent {
    RT_CLASS(AvatarIconMC, orvane::BaseComponent, "game.modules.main.views")

public:
    /// Keeps picture n (1 to 3) and takes the others away; any other n keeps all three.
    void gotoAndStop(int n);

    rt::Ref<rt::DisplayObject> avatarIcon1;
    rt::Ref<rt::DisplayObject> avatarIcon2;
    rt::Ref<rt::DisplayObject> avatarIcon3;

    static void declare(rt::Describer<AvatarIconMC>& d);
};

} // namespace game
