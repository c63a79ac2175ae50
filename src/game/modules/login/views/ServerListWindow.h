#pragma once
// The list of the server zones of the configuration, in file order; a tap on one chooses it for
// the login window, a tap outside the panel closes the list.

#include "game/common/windows/IOSWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"

namespace orvane {
class CompEvent;
}

namespace game {

class ConfigModel;

class ServerListWindow : public IOSWindow {
    RT_CLASS(ServerListWindow, IOSWindow, "game.modules.login.views")

public:
    static constexpr const char* ITEM_LAYOUT = "KUI_ServerItemUI";
    static constexpr int ROWS = 6;
    static constexpr int ROW_SPACE = 52;
    static constexpr int PAGE_HEIGHT = 310;

    /// Always modal.
    explicit ServerListWindow(bool modal = true);

    rt::Ref<orvane::ScrollPageList> listServer;
    rt::Ref<rt::DisplayObject> bg;

    static void declare(rt::Describer<ServerListWindow>& d);

protected:
    rt::Weak<ConfigModel> configModel;

    void initView() override;
    void onShow() override;

private:
    void onClickItem(orvane::CompEvent& event);
};

} // namespace game
