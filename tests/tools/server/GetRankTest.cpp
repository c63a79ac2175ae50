/*
 * Checks the GetRank command for a role of the account veteran, which SetUp enters into the game
 * among the rivals in the store. Coins are written straight into the store so that the expected
 * order can be worked out, while levels and fighting values are taken as they come and checked for
 * order. The arena kind answers in another form and asks for a minimum level, and an unknown kind
 * is refused without data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ArenaRules.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

class GetRankTest : public GameFixture {
protected:
    static constexpr int kindCoins = 1;
    static constexpr int kindLevel = 2;
    static constexpr int kindFighting = 3;

    // The base starts the server, and entering creates the account, so the lookups have to come
    // last.
    void SetUp() override {
        GameFixture::SetUp();
        enter("veteran");
        account = accountOf("veteran");
        roleId = roles().rolesOf(account.id)[0].id;
    }

    /// Every role of the store, oldest first.
    std::vector<Role> everyRole() { return roles().otherRoles(0, 1000); }
    // Reads the whole role and writes it back with only the coins changed, without going through a
    // command.
    void setCoins(std::int64_t id, int coins) {
        Role role = roles().role(id).value();
        role.coins = coins;
        roles().saveRole(role);
    }
    rt::Value rank(int kind) { return call("GetRank", intVO(kind)); }
    static std::vector<std::string> names(const rt::Value& list) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(list[i]["role"]["name"].toString());
        return out;
    }
    static std::vector<int> values(const rt::Value& list, const char* field) {
        std::vector<int> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(list[i]["role"][field].toInt());
        return out;
    }
    // Read from the back, a list that goes best first must not fall. Equal neighbours are allowed,
    // so 5, 5, 3 passes, and so does an empty list.
    static bool bestFirst(const std::vector<int>& values) {
        return std::is_sorted(values.rbegin(), values.rend());
    }

    Account account;
    std::int64_t roleId = 0;
};

TEST_F(GetRankTest, TheCoinRankingListsTheBestTenAndTenOnEachSideOfTheRoleWithItsRank) {
    // Role i of n (oldest first) gets 1000 × (n − i) coins, so the oldest is the richest; the
    // veteran is put thirteenth, and two rivals tie with it, the older of them ranking higher.
    std::vector<Role> all = everyRole();
    // Fifteen roles leave two below place 13, so rankLower10 has a first row to read further down.
    ASSERT_GE(all.size(), 15u) << "the rivals and the veteran";
    const int n = static_cast<int>(all.size());
    for (int i = 0; i < n; ++i)
        setCoins(all[i].id, 1000 * (n - i));
    // This is the sum role 11 gets: with n = 20, roles 0 to 11 hold 20000 down to 9000 and the tie
    // is 9000. The veteran is set after the loop, which gave it another sum.
    const int tie = 1000 * (n - 11);
    setCoins(roleId, tie);
    std::vector<std::string> order;
    for (int i = 0; i < n; ++i)
        if (all[i].id != roleId && 1000 * (n - i) >= tie)
            order.push_back(all[i].name);
    // The loop skips the veteran, so twelve names also prove that it was not itself among the
    // twelve oldest.
    ASSERT_EQ(order.size(), 12u) << "the twelve at the veteran's coins or above, the older tie among them";

    rt::Value answer = rank(kindCoins);
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& ranking = answer["data"];
    EXPECT_EQ(ranking.asObject()->className, "game.service.vo.RankVO");
    EXPECT_EQ(ranking["type"].toInt(), kindCoins);
    EXPECT_EQ(ranking["mySort"].toInt(), 13) << "equal coins: the older role stands higher";
    EXPECT_EQ(names(ranking["rankTop10"]), std::vector<std::string>(order.begin(), order.begin() + 10));
    // Places 3 to 12 are the ten above place 13, so the best two drop out and the rest overlaps
    // the top ten.
    EXPECT_EQ(names(ranking["rankUpper10"]), std::vector<std::string>(order.begin() + 2, order.end()))
        << "the ten just above, best first";
    EXPECT_EQ(ranking["rankLower10"].size(), std::min<std::size_t>(10, all.size() - 13));
    EXPECT_TRUE(bestFirst(values(ranking["rankLower10"], "coins")));
    EXPECT_LE(ranking["rankLower10"][0]["role"]["coins"].toInt(), tie);
    EXPECT_EQ(names(rank(kindCoins)["data"]["rankUpper10"]), names(ranking["rankUpper10"]))
        << "a second call ranks the same";
}

TEST_F(GetRankTest, TheBestRoleHasNobodyAboveAndTheLevelAndFightingRankingsGoByTheirValues) {
    setCoins(roleId, 99999999);
    rt::Value best = rank(kindCoins)["data"];
    EXPECT_EQ(best["mySort"].toInt(), 1);
    EXPECT_EQ(best["rankUpper10"].size(), 0u);
    EXPECT_EQ(names(best["rankTop10"]).front(), roles().role(roleId)->name);

    // The test does not set these values, so it takes the role's place from the answer and checks
    // the lists against it.
    for (auto [kind, field] : {std::pair{kindLevel, "level"}, std::pair{kindFighting, "fighting"}}) {
        rt::Value ranking = rank(kind)["data"];
        EXPECT_EQ(ranking["type"].toInt(), kind);
        std::vector<int> top = values(ranking["rankTop10"], field);
        EXPECT_EQ(top.size(), 10u) << field;
        EXPECT_TRUE(bestFirst(top)) << field;
        const int mine = ranking["mySort"].toInt();
        std::vector<int> around = values(ranking["rankUpper10"], field);
        // Place 4 has three above it, place 25 shows ten and place 1 none.
        EXPECT_EQ(static_cast<int>(around.size()), std::min(mine - 1, 10)) << field;
        EXPECT_TRUE(bestFirst(around)) << field;
        EXPECT_TRUE(bestFirst(values(ranking["rankLower10"], field))) << field;
    }
}

TEST_F(GetRankTest, TheArenaKindAnswersTheRolesStandingsInTheArena) {
    rt::Value answer = rank(ArenaRules::rankKind);
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result.asObject()->className, "game.service.vo.ChallengeFinishResultVO");
    // Built over the server's own store, data and time, so its rankOf gives the place the answer
    // must show; 0 would mean no place.
    ArenaRules arena(server_->store(), server_->gameData(), now_);
    const int place = arena.rankOf(roleId);
    ASSERT_GT(place, 0) << "the veteran stands in the arena";
    EXPECT_EQ(result["rank"]["mySort"].toInt(), place);
    const rt::Value& top = result["rank"]["rankTop10"];
    ASSERT_GT(top.size(), 0u);
    for (std::size_t i = 0; i < top.size(); ++i)
        EXPECT_EQ(top[i]["role"]["challengeSort"].toInt(), static_cast<int>(i) + 1)
            << "each row carries its place";
}

TEST_F(GetRankTest, ARoleBelowTheArenasLevelIsRefusedItsRankingAndGetsNoPlace) {
    // Enters under the veteran's token, so the rank calls below speak for the newbie.
    enter("newbie");
    const std::int64_t newbie = firstRoleOf("newbie").id;
    // Guards the test's premise: a role at the opening level would not be refused for its level.
    ASSERT_LT(roles().role(newbie)->level, ArenaRules::openingLevel);
    rt::Value answer = rank(ArenaRules::rankKind);
    EXPECT_EQ(state(answer), ServerState::arenaRankingClosed);
    EXPECT_TRUE(answer["data"].isNothing());
    EXPECT_EQ(ArenaRules(server_->store(), server_->gameData(), now_).rankOf(newbie), 0);
    EXPECT_EQ(state(rank(kindCoins)), ServerState::success) << "the other kinds still answer";
}

TEST_F(GetRankTest, AnUnknownKindIsRefusedAndTheOthersStillAnswer) {
    for (int kind : {0, 5, -1}) {
        rt::Value answer = rank(kind);
        EXPECT_EQ(state(answer), ServerState::unknownRanking) << kind;
        EXPECT_TRUE(answer["data"].isNothing()) << kind;
    }
    // A refusal must not spoil later calls. The arena kind succeeds here because the veteran is
    // still the role in play.
    EXPECT_EQ(state(rank(kindLevel)), ServerState::success);
    EXPECT_EQ(state(rank(ArenaRules::rankKind)), ServerState::success);
}

} // namespace
} // namespace practice
