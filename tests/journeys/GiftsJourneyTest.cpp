// The event windows on the built content. The veteran, whose account has recharged and is a
// super-VIP without any payment, claims the first-recharge gift (a second claim is refused and
// shown) and each super-VIP gift once, the daily gift with its pane; after each claim the top bar,
// the client and the server hold the same, and the window shows the gift as claimed. Claims made
// elsewhere while a window shows are refused and shown. A role without the flags sees every
// super-VIP gift disabled with the weapon of its level, and is refused the first-recharge gift.
// Both windows are looked at on three screens.

#include <gtest/gtest.h>

#include "tests/journeys/support/GiftSteps.h"
#include "tools/server/GiftRules.h"

namespace journeys {
namespace {

// Drives the gift windows through the running client and compares three views after each claim:
// what the screen shows, what the client holds and what the server's store holds. Each test takes
// a purse as its baseline, claims through a button and its server command, reads the refusal text,
// then takes the purse again. The buttons that stay enabled tell which gifts the window still
// counts as open. Most steps build on the one before, so their order matters.
constexpr int LEVEL_30_WEAPON = 700172;
constexpr int SVIP_EGG = 220002;
constexpr const char* ALREADY_CLAIMED = "这份奖励已经领取过了。";
/// Longer than the bubble of a claim stays.
constexpr int BUBBLE_FRAMES = 48;

// Adds to the shared gift steps a way to change the server behind the client's back, and a short
// read of the client's bag.
class GiftsJourney : public GiftSteps {
protected:
    /// As if every gift had been claimed on another device.
    void claimEverythingElsewhere() {
        // Writes straight into the server's store while the client is running. No claim command is
        // sent, so an open window goes on offering the gifts.
        practice::Store& store = driver->server()->store();
        practice::GiftStore gifts(store);
        practice::Role role = serverRole();
        practice::GiftState state = gifts.stateOf(role.id);
        state.svipEggClaimed = true;
        // Moves the weapon level on past the role's own level, so the next weapon claim is refused
        // for the level and not as already claimed.
        state.svipWeaponLevel = practice::GiftRules::weaponLevelAfter(role.level);
        // The due time comes from the driver's host clock, so the daily gift stays refused for the
        // rest of that day.
        state.svipDailyDueAt = practice::GiftRules::startOfNextDay(driver->host().epochMillis());
        gifts.save(role.id, state);
        // Free diamonds and the first-recharge mark are kept by account, whereas the state saved
        // above is kept by role. Both ids are needed.
        gifts.setFreeDiamonds(role.accountId, 0);
        gifts.setFirstRechargeGifts(role.accountId, 2);
    }
    // Reads the client's side only; the purse check that follows a claim is what compares it with
    // the server.
    int bagCount(int cid) { return clientPurse().bag[cid]; }
};

TEST_F(GiftsJourney, TheVeteranClaimsTheFirstRechargeGiftAndEachSuperVipGiftOnce) {
    enterTheHub();
    Purse purse = expectThePurseOnScreenAndOnTheServer("in the hub");
    ASSERT_TRUE(driver->find("bnFirst")) << "the first-recharge gift waits";
    // A fatal assertion inside a helper only leaves that helper, so the wrapper is what stops the
    // test here.
    ASSERT_NO_FATAL_FAILURE(openTheFirstRechargeGift());
    EXPECT_EQ(firstRecharge().listGift->numItems(), 4);
    shot("gift-first-recharge");
    ASSERT_NO_FATAL_FAILURE(claim("bnGetReward", "GetFirstRechargeGifts"));
    // An empty text means that the claim was not refused.
    EXPECT_EQ(readTheRefusal(), "");
    purse = expectThePurseOnScreenAndOnTheServer("after the first-recharge gift");
    EXPECT_EQ(driver->server()->store().findAccount(VETERAN)->firstRechargeGifts, 2);
    // Waits out the first claim's bubble, so that the refusal read next belongs to the second
    // claim.
    driver->frames(BUBBLE_FRAMES);
    ASSERT_NO_FATAL_FAILURE(claim("bnGetReward", "GetFirstRechargeGifts"));
    shot("gift-first-recharge-again");
    EXPECT_EQ(readTheRefusal(), ALREADY_CLAIMED) << "the second claim is refused";
    EXPECT_EQ(expectThePurseOnScreenAndOnTheServer("after the second claim"), purse);
    closeTheWindow();
    EXPECT_FALSE(driver->find("bnFirst")) << "the hub's first-recharge button goes";

    ASSERT_NO_FATAL_FAILURE(openTheSuperVip());
    // The four flags stand for the daily gift, the egg, the weapon and the free diamonds, in that
    // order, as the claims below show by clearing them one by one.
    EXPECT_EQ(svipButtons(), (SvipButtons{true, true, true, true}));
    EXPECT_TRUE(superVip().imgIamSVIP->visible());
    EXPECT_EQ(weaponLevelShown(), 30);
    EXPECT_EQ(driver->text("txtDiamon"), "×300");
    shot("gift-super-vip");

    ASSERT_NO_FATAL_FAILURE(claim("bnGetEgg", "GetSvipGifts"));
    EXPECT_EQ(readTheRefusal(), "");
    // The purse still holds the counts from before this claim. It must be compared before the next
    // line replaces it.
    EXPECT_EQ(bagCount(SVIP_EGG), purse.bag[SVIP_EGG] + 1);
    purse = expectThePurseOnScreenAndOnTheServer("after the egg");
    EXPECT_EQ(svipButtons(), (SvipButtons{true, false, true, true}));

    ASSERT_NO_FATAL_FAILURE(claim("bnGetWeapon", "GetSvipGifts"));
    EXPECT_EQ(bagCount(LEVEL_30_WEAPON), purse.bag[LEVEL_30_WEAPON] + 1);
    purse = expectThePurseOnScreenAndOnTheServer("after the weapon");
    EXPECT_EQ(svipButtons(), (SvipButtons{true, false, false, true}));
    EXPECT_EQ(weaponLevelShown(), 0) << "no weapon of level 40 exists, and the claimed one does not stay";
    EXPECT_EQ(superVip().ldWeapon->numChildren(), 0);

    // Kept aside because the purse is overwritten before the comparison: with 1000 diamonds
    // before, 1300 are expected after.
    const int diamonds = purse.diamonds;
    ASSERT_NO_FATAL_FAILURE(claim("bnGetDiamond", "GetSvipGifts"));
    purse = expectThePurseOnScreenAndOnTheServer("after the free diamonds");
    EXPECT_EQ(purse.diamonds, diamonds + 300);
    EXPECT_EQ(driver->text("txtDiamon"), "×0");
    EXPECT_EQ(svipButtons(), (SvipButtons{true, false, false, false}));

    ASSERT_NO_FATAL_FAILURE(claim("bnGetDaily", "TreasuresDigging"));
    EXPECT_TRUE(superVip().mcRewardPane->visible()) << "the daily gift shows what it brought";
    shot("gift-daily-pane");
    purse = expectThePurseOnScreenAndOnTheServer("after the daily gift");
    driver->tap("bnOK");
    driver->frames(4);
    EXPECT_FALSE(superVip().mcRewardPane->visible());
    EXPECT_EQ(svipButtons(), (SvipButtons{false, false, false, false})) << "every gift is claimed";
    shot("gift-super-vip-claimed");
    closeTheWindow();
    // Opening the window again shows that the claimed state outlasts the window that made the
    // claims.
    ASSERT_NO_FATAL_FAILURE(openTheSuperVip());
    EXPECT_EQ(svipButtons(), (SvipButtons{false, false, false, false})) << "and stays so at the next show";
}

TEST_F(GiftsJourney, ClaimsMadeElsewhereWhileTheWindowsShowAreRefusedAndShown) {
    enterTheHub();
    const Purse purse = expectThePurseOnScreenAndOnTheServer("in the hub");
    ASSERT_NO_FATAL_FAILURE(openTheSuperVip());
    claimEverythingElsewhere();
    struct Case {
        const char* button;
        const char* command;
        const char* refusal;
    };
    // Each gift is refused by its own rule, so each case carries its own text: a claimed flag, a
    // level, an empty balance and a due time.
    for (const Case& c :
         {Case{"bnGetEgg", "GetSvipGifts", ALREADY_CLAIMED},
          Case{"bnGetWeapon", "GetSvipGifts", "角色等级还不够，暂时不能领取下一把武器。"},
          Case{"bnGetDiamond", "GetSvipGifts", "没有可以领取的免费钻石。"},
          Case{"bnGetDaily", "TreasuresDigging", "今天的超级VIP礼包已经领取过了，明天再来吧。"}}) {
        ASSERT_NO_FATAL_FAILURE(claim(c.button, c.command));
        if (std::string(c.button) == "bnGetDaily")
            shot("gift-super-vip-refused");
        EXPECT_EQ(readTheRefusal(), c.refusal) << c.button;
        EXPECT_FALSE(superVip().mcRewardPane->visible()) << c.button;
        // The baseline never changes in this test, so a refused claim that still gave something
        // would fail here.
        EXPECT_EQ(expectThePurseOnScreenAndOnTheServer(std::string("after ") + c.button), purse);
    }
    closeTheWindow();
    ASSERT_NO_FATAL_FAILURE(openTheFirstRechargeGift());
    ASSERT_NO_FATAL_FAILURE(claim("bnGetReward", "GetFirstRechargeGifts"));
    EXPECT_EQ(readTheRefusal(), ALREADY_CLAIMED);
    EXPECT_EQ(expectThePurseOnScreenAndOnTheServer("after the first-recharge gift"), purse);
}

TEST_F(GiftsJourney, ARoleWithoutTheFlagsSeesEveryGiftDisabledAndIsRefusedTheFirstRechargeGift) {
    ASSERT_NO_FATAL_FAILURE(enterAsANewRole(&BattleJourneyFixture::passTheHubsLessons));
    const Purse purse = expectThePurseOnScreenAndOnTheServer("a new role");
    ASSERT_NO_FATAL_FAILURE(openTheSuperVip());
    EXPECT_EQ(svipButtons(), (SvipButtons{false, false, false, false}));
    EXPECT_FALSE(superVip().imgIamSVIP->visible());
    EXPECT_EQ(weaponLevelShown(), 1) << "the weapon of the role's own ten levels";
    EXPECT_EQ(driver->text("txtDiamon"), "×0");
    shot("gift-super-vip-not-a-member");
    closeTheWindow();
    ASSERT_NO_FATAL_FAILURE(openTheFirstRechargeGift());
    ASSERT_NO_FATAL_FAILURE(claim("bnGetReward", "GetFirstRechargeGifts"));
    shot("gift-first-recharge-no-recharge");
    // This differs from the text for a gift already claimed: the account has not recharged at all.
    EXPECT_EQ(readTheRefusal(), "充值后才能领取首充礼包。");
    EXPECT_EQ(expectThePurseOnScreenAndOnTheServer("after the refusal"), purse);
}

TEST_F(GiftsJourney, BothWindowsAndTheDailyPaneOnEveryScreen) {
    for (auto [width, height] : {std::pair{1280, 768}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
        // Set before entering the hub, which is handed only the width.
        screenHeight = height;
        enterTheHub(builtContent(), width);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        ASSERT_NO_FATAL_FAILURE(openTheFirstRechargeGift());
        shot("gift-first-recharge-" + size);
        closeTheWindow();
        ASSERT_NO_FATAL_FAILURE(openTheSuperVip());
        shot("gift-super-vip-" + size);
        ASSERT_NO_FATAL_FAILURE(claim("bnGetDaily", "TreasuresDigging"));
        shot("gift-daily-pane-" + size);
        // Ends this session, so that the next pass enters the hub anew at its own screen size.
        driver.reset();
    }
}

} // namespace
} // namespace journeys
