#include <gtest/gtest.h>

#include "game/modules/battle/models/vo/BattleDropItemRuleVO.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "runtime/host/Random.h"
#include "tests/game/modules/battle/views/comps/DropsFixture.h"

namespace game {
namespace {

using Rewards = std::vector<std::pair<int, int>>;

Rewards pairsOf(const std::optional<std::vector<rt::Ref<RewardVO>>>& rewards) {
    Rewards out;
    for (const rt::Ref<RewardVO>& reward : rewards.value())
        out.emplace_back(reward->cid, reward->qty);
    return out;
}

class BattleModelDropsTest : public test::DropsFixture {};

// Each case fixes one draw of the host's random source within a range and names the rewards that
// the rule must give then. executeDropRule draws the number of rolls first (draw 0); each roll
// then draws its slot, its count and, from a larger pool, one index per item.
struct WorkedCase {
    const char* name;
    std::vector<std::vector<int>> slots;
    int least;
    int most;
    int draw;
    double low;
    double high;
    Rewards rewards;
};

TEST_F(BattleModelDropsTest, RollsRulesAsWorkedOutByHand) {
    const std::vector<WorkedCase> cases = {
        // Weights 30 and 70 on a scale of 100: 29 falls in the first slot, 30 in the second.
        {"r 29 takes the first slot",
         {{COIN_POOL, 2, 2, 30}, {SWORD_POOL, 2, 2, 70}},
         1,
         1,
         1,
         0.29,
         0.30,
         {{COINS, 2}}},
        {"r 30 takes the second slot",
         {{COIN_POOL, 2, 2, 30}, {SWORD_POOL, 2, 2, 70}},
         1,
         1,
         1,
         0.30,
         0.31,
         {{SWORD, 2}}},
        // Between 1 and 3 rolls: 3 - 2u gives 2 below u = 0.5 and 1 above.
        {"two rolls below the middle",
         {{COIN_POOL, 1, 1, 100}},
         1,
         3,
         0,
         0.01,
         0.5,
         {{COINS, 1}, {COINS, 1}}},
        {"one roll above the middle", {{COIN_POOL, 1, 1, 100}}, 1, 3, 0, 0.5, 1.0, {{COINS, 1}}},
        // A count between 1 and 3 comes out the same way.
        {"a count of 2", {{COIN_POOL, 1, 3, 100}}, 1, 1, 2, 0.01, 0.5, {{COINS, 2}}},
        {"a count of 1", {{COIN_POOL, 1, 3, 100}}, 1, 1, 2, 0.5, 1.0, {{COINS, 1}}},
        // A pool of three gives one reward a piece; an index draw of 0.7 x 3 picks the third item.
        {"a larger pool", {{MIXED_POOL, 2, 2, 100}}, 1, 1, 3, 0.7, 1.0, {{SWORD, 1}, {-1, 1}}},
        // A one-item pool reports its count as it is, even 0.
        {"a count of 0", {{COIN_POOL, 0, 0, 100}}, 1, 1, 0, 0.0, 1.0, {{COINS, 0}}},
        {"weights of 0 give nothing", {{COIN_POOL, 1, 1, 0}, {SWORD_POOL, 1, 1, 0}}, 2, 2, 0, 0.0, 1.0, {}},
        {"a slot of a missing pool gives nothing", {{77, 1, 1, 100}}, 1, 1, 0, 0.0, 1.0, {}},
    };
    for (const WorkedCase& worked : cases) {
        SCOPED_TRACE(worked.name);
        fillRules({{10, worked.slots}});
        seed(seedWithDraw(worked.draw, worked.low, worked.high));
        Rewards got = pairsOf(model->executeDropRule(10, worked.least, worked.most));
        ASSERT_EQ(got.size(), worked.rewards.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (worked.rewards[i].first >= 0) {
                EXPECT_EQ(got[i].first, worked.rewards[i].first) << i;
            }
            EXPECT_EQ(got[i].second, worked.rewards[i].second) << i;
        }
    }
    EXPECT_TRUE(model->itemsCollected()->empty()) << "rolling without the battle keeps the ledger";
}

TEST_F(BattleModelDropsTest, ARuleWithoutARecordGivesNothingAtAll) {
    fillRules({{10, {{COIN_POOL, 1, 1, 100}}}});
    EXPECT_FALSE(model->executeDropRule(99, 1, 1).has_value());
}

TEST_F(BattleModelDropsTest, TheSameSeedRollsTheSameRewards) {
    fillRules({{10, {{MIXED_POOL, 1, 4, 60}, {COIN_POOL, 10, 50, 40}}}});
    seed(42);
    Rewards first = pairsOf(model->executeDropRule(10, 2, 6));
    seed(42);
    EXPECT_EQ(pairsOf(model->executeDropRule(10, 2, 6)), first);
}

TEST_F(BattleModelDropsTest, ReadsSlotsUpToTheFirstThatIsNotFourValues) {
    rt::Value row = rule(10, {{COIN_POOL, 1, 2, 30}});
    // The data base writes a slot as one text of its four numbers.
    row.set("item2", rt::Value::array({rt::Value("2:3:4:70")}));
    row.set("item3", rt::Value::array({rt::Value(1), rt::Value(1), rt::Value(1)}));
    row.set("item4", rt::Value::array({rt::Value(1), rt::Value(1), rt::Value(1), rt::Value(50)}));
    rt::Value rows = rt::Value::object();
    rows.set("10", row);
    test::fillTable<CGiftRuleDBModel>(rows);
    rt::Ref<CGiftRuleVo> record = registry().fetchModel<CGiftRuleDBModel>()->getCGiftRuleVo(10);
    std::vector<rt::Ref<BattleDropItemRuleVO>> slots;
    EXPECT_EQ(model->createDropGift(*record, slots), 100);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->itemLibId, COIN_POOL);
    EXPECT_EQ(slots[0]->oddsLower, 0);
    EXPECT_EQ(slots[0]->oddsUpper, 30);
    EXPECT_EQ(slots[1]->oddsLower, 30);
    EXPECT_EQ(slots[1]->oddsUpper, 100);
    EXPECT_EQ(slots[1]->numLower, 3);
    EXPECT_EQ(slots[1]->numUpper, 4);
}

TEST_F(BattleModelDropsTest, DrawsFromPoolsIntoTheLedger) {
    BattleDropItems coins = model->createDropItemsFromLib(COIN_POOL, 5);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_TRUE(coins[0]->cumulative);
    EXPECT_EQ(coins[0]->num, 5);
    model->createDropItemsFromLib(COIN_POOL, 3);
    EXPECT_EQ(coins[0]->num, 8) << "a stacking item adds up in its one entry";

    BattleDropItems swords = model->createDropItemsFromLib(SWORD_POOL, 3);
    ASSERT_EQ(swords.size(), 1u);
    EXPECT_FALSE(swords[0]->cumulative);
    EXPECT_EQ(swords[0]->num, 1) << "a piece is one entry whatever the count";

    EXPECT_EQ(model->createDropItemsFromLib(MIXED_POOL, 3).size(), 3u);
    ASSERT_EQ(model->itemsCollected()->size(), 5u);

    EXPECT_TRUE(model->createDropItemsFromLib(77, 3).empty());
    EXPECT_TRUE(model->createDropItemsFromLib(COIN_POOL, 0).empty());
    EXPECT_TRUE(model->createDropItemsFromLib(MIXED_POOL, -2).empty());
    EXPECT_EQ(model->itemsCollected()->size(), 5u);
    EXPECT_EQ(coins[0]->num, 8);
}

} // namespace
} // namespace game
