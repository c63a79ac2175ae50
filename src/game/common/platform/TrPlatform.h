#pragma once
// The adapter of the store channel's account service: the channel's sign-in and sign-out, its own
// exit confirmation, and the report of the role that enters the game. The service's results fill
// the channel user of Platform and are handed to the login road as true (signed in) or false.

#include <functional>
#include <string>

#include "game/common/platform/AndroidPlatform.h"
#include "runtime/core/Value.h"

namespace rt {
class AccountService;
struct ChannelUser;
} // namespace rt

namespace game {

class TrPlatform : public AndroidPlatform {
public:
    static constexpr const char* TYPE = "tarvisel";
    static constexpr const char* NO_SERVICE = "此设备没有渠道账号服务";

    /// Where a sign-in outcome goes: the login road puts its command here.
    using LoginBack = std::function<void(bool signedIn)>;
    static void setLoginBack(LoginBack back);

    /// Initialises the service and listens to it; throws when the device has none.
    void init() override;
    void login() override;
    void logout();
    /// The role report as a JSON text; nothing comes back.
    void reportRole(const rt::Value& roleData);
    /// Asks the channel for its exit confirmation.
    void exitApp() override;

    /// The role report's text: an object's members by the standard JSON rules.
    static std::string toJson(const rt::Value& value);

private:
    rt::AccountService& service() const;
    void onSignedIn(const rt::ChannelUser& user);
    void onSignInFailed(const std::string& reason);
    void onSignedOut();
    void onExitConfirmed();
    void onNoChannelExit();
    static void loginBack(bool signedIn);
};

} // namespace game
