// The two guided campaign battles as a new player meets them: a new account plays the tutorial
// battle, hatches the egg that it brought and fields the beast where the guide points, and is led
// into the first guided stage; in auto-fight the role wins it with HP to spare, in a fight that is
// neither a walkover nor a slog. The guide then leads him to put on the cap that the win brought
// and into the second guided stage, which he wins in the same way.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "tests/journeys/support/TutorialBattleSteps.h"

namespace journeys {
namespace {

constexpr int GUIDED_STAGES_FRAMES_A_SECOND = 24;
/// A guided fight lasts this long, in seconds of play.
constexpr int LEAST_SECONDS = 25;
constexpr int MOST_SECONDS = 90;
/// The role ends the fight with at least this share of its HP.
constexpr double LEAST_HP_LEFT = 0.2;
/// A window's library loads, its list builds and its pointer aligns within this.
constexpr int STEP_FRAMES = 24 * 20;
constexpr int ALIGN_FRAMES = 4;
constexpr int ANSWER_FRAMES = 12;
constexpr int WINDOW_FRAMES = 48;

class GuidedStagesJourney : public TutorialBattleSteps {
protected:
    /// The current pointer once it is built, on the stage and aligned; null while there is none.
    rt::Ref<orvane::KUIGuideTip> readyTip() {
        rt::Ref<orvane::KUIGuideTip> tip = guides().currentGuide();
        if (!tip || !tip->isBuilt() || !tip->stage() || !tip->focus())
            return nullptr;
        return tip;
    }

    /// Frames until a pointer other than `after` is ready; answers its step or "".
    std::string nextStep(const std::string& after) {
        for (int i = 0; i < STEP_FRAMES; ++i) {
            rt::Ref<orvane::KUIGuideTip> tip = readyTip();
            if (tip && tip->data() != after) {
                driver->frames(ALIGN_FRAMES);
                if (readyTip() == tip)
                    return tip->data();
            }
            driver->frames(1);
        }
        return "";
    }

    /// Taps each of the steps where its pointer stands, in order.
    void followTheSteps(const std::vector<std::string>& steps) {
        std::string last;
        for (const std::string& expected : steps) {
            ASSERT_EQ(nextStep(last), expected);
            ASSERT_NO_FATAL_FAILURE(tapWhereTheGuidePoints());
            last = expected;
        }
        driver->frames(ANSWER_FRAMES);
    }

    /// What one guided fight came to.
    struct Fight {
        bool won = false;
        int seconds = 0;
        int roleLevel = 0;
        int roleHp = 0;
        int roleHpTotal = 0;
        int roleAttack = 0;
    };

    /// From the stage's opening plot to the end of the fight, in auto-fight.
    Fight fightTheStage(int stage) {
        Fight fight;
        EXPECT_TRUE(reachTheFight()) << stage;
        if (!control())
            return fight;
        game::PrimaryUnit* role = game::PrimaryUnit::current();
        fight.roleLevel = role->unitVO()->level;
        fight.roleHpTotal = role->hpTotal();
        fight.roleAttack = role->attP();
        driver->tap("bnAutoFight");
        int frames = 0;
        // A fallen role is offered only another try; the fight is over for the journey then.
        EXPECT_TRUE(fightUntilOver([&] { ++frames; }));
        fight.seconds = frames / GUIDED_STAGES_FRAMES_A_SECOND;
        role = game::PrimaryUnit::current();
        fight.roleHp = role ? role->hp() : 0;
        fight.won = role && role->state() != game::UnitState::DEAD;
        std::cout << "stage " << stage << ": role level " << fight.roleLevel << ", HP " << fight.roleHp
                  << " of " << fight.roleHpTotal << ", attack " << fight.roleAttack << ", " << fight.seconds
                  << " s, " << (fight.won ? "won" : "lost") << " in wave " << control()->level << "\n";
        return fight;
    }

    void expectAFairWin(const Fight& fight) {
        EXPECT_TRUE(fight.won);
        EXPECT_GE(fight.seconds, LEAST_SECONDS) << "no walkover";
        EXPECT_LE(fight.seconds, MOST_SECONDS) << "no slog";
        EXPECT_GE(fight.roleHp, LEAST_HP_LEFT * fight.roleHpTotal) << "HP to spare";
    }

    /// From the victory's result window back to the hub.
    void goBackToTheHub() {
        driver->frames(WINDOW_FRAMES);
        driver->tap("bnOK");
        driver->frames(WINDOW_FRAMES * 2);
        if (driver->find("bnCloseWindow"))
            driver->tap("bnCloseWindow");
        driver->wait("bnSetting");
        driver->frames(WINDOW_FRAMES);
    }
};

TEST_F(GuidedStagesJourney, ANewRoleWithItsFirstBeastWinsBothGuidedStagesInAutoFight) {
    ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(0));
    for (int i = 0; i < STEP_FRAMES * 2 && !rookie(); ++i)
        driver->frames(1);
    ASSERT_TRUE(rookie());
    followThePointers("guided-rookie");
    ASSERT_NO_FATAL_FAILURE(takeTheVictoryHome("guided-rookie"));

    ASSERT_NO_FATAL_FAILURE(
        followTheSteps({"clickBeastButton1", "selectedEgg", "confirmHatch", "clickAddBattle"}));
    driver->tap("KUI_BeastWindowUI.bnQuitWindow");
    driver->wait("bnSetting");
    driver->frames(WINDOW_FRAMES);

    ASSERT_NO_FATAL_FAILURE(followTheSteps({"clickBattleButton1", "campaignStage1", "startCampainBattle"}));
    const Fight first = fightTheStage(FIRST_STAGE);
    shot("guided-first-stage-over");
    expectAFairWin(first);
    ASSERT_TRUE(first.won);
    ASSERT_NO_FATAL_FAILURE(goBackToTheHub());

    ASSERT_NO_FATAL_FAILURE(followTheSteps({"clickBagButton", "clickEqItem", "clickPutOn", "backMainUI"}));
    ASSERT_NO_FATAL_FAILURE(followTheSteps({"clickBattleButton2", "campaignStage2", "startCampainBattle"}));
    const Fight second = fightTheStage(FIRST_STAGE + 1);
    shot("guided-second-stage-over");
    expectAFairWin(second);
}

} // namespace
} // namespace journeys
