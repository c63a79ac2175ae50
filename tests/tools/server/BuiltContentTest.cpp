/*
 * Runs the server on the content the game ships and checks that its rules find the rows they need.
 * The first two tests send encoded commands and read the decoded answers, with UserLogin ahead of
 * the others and each id for a claim taken from an earlier answer, so no id of the shipped tables
 * is fixed here. The training test asks TrainingRules directly and sends no command.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/tools/server/ServerFixture.h"
#include "tools/server/GameData.h"
#include "tools/server/ServerState.h"
#include "tools/server/TrainingRules.h"

namespace practice {
namespace {

/// The language text of the names that the role creator offers, parted by commas.
constexpr int RANDOM_NAMES = 890978;

rt::Value intVO(int value) {
    rt::Value vo = rt::Value::object("game.service.vo.IntVO");
    vo.set("value", value);
    return vo;
}

/// The veteran on the data base that the game ships: its rows are the ones the rules need.
class BuiltContentTest : public ::testing::Test {
protected:
    // The request is encoded and the answer decoded as on the wire, so a value that gets lost in
    // either direction fails the test too.
    rt::Value call(std::string_view command, rt::Value data) {
        return ServerFixture::decodeAnswer(server_.answer(ServerFixture::post(
            ServerFixture::callBytes(command, ServerFixture::envelope(std::move(data))))));
    }

    // Declared ahead of server_, because members are initialised in that order and the server's
    // clock reads this value through the captured pointer.
    double now_ = ServerFixture::startMillis;
    PracticeServer server_{{.content = TQ_BUILT_CONTENT, .clock = [this] { return now_; }}};
};

TEST_F(BuiltContentTest, TheVeteransRoleBagMailsGiftAndTaskAreAllClaimable) {
    ASSERT_FALSE(server_.gameData().loginGiftIds().empty()) << "the data base was read";
    rt::Value login = call("UserLogin", ServerFixture::regUser("veteran", "pw"));
    int roleId = login["data"]["roles"][0]["roleId"].toInt();
    rt::Value start = call("GameStart", intVO(roleId));
    ASSERT_EQ(start["state"].toInt(), ServerState::success);
    const rt::Value& role = start["data"]["roleVO"];
    EXPECT_FALSE(role["skills"][0]["name"].toString().empty()) << "skill names come from the language table";
    EXPECT_EQ(role["equipments"].size(), 2u) << "the weapon and the bracers to strengthen";
    EXPECT_EQ(start["data"]["beasts"].size(), 3u);
    EXPECT_FALSE(start["data"]["bagDataVO"]["Items"][0]["name"].toString().empty());

    EXPECT_EQ(call("GetLoginGifts", intVO(start["data"]["loginGiftId"].toInt()))["state"].toInt(),
              ServerState::success);
    EXPECT_EQ(call("TaskGetReward", intVO(start["taskList"][0]["id"].toInt()))["state"].toInt(),
              ServerState::success);
    rt::Value mails = call("GetEmails", nullptr)["data"]["value"];
    // The list is fetched once, before the loop: a claimed mail leaves the list, so fetching it
    // again inside would shift the indexes. Only type 3 holds rewards, and a claim on another type
    // would be refused.
    for (std::size_t i = 0; i < mails.size(); ++i) {
        if (mails[i]["type"].toInt() == 3) {
            EXPECT_EQ(call("GetEmailGifts", intVO(mails[i]["id"].toInt()))["state"].toInt(),
                      ServerState::success)
                << mails[i]["type_detail"].toString();
        }
    }
    rt::Value upgrade = call("SkillUpgrade", intVO(role["skills"][0]["id"].toInt()));
    EXPECT_EQ(upgrade["state"].toInt(), ServerState::success);
    EXPECT_EQ(call("GetOnlineUsers", intVO(14))["data"]["value"].size(), 14u);
}

// The role creator offers one of these names at random: none may be taken by the veteran's rivals.
TEST_F(BuiltContentTest, EveryNameTheRoleCreatorOffersIsFreeBesideTheVeteransRivals) {
    // This login has to come first, since the rivals whose names could clash belong to the
    // veteran.
    ASSERT_EQ(call("UserLogin", ServerFixture::regUser("veteran", "pw"))["state"].toInt(),
              ServerState::success);
    std::stringstream names(server_.gameData().text(RANDOM_NAMES));
    int offered = 0;
    for (std::string name; std::getline(names, name, ',');) {
        ++offered;
        // Each name is tried from an account of its own, newcomer1, newcomer2 and so on, so that
        // no account asks for a second role.
        call("UserLogin", ServerFixture::regUser("newcomer" + std::to_string(offered), "pw"));
        rt::Value vo = rt::Value::object("game.service.vo.CreateRoleVO");
        vo.set("name", name);
        vo.set("unitId", 999991);
        EXPECT_EQ(call("RoleCreate", vo)["state"].toInt(), ServerState::success) << name;
    }
    // With an empty or missing text the loop would not run once and the test would pass without
    // checking a name.
    EXPECT_GT(offered, 5);
}

TEST_F(BuiltContentTest, EveryTrainingRowGivesATupleForEachPlace) {
    TrainingRules rules(server_.gameData());
    for (int level = TrainingRules::openingLevel; level <= 40; ++level)
        for (int place = 0; place < TrainingRules::places; ++place) {
            // An empty optional stops the test here, before the lines below dereference it.
            std::optional<TrainingReward> reward = rules.rewardOf(level, place);
            ASSERT_TRUE(reward) << level << " " << place;
            EXPECT_GT(reward->coins, 0) << level << " " << place;
            // A reward names its gift rule by id only, so the id must also lead to a record.
            EXPECT_TRUE(server_.gameData().giftRuleRecord(reward->giftRule).isObject()) << level;
        }
}

} // namespace
} // namespace practice
