#pragma once
// Holds the avatar bar (top left) and the top bar (top right) of the hub, on the top-bar layer
// above the windows. Each bar vanishes at once while a shown window asks it to make way.

#include "game/modules/main/views/AvartarBarView.h"
#include "game/modules/main/views/HubComponent.h"
#include "game/modules/main/views/TopBarView.h"

namespace game {

class AvatarTopBarView : public HubComponent {
    RT_CLASS(AvatarTopBarView, HubComponent, "game.modules.main.views")

public:
    /// Looks at the windows that make way for the bars on the next frame.
    void readyToSwitch();

    rt::Ref<AvartarBarView> avatarBar;
    rt::Ref<TopBarView> mcTopBar;

    static void declare(rt::Describer<AvatarTopBarView>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _layout() override;

private:
    void placeBars();
    void recheck();
    void onSwitchNotice(rt::Event& event);
    void onScreenFitted(rt::Event& event);
};

} // namespace game
