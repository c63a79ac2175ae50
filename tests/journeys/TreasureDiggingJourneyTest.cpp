// Treasure digging on the built content: the veteran digs free, paid and ten-fold on both sides,
// and after each dig the window's purse, the client and the server hold the same; the reveal is
// looked at, a tap during it waits, and the list of ten finds is looked at. A poor role prepared
// on the server is refused each paid dig, and a free dig made elsewhere meanwhile is refused as
// not due; it keeps what it had. The window is looked at on three screens.

#include <gtest/gtest.h>

#include "tests/journeys/support/DiggingSteps.h"
#include "tools/server/GiftRules.h"

namespace journeys {
namespace {

class TreasureDiggingJourney : public DiggingSteps {
protected:
    /// As if the role had just dug both free digs on another device.
    void digBothFreeDigsElsewhere() {
        practice::GiftStore gifts(driver->server()->store());
        practice::GiftState state = gifts.stateOf(serverRole().id);
        const double now = driver->host().epochMillis();
        state.coinDigsToday = 1;
        state.coinDigDay = practice::GiftRules::dayOf(now);
        state.coinDigAt = now;
        state.diamondDigAt = now;
        gifts.save(serverRole().id, state);
    }
    int freeGoldDigsOnTheServer() {
        return practice::GiftRules::coinDigsOn(
            practice::GiftStore(driver->server()->store()).stateOf(serverRole().id),
            driver->host().epochMillis());
    }
};

TEST_F(TreasureDiggingJourney, TheVeteranDigsFreePaidAndTenFoldAndThePurseAgreesAfterEachDig) {
    ASSERT_NO_FATAL_FAILURE(startTheVeteranWith(30'000, 2'000));
    Purse purse = expectThePurseOnScreenAndOnTheServer("in the hub");
    ASSERT_NO_FATAL_FAILURE(openTheDigging());
    EXPECT_EQ(driver->text("txtGold"), "免费");
    EXPECT_EQ(driver->text("txtGoldTime"), "0/10");
    EXPECT_EQ(driver->text("txtDiamond"), "免费");
    EXPECT_EQ(driver->text("txtDiamondTime"), "0/1");
    expectThePurseOnScreenAndOnTheServer("in the window");
    shot("digging-window");

    // The free gold dig, its reveal, and a tap while its one find grows in.
    ASSERT_NO_FATAL_FAILURE(tapDig("bnGoldSingle"));
    ASSERT_EQ(reveal().stage(), game::WabaoRewardPane::Stage::REVEALING);
    EXPECT_EQ(reveal().pendingCount(), 0u) << "the last find is being revealed";
    shot("digging-reveal");
    tapTheDimmer();
    EXPECT_EQ(reveal().stage(), game::WabaoRewardPane::Stage::REVEALING) << "a tap during the reveal waits";
    ASSERT_NO_FATAL_FAILURE(waitForTheList());
    EXPECT_EQ(findsListed(), 1u);
    shot("digging-list-one");
    tapTheDimmer();
    EXPECT_EQ(reveal().stage(), game::WabaoRewardPane::Stage::HIDDEN);
    EXPECT_EQ(freeGoldDigsOnTheServer(), 1);
    EXPECT_EQ(driver->text("txtGold"), "x1000") << "the next gold dig is paid until the wait is over";
    EXPECT_NE(driver->text("txtGoldTime").find("后免费"), std::string::npos);
    purse = expectThePurseOnScreenAndOnTheServer("after the free gold dig");

    struct Dig {
        const char* button;
        int coins;
        int diamonds;
        std::size_t finds;
        const char* shotOfTheList;
    };
    for (const Dig& dig :
         {Dig{"bnGoldSingle", 1000, 0, 1, ""}, Dig{"bnGoldTen", 9000, 0, 10, "digging-list-ten"},
          Dig{"bnDiamondSingle", 0, 0, 1, ""}, Dig{"bnDiamondSingle", 0, 100, 1, ""},
          Dig{"bnDiamondTen", 0, 900, 10, ""}}) {
        const Purse before = clientPurse();
        ASSERT_NO_FATAL_FAILURE(tapDig(dig.button));
        ASSERT_NO_FATAL_FAILURE(waitForTheList());
        EXPECT_EQ(findsListed(), dig.finds) << dig.button;
        if (*dig.shotOfTheList)
            shot(dig.shotOfTheList);
        tapTheDimmer();
        purse = expectThePurseOnScreenAndOnTheServer(std::string("after ") + dig.button);
        EXPECT_EQ(purse.diamonds, before.diamonds - dig.diamonds) << dig.button << " is paid in full";
        EXPECT_LE(purse.coins, before.coins - dig.coins + 10 * 5000) << dig.button;
    }
    EXPECT_EQ(freeGoldDigsOnTheServer(), 1) << "paid digs are not free digs";
    EXPECT_EQ(driver->text("txtDiamond"), "x100");
    shot("digging-after-digs");
    ASSERT_NO_FATAL_FAILURE(closeTheDigging());
    expectThePurseOnScreenAndOnTheServer("back in the hub");
}

TEST_F(TreasureDiggingJourney, APoorRoleIsRefusedEachPaidDigAndAFreeDigThatIsNotDue) {
    ASSERT_NO_FATAL_FAILURE(startTheVeteranWith(500, 50));
    ASSERT_NO_FATAL_FAILURE(openTheDigging());
    const Purse purse = expectThePurseOnScreenAndOnTheServer("the poor role");
    digBothFreeDigsElsewhere();
    struct Case {
        const char* button;
        const char* refusal;
    };
    for (const Case& c :
         {Case{"bnGoldSingle", "免费挖宝的时间还没到，请稍后再来。"}, Case{"bnGoldTen", "金币不足。"},
          Case{"bnDiamondSingle", "免费挖宝的时间还没到，请稍后再来。"},
          Case{"bnDiamondTen", "你的钻石不够了，去商城补充一些再来吧！"}}) {
        ASSERT_NO_FATAL_FAILURE(tapDig(c.button));
        EXPECT_EQ(reveal().stage(), game::WabaoRewardPane::Stage::HIDDEN) << "a refusal reveals nothing";
        if (std::string(c.button) == "bnGoldTen")
            shot("digging-refused");
        EXPECT_EQ(readTheRefusal(), c.refusal) << c.button;
        EXPECT_EQ(expectThePurseOnScreenAndOnTheServer(std::string("after ") + c.button), purse);
    }
    EXPECT_EQ(freeGoldDigsOnTheServer(), 1) << "only the dig made elsewhere counts";
}

TEST_F(TreasureDiggingJourney, TheWindowAndTheListOfTenOnEveryScreen) {
    for (auto [width, height] : {std::pair{1280, 768}, std::pair{1024, 768}, std::pair{2340, 1080}}) {
        screenHeight = height;
        ASSERT_NO_FATAL_FAILURE(startTheVeteranWith(30'000, 2'000, width));
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        ASSERT_NO_FATAL_FAILURE(openTheDigging());
        shot("digging-window-" + size);
        ASSERT_NO_FATAL_FAILURE(tapDig("bnGoldTen"));
        driver->frames(3);
        shot("digging-reveal-" + size);
        ASSERT_NO_FATAL_FAILURE(waitForTheList());
        shot("digging-list-ten-" + size);
        tapTheDimmer();
        EXPECT_EQ(reveal().stage(), game::WabaoRewardPane::Stage::HIDDEN) << size;
        driver.reset();
    }
}

} // namespace
} // namespace journeys
