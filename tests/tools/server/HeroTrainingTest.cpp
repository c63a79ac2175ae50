/*
 * Plays the daily hero training through its three commands: list the opponents, start a fight,
 * report a win. The server keeps the place to fight next, so a win counts only after a start
 * against that same opponent, and a new start must wait for the cool-down. The tests move the
 * fixture's clock now_ by hand to pass the cool-down or a whole day. Coins and bag are read from
 * the stored role before and after, to show what a win pays and that a refusal changes nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"
#include "tools/server/TrainingRules.h"

namespace practice {
namespace {

class HeroTrainingTest : public GameFixture {
protected:
    // In milliseconds, the unit of now_, so it can be added to the clock directly.
    static constexpr double coolDown = TrainingRules::coolDownMillis;

    void SetUp() override {
        GameFixture::SetUp();
        enter("veteran");
        roleId = firstRoleOf("veteran").id;
    }

    // Saves the level straight to the store, with no command involved; value() throws if the role
    // does not exist.
    void atLevel(int level) {
        Role role = roles().role(roleId).value();
        role.level = level;
        roles().saveRole(role);
    }
    rt::Value opponents() { return call("GetHeroTrainingOpponent", nullptr); }
    // Keeps the order of the answer, so an index here is the same place that fightingIndex counts.
    std::vector<int> opponentIds() {
        std::vector<int> ids;
        const rt::Value list = opponents()["data"]["opponents"];
        for (std::size_t i = 0; i < list.size(); ++i)
            ids.push_back(list[i]["role"]["id"].toInt());
        return ids;
    }
    int fightingIndex() { return opponents()["data"]["fightingIndex"].toInt(); }
    int start(int opponent) { return state(call("HeroTrainingStart", intVO(opponent))); }
    // Reports a win with pairs of cid and quantity as the claimed loot. The claim is free to
    // exceed what the fight can give, which lets a test see how the server cuts it down.
    rt::Value finish(int opponent, std::vector<std::pair<int, int>> rewards) {
        rt::Value list = rt::Value::array();
        for (auto [cid, qty] : rewards) {
            rt::Value reward = rt::Value::object("game.service.vo.RewardVO");
            reward.set("cid", cid);
            reward.set("qty", qty);
            list.push(reward);
        }
        rt::Value vo = rt::Value::object("game.service.vo.HeroTrainingFinishVO");
        vo.set("opponentRoldId", opponent);
        vo.set("rewards", list);
        return call("HeroTrainingFinish", vo);
    }
    /// Starts and wins against the next opponent, reporting nothing, a cool-down later.
    void beatNext() {
        // Asks the server which opponent is next rather than counting wins here, so the helper
        // works from any place that still has an opponent.
        const int next = opponentIds()[std::size_t(fightingIndex())];
        // The clock moves before the start, because the start of an earlier round may still be
        // cooling down.
        now_ += coolDown;
        // A fatal assertion leaves only this helper, so the caller has to wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(start(next), ServerState::success);
        ASSERT_EQ(state(finish(next, {})), ServerState::success);
    }
    // Totals by cid, so two bags compare equal however their items are split into rows.
    std::map<int, int> bag() {
        std::map<int, int> held;
        for (const ItemRow& item : roles().itemsOf(roleId))
            held[item.cid] += item.qty;
        return held;
    }
    int coins() { return roles().role(roleId)->coins; }

    std::int64_t roleId = 0;
};

TEST_F(HeroTrainingTest, TheFiveOpponentsAreTheRivalsNearestTheRolesLevelWeakestFirst) {
    rt::Value answer = opponents();
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& record = answer["data"];
    EXPECT_EQ(record.asObject()->className, "game.service.vo.HeroTrainingOpponentVO");
    EXPECT_EQ(record["fightingIndex"].toInt(), 0);
    std::vector<int> levels;
    for (std::size_t i = 0; i < record["opponents"].size(); ++i) {
        const rt::Value& opponent = record["opponents"][i];
        EXPECT_EQ(opponent.asObject()->className, "game.service.vo.RoleAndBeastsVO");
        EXPECT_TRUE(opponent["beasts"].isArray());
        levels.push_back(opponent["role"]["level"].toInt());
    }
    // The veteran is of level 30; of the rivals 27, 28, 30, 33 and 34 are nearest.
    EXPECT_EQ(levels, (std::vector<int>{27, 28, 30, 33, 34}));
    EXPECT_EQ(opponentIds(), opponentIds()) << "the day's opponents stay";
}

TEST_F(HeroTrainingTest, AStartOrWinThatTheRulesForbidIsRefusedAndChangesNothing) {
    // Read while the role is still at its own level, since the list is refused below the opening
    // level.
    const std::vector<int> ids = opponentIds();
    atLevel(TrainingRules::openingLevel - 1);
    EXPECT_EQ(state(opponents()), ServerState::noOpponentLeft) << "below the opening level";
    EXPECT_EQ(start(ids[0]), ServerState::noOpponentLeft) << "below the opening level";
    // Back to the veteran's own level, so that the next refusals come from the order of the fights
    // and not from the level.
    atLevel(30);
    EXPECT_EQ(start(ids[1]), ServerState::notTheNextOpponent) << "the second before the first";
    EXPECT_EQ(state(finish(ids[0], {{potion, 1}})), ServerState::trainingNotStarted)
        << "a win without a start";

    const std::map<int, int> held = bag();
    const int money = coins();
    ASSERT_EQ(start(ids[0]), ServerState::success);
    EXPECT_EQ(state(finish(ids[1], {})), ServerState::trainingNotStarted) << "a win over another opponent";
    // The cool-down runs from the successful start above, although that fight has not been won
    // yet.
    now_ += coolDown - 1;
    EXPECT_EQ(start(ids[0]), ServerState::trainingCoolingDown) << "a millisecond before the cool-down ends";
    EXPECT_EQ(bag(), held);
    EXPECT_EQ(coins(), money);
    EXPECT_EQ(fightingIndex(), 0);

    // The cool-down holds back only a new start; the fight already started can still be won within
    // it.
    ASSERT_EQ(state(finish(ids[0], {})), ServerState::success);
    // The first report used up the start, so a repeat finds no fight to finish.
    EXPECT_EQ(state(finish(ids[0], {})), ServerState::trainingNotStarted) << "a win reported twice";
    EXPECT_EQ(coins(), money + 100) << "paid once";
    EXPECT_EQ(fightingIndex(), 1);
}

TEST_F(HeroTrainingTest, AWinPaysTheRowsCoinsAndWhatItsRuleCanDropAndOpensTheNextPlace) {
    const std::vector<int> ids = opponentIds();
    ASSERT_EQ(start(ids[0]), ServerState::success);
    const std::map<int, int> held = bag();
    const int money = coins();
    // Two rolls give six potions and forty coins at most: the row's own coins are paid, and of
    // the coins reported beyond them forty; an item outside the rule is dropped.
    rt::Value answer = finish(ids[0], {{TrainingRules::coinsId, 99999}, {potion, 9}, {stone, 4}});
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result.asObject()->className, "game.service.vo.HeroTrainingFinishResultVO");
    EXPECT_EQ(result["fightingIndex"].toInt(), 1);
    // The row pays 100 and the rule allows 40 more, so the 99999 reported coins add only 40: 100 +
    // 40 = 140.
    EXPECT_EQ(coins(), money + 140);
    std::map<int, int> expected = held;
    // Nine potions were reported and six are kept. The four stones are not added here, so the
    // comparison also fails if any of them reached the bag.
    expected[potion] += 6;
    EXPECT_EQ(bag(), expected);
    EXPECT_EQ(result["getThings"]["roleVO"]["coins"].toInt(), money + 140);
    // The role's record carries the start, which the client's count-down reads.
    const rt::Date* started = result["getThings"]["roleVO"]["heroTrainingTime"].asDate();
    ASSERT_TRUE(started);
    // The clock has not moved since the start, so now_ is still the moment of the start.
    EXPECT_EQ(started->millis, now_);
}

TEST_F(HeroTrainingTest, AfterTheFifthWinNoneIsLeftUntilTheNextDay) {
    for (int place = 0; place < TrainingRules::places; ++place)
        ASSERT_NO_FATAL_FAILURE(beatNext()) << place;
    // After the last place the index takes a value of its own instead of pointing at an opponent.
    EXPECT_EQ(fightingIndex(), TrainingRules::allBeaten);
    const std::vector<int> ids = opponentIds();
    // With the cool-down over, the refusal can come only from the lack of an opponent.
    now_ += coolDown;
    EXPECT_EQ(start(ids[0]), ServerState::noOpponentLeft);

    // A full day's step lands on another day whatever the hour was.
    now_ += TrainingRules::dayMillis;
    EXPECT_EQ(fightingIndex(), 0) << "a new day brings the opponents back";
    EXPECT_EQ(start(opponentIds()[0]), ServerState::success);
}

} // namespace
} // namespace practice
