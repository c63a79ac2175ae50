/*
 * Follows accounts and roles through the server's commands: signing in, making, entering and
 * deleting roles, and then the heartbeat and the list of online players. State hangs on two
 * things, the account in the store and the token of the sign-in, and many tests use a second token
 * to tell them apart. A command of the game needs both a token that signed in and a role entered
 * on it with GameStart. The tests read the answers as a client would and look into the store where
 * an answer cannot show the effect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "runtime/core/Log.h"

#include "tests/tools/server/GameFixture.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

using RolesTest = GameFixture;

// Gives the texts as a set, so that a check does not depend on their order in the list.
std::set<std::string> textsOf(const rt::Value& list) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out.insert(list[i].toString());
    return out;
}

// No RoleCreate is called here: signing in under this name is what brings the role, already
// equipped.
TEST_F(RolesTest, TheVeteranStartsAtLevelThirtyPastTheTutorialWithSomethingEverywhere) {
    rt::Value login = signIn("veteran");
    ASSERT_EQ(state(login), ServerState::success);
    const rt::Value& roles = login["data"]["roles"];
    // Asserted, not expected, because the lines below index the first role.
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(login["data"]["userVO"]["defaultRoleId"].toInt(), roles[0]["roleId"].toInt());

    rt::Value start = call("GameStart", intVO(roles[0]["roleId"].toInt()));
    ASSERT_EQ(state(start), ServerState::success);
    const rt::Value& game = start["data"];
    EXPECT_EQ(game.asObject()->className, "game.service.vo.StartGameVO");
    const rt::Value& role = game["roleVO"];
    EXPECT_EQ(role.asObject()->className, "game.service.vo.RoleVO");
    EXPECT_EQ(role["level"].toInt(), RoleMaker::veteranLevel);
    EXPECT_EQ(role["name"].toString(), "veteran");
    // The bound is the level's cap, 60 plus 2 for each level, which gives the 62 of level 1 in the
    // energy rules.
    EXPECT_LT(role["energy"].toInt(), 60 + 2 * RoleMaker::veteranLevel) << "energy has room to grow";
    // The time to the next point is 0 once energy is full, so a positive one also shows that it is
    // still growing.
    EXPECT_GT(role["energyRecoverTimeSpan"].toInt(), 0);
    // Looks for a few points only; the role may have more.
    std::set<std::string> keyPoints = textsOf(role["guideKeyPoints"]);
    for (const char* point :
         {"rookieBattle", "beastGuide1", "bagGuide", "SkillUpgrade", "secondCampaignBattle"})
        EXPECT_TRUE(keyPoints.count(point)) << point;
    ASSERT_EQ(role["equipments"].size(), 1u);
    EXPECT_EQ(role["equipments"][0]["cid"].toInt(), weapon);
    EXPECT_TRUE(role["equipments"][0]["isWear"].toBool());
    EXPECT_GT(role["skills"].size(), 0u);

    EXPECT_EQ(game["beasts"].size(), 3u);
    EXPECT_TRUE(game["beasts"][0]["inBattle"].toBool());
    const rt::Value& bag = game["bagDataVO"];
    EXPECT_EQ(bag["equipments"].size(), 2u) << "the worn weapon stays in the bag, with a spare";
    EXPECT_EQ(bag["Items"].size(), 3u);
    EXPECT_EQ(bag["eggs"].size(), 2u);
    EXPECT_EQ(bag["Items"][0].asObject()->className, "game.service.vo.ItemVO");
    EXPECT_EQ(bag["eggs"][0].asObject()->className, "game.service.vo.EggVO");
    EXPECT_EQ(game["loginGiftId"].toInt(), 1);
    ASSERT_TRUE(game["loginGiftTime"].asDate());
    EXPECT_LT(game["loginGiftTime"].asDate()->millis, now_) << "the first gift is due";

    ASSERT_EQ(start["taskList"].size(), 1u);
    EXPECT_EQ(start["taskList"][0]["state"].toInt(), 2);
    EXPECT_EQ(start["taskList"][0]["progress"].toString(), "260004:1");
    EXPECT_EQ(call("GetUnreadEmailCounts", nullptr)["data"]["value"].toInt(), 4);

    // Only the first sign-in makes the role.
    EXPECT_EQ(signIn("veteran", "again'1,v1.0.0")["data"]["roles"].size(), 1u);
}

TEST_F(RolesTest, ARoleIsMadeFromItsKindAndListedAtTheNextSignIn) {
    signIn("mira");
    rt::Value made = call("RoleCreate", createRoleVO("青竹"));
    ASSERT_EQ(state(made), ServerState::success);
    const rt::Value& role = made["data"];
    EXPECT_EQ(role.asObject()->className, "game.service.vo.RoleVO");
    EXPECT_EQ(role["cunitId"].toInt(), hero);
    EXPECT_EQ(role["level"].toInt(), 1);
    // A new role starts with full energy, the cap of level 1.
    EXPECT_EQ(role["energy"].toInt(), 62);
    // The same number goes out under both names.
    EXPECT_EQ(role["id"].toInt(), role["roleId"].toInt());
    // The kind's attack skill, then its defence skill; the plain attack is not among them.
    ASSERT_EQ(role["skills"].size(), 2u);
    EXPECT_EQ(role["skills"][0]["cid"].toInt(), 200002);
    EXPECT_EQ(role["skills"][0]["locked"].toInt(), 1) << "unlocked from level 3";
    EXPECT_EQ(role["skills"][1]["cid"].toInt(), 200005);
    EXPECT_TRUE(role["guideKeyPoints"].isArray());
    EXPECT_EQ(role["guideKeyPoints"].size(), 0u) << "a new role plays the tutorial";

    // Another token, so the role must come from the account and not from what the first sign-in
    // remembered.
    rt::Value again = signIn("mira", "second'1,v1.0.0");
    ASSERT_EQ(again["data"]["roles"].size(), 1u);
    EXPECT_EQ(again["data"]["roles"][0]["name"].toString(), "青竹");
    EXPECT_EQ(again["data"]["userVO"]["defaultRoleId"].toInt(), role["roleId"].toInt());
}

// The refusals are tried while one role exists, which the taken name needs. None of them may use
// up a place: three more roles still fit after them, four in all, and the fifth is refused.
TEST_F(RolesTest, RoleCreationRefusesBadNamesKindsAndTooManyRoles) {
    signIn("mira");
    ASSERT_EQ(state(call("RoleCreate", createRoleVO("青竹"))), ServerState::success);
    struct Case {
        const char* what;
        std::string name;
        int kind;
        int state;
    };
    // Length is counted in characters, not bytes: the twelve that pass below already take 36 bytes
    // in UTF-8. The broken text is a three-byte character without its last byte. A beast's kind
    // does exist in the tables, but no role can be made from it.
    for (const Case& c : {
             Case{"an empty name", "", hero, ServerState::roleNameInvalid},
             Case{"thirteen characters", "一二三四五六七八九十甲乙丙", hero, ServerState::roleNameInvalid},
             Case{"a space", "青 竹", hero, ServerState::roleNameInvalid},
             Case{"an ideographic space", "青\u3000竹", hero, ServerState::roleNameInvalid},
             Case{"broken text", std::string("\xE9\x9D", 2), hero, ServerState::roleNameInvalid},
             Case{"a beast's kind", "小兽", beastKind, ServerState::unknownRoleKind},
             Case{"a kind nobody has", "无名", 999999, ServerState::unknownRoleKind},
             Case{"a taken name", "青竹", hero, ServerState::roleNameTaken},
         })
        EXPECT_EQ(state(call("RoleCreate", createRoleVO(c.name, c.kind))), c.state) << c.what;
    // The longest name allowed, one character less than the case refused above.
    EXPECT_EQ(state(call("RoleCreate", createRoleVO("一二三四五六七八九十甲乙"))), ServerState::success)
        << "twelve characters are allowed";
    EXPECT_EQ(state(call("RoleCreate", createRoleVO("<b>&"))), ServerState::success)
        << "markup is the client's to escape";
    EXPECT_EQ(state(call("RoleCreate", createRoleVO("第四"))), ServerState::success);
    EXPECT_EQ(state(call("RoleCreate", createRoleVO("第五"))), ServerState::tooManyRoles);
}

TEST_F(RolesTest, AnotherAccountsRoleCanNeitherBeEnteredNorDeleted) {
    // Each call for tomas has to name this token; calls without one go out on the default token,
    // which is mira's.
    constexpr std::string_view tomasToken = "tomas'1,v1.0.0";
    signIn("tomas", tomasToken);
    int tomasRole = call("RoleCreate", createRoleVO("铁拳"), tomasToken)["data"]["roleId"].toInt();
    signIn("mira");
    int miraRole = call("RoleCreate", createRoleVO("青竹"))["data"]["roleId"].toInt();

    // Someone else's role and ids that belong to nobody get the same state and no data, so the
    // answer does not tell whether a role exists.
    for (const char* command : {"GameStart", "RoleDelete"})
        for (int forged : {tomasRole, 0, -1, 99999}) {
            rt::Value answer = call(command, intVO(forged));
            EXPECT_EQ(state(answer), ServerState::notYourRole) << command << " " << forged;
            EXPECT_TRUE(answer["data"].isNull());
        }
    // Looks in the store, since a refusal alone would not prove that RoleDelete left the role
    // there.
    EXPECT_TRUE(roles().role(tomasRole)) << "the other account's role is untouched";

    rt::Value deleted = call("RoleDelete", intVO(miraRole));
    ASSERT_EQ(state(deleted), ServerState::success);
    EXPECT_EQ(deleted["data"]["value"].toInt(), miraRole);
    // With its only role gone, the account lists none and its default role falls back to 0.
    EXPECT_EQ(signIn("mira")["data"]["roles"].size(), 0u);
    EXPECT_EQ(signIn("mira")["data"]["userVO"]["defaultRoleId"].toInt(), 0);
    EXPECT_EQ(state(call("RoleCreate", createRoleVO("青竹"))), ServerState::success)
        << "the name is free again";
}

TEST_F(RolesTest, TheGamesCommandsNeedARoleEnteredOnTheirToken) {
    signIn("mira");
    int roleId = call("RoleCreate", createRoleVO("青竹"))["data"]["roleId"].toInt();
    // Signing in and making a role is not enough; until GameStart no role is in play on the token.
    for (const char* command : {"GetEmails", "GetUnreadEmailCounts", "GetLoginGiftsData", "GetOnlineUsers"})
        EXPECT_EQ(state(call(command, intVO(10))), ServerState::noRoleInPlay) << command;
    ASSERT_EQ(state(call("GameStart", intVO(roleId))), ServerState::success);
    EXPECT_EQ(state(call("GetEmails", nullptr)), ServerState::success);

    // A role deleted from another sign-in of the account leaves this token without a role.
    constexpr std::string_view other = "other'1,v1.0.0";
    // Both tokens are now signed in to the same account, and the role is in play on the first one
    // only.
    signIn("mira", other);
    call("RoleDelete", intVO(roleId), other);
    // The first token is still signed in, so the state is noRoleInPlay and not signInInvalid: the
    // role is looked up again at each call.
    EXPECT_EQ(state(call("GetEmails", nullptr)), ServerState::noRoleInPlay);
    // And a token nobody signed in with is refused before anything else.
    EXPECT_EQ(state(call("Heartbeat", nullptr, "forged'1,v1.0.0")), ServerState::signInInvalid);
    // The role's id does not help a token that is not signed in.
    EXPECT_EQ(state(call("GameStart", intVO(roleId), "forged'1,v1.0.0")), ServerState::signInInvalid);
}

TEST_F(RolesTest, TheHeartbeatCarriesTheClockTheAccountAndNowAndThenNews) {
    enter("mira");
    // Moves the clock after the sign-in, so that serverTime must be the time of the call and not
    // an earlier one.
    now_ += 5000;
    rt::Value first = call("Heartbeat", nullptr)["data"];
    EXPECT_EQ(first.asObject()->className, "game.service.vo.HeartbeatVO");
    ASSERT_TRUE(first["serverTime"]["value"].asDate());
    EXPECT_EQ(first["serverTime"]["value"].asDate()->millis, now_);
    EXPECT_EQ(first["user"]["userName"].toString(), "mira");
    ASSERT_EQ(first["news"].size(), 1u) << "a welcome";
    EXPECT_EQ(first["news"][0].toInt(), 891823);
    int quiet = 0;
    rt::Value news;
    // Runs beats 2 to 12, eleven calls. Ten of them, 2 to 11, bring no news, and the variable is
    // left with the answer of the twelfth for the checks below.
    for (int beat = 2; beat <= 12; ++beat) {
        news = call("Heartbeat", nullptr)["data"]["news"];
        quiet += news.size() == 0 ? 1 : 0;
    }
    EXPECT_EQ(quiet, 10);
    ASSERT_EQ(news.size(), 3u) << "the twelfth tells of a rival";
    EXPECT_EQ(news[0].toInt(), 891824);
    EXPECT_FALSE(news[1].toString().empty());
    EXPECT_GT(news[2].toInt(), 0);
}

TEST_F(RolesTest, OnlinePlayersAreOtherAccountsRolesWithTheirBeasts) {
    enter("mira");
    rt::Value answer = call("GetOnlineUsers", intVO(8));
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& players = answer["data"]["value"];
    ASSERT_EQ(players.size(), 8u);
    // The account's id is needed to show that the caller is not among the players.
    std::optional<Account> mira = server_->store().findAccount("mira");
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i].asObject()->className, "game.service.vo.RoleAndBeastsVO");
        EXPECT_NE(players[i]["role"]["userId"].toInt(), mira->id);
        EXPECT_TRUE(players[i]["beasts"].isArray());
    }
    EXPECT_EQ(players[0]["beasts"].size(), 1u) << "some rivals bring a beast";
    // Asking for 8 gives 8, asking for 1000 gives the 14 there are, and a negative count gives an
    // empty list, not an error.
    EXPECT_EQ(call("GetOnlineUsers", intVO(1000))["data"]["value"].size(), 14u)
        << "as many as there are, at most 20";
    EXPECT_EQ(call("GetOnlineUsers", intVO(-3))["data"]["value"].size(), 0u);
}

TEST_F(RolesTest, ADamagedDataBaseLeavesTheServerAnsweringWithoutRules) {
    // Spoils the file before startServer, because the server reads its data when it starts.
    std::ofstream(content_ / GameData::dataBasePath, std::ios::binary) << "not a zlib stream";
    std::vector<std::string> lines;
    rt::LogSink before = rt::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    startServer(":memory:");
    // Puts the former sink back at once: the lambda refers to the local lines, which must not be
    // used after the test, and only the start's messages are to be counted.
    rt::setLogSink(before);
    EXPECT_TRUE(server_->gameData().loginGiftIds().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("data base"), std::string::npos) << lines[0];
    EXPECT_EQ(state(signIn("mira")), ServerState::success);
    // Accounts work without the tables, but a kind that is valid in the other tests is unknown
    // when there is no table to find it in.
    EXPECT_EQ(state(call("RoleCreate", createRoleVO("青竹"))), ServerState::unknownRoleKind);
}

} // namespace
} // namespace practice
