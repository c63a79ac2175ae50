/*
 * Plays the TreasuresDigging command by its kinds: 1 to 3 are gold digs, 4 to 6 diamond digs and 7
 * is the super VIP's daily gift. The tests set the purse with holding, take a snapshot with
 * wealth, dig, and compare the store with the snapshot less the price and plus the finds shown in
 * the answer. Time moves only where a test changes now_, the fixture's clock, so waiting times are
 * checked to the minute without any real waiting.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/GiftRules.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

class TreasuresDiggingTest : public GameFixture {
protected:
    static constexpr double minuteMillis = 60'000;

    void SetUp() override {
        GameFixture::SetUp();
        enter("veteran");
        account = accountOf("veteran");
        // Digs go through the session, while the checks read the store by this id, so both must
        // mean the same role; the veteran's first role is used.
        roleId = roles().rolesOf(account.id)[0].id;
    }

    // All that a dig may change, in a form that one comparison covers. The bag counts by cid, so
    // it does not matter whether finds join an old stack or start a new one.
    struct Wealth {
        int coins = 0;
        int diamonds = 0;
        std::map<int, int> bag;
        bool operator==(const Wealth&) const = default;
    };
    // Coins belong to the role and diamonds to the account, so two rows are written. The bag is
    // left as it is.
    void holding(int coins, int diamonds) {
        Role role = roles().role(roleId).value();
        role.coins = coins;
        roles().saveRole(role);
        server_->store().setDiamond(account.id, diamonds);
    }
    Wealth wealth() {
        Wealth now{roles().role(roleId)->coins, server_->store().accountById(account.id)->diamond, {}};
        for (const ItemRow& item : roles().itemsOf(roleId))
            now.bag[item.cid] += item.qty;
        return now;
    }
    rt::Value dig(int kind) { return call("TreasuresDigging", intVO(kind)); }
    /// What the answer shows, added up by item.
    static std::map<int, int> found(const rt::Value& answer) {
        std::map<int, int> items;
        const rt::Value& shown = answer["data"]["getThingsToShow"];
        for (std::size_t i = 0; i < shown.size(); ++i)
            items[shown[i]["cid"].toInt()] += shown[i]["qty"].toInt();
        return items;
    }

    Account account;
    std::int64_t roleId = 0;
};

TEST_F(TreasuresDiggingTest, EachDigIsPaidInFullAndItsFindsGoIntoTheBag) {
    struct Case {
        const char* what;
        int kind;
        int coins, diamonds;
        std::size_t finds;
        std::initializer_list<int> pool;
    };
    // All six run on one server and one day. Each free kind occurs once and is therefore due, and
    // holding refills the purse every time, while the bag keeps growing; that is why the snapshot
    // is taken inside the loop.
    for (const Case& c : {
             Case{"a free gold dig", 1, 0, 0, 1, {potion, stone}},
             Case{"a gold dig", 2, 1000, 0, 1, {potion, stone}},
             Case{"ten gold digs for the price of nine", 3, 9000, 0, 10, {potion, stone}},
             Case{"a free diamond dig", 4, 0, 0, 1, {220001, 220002}},
             Case{"a diamond dig", 5, 0, 100, 1, {220001, 220002}},
             Case{"ten diamond digs for the price of nine", 6, 0, 900, 10, {220001, 220002}},
         }) {
        holding(20'000, 2'000);
        const Wealth before = wealth();
        rt::Value answer = dig(c.kind);
        ASSERT_EQ(state(answer), ServerState::success) << c.what;
        EXPECT_EQ(answer["data"]["getThingsToShow"].size(), c.finds) << c.what;
        // For kind 3 this gives 20000 - 9000 = 11000 coins with the diamonds still at 2000, and
        // for kind 6 it gives 2000 - 900 = 1100 diamonds with the coins untouched.
        Wealth expected = before;
        expected.coins -= c.coins;
        expected.diamonds -= c.diamonds;
        for (const auto& [cid, qty] : found(answer)) {
            // The finds are random within a pool, so the test asks only that each belongs to the
            // pool of its kind.
            EXPECT_TRUE(std::find(c.pool.begin(), c.pool.end(), cid) != c.pool.end())
                << c.what << ": " << cid;
            expected.bag[cid] += qty;
        }
        EXPECT_EQ(wealth(), expected) << c.what;
        const rt::Value& things = answer["data"]["getThingsToBag"];
        // The diamonds are answered as a change, -900 for kind 6, but the coins as the new total.
        EXPECT_EQ(things["userDiamonds"].toInt(), -c.diamonds) << c.what;
        EXPECT_EQ(things["roleVO"]["coins"].toInt(), expected.coins) << c.what;
    }
}

TEST_F(TreasuresDiggingTest, ADigThatIsNotDueOrNotPaidForIsRefusedAndTakesNothing) {
    holding(20'000, 2'000);
    // Uses up both free digs first, so that the first two cases below meet a waiting time that has
    // just begun.
    ASSERT_EQ(state(dig(1)), ServerState::success);
    ASSERT_EQ(state(dig(4)), ServerState::success);
    struct Case {
        const char* what;
        int kind;
        int coins, diamonds;
        int state;
    };
    for (const Case& c : {
             Case{"the next free gold dig within ten minutes", 1, 20'000, 2'000, ServerState::freeDigNotDue},
             Case{"the next free diamond dig within a day", 4, 20'000, 2'000, ServerState::freeDigNotDue},
             Case{"a coin short of a gold dig", 2, 999, 2'000, ServerState::notEnoughCoins},
             Case{"a coin short of ten gold digs", 3, 8'999, 2'000, ServerState::notEnoughCoins},
             Case{"a diamond short of a diamond dig", 5, 20'000, 99, ServerState::notEnoughDiamonds},
             Case{"a diamond short of ten diamond digs", 6, 20'000, 899, ServerState::notEnoughDiamonds},
             Case{"no such dig", 8, 20'000, 2'000, ServerState::notFound},
         }) {
        // Each purse lacks a single coin or diamond, 999 against a price of 1000 for instance, and
        // has plenty of the other, so only one reason for a refusal is left.
        holding(c.coins, c.diamonds);
        const Wealth before = wealth();
        EXPECT_EQ(state(dig(c.kind)), c.state) << c.what;
        EXPECT_EQ(wealth(), before) << c.what;
    }
}

TEST_F(TreasuresDiggingTest, TheFreeGoldDigComesTenTimesADayTenMinutesApartAndTheRecordCountsThem) {
    // Every round lasts ten minutes: a dig, a refusal after nine, then the last minute. Ten rounds
    // take 100 minutes, which must fit into the fixture's day, or the count would start again on
    // the way.
    for (int i = 0; i < GiftRules::freeGoldDigsADay; ++i) {
        ASSERT_EQ(state(dig(1)), ServerState::success) << i;
        now_ += 9 * minuteMillis;
        // After the last dig of the day two reasons for a refusal hold at once, so the early try
        // is left out there.
        if (i + 1 < GiftRules::freeGoldDigsADay) {
            EXPECT_EQ(state(dig(1)), ServerState::freeDigNotDue) << i;
        }
        now_ += minuteMillis;
    }
    EXPECT_EQ(state(dig(1)), ServerState::freeDigsUsedUp);
    rt::Value role = enter("veteran")["data"]["roleVO"];
    EXPECT_EQ(role["coinDiggingDailyTimes"].toInt(), GiftRules::freeGoldDigsADay);
    // The clock stands ten minutes past the last dig that succeeded; the refused tries must not
    // have moved the recorded time.
    EXPECT_DOUBLE_EQ(role["coinDiggingTime"].asDate()->millis, now_ - 10 * minuteMillis);
    // A new day counts from naught again.
    now_ = GiftRules::startOfNextDay(now_);
    EXPECT_EQ(state(dig(1)), ServerState::success);
    EXPECT_EQ(enter("veteran")["data"]["roleVO"]["coinDiggingDailyTimes"].toInt(), 1);
}

TEST_F(TreasuresDiggingTest, TheSuperVipDailyGiftComesOnceADayAndOnlyToASuperVip) {
    rt::Value answer = dig(7);
    ASSERT_EQ(state(answer), ServerState::success);
    EXPECT_GT(answer["data"]["getThingsToShow"].size(), 0u);
    EXPECT_EQ(state(dig(7)), ServerState::dailyGiftTaken);
    // This field holds the moment when the next gift is due, not the one when the last was taken,
    // unlike coinDiggingTime above.
    EXPECT_DOUBLE_EQ(enter("veteran")["data"]["roleVO"]["svipLoginGiftsTime"].asDate()->millis,
                     GiftRules::startOfNextDay(now_));
    now_ = GiftRules::startOfNextDay(now_);
    EXPECT_EQ(state(dig(7)), ServerState::success);

    // From here on the calls run for the other account, which has taken no gift yet, so the
    // refusal can only come from its standing.
    enter("plain");
    EXPECT_EQ(state(dig(7)), ServerState::notSuperVip);
}

} // namespace
} // namespace practice
