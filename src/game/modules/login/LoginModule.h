#pragma once
// The login's module: started without a library at the end of the start-up road (its skins come
// with the preloaded login library), it covers the screen for a moment, then registers the login
// windows' layouts, starts the login music and shows the login window.

#include "game/common/modules/QModule.h"
#include "orvane/framework/Handler.h"

namespace game {

class LoginModel;
class LoginWindow;
class PauseWindow;
class RoleChooseWindow;
class RoleCreatorWindow;
class ServerListWindow;

class LoginModule : public QModule {
    RT_CLASS(LoginModule, QModule, "game.modules.login")

public:
    static constexpr double COVER_MS = 1500;
    static constexpr const char* COVER_URL = "cover";
    static constexpr const char* LOGIN_LAYOUT = "KUI_LoginUI";
    static constexpr const char* ROLE_CREATOR_LAYOUT = "KUI_RoleCreatorUI";
    static constexpr const char* PAUSE_LAYOUT = "KUI_PauseUI";
    static constexpr const char* ROLE_LIST_LAYOUT = "KUI_RoleListUI";
    static constexpr const char* SERVER_LIST_LAYOUT = "KUI_ServerListWindowUI";

    LoginModule();

    /// Without a library, whatever the id.
    void startUp(const std::string& fileId = {}) override;
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<LoginModule>& d);

protected:
    rt::Weak<LoginWindow> loginWin;
    rt::Weak<RoleChooseWindow> chooseWin;
    rt::Weak<RoleCreatorWindow> roleWin;
    rt::Weak<ServerListWindow> serverWin;
    rt::Weak<PauseWindow> pauseWin;
    rt::Weak<LoginModel> loginModel;

    void doStartUp() override;

private:
    void showCover();
    void onCoverTime(const orvane::Arguments& arguments);
    void registerWindows();
    void playLoginMusic();
    void hideCover();
};

} // namespace game
