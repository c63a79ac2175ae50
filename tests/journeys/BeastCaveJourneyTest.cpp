// The beast cave on the built content: the veteran opens it from the hub, fights the first level
// in auto-fight to the report after its fifth wave, whose window lists just what the server
// granted, goes on to the tenth wave and the victory, and finds the second level opened; sweeps
// the first level for its rewards, which open nothing; is refused once the level's plays of the
// day are spent; and leaves a run of the second level in its second wave, which reports nothing.
// The windows are looked at on three screens.

#include <gtest/gtest.h>

#include "tests/journeys/support/BeastCaveSteps.h"

namespace journeys {
namespace {

class BeastCaveJourney : public BeastCaveSteps {};

TEST_F(BeastCaveJourney, TheVeteranFightsThroughTheFirstLevelSweepsItAndLeavesARun) {
    enterTheHub();
    ASSERT_NO_FATAL_FAILURE(openTheCave());
    ASSERT_EQ(caveModel().arData().size(), 2u);
    EXPECT_FALSE(row(0).mcLock->visible()) << "the first level is open";
    EXPECT_TRUE(row(1).mcLock->visible()) << "the second level is locked";
    EXPECT_EQ(driver->text("txtTimes"), "1");
    EXPECT_FALSE(cave().bnSweep->visible()) << "a level never fought through has no sweep";
    shot("cave-window");

    // The first five waves, and the report after them.
    const Holdings beforeTheRun = serverHoldings();
    ASSERT_NO_FATAL_FAILURE(startTheChosenLevel());
    ASSERT_TRUE(fightUntilItStops(game::WudishouxueBattle::_MID_LEVELS)) << "the fifth wave ends";
    ASSERT_NE(caveBattle()->state(), game::StagedBattleControl::STATE_OVER)
        << "lost in wave " << caveBattle()->level;
    ASSERT_TRUE(frameUntil([&] { return midWindow() != nullptr; }, ANSWER_FRAMES)) << "the mid-run window";
    EXPECT_EQ(caveBattle()->level, game::WudishouxueBattle::_MID_LEVELS);
    EXPECT_EQ(sentCount("WudishouxueFinish"), 1u);
    driver->frames(24);
    const std::map<int, int> midShown = shownIn(*midWindow()->listGifts);
    EXPECT_FALSE(midShown.empty()) << "the waves dropped something";
    EXPECT_EQ(midShown, gainedOnTheServerSince(beforeTheRun))
        << "shown:" << describe(midShown) << "\ngranted:" << describe(gainedOnTheServerSince(beforeTheRun));
    shot("cave-mid-rewards");

    // Waves 6 to 10 and the victory.
    const Holdings afterTheMiddle = serverHoldings();
    driver->tap("bnOK");
    ASSERT_TRUE(fightToWave(game::WudishouxueBattle::_MID_LEVELS + 1)) << "the sixth wave starts";
    shot("cave-wave-6");
    ASSERT_TRUE(
        fightUntilItStops(game::WudishouxueBattle::_MAX_LEVELS - game::WudishouxueBattle::_MID_LEVELS));
    ASSERT_TRUE(frameUntil([&] { return overWindow() != nullptr; }, ANSWER_FRAMES)) << "the victory";
    EXPECT_EQ(caveBattle()->level, game::WudishouxueBattle::_MAX_LEVELS);
    EXPECT_EQ(sentCount("WudishouxueFinish"), 2u);
    driver->frames(30);
    std::map<int, int> finalShown = shownIn(*overWindow()->listGifts);
    finalShown[COINS] += 1000;
    EXPECT_EQ(finalShown, gainedOnTheServerSince(afterTheMiddle))
        << "the victory lists waves 6 to 10; the level adds its coins";
    shot("cave-victory");

    // Back in the cave: the second level is open and glows, the first passed and played.
    driver->tap("bnOK");
    ASSERT_TRUE(frameUntil([&] { return rowsBuilt() && !caveBattle(); }, ANSWER_FRAMES * 4))
        << "the cave again";
    driver->frames(4);
    EXPECT_FALSE(row(1).mcLock->visible()) << "the second level opened";
    EXPECT_TRUE(row(0).mcChallenge->visible()) << "the first level is passed";
    EXPECT_EQ(cave().currentLevel(), row(0).level()) << "the first row is chosen";
    EXPECT_EQ(caveModel().newUnlockID, 0) << "the glow has played";
    EXPECT_EQ(driver->text("txtTimes"), "0");
    EXPECT_TRUE(cave().bnSweep->visible());
    shot("cave-second-level-opened");
    std::vector<practice::CaveLevel> levels = serverLevels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_TRUE(levels[0].passed);
    EXPECT_EQ(levels[1].cid, SECOND_LEVEL);
    EXPECT_FALSE(levels[1].passed);

    // The sweep: its gains on the pane are the server's, and it opens nothing.
    const Holdings beforeTheSweep = serverHoldings();
    tapMiddleOf(*cave().bnSweep);
    ASSERT_TRUE(
        frameUntil([&] { return cave().mcSweep->skin()->visible() && cave().mcSweep->skin()->stage(); },
                   ANSWER_FRAMES * 2))
        << "the sweep pane";
    driver->frames(24);
    std::map<int, int> sweepShown;
    for (const rt::Ref<orvane::ListItem>& item : cave().mcSweep->listGifts->allItems())
        if (rt::Ref<game::BagItemVO> gained = item->data().as<game::BagItemVO>())
            sweepShown[gained->cid] += gained->qty;
    sweepShown[COINS] += std::stoi(cave().mcSweep->txtCoins->text());
    EXPECT_EQ(sweepShown, gainedOnTheServerSince(beforeTheSweep))
        << "shown:" << describe(sweepShown)
        << "\ngranted:" << describe(gainedOnTheServerSince(beforeTheSweep));
    EXPECT_EQ(serverLevels().size(), 2u) << "a sweep opens nothing";
    EXPECT_EQ(caveModel().newUnlockID, 0);
    shot("cave-sweep");
    tapMiddleOf(*cave().mcSweep->bnOK);
    EXPECT_FALSE(cave().mcSweep->skin()->stage()) << "the pane leaves the window";

    // The level's plays of the day are spent.
    const std::size_t starts = sentCount("WudishouxueStart");
    tapMiddleOf(*cave().bnStart);
    ASSERT_TRUE(frameUntil([&] { return sentCount("WudishouxueStart") > starts; }, ANSWER_FRAMES));
    EXPECT_EQ(readTheRefusal(), "这一层兽穴今天的挑战次数已经用完，明天再来吧。");
    driver->frames(24);
    EXPECT_FALSE(caveBattle()) << "no battle opens";
    EXPECT_TRUE(caveShown());

    // A run of the second level left in its second wave reports nothing.
    ASSERT_NO_FATAL_FAILURE(chooseLevel(1));
    EXPECT_FALSE(cave().bnSweep->visible());
    const Holdings beforeTheLeftRun = serverHoldings();
    const std::size_t reports = sentCount("WudishouxueFinish");
    ASSERT_NO_FATAL_FAILURE(startTheChosenLevel());
    ASSERT_TRUE(fightToWave(2)) << "the second wave starts";
    ASSERT_NO_FATAL_FAILURE(leaveTheRun());
    EXPECT_EQ(sentCount("WudishouxueFinish"), reports) << "a left run is reported to nobody";
    EXPECT_EQ(gainedOnTheServerSince(beforeTheLeftRun), (std::map<int, int>{}));
    EXPECT_FALSE(serverLevels()[1].passed);
    EXPECT_EQ(driver->text("txtTimes"), "1") << "a left run leaves its play";
}

TEST_F(BeastCaveJourney, EveryWindowOfTheCaveFitsTheSmallAndTheWideScreen) {
    struct Screen {
        int width, height;
        const char* name;
    };
    for (const Screen& screen : {Screen{1024, 768, "1024"}, Screen{2340, 1080, "2340"}}) {
        SCOPED_TRACE(screen.name);
        screenHeight = screen.height;
        enterTheHub(builtContent(), screen.width);
        ASSERT_NO_FATAL_FAILURE(openTheCave());
        shot(std::string("cave-window-") + screen.name);
        ASSERT_NO_FATAL_FAILURE(startTheChosenLevel());
        shot(std::string("cave-wave-1-") + screen.name);
        ASSERT_TRUE(fightUntilItStops(game::WudishouxueBattle::_MID_LEVELS));
        ASSERT_TRUE(frameUntil([&] { return midWindow() != nullptr; }, ANSWER_FRAMES));
        driver->frames(24);
        shot(std::string("cave-mid-rewards-") + screen.name);
        driver->tap("bnOK");
        ASSERT_TRUE(fightUntilItStops(game::WudishouxueBattle::_MAX_LEVELS));
        ASSERT_TRUE(frameUntil([&] { return overWindow() != nullptr; }, ANSWER_FRAMES));
        driver->frames(30);
        shot(std::string("cave-victory-") + screen.name);
        driver->tap("bnOK");
        ASSERT_TRUE(frameUntil([&] { return rowsBuilt() && !caveBattle(); }, ANSWER_FRAMES * 4));
        driver->frames(30);
        shot(std::string("cave-opened-") + screen.name);
        tapMiddleOf(*cave().bnSweep);
        ASSERT_TRUE(
            frameUntil([&] { return cave().mcSweep->skin()->stage() != nullptr; }, ANSWER_FRAMES * 2));
        driver->frames(24);
        shot(std::string("cave-sweep-") + screen.name);
        driver.reset();
    }
}

} // namespace
} // namespace journeys
