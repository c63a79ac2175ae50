#pragma once
// The root of the hub screen: it hands the drawer, the left column and the bars their parts of
// the hub's layout, and plays the hub's music.

#include "game/modules/main/views/AvatarTopBarView.h"
#include "game/modules/main/views/MainLeftBtnContainer.h"
#include "game/modules/main/views/MainMenus.h"
#include "orvane/framework/assistant/components/BaseComponent.h"

namespace game {

class MainView : public orvane::BaseComponent {
    RT_CLASS(MainView, orvane::BaseComponent, "game.modules.main.views")

public:
    static constexpr const char* LAYOUT = "KUI_MainUI";
    static constexpr const char* MAIN_MUSIC = "MAIN_SND";

    rt::Ref<MainMenus> mainMenus;
    rt::Ref<MainLeftBtnContainer> mcLeftBtnContainer;
    rt::Ref<AvatarTopBarView> mcAvatarTopBar;

    static void declare(rt::Describer<MainView>& d);

protected:
    void _initSkin() override;

private:
    void placeBars();
};

} // namespace game
