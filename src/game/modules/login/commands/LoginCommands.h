#pragma once
// The small commands that carry the answers of the login road to its windows: the login answer,
// the end of a role creation, the refresh of the role list, the channel's sign-in result, and the
// server list's opening and choice.

#include "orvane/mvc/SimpleCommand.h"

namespace game {

class LoginModel;
class LoginWindow;
class RoleChooseWindow;
class RoleCreatorWindow;
class ServerListWindow;

/// State 0 only: the login window goes, the answer is kept, the role list shows, and the account
/// is stored last. The datum: the answer envelope.
class LoginResultCommand : public orvane::SimpleCommand {
    RT_CLASS(LoginResultCommand, orvane::SimpleCommand, "game.modules.login.commands")

public:
    rt::Weak<LoginModel> loginModel;
    rt::Weak<LoginWindow> loginWin;
    rt::Weak<RoleChooseWindow> chooseWin;

    void execute(const rt::Value& data) override;
    static void declare(rt::Describer<LoginResultCommand>& d);
};

/// Closes role creation once the server has made the role.
class RoleCreateSuccessCommand : public orvane::SimpleCommand {
    RT_CLASS(RoleCreateSuccessCommand, orvane::SimpleCommand, "game.modules.login.commands")

public:
    rt::Weak<RoleCreatorWindow> roleWin;

    void execute(const rt::Value& data) override;
    static void declare(rt::Describer<RoleCreateSuccessCommand>& d);
};

/// Rebuilds the role list's slots from the roles of the login answer.
class RefreshRolesDataCommond : public orvane::SimpleCommand {
    RT_CLASS(RefreshRolesDataCommond, orvane::SimpleCommand, "game.modules.login.commands")

public:
    rt::Weak<RoleChooseWindow> chooseWin;

    void execute(const rt::Value& data) override;
    static void declare(rt::Describer<RefreshRolesDataCommond>& d);
};

/// The channel's sign-in result (a flag) for the login window, when one exists.
class PlatformLoginBackCommand : public orvane::SimpleCommand {
    RT_CLASS(PlatformLoginBackCommand, orvane::SimpleCommand, "game.modules.login.commands")

public:
    void execute(const rt::Value& data) override;
    /// Where the channel adapter hands its results: this command, sent through the registry.
    static void sendFromPlatform(bool signedIn);
};

class ServerListWindowShowCommand : public orvane::SimpleCommand {
    RT_CLASS(ServerListWindowShowCommand, orvane::SimpleCommand, "game.modules.login.commands")

public:
    rt::Weak<ServerListWindow> serverWin;

    void execute(const rt::Value& data) override;
    static void declare(rt::Describer<ServerListWindowShowCommand>& d);
};

/// The zone chosen in the server list (a plain entry) for the login window.
class ServerSelectedCommand : public orvane::SimpleCommand {
    RT_CLASS(ServerSelectedCommand, orvane::SimpleCommand, "game.modules.login.commands")

public:
    rt::Weak<LoginWindow> loginWin;

    void execute(const rt::Value& data) override;
    static void declare(rt::Describer<ServerSelectedCommand>& d);
};

} // namespace game
