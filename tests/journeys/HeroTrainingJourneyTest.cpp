// Hero training on the built content: the veteran opens it from the hub, fights the first of the
// day's five opponents in auto-fight on the city map and beats it; the victory window lists what
// the server then grants, in the bag, the coins and the store alike; back in the training window
// the first opponent is beaten and the count-down runs, and the next start is refused by the
// server until it is over. A weak role prepared on the server stands still and loses: the loss's
// message shows, nothing is reported and the same opponent stays next. The window is looked at
// on three screens, with opponents of the longest names.

#include <gtest/gtest.h>

#include "game/common/components/QBubbleText.h"

#include "tests/journeys/support/HeroTrainingSteps.h"

namespace journeys {
namespace {

class HeroTrainingJourney : public HeroTrainingSteps {};

TEST_F(HeroTrainingJourney, TheVeteranBeatsTheFirstOpponentAndMeetsTheCountDown) {
    enterTheHub();
    ASSERT_NO_FATAL_FAILURE(openTraining());
    EXPECT_EQ(slotLooks(), looksWithCurrent(0));
    EXPECT_EQ(driver->text("txtCountDown"), "0") << "the veteran never trained";
    shot("training-window");
    const BeforeVictory before = holdingsBeforeTheBattle();

    ASSERT_NO_FATAL_FAILURE(startTheFight());
    EXPECT_FALSE(trainingShown()) << "the window hides for the fight";
    shot("training-fight");
    driver->tap("bnAutoFight");
    ASSERT_TRUE(fightUntilDecided());
    ASSERT_TRUE(trainingControl()->botsCamp()->isFailed()) << "the veteran wins";
    const std::map<int, int> listed = readTheVictory("training-victory");
    EXPECT_EQ(sentCount("HeroTrainingFinish"), 1u);
    EXPECT_GT(listed.count(practice::TrainingRules::coinsId), 0u) << "the row's coins are listed";

    // What the window listed is what the server granted.
    Holdings expected = before.server;
    for (const auto& [cid, qty] : listed)
        (cid == practice::TrainingRules::coinsId ? expected.coins : expected.bag[cid]) += qty;
    driver->tap("bnOK");
    ASSERT_NO_FATAL_FAILURE(waitForTheSlots());
    EXPECT_EQ(serverHoldings(), expected)
        << "server: " << describe(serverHoldings()) << "\nexpected: " << describe(expected);
    EXPECT_EQ(clientHoldings(), expected) << "client: " << describe(clientHoldings());
    EXPECT_EQ(driver->text("txtGold"), std::to_string(expected.coins)) << "the top bar's coins";

    // Back in the window: the first opponent beaten, the count-down running.
    EXPECT_EQ(slotLooks(), looksWithCurrent(1));
    EXPECT_EQ(serverRound().fightingIndex, 1);
    const std::string countDown = driver->text("txtCountDown");
    EXPECT_EQ(countDown.size(), 5u) << countDown;
    EXPECT_EQ(countDown.substr(0, 2), "09") << countDown;
    driver->frames(24 * 3);
    EXPECT_NE(driver->text("txtCountDown"), countDown) << "it counts down";
    shot("training-after-victory");

    // The next start is refused while the count-down runs.
    driver->tap("bnStart");
    for (int i = 0; i < ANSWER_FRAMES && !driver->find("bnOK"); ++i)
        driver->frames(1);
    shot("training-cooling-down");
    EXPECT_EQ(readTheAlert(), "挑战冷却中，请稍后再来。");
    EXPECT_FALSE(trainingControl()) << "no battle starts";
    EXPECT_EQ(serverRound().fightingIndex, 1);
    EXPECT_EQ(clientHoldings(), expected);
    closeTraining();
}

TEST_F(HeroTrainingJourney, AWeakRoleLosesAndTheSameOpponentStaysNext) {
    enterAsANewRole([](practice::RoleStore& roles, int roleId) {
        passTheLessonsOutsideTheCampaign(roles, roleId);
        passTheHubsLessons(roles, roleId);
        practice::Role role = roles.role(roleId).value();
        role.level = practice::TrainingRules::openingLevel;
        roles.saveRole(role);
    });
    ASSERT_NO_FATAL_FAILURE(openTraining());
    const BeforeVictory before = holdingsBeforeTheBattle();
    ASSERT_NO_FATAL_FAILURE(startTheFight());
    // The role stands still and falls.
    ASSERT_TRUE(fightUntilDecided());
    for (int i = 0; i < ANSWER_FRAMES && !driver->find("bnOK"); ++i)
        driver->frames(1);
    shot("training-lost");
    EXPECT_EQ(readTheAlert(), "这次没能取胜，提升实力后再来吧。");
    EXPECT_EQ(game::QBubbleText::liveCount(), 0u) << "the fight's numbers end with it";
    ASSERT_NO_FATAL_FAILURE(waitForTheSlots());
    EXPECT_FALSE(trainingControl());
    EXPECT_EQ(sentCount("HeroTrainingFinish"), 0u) << "a loss reports nothing";
    EXPECT_EQ(slotLooks(), looksWithCurrent(0)) << "the same opponent stays next";
    EXPECT_EQ(serverRound().fightingIndex, 0);
    EXPECT_EQ(serverHoldings(), before.server);
    EXPECT_EQ(clientHoldings(), before.server);
    shot("training-after-loss");
}

TEST_F(HeroTrainingJourney, TheWindowOnThreeScreensWithTheLongestNames) {
    struct Screen {
        int width, height;
    };
    for (const Screen& screen : {Screen{1280, 768}, Screen{1024, 768}, Screen{2340, 1080}}) {
        SCOPED_TRACE(screen.width);
        screenHeight = screen.height;
        enterTheHub(builtContent(), screen.width);
        ASSERT_NO_FATAL_FAILURE(renameTheRivals("长风破浪会有时直挂"));
        ASSERT_NO_FATAL_FAILURE(openTraining());
        EXPECT_EQ(slot(0).txtName->text().size(), std::string("长风破浪会有时直挂01").size());
        shot("training-long-names-" + std::to_string(screen.width) + "x" + std::to_string(screen.height));
        closeTraining();
        driver.reset();
    }
}

} // namespace
} // namespace journeys
