#pragma once
// The state of a sign-in and the requests of the road from the login window into the game: the
// account or channel login, role creation and deletion, and the game start. It also keeps the two
// records of the last sign-in between runs: the zone chosen ("server") and the account ("user"),
// whose password lives in the device's secret store and never in a storage file.

#include <string>

#include "game/service/vo/AccountVOs.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/framework/Handler.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class ConfigModel;

class LoginModel : public orvane::BaseModel {
    RT_CLASS(LoginModel, orvane::BaseModel, "game.modules.login.models")

public:
    // The local-storage records of the last sign-in.
    static constexpr const char* SERVER_FILE = "server";
    static constexpr const char* LAST_SERVER_KEY = "lastServer";
    static constexpr const char* USER_FILE = "user";
    static constexpr const char* LOGIN_INFO_KEY = "loginInfo";
    /// The key of the remembered password in the secret store.
    static constexpr const char* SECRET_KEY = "loginInfo";

    // The three role classes, in the order of their slots and cards.
    static constexpr int WARRIOR_CLASS = 999991;
    static constexpr int ARCHER_CLASS = 999992;
    static constexpr int MAGE_CLASS = 999993;
    static constexpr int CLASS_COUNT = 3;
    /// The role class of slot 0, 1 or 2; 0 for any other index.
    static int classOfSlot(int index);
    /// The slot of a role class, or -1.
    static int slotOfClass(int cunitId);

    /// The key point that a role has once it has fought the tutorial battle.
    static constexpr const char* ROOKIE_BATTLE_KEY_POINT = "rookieBattle";
    static constexpr const char* START_COVER_URL = "waitingForStartGame";

    /// True from the first successful login of the run on.
    bool isLogin() const { return isLogin_; }
    void setIsLogin(bool value) { isLogin_ = value; }

    /// The login answer; its roles are the one live list of the player's roles.
    const rt::Ref<LoginResultVO>& loginResult() const { return loginResult_; }
    void setLoginResult(rt::Ref<LoginResultVO> result) { loginResult_ = std::move(result); }
    /// The roles of the login answer (an array, empty before a login).
    rt::Value roles() const;

    const rt::Ref<StartGameVO>& startGameVO() const { return startGameVO_; }
    void setStartGameVO(rt::Ref<StartGameVO> answer) { startGameVO_ = std::move(answer); }

    /// The class of the role created last, until the role list consumes it; 0 for none.
    int newRoleCUnitID() const { return newRoleCUnitID_; }
    void setNewRoleCUnitID(int id) { newRoleCUnitID_ = id; }

    /// Sets the gateway of the zone and sends the channel login when a channel user is signed in,
    /// else the account login with the name and password.
    void requestLogin(const std::string& ip, const std::string& port, const std::string& userName = {},
                      const std::string& password = {});
    /// Sends "GameStart" for the role and puts up the start cover.
    void requestStartGame(const rt::Ref<RoleVO>& role);
    void requestCreateRole(const rt::Ref<CreateRoleVO>& record);
    void requestDeleteRole(const rt::Ref<RoleVO>& role);

    /// Removes the first role of the id from the list; false when none has it.
    static bool removeFirstRole(rt::Value& roles, int roleId);

    /// Stores the account of the login answer as "loginInfo" without its password, and the
    /// password (the record's, or else the one just typed) in the secret store.
    void restoreLoginInfoToLocal();
    /// The stored account record, or null. A record that still carries a password has it moved to
    /// the secret store and is written again blank; the password it carried is answered in
    /// `clearPassword`.
    static rt::Ref<UserVO> readLoginInfo(std::string* clearPassword = nullptr);

    /// The stored "lastServer" entry, or the first zone of the configuration.
    rt::Value getLastServer() const;

    // The answers of the requests; public so that a test can hand them one.
    void onRoleCreated(const rt::Ref<HTTPResponseVO>& response);
    void onRoleDeleted(const rt::Ref<HTTPResponseVO>& response);

    /// Stops watching a game start.
    void dispose() override;

    static void declare(rt::Describer<LoginModel>& d);

protected:
    rt::Weak<ConfigModel> configModel;

private:
    void onLoginAnswer(const rt::Ref<HTTPResponseVO>& response);
    void onStartGameAnswer(const rt::Ref<HTTPResponseVO>& response);
    void showStartCover();
    void watchStart(const orvane::Arguments& arguments);
    void stopWatchingStart();
    void takeStartCoverDown();
    static void rememberPassword(const std::string& password);

    bool isLogin_ = false;
    rt::Ref<LoginResultVO> loginResult_;
    rt::Ref<StartGameVO> startGameVO_;
    int newRoleCUnitID_ = 0;
    /// The password of the account login under way, remembered when it succeeds.
    std::string typedPassword_;
    /// A game start is out and its answer not yet heard.
    bool startPending_ = false;
};

} // namespace game
