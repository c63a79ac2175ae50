/*
 * Runs the sign-in screen in two modes, picked in onShow by whether the platform initialises:
 * typed name and password, or a channel account button whose face follows onPlatformLogin.
 * initView prepares the fields, fills them from the last sign-in and puts the last server on the
 * strip. The chosen zone is kept in server_, which setSelecteServer sets and login() reads, so it
 * must be set before OK is of use. Clicks are routed in onClick by comparing the target with the
 * window's own parts.
 */
#include "game/modules/login/views/LoginWindow.h"

#include "game/common/platform/Platform.h"
#include "game/common/platform/TrPlatform.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/login/commands/LoginCommands.h"
#include "game/modules/login/models/LoginModel.h"
#include "orvane/framework/assistant/data/Cookies.h"
#include "orvane/framework/assistant/utils/Util.h"
#include "orvane/mvc/Declare.h"
#include "runtime/host/Host.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/store/SecretStore.h"
#include "runtime/text/TextField.h"

namespace game {

void LoginWindow::declare(rt::Describer<LoginWindow>& d) {
    orvane::inject(d, "loginModel", &LoginWindow::loginModel);
    orvane::inject(d, "configModel", &LoginWindow::configModel);
    d.variable("imgLogo", &LoginWindow::imgLogo);
    d.variable("mcLocalBg", &LoginWindow::mcLocalBg);
    d.variable("imgServerBg", &LoginWindow::imgServerBg);
    d.variable("txtName", &LoginWindow::txtName);
    d.variable("txtPswd", &LoginWindow::txtPswd);
    d.variable("txtLastServer", &LoginWindow::txtLastServer);
    d.variable("txtVersion", &LoginWindow::txtVersion);
    d.variable("bnLogin", &LoginWindow::bnLogin);
    d.variable("bnOK", &LoginWindow::bnOK);
}

void LoginWindow::initView() {
    LoginScreenWindow::initView();
    setUpFields();
    prefill();
    txtVersion->setText(configModel->version());
    setSelecteServer(loginModel->getLastServer());
}

void LoginWindow::setUpFields() {
    txtName->setMultiline(false);
    txtPswd->setMultiline(false);
    txtName->setRestrict(std::string(NAME_CHARACTERS));
    txtPswd->setRestrict(std::string(PASSWORD_CHARACTERS));
    txtPswd->setDisplayAsPassword(true);
}

// readLoginInfo returns the record and hands out the password through its argument. When there is
// a record but that password came back empty, the secret store is asked instead, and its answer
// arrives in onRememberedPassword.
void LoginWindow::prefill() {
    std::string clearPassword;
    rt::Ref<UserVO> record = LoginModel::readLoginInfo(&clearPassword);
    txtName->setText(record ? record->userName : std::string());
    txtPswd->setText(clearPassword);
    if (record && clearPassword.empty())
        rt::Host::current().secrets().load(
            LoginModel::SECRET_KEY, rt::SecretStore::OnLoad::of(this, &LoginWindow::onRememberedPassword));
}

// An answer without a password changes nothing, and neither does one that comes when the field is
// gone.
void LoginWindow::onRememberedPassword(std::optional<std::string> password) {
    // The player may have begun to type while the store answered.
    if (password && txtPswd && txtPswd->text().empty())
        txtPswd->setText(*password);
}

// The whole entry is kept, not just the name shown: login() takes ip and port from it and writes
// it to the cookie as the last server.
void LoginWindow::setSelecteServer(const rt::Value& entry) {
    server_ = entry;
    txtLastServer->setText(entry["name"].toString());
}

// A platform that does not initialise leaves the name and password fields in use and hides only
// the channel's account button.
void LoginWindow::onShow() {
    LoginScreenWindow::onShow();
    if (Platform::Instance().initPlatform())
        showChannelMode();
    else
        bnLogin->setVisible(false);
}

void LoginWindow::showChannelMode() {
    // The casts bring the labels and the button to the one pointer type that the braced list
    // needs. OK is hidden here too, and onPlatformLogin(true) brings it back.
    for (rt::DisplayObject* part :
         {static_cast<rt::DisplayObject*>(txtName.get()), static_cast<rt::DisplayObject*>(txtPswd.get()),
          mcLocalBg.get(), static_cast<rt::DisplayObject*>(bnOK.get())})
        part->setVisible(false);
    setServerStripVisible(false);
    bnLogin->setVisible(true);
    // Moved once per build: the window stays built between shows.
    if (channelFaceMoved_)
        return;
    // The moves below are relative to the present positions, so a second pass would drop the logo
    // by another 80 pixels. The flag keeps them to one pass.
    channelFaceMoved_ = true;
    imgLogo->setY(imgLogo->y() + CHANNEL_LOGO_DROP);
    imgServerBg->setY(imgServerBg->y() - CHANNEL_SERVER_RISE);
    txtLastServer->setY(txtLastServer->y() - CHANNEL_SERVER_RISE);
    bnOK->setY(bnOK->y() - CHANNEL_OK_RISE);
}

void LoginWindow::setServerStripVisible(bool visible) {
    imgServerBg->setVisible(visible);
    txtLastServer->setVisible(visible);
}

// The channel may answer while the view is not built; the parts are then null or stale, so the
// call is ignored.
void LoginWindow::onPlatformLogin(bool signedIn) {
    if (!isViewInited())
        return;
    if (signedIn) {
        // Without a user name the label is the sign-out prefix alone.
        bnLogin->setLabel(SIGN_OUT_LABEL + Platform::Instance().platformUserName().value_or(""));
        bnLogin->setY(SIGNED_IN_BUTTON_Y);
        bnOK->setVisible(true);
        setServerStripVisible(true);
    } else {
        mcLocalBg->setVisible(false);
        bnOK->setVisible(false);
        setServerStripVisible(false);
        bnLogin->setY(SIGNED_OUT_BUTTON_Y);
        bnLogin->setLabel(SIGN_IN_LABEL);
    }
}

// The strip counts as one button: its text and its background both open the server list.
void LoginWindow::onClick(rt::MouseEvent& event) {
    LoginScreenWindow::onClick(event);
    rt::EventDispatcher* target = event.target();
    if (!isViewInited() || !target)
        return;
    if (target == bnOK.get())
        login();
    else if (target == txtLastServer.get() || target == imgServerBg.get())
        sendCommand<ServerListWindowShowCommand>();
    else if (target == bnLogin.get())
        onAccountButton();
}

// The zone is stored before the request goes out, so the choice is remembered whatever the
// sign-in's outcome.
void LoginWindow::login() {
    std::string name = orvane::Util::trimString(txtName->text());
    std::string password = orvane::Util::trimString(txtPswd->text());
    orvane::Cookies::write(LoginModel::LAST_SERVER_KEY, server_, LoginModel::SERVER_FILE);
    loginModel->requestLogin(server_["ip"].toString(), server_["port"].toString(), name, password);
}

// One button serves both directions: without a platform user id it signs in, with one it signs
// out. Signing out is done only on a TrPlatform; on another platform the click has no effect.
void LoginWindow::onAccountButton() {
    Platform& platform = Platform::Instance();
    if (!platform.platformUserId()) {
        platform.login();
        return;
    }
    if (auto* channel = dynamic_cast<TrPlatform*>(platform.currentPlatform()))
        channel->logout();
}

} // namespace game
