/*
 * Builds the hub's root. The drawer, the left column and the avatar bar come from the shared
 * registry, the base class then sets up the skin, and the looping music starts. Placing the avatar
 * bar is put off through _callLater().
 */
#include "game/modules/main/views/MainView.h"

#include "game/common/sound/BGMnSE.h"
#include "game/modules/main/views/AvatarTopBarView.h"
#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "game/modules/main/views/MainMenus.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void MainView::declare(rt::Describer<MainView>& d) {
    d.variable("mainMenus", &MainView::mainMenus);
    d.variable("mcLeftBtnContainer", &MainView::mcLeftBtnContainer);
    d.variable("mcAvatarTopBar", &MainView::mcAvatarTopBar);
}

void MainView::_initSkin() {
    // The parts are the registry's, reached by every feature that talks to the hub.
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // The three fields are filled before BaseComponent::_initSkin(), so the base's skin pass
    // already finds the registry's instances in them.
    mainMenus = registry.fetchSingleton<MainMenus>();
    mcLeftBtnContainer = registry.fetchSingleton<MainLeftBtnContainer>();
    mcAvatarTopBar = registry.fetchSingleton<AvatarTopBarView>();
    BaseComponent::_initSkin();
    BGMnSE::Instance().playBGM(std::string(MAIN_MUSIC), true);
    _callLater(orvane::handler(this, &MainView::placeBars));
}

void MainView::placeBars() {
    if (mcAvatarTopBar)
        mcAvatarTopBar->moveTo(0, 0);
}

} // namespace game
