#pragma once
// The first screen of the game: the account's name and password (prefilled from the last sign-in)
// or, in channel mode, the channel's account button; the strip of the chosen server zone, which
// opens the server list; and OK, which signs in to that zone.

#include <optional>
#include <string>

#include "game/modules/login/views/LoginScreenWindow.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUIImage.h"
#include "orvane/framework/kui/KUILabel.h"

namespace game {

class ConfigModel;
class LoginModel;

class LoginWindow : public LoginScreenWindow {
    RT_CLASS(LoginWindow, LoginScreenWindow, "game.modules.login.views")

public:
    static constexpr const char* NAME_CHARACTERS = "a-zA-Z0-9_";
    static constexpr const char* PASSWORD_CHARACTERS = "a-zA-Z0-9_!@#$%&.";
    // Where channel mode moves the parts, in pixels.
    static constexpr int CHANNEL_LOGO_DROP = 80;
    static constexpr int CHANNEL_SERVER_RISE = 20;
    static constexpr int CHANNEL_OK_RISE = 45;
    static constexpr int SIGNED_IN_BUTTON_Y = 57;
    static constexpr int SIGNED_OUT_BUTTON_Y = 191;
    static constexpr const char* SIGN_OUT_LABEL = "注销：";
    static constexpr const char* SIGN_IN_LABEL = "账号登录";

    rt::Ref<rt::DisplayObject> imgLogo;
    rt::Ref<rt::DisplayObject> mcLocalBg;
    rt::Ref<rt::DisplayObject> imgServerBg;
    rt::Ref<orvane::KUILabel> txtName;
    rt::Ref<orvane::KUILabel> txtPswd;
    rt::Ref<orvane::KUILabel> txtLastServer;
    rt::Ref<orvane::KUILabel> txtVersion;
    rt::Ref<orvane::KUIButton> bnLogin;
    rt::Ref<orvane::KUIButton> bnOK;

    /// Shows that zone on the strip and keeps it for OK.
    void setSelecteServer(const rt::Value& entry);
    /// The signed-in and signed-out faces of channel mode.
    void onPlatformLogin(bool signedIn);
    /// The zone that OK signs in to.
    const rt::Value& shownServer() const { return server_; }

    static void declare(rt::Describer<LoginWindow>& d);

protected:
    rt::Weak<LoginModel> loginModel;
    rt::Weak<ConfigModel> configModel;

    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;

private:
    void setUpFields();
    void prefill();
    void onRememberedPassword(std::optional<std::string> password);
    void showChannelMode();
    void login();
    void onAccountButton();
    void setServerStripVisible(bool visible);

    rt::Value server_ = nullptr;
    bool channelFaceMoved_ = false;
};

} // namespace game
