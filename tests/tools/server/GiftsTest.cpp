/*
 * Checks the first-recharge gift and the super VIP gifts by sending commands to a practice server
 * and comparing its answers with the stored rows. The fixture enters as "veteran" and keeps that
 * account as it stood before any claim, so the tests can work out what a claim must add. The item
 * and coin checks read the role's rows afresh, while the refusals are told apart by the state in
 * the answer.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/GiftRules.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

class GiftsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enter("veteran");
        account = accountOf("veteran");
        roleId = roles().rolesOf(account.id)[0].id;
    }
    // Adds up every row of the cid, so the count holds whether the items lie in one stack or
    // several, and is 0 when the role has none.
    int bagCount(int cid) {
        int qty = 0;
        for (const ItemRow& item : roles().itemsOf(roleId))
            if (item.cid == cid)
                qty += item.qty;
        return qty;
    }
    rt::Value svipGift(int kind) { return call("GetSvipGifts", intVO(kind)); }

    // A copy taken in SetUp that no claim updates. Tests use its diamonds as the "before" value
    // and read the store again for the present one.
    Account account;
    std::int64_t roleId = 0;
};

TEST_F(GiftsTest, TheVeteranHasRechargedAndIsASuperVipWithoutAnyPayment) {
    EXPECT_EQ(account.isSVIP, 1);
    EXPECT_GT(account.rechargeSum, 0);
    EXPECT_EQ(account.firstRechargeGifts, 1) << "its first-recharge gift waits";
    EXPECT_GT(account.svipRechargeFreediamond, 0);

    // The very first sign-in, which makes the veteran, already tells the client so.
    startServer(":memory:");
    rt::Value user = signIn("veteran")["data"]["userVO"];
    // The expected values come from the account on the earlier server, so a fresh server must make
    // the veteran with the same free diamonds.
    EXPECT_EQ(user["isSVIP"].toInt(), 1);
    EXPECT_EQ(user["firstRechargeGifts"].toInt(), 1);
    EXPECT_EQ(user["svipRechargeFreediamond"].toInt(), account.svipRechargeFreediamond);
}

TEST_F(GiftsTest, TheFirstRechargeGiftComesOnceAndOnlyAfterARecharge) {
    const int coins = roles().role(roleId)->coins;
    rt::Value answer = call("GetFirstRechargeGifts", nullptr);
    ASSERT_EQ(state(answer), ServerState::success);
    EXPECT_EQ(answer["data"]["roleVO"]["coins"].toInt(), roles().role(roleId)->coins);
    EXPECT_GT(roles().role(roleId)->coins, coins);
    // The mark goes from 1, a gift that waits, to 2, a gift taken.
    EXPECT_EQ(server_->store().accountById(account.id)->firstRechargeGifts, 2);
    const int stones = bagCount(stone);
    EXPECT_EQ(state(call("GetFirstRechargeGifts", nullptr)), ServerState::alreadyClaimed);
    EXPECT_EQ(bagCount(stone), stones) << "the second claim gives nothing";

    enter("plain");
    EXPECT_EQ(state(call("GetFirstRechargeGifts", nullptr)), ServerState::noRecharge);
}

TEST_F(GiftsTest, EachSuperVipGiftComesOnceAndItsSecondClaimIsRefused) {
    const int eggs = bagCount(220002);
    // Each kind has its own refusal for a second claim, so the expected state is part of the case.
    struct Case {
        const char* what;
        int kind;
        int again;
    };
    for (const Case& c : {Case{"the egg", 1, ServerState::alreadyClaimed},
                          Case{"the weapon of level 30", 2, ServerState::weaponNotYet},
                          Case{"the free diamonds", 3, ServerState::noFreeDiamonds}}) {
        EXPECT_EQ(state(svipGift(c.kind)), ServerState::success) << c.what;
        EXPECT_EQ(state(svipGift(c.kind)), c.again) << c.what;
    }
    // Kinds run from 1 to 3; one past the end is refused as not found.
    EXPECT_EQ(state(svipGift(4)), ServerState::notFound);
    EXPECT_EQ(bagCount(220002), eggs + 1);
    EXPECT_EQ(bagCount(level30Weapon), 1);
    const Account after = *server_->store().accountById(account.id);
    EXPECT_EQ(after.diamond, account.diamond + account.svipRechargeFreediamond);
    EXPECT_EQ(after.svipRechargeFreediamond, 0);
    // Enters again to see that the role record sent to the client carries the claims too.
    rt::Value role = enter("veteran")["data"]["roleVO"];
    EXPECT_EQ(role["svipGiftsEggs"].toInt(), 1);
    EXPECT_EQ(role["svipGiftsEquipLevel"].toInt(), 40) << "the next weapon is for level 40";
}

TEST_F(GiftsTest, TheFreeDiamondsComeInTheAnswerAndTheRecordIsEmptied) {
    rt::Value things = svipGift(3)["data"];
    // Compared with the waiting amount alone, without the diamonds held before.
    EXPECT_EQ(things["userDiamonds"].toInt(), account.svipRechargeFreediamond);
    EXPECT_EQ(things["svipRechargeFreediamond"].toInt(), 0);
}

TEST_F(GiftsTest, AnAccountThatIsNoSuperVipIsRefusedEverySuperVipGift) {
    enter("plain");
    for (int kind : {1, 2, 3})
        EXPECT_EQ(state(svipGift(kind)), ServerState::notSuperVip) << kind;
}

} // namespace
} // namespace practice
