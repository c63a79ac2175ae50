/*
 * Hands the outcomes of sign-in, role creation, role deletion and zone choice to the login
 * windows. The commands that inject their windows bind them as weak references in declare; the
 * platform's flag looks its window up in the registry instead. LoginModel changes its role list
 * before it sends the creation and refresh commands, so those need no datum. Each execute ends by
 * passing its datum on to SimpleCommand.
 */
#include "game/modules/login/commands/LoginCommands.h"

#include "game/modules/login/models/LoginModel.h"
#include "game/modules/login/views/LoginWindow.h"
#include "game/modules/login/views/RoleChooseWindow.h"
#include "game/modules/login/views/RoleCreatorWindow.h"
#include "game/modules/login/views/ServerListWindow.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void LoginResultCommand::declare(rt::Describer<LoginResultCommand>& d) {
    orvane::inject(d, "loginModel", &LoginResultCommand::loginModel);
    orvane::inject(d, "loginWin", &LoginResultCommand::loginWin);
    orvane::inject(d, "chooseWin", &LoginResultCommand::chooseWin);
}

void LoginResultCommand::execute(const rt::Value& data) {
    rt::Ref<HTTPResponseVO> response = data.as<HTTPResponseVO>();
    rt::Ref<LoginResultVO> result = response ? response->data.as<LoginResultVO>() : nullptr;
    // A missing envelope, a nonzero state or data of another type changes nothing here, and the
    // login window stays up.
    if (response && response->state == 0 && result) {
        loginWin->hide();
        // The answer has to be in the model before the two calls below: roles() gives an empty
        // array without one, and restoreLoginInfoToLocal() returns early and stores nothing.
        loginModel->setLoginResult(result);
        loginModel->setIsLogin(true);
        chooseWin->show(true);
        loginModel->restoreLoginInfoToLocal();
    }
    SimpleCommand::execute(data);
}

void RoleCreateSuccessCommand::declare(rt::Describer<RoleCreateSuccessCommand>& d) {
    orvane::inject(d, "roleWin", &RoleCreateSuccessCommand::roleWin);
}

void RoleCreateSuccessCommand::execute(const rt::Value& data) {
    roleWin->createSuccess();
    SimpleCommand::execute(data);
}

void RefreshRolesDataCommond::declare(rt::Describer<RefreshRolesDataCommond>& d) {
    orvane::inject(d, "chooseWin", &RefreshRolesDataCommond::chooseWin);
}

void RefreshRolesDataCommond::execute(const rt::Value& data) {
    chooseWin->updateRolesData();
    SimpleCommand::execute(data);
}

void PlatformLoginBackCommand::execute(const rt::Value& data) {
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // When the registry gives no window, the flag is dropped; nothing here keeps it for a window
    // that is built later.
    if (rt::Ref<LoginWindow> built = registry.builtSingleton<LoginWindow>())
        built->onPlatformLogin(data.toBool());
    SimpleCommand::execute(data);
}

void PlatformLoginBackCommand::sendFromPlatform(bool signedIn) {
    orvane::MVCCharge::Instance().sendCommand<PlatformLoginBackCommand>(signedIn);
}

void ServerListWindowShowCommand::declare(rt::Describer<ServerListWindowShowCommand>& d) {
    orvane::inject(d, "serverWin", &ServerListWindowShowCommand::serverWin);
}

void ServerListWindowShowCommand::execute(const rt::Value& data) {
    serverWin->show(true);
    SimpleCommand::execute(data);
}

void ServerSelectedCommand::declare(rt::Describer<ServerSelectedCommand>& d) {
    orvane::inject(d, "loginWin", &ServerSelectedCommand::loginWin);
}

void ServerSelectedCommand::execute(const rt::Value& data) {
    loginWin->setSelecteServer(data);
    SimpleCommand::execute(data);
}

} // namespace game
