/*
 * Plays the arena through the ChallengeStart and ChallengeFinish commands and checks places,
 * scores and daily counts in the store behind them. SetUp enters the veteran below the rival
 * roles; the tests then pick opponents by place, start a challenge and finish it with the same
 * opponent and type. Commands go through the fixture's call(), while arena() and roles() read the
 * server's store directly, so an answer can be held against the stored state. A start must come
 * before its finish, and the current day follows now_.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ArenaRules.h"
#include "tools/server/RoleMaker.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

class ArenaTest : public GameFixture {
protected:
    // 24 × 60 × 60 × 1000, since now_ counts in milliseconds.
    static constexpr double dayMillis = 86'400'000;

    void SetUp() override {
        GameFixture::SetUp();
        enter("veteran");
        roleId = firstRoleOf("veteran").id;
        // A copy taken at set-up. Roles that a test adds to this account later are not in it,
        // though placed() does find them.
        rivals = roles().rolesOf(accountOf(RoleMaker::rivalsAccount).id);
    }

    // Built anew at each call with now_ as it then stands, so a test that moves the clock gets the
    // new day from its next call.
    ArenaRules arena() { return ArenaRules(server_->store(), server_->gameData(), now_); }
    /// The veteran's standings, entering it when it has no place.
    rt::Value standings() { return arena().standingsOf(roles().role(roleId).value()); }
    /// The role at that place.
    std::int64_t placed(int rank) {
        // Reads the account afresh and asks for the rank of each role in turn. The veteran belongs
        // to another account, so its own place gives 0, as does a place that nobody holds.
        for (const Role& role : roles().rolesOf(accountOf(RoleMaker::rivalsAccount).id))
            if (arena().rankOf(role.id) == rank)
                return role.id;
        return 0;
    }
    // The numbers are told apart by position alone: opponent and type for a start; opponent, 1 or
    // 0 for the result, and type for a finish.
    static rt::Value list(std::initializer_list<int> numbers) {
        rt::Value vo = rt::Value::object("game.service.vo.ArrayVO");
        rt::Value values = rt::Value::array();
        for (int number : numbers)
            values.push(number);
        vo.set("value", values);
        return vo;
    }
    rt::Value start(std::int64_t opponent, int type) {
        return call("ChallengeStart", list({static_cast<int>(opponent), type}));
    }
    rt::Value finish(std::int64_t opponent, bool won, int type) {
        return call("ChallengeFinish", list({static_cast<int>(opponent), won ? 1 : 0, type}));
    }
    /// Rank, score and today's count of the veteran as the store holds them.
    struct Standing {
        int rank = 0;
        int score = 0;
        int today = 0;
        // Comparing all three fields at once also shows that nothing moved besides what a test
        // expects.
        bool operator==(const Standing&) const = default;
    };
    // Read from the store at each call, so a value kept from before a challenge can stand against
    // one taken after it. The role must exist, as its row is dereferenced.
    Standing standing() {
        return {arena().rankOf(roleId), roles().role(roleId)->score, arena().challengesToday(roleId)};
    }
    // Keeps the order of the entries, so a comparison checks the order as well as the members.
    static std::vector<int> idsOf(const rt::Value& entries) {
        std::vector<int> ids;
        for (std::size_t i = 0; i < entries.size(); ++i)
            ids.push_back(entries[i]["role"]["id"].toInt());
        return ids;
    }

    std::int64_t roleId = 0;
    std::vector<Role> rivals;
};

TEST_F(ArenaTest, TheRivalsHoldTheFirstPlacesAndARoleEntersBelowThem) {
    // The places below rest on this number: the rivals hold 1 to 14 and the veteran comes in at
    // 15.
    ASSERT_EQ(rivals.size(), 14u);
    const int count = static_cast<int>(rivals.size());
    EXPECT_EQ(arena().rankOf(roleId), count + 1) << "a role of the arena's level enters as its game starts";
    EXPECT_EQ(enter("veteran")["data"]["roleVO"]["challengeSort"].toInt(), count + 1)
        << "the role's record carries its place";
    const rt::Value answer = standings();
    EXPECT_EQ(answer["rank"]["mySort"].toInt(), count + 1) << "a visit keeps the place";
    EXPECT_EQ(answer["rank"]["type"].toInt(), ArenaRules::rankKind);
    EXPECT_EQ(answer["rank"]["rankTop10"].size(), 10u);
    EXPECT_EQ(answer["rank"]["rankUpper10"].size(), 10u);
    EXPECT_EQ(answer["rank"]["rankLower10"].size(), 0u);
    EXPECT_EQ(answer["challengeTimesToday"].toInt(), 0);
    // The highest level first, and the ten above the nearest last.
    int best = 0;
    for (const Role& rival : rivals)
        best = std::max(best, rival.level);
    EXPECT_EQ(answer["rank"]["rankTop10"][0]["role"]["level"].toInt(), best);
    EXPECT_EQ(answer["rank"]["rankTop10"][0]["role"]["challengeSort"].toInt(), 1);
    EXPECT_EQ(answer["rank"]["rankUpper10"][9]["role"]["challengeSort"].toInt(), count);
    // The list runs from better to worse and ends just above the veteran. At place 15 it holds 5
    // to 14, so its first entry is 14 - 9 = 5.
    EXPECT_EQ(answer["rank"]["rankUpper10"][0]["role"]["challengeSort"].toInt(), count - 9);

    // A role below the arena's level has no place until it visits.
    const rt::Value start = enter("newcomer", "other-token");
    const int newcomer = start["data"]["roleVO"]["id"].toInt();
    EXPECT_EQ(start["data"]["roleVO"]["challengeSort"].toInt(), 0);
    EXPECT_EQ(arena().rankOf(newcomer), 0);
    // Asking for the standings is what enters the newcomer. With 14 rivals and the veteran ahead
    // of it, it gets place 16.
    EXPECT_EQ(arena().standingsOf(roles().role(newcomer).value())["rank"]["mySort"].toInt(), count + 2);
}

TEST_F(ArenaTest, AStartThatTheRoleMayNotMakeIsRefusedAndRemembersNothing) {
    standings();
    // Fifteen more roles below the veteran, so that the middle of the standings is out of reach.
    RoleStore store = roles();
    std::int64_t last = 0;
    for (int i = 0; i < 15; ++i) {
        // They go into the rivals' account so that placed() can find them. Each enters at the
        // bottom, which fills the places 16 to 30.
        Role role = store.createRole(Role{.accountId = rivals[0].accountId,
                                          .name = "后来者" + std::to_string(i),
                                          .cunitId = hero,
                                          .level = 10},
                                     now_);
        arena().enter(role.id);
        last = role.id;
    }
    // The veteran swaps to the bottom: its lists then reach the places 20 to 29 and the best ten.
    {
        ArenaRules rules = arena();
        // The role at 30 beats the veteran at 15 and the two swap. The rules are called directly
        // because the command refuses a ranked challenge from 30 to 15, as a case below shows.
        rules.start(last, {roleId, ArenaRules::rankedType});
        Role bottom = roles().role(last).value();
        rules.finish(bottom, true);
    }
    ASSERT_EQ(arena().rankOf(roleId), 30);
    struct Case {
        const char* what;
        rt::Value request;
        int state;
    };
    // From place 30 the veteran may pick 1 to 10 and 20 to 29, so place 15 lies in the gap. The
    // unknown id is sent with the friendly type, which ignores the lists, so that they can't be
    // the ground for its refusal.
    for (const Case& c : {
             Case{"itself", list({static_cast<int>(roleId), ArenaRules::rankedType}),
                  ServerState::cannotChallenge},
             Case{"nobody", list({987654, ArenaRules::friendlyType}), ServerState::notFound},
             Case{"a ranked role out of the lists",
                  list({static_cast<int>(placed(15)), ArenaRules::rankedType}), ServerState::cannotChallenge},
             Case{"a list too short", list({static_cast<int>(placed(1))}), ServerState::unreadableRequest},
             Case{"an unknown type", list({static_cast<int>(placed(1)), 7}), ServerState::unreadableRequest},
         }) {
        EXPECT_EQ(state(call("ChallengeStart", c.request)), c.state) << c.what;
        // A refused start must leave nothing behind that a later finish could claim.
        EXPECT_FALSE(arena().started(roleId)) << c.what;
    }
    Role veteran = roles().role(roleId).value();
    // One level short of the opening, written straight to the store. Place 1 is among the best
    // ten, so the level alone can refuse the ranked start.
    veteran.level = ArenaRules::openingLevel - 1;
    roles().saveRole(veteran);
    EXPECT_EQ(state(start(placed(1), ArenaRules::rankedType)), ServerState::arenaNotOpen);
    EXPECT_EQ(state(start(placed(1), ArenaRules::friendlyType)), ServerState::success)
        << "a friendly challenge has no level";
    veteran.level = ArenaRules::openingLevel;
    roles().saveRole(veteran);
    EXPECT_EQ(state(start(placed(1), ArenaRules::rankedType)), ServerState::success)
        << "the best ten are listed";
    EXPECT_EQ(state(start(placed(15), ArenaRules::friendlyType)), ServerState::success)
        << "a friendly challenge takes any other role";
}

TEST_F(ArenaTest, ARankedWinOverABetterRoleSwapsThePlacesAndEachFinishCountsOnce) {
    standings();
    const Standing before = standing();
    // The place just above is among the ten listed, so a ranked start is allowed, and a win must
    // swap the places: the veteran goes from 15 to 14 and the beaten role from 14 to 15.
    const std::int64_t above = placed(before.rank - 1);
    ASSERT_EQ(state(start(above, ArenaRules::rankedType)), ServerState::success);
    const rt::Value answer = finish(above, true, ArenaRules::rankedType);
    ASSERT_EQ(state(answer), ServerState::success);
    const Standing after{before.rank - 1, before.score + ArenaRules::winScore, 1};
    EXPECT_EQ(standing(), after);
    EXPECT_EQ(arena().rankOf(above), before.rank);
    EXPECT_EQ(answer["data"]["rank"]["mySort"].toInt(), after.rank);
    EXPECT_EQ(answer["data"]["score"].toInt(), after.score);
    EXPECT_EQ(answer["data"]["challengeTimesToday"].toInt(), 1);
    // Fifteen roles are placed and the veteran is now at 14, so the beaten role is the single one
    // below it.
    EXPECT_EQ(idsOf(answer["data"]["rank"]["rankLower10"]), std::vector<int>{static_cast<int>(above)});

    EXPECT_EQ(state(finish(above, true, ArenaRules::rankedType)), ServerState::noChallengeStarted)
        << "a finish is claimed once";
    // The refused second finish adds neither score nor count.
    EXPECT_EQ(standing(), after);
}

TEST_F(ArenaTest, ALossOrAWinOverAWorseRoleKeepsThePlaces) {
    standings();
    const std::int64_t best = placed(1);
    Standing expected = standing();
    ASSERT_EQ(state(start(best, ArenaRules::rankedType)), ServerState::success);
    ASSERT_EQ(state(finish(best, false, ArenaRules::rankedType)), ServerState::success);
    // A loss still changes the score by lossScore and uses up one of the day's challenges; the
    // place is what stays.
    expected.score += ArenaRules::lossScore;
    expected.today = 1;
    EXPECT_EQ(standing(), expected);
    EXPECT_EQ(arena().rankOf(best), 1);

    // Climb one place, then beat the role now below.
    const std::int64_t above = placed(expected.rank - 1);
    start(above, ArenaRules::rankedType);
    finish(above, true, ArenaRules::rankedType);
    // Taken again because the climb changed place, score and count. The beaten role now stands one
    // place below the veteran, so the next win has no better place to give.
    expected = standing();
    ASSERT_EQ(state(start(above, ArenaRules::rankedType)), ServerState::success);
    ASSERT_EQ(state(finish(above, true, ArenaRules::rankedType)), ServerState::success);
    expected.score += ArenaRules::winScore;
    expected.today += 1;
    EXPECT_EQ(standing(), expected);
}

TEST_F(ArenaTest, AFinishMustMatchTheChallengeStarted) {
    standings();
    const std::int64_t opponent = placed(3);
    EXPECT_EQ(state(finish(opponent, true, ArenaRules::rankedType)), ServerState::noChallengeStarted)
        << "none started";
    // With this challenge open, the next finish can fail by its opponent alone, as its type
    // matches.
    start(opponent, ArenaRules::rankedType);
    EXPECT_EQ(state(finish(placed(4), true, ArenaRules::rankedType)), ServerState::noChallengeStarted)
        << "another opponent";
    EXPECT_EQ(state(finish(opponent, true, ArenaRules::friendlyType)), ServerState::noChallengeStarted)
        << "another type";
    start(placed(5), ArenaRules::rankedType);
    EXPECT_EQ(state(finish(opponent, true, ArenaRules::rankedType)), ServerState::noChallengeStarted)
        << "a new start replaces one never finished";
}

TEST_F(ArenaTest, AFriendlyChallengeChangesNothingOfTheStandings) {
    standings();
    const Standing before = standing();
    const std::int64_t best = placed(1);
    ASSERT_EQ(state(start(best, ArenaRules::friendlyType)), ServerState::success);
    const rt::Value answer = finish(best, true, ArenaRules::friendlyType);
    ASSERT_EQ(state(answer), ServerState::success);
    // Even a win over the first place leaves rank, score and the day's count as they were.
    EXPECT_EQ(standing(), before);
    EXPECT_EQ(arena().rankOf(best), 1);
    EXPECT_EQ(answer["data"]["rank"]["mySort"].toInt(), before.rank);
}

TEST_F(ArenaTest, TheDailyChallengesRunOutAndComeBackTheNextDay) {
    standings();
    const std::int64_t best = placed(1);
    for (int i = 0; i < ArenaRules::dailyChallenges; ++i) {
        // Losing on purpose keeps the best role at place 1, so the same id stays a listed opponent
        // in each round.
        ASSERT_EQ(state(start(best, ArenaRules::rankedType)), ServerState::success) << i;
        ASSERT_EQ(state(finish(best, false, ArenaRules::rankedType)), ServerState::success) << i;
    }
    EXPECT_EQ(state(start(best, ArenaRules::rankedType)), ServerState::noChallengesLeft);
    EXPECT_EQ(state(start(best, ArenaRules::friendlyType)), ServerState::success)
        << "friendly challenges have no limit";
    // Moving the clock is all it takes: the count is asked for the new day, where nothing has been
    // played yet, and ranked starts are accepted again.
    now_ += dayMillis;
    EXPECT_EQ(arena().challengesToday(roleId), 0);
    EXPECT_EQ(state(start(best, ArenaRules::rankedType)), ServerState::success);
}

} // namespace
} // namespace practice
