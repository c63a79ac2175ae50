// The store channel's sign-in: its account is found by platform type and channel user id, made on
// first sight, and opened by nothing else.

#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

constexpr const char* channelType = "tarvisel";
// Contains non-ASCII characters, so lookup by user id and the derived account name are tested with
// them too.
constexpr const char* channelUser = "u7_cu9_旅人_ch3";
/// The name that the channel's account is made with.
constexpr const char* channelAccountName = "tarvisel:u7_cu9_旅人_ch3";
// Sent as the remark of the sign-in. It is not the session token that call() takes.
constexpr const char* channelToken = "nickname:旅人,token:token-1,channel:ch3";

class PlatformLoginTest : public GameFixture {
protected:
    static rt::Value platformLoginVO(std::string_view userId, std::string_view type = channelType) {
        rt::Value vo = rt::Value::object("game.service.vo.PlatformLoginVO");
        vo.set("userId", std::string(userId));
        vo.set("type", std::string(type));
        vo.set("remark", channelToken);
        return vo;
    }
    // Both defaults together give the usual sign-in; withToken is the session token that a success
    // binds to the account.
    rt::Value channelSignIn(std::string_view userId = channelUser, std::string_view withToken = token) {
        return call("PlatformLogin", platformLoginVO(userId), withToken);
    }
};

TEST_F(PlatformLoginTest, TheFirstSignInMakesTheAccountAndTheNextFindsItWithItsRoles) {
    rt::Value first = channelSignIn();
    ASSERT_EQ(state(first), ServerState::success);
    EXPECT_EQ(first["data"].asObject()->className, "game.service.vo.LoginResultVO");
    EXPECT_EQ(first["data"]["roles"].size(), 0u);
    EXPECT_EQ(first["data"]["userVO"]["diamond"].toInt(), Store::startingDiamonds);

    // The token is bound: the game's commands now work on the channel's account.
    rt::Value made = call("RoleCreate", createRoleVO("青竹"));
    ASSERT_EQ(state(made), ServerState::success);

    // A different session token, so the account can be found again only by its platform type and
    // user id.
    rt::Value again = channelSignIn(channelUser, "other-token'1,v1.0.0");
    ASSERT_EQ(state(again), ServerState::success);
    EXPECT_EQ(again["data"]["userVO"]["userId"].toInt(), first["data"]["userVO"]["userId"].toInt());
    ASSERT_EQ(again["data"]["roles"].size(), 1u);
    // The role created under the first token shows that this is the same account with its
    // contents, not merely an equal id.
    EXPECT_EQ(again["data"]["roles"][0]["roleId"].toInt(), made["data"]["roleId"].toInt());

    // The key is the pair: the same user id of another platform, or another user, is a new account.
    rt::Value elsewhere = call("PlatformLogin", platformLoginVO(channelUser, "dev"), "third'1,v1.0.0");
    EXPECT_EQ(elsewhere["data"]["roles"].size(), 0u);
    EXPECT_NE(elsewhere["data"]["userVO"]["userId"].toInt(), first["data"]["userVO"]["userId"].toInt());
    EXPECT_EQ(channelSignIn("u8_cu1_别人_ch3", "fourth'1,v1.0.0")["data"]["roles"].size(), 0u);
}

TEST_F(PlatformLoginTest, AnEmptyUserIdOrTypeIsRefusedAndBindsNothing) {
    for (const rt::Value& vo : {platformLoginVO(""), platformLoginVO(channelUser, "")}) {
        EXPECT_EQ(state(call("PlatformLogin", vo)), ServerState::wrongPassword);
        // This command needs an account, so signInInvalid shows that the refused sign-in left the
        // token unbound.
        EXPECT_EQ(state(call("GetUnreadEmailCounts", nullptr)), ServerState::signInInvalid);
    }
    // The record is good here and only the session token is empty, which gives a different state
    // from an empty user id or type.
    rt::Value noToken = call("PlatformLogin", platformLoginVO(channelUser), "");
    EXPECT_EQ(state(noToken), ServerState::unreadableRequest);
}

TEST_F(PlatformLoginTest, NoAccountSignInOpensTheChannelsAccount) {
    // The account has to exist first: an ordinary sign-in with an unknown name would create one
    // and succeed.
    ASSERT_EQ(state(channelSignIn()), ServerState::success);
    const std::string name = channelAccountName;
    std::optional<Account> account = server_->store().findAccount(name);
    ASSERT_TRUE(account) << "the account's name is as this test expects";
    // Tries the channel's own remark and the token inside it as passwords, besides an empty and an
    // ordinary one; none of them may open the account.
    for (const char* password : {"", "pw", channelToken, "token-1"})
        EXPECT_EQ(state(signIn(name, "guess'1,v1.0.0", password)), ServerState::wrongPassword) << password;
}

TEST_F(PlatformLoginTest, AnAccountThatHoldsTheChannelsNameAlreadyKeepsItsOwn) {
    const std::string name = channelAccountName;
    // The ordinary account takes the name first, so the channel's sign-in finds it in use.
    rt::Value typed = signIn(name, "typed'1,v1.0.0", "s3cret");
    ASSERT_EQ(state(typed), ServerState::success);
    rt::Value channel = channelSignIn();
    ASSERT_EQ(state(channel), ServerState::success);
    // The channel gets an account of its own instead of being let into the one that has the name.
    EXPECT_NE(channel["data"]["userVO"]["userId"].toInt(), typed["data"]["userVO"]["userId"].toInt());
    // The typed account still opens with its own password after the channel's sign-in.
    EXPECT_EQ(state(signIn(name, "typed'1,v1.0.0", "s3cret")), ServerState::success);
}

} // namespace
} // namespace practice
