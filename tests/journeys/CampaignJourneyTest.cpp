// The roads of the campaign on the built content: the veteran opens the campaign map from the hub,
// finds the two stages of the tutorial won and the third new, is told that the boss stage is locked,
// reads the new stage in the stage window and starts it; the battle plays its opening plot and the
// Ready-GO, the fight begins, and the exit button brings the map back. In auto-fight the role
// walks on from wave to wave, on a normal and on a wide screen, and wins the stage with stars and
// gifts that reach the bag, which opens the next. A new role is guided into the first stage and fights it
// again when it falls; one past the guide gives up and the server hears of the loss. A stage or map that
// cannot be loaded, and a map without campaigns, leave the player a way back. A second victory leaves no more
// objects alive than the first.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/modules/campaign/views/CampaignStagesWindow.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

/// The frames that a plot of a few lines may stand in auto-fight.
constexpr int AUTO_PLOT_FRAMES = 8;

class CampaignJourney : public BattleJourneyFixture {
protected:
    /// Passes the opening plot, checking each line: it shows the table's text, the role's name
    /// in place, at its speaker's side.
    bool reachTheFight() {
        return BattleJourneyFixture::reachTheFight(
            [this](game::BattlePlotDialogWindow& plot) { checkLine(plot); });
    }
    void checkLine(game::BattlePlotDialogWindow& plot) {
        std::vector<rt::Ref<game::CPlotDialogVo>> lines = campaigns().getPlots(
            campaigns().currentStage->cdata->id, control()->level, game::CampaignModel::PHASE_BEFORE);
        ASSERT_LT(plot.index(), static_cast<int>(lines.size()));
        const game::CPlotDialogVo& line = *lines[static_cast<std::size_t>(plot.index())];
        EXPECT_EQ(plot.txtContent->text(), plot.lineText(line));
        EXPECT_EQ(plot.txtContent->text().find(game::BattlePlotDialogWindow::USER_NAME), std::string::npos);
        EXPECT_EQ(plot.mcSymbol->x(), line.side == game::BattlePlotDialogWindow::SIDE_ROLE
                                          ? game::BattlePlotDialogWindow::ROLE_PORTRAIT_X
                                          : game::BattlePlotDialogWindow::OTHER_PORTRAIT_X);
        ++linesSeen;
    }

    int linesSeen = 0;
};

TEST_F(CampaignJourney, TheVeteranOpensTheCampaignMapStartsTheNewStageAndFightsItsFirstWave) {
    enterTheHub();
    openTheCampaignMap();
    ASSERT_EQ(campaigns().campaignsOpened().size(), 1u)
        << "the second campaign opens with the first's last stage";
    std::vector<int> states;
    for (const rt::Ref<game::StageItemVO>& stage : campaigns().campaignsOpened().front()->stageList())
        states.push_back(stage->state());
    EXPECT_EQ(states, (std::vector<int>{3, 3, -1, -2}));
    shot("campaign-map");

    tapStage(BOSS_STAGE);
    EXPECT_FALSE(registry().hasSingleton<game::CampaignStagesWindow>() &&
                 registry().fetchView<game::CampaignStagesWindow>()->isShow())
        << "a locked stage opens no stage window";

    tapStage(NEW_STAGE);
    game::CampaignStagesWindow& stageWindow = *registry().fetchView<game::CampaignStagesWindow>();
    ASSERT_TRUE(stageWindow.isShow());
    ASSERT_TRUE(stageWindow.stage());
    EXPECT_EQ(stageWindow.stage()->cdata->id, NEW_STAGE);
    EXPECT_EQ(stageWindow.txtName->text(),
              game::Language::getDisplayText(stageWindow.stage()->cdata->name_lang_id));
    shot("campaign-stage");
    driver->tapAt(20, 740);
    driver->frames(5);
    EXPECT_FALSE(stageWindow.isShow()) << "a tap outside the stage window closes it";
    EXPECT_FALSE(sent("BattleStart"));
    tapStage(NEW_STAGE);
    ASSERT_TRUE(stageWindow.isShow());

    driver->tap("bnStart");
    driver->frames(5);
    EXPECT_TRUE(sent("BattleStart"));
    ASSERT_TRUE(reachTheFight());
    EXPECT_GT(linesSeen, 0) << "the stage opens with a plot";
    EXPECT_FALSE(campaignWindow().isShow()) << "the battle stands in the campaign map's place";
    EXPECT_EQ(control()->level, 0);
    EXPECT_EQ(campaigns().currentStage->cdata->id, NEW_STAGE);
    driver->frames(48);
    shot("campaign-fight");

    driver->tap("bnExit");
    driver->frames(2);
    driver->tap("bnYes");
    driver->frames(60);
    EXPECT_FALSE(control()) << "leaving releases the battle";
    EXPECT_TRUE(campaignWindow().isShow()) << "and the campaign map comes back";

    // A second battle builds its own control and plot window.
    const int linesOfTheFirst = linesSeen;
    tapStage(NEW_STAGE);
    driver->tap("bnStart");
    ASSERT_TRUE(reachTheFight());
    EXPECT_GT(linesSeen, linesOfTheFirst) << "the plot plays again";
}

// A role past the tutorial's battle but not its first campaign battle is guided: the guide points
// at the first stage and then at the stage window's start, and the battle hides its exit button.
TEST_F(CampaignJourney, ARolePastTheTutorialsBattleIsGuidedIntoTheFirstStage) {
    enterAsANewRole(passTheLessonsOutsideTheCampaign);
    openTheCampaignMap();
    driver->frames(10);
    EXPECT_EQ(campaigns().startCampainBattleGuideData, "firstCampaignBattle");
    shot("campaign-guided-map");
    tapStage(900001);
    game::CampaignStagesWindow& stageWindow = *registry().fetchView<game::CampaignStagesWindow>();
    ASSERT_TRUE(stageWindow.isShow());
    driver->tap("bnStart");
    ASSERT_TRUE(reachTheFight());
    game::BattleView& view = *registry().fetchView<game::BattleView>();
    EXPECT_FALSE(view.bnExit->visible()) << "a guided battle cannot be left by hand";
    shot("campaign-guided-fight");

    // The new role falls; giving up a guided battle fights the same stage again, without asking
    // the server to start it once more.
    ASSERT_TRUE(fightUntilOver());
    driver->frames(48);
    ASSERT_TRUE(driver->find("bnCancel")) << "the defeat window";
    shot("campaign-guided-defeat");
    const std::size_t starts = sentCount("BattleStart");
    driver->tap("bnCancel");
    driver->frames(2);
    if (driver->find("bnYes"))
        driver->tap("bnYes");
    driver->frames(10);
    ASSERT_TRUE(reachTheFight()) << "the stage is fought again";
    EXPECT_EQ(sentCount("BattleStart"), starts) << "without a new start request";
    EXPECT_FALSE(sent("BattleFinish"));
    EXPECT_EQ(campaigns().currentStage->cdata->id, 900001);
}

// A new role past the tutorial falls in the first stage; giving up is reported to the server as a
// loss, after which the campaign map comes back.
TEST_F(CampaignJourney, AFallenRoleGivesUpAndTheServerHearsOfTheLoss) {
    enterAsANewRole(passTheHubsLessons);
    openTheCampaignMap();
    EXPECT_EQ(campaigns().startCampainBattleGuideData, "");
    tapStage(900001);
    driver->tap("bnStart");
    ASSERT_TRUE(reachTheFight());
    EXPECT_TRUE(registry().fetchView<game::BattleView>()->bnExit->visible());
    ASSERT_TRUE(fightUntilOver());
    driver->frames(48);
    ASSERT_TRUE(driver->find("bnCancel")) << "the defeat window";
    EXPECT_FALSE(sent("BattleFinish")) << "a defeat waits for the player's answer";
    shot("campaign-defeat");
    driver->tap("bnCancel");
    driver->frames(2);
    if (driver->find("bnYes"))
        driver->tap("bnYes");
    driver->frames(60);
    EXPECT_TRUE(sent("BattleFinish")) << "giving up reports the loss";
    EXPECT_FALSE(control());
    EXPECT_TRUE(campaignWindow().isShow()) << "and the campaign map comes back";
}

// A map shown without campaigns (an empty or refused answer) waits for no page: it still takes
// the player's touches and closes to the hub.
TEST_F(CampaignJourney, AMapWithoutCampaignsStillClosesToTheHub) {
    enterTheHub();
    openTheCampaignMap();
    driver->tap("bnCloseWindow");
    driver->wait("bnCampaign");
    // The hub's drawer slides back in.
    driver->frames(60);
    campaigns().takeCampaigns(rt::Value::array());
    driver->tap("bnCampaign");
    driver->frames(20);
    ASSERT_TRUE(campaignWindow().isShow());
    EXPECT_EQ(campaignWindow().listCampaigns->numItems(), 0);
    driver->tap("bnCloseWindow");
    driver->frames(10);
    EXPECT_FALSE(campaignWindow().isShow());
    driver->wait("bnCampaign");
}

// Also on a screen wider than a wave's battle area, where the field must still scroll on.
TEST_F(CampaignJourney, InAutoFightTheRoleWalksOnFromWaveToWaveAndWinsTheStageWithStars) {
    for (int width : {1280, 1920}) {
        SCOPED_TRACE(width);
        enterTheHub(builtContent(), width);
        openTheCampaignMap();
        tapStage(NEW_STAGE);
        const BeforeVictory before = holdingsBeforeTheBattle();
        driver->tap("bnStart");
        ASSERT_TRUE(reachTheFight());
        const int lastWave = control()->maxLevel();
        ASSERT_GT(lastWave, 0) << "the stage has several waves";
        driver->tap("bnAutoFight");

        std::vector<int> walkedTo;
        int plotFrames = 0;
        int plots = 0;
        giftsIntoTheChest.clear();
        for (int i = 0; i < FIGHT_FRAMES && control()->state() != game::CampaignBattle::STATE_OVER; ++i) {
            playFrames(1);
            if (control()->state() == game::CampaignBattle::STATE_PLOT) {
                plots += plotFrames == 0;
                // In auto-fight every line passes a frame after it shows.
                EXPECT_LE(++plotFrames, AUTO_PLOT_FRAMES) << "a plot held up the auto-fight";
            } else {
                plotFrames = 0;
            }
            if (control()->state() == game::CampaignBattle::STATE_WALKING &&
                (walkedTo.empty() || walkedTo.back() != control()->level)) {
                walkedTo.push_back(control()->level);
                playFrames(6);
                shot("campaign-walk-" + std::to_string(width) + "-" + std::to_string(control()->level));
            }
        }
        ASSERT_EQ(control()->state(), game::CampaignBattle::STATE_OVER);
        EXPECT_GT(plots, 0) << "the stage ends with a plot, which passed by itself";
        std::vector<int> waves;
        for (int wave = 1; wave <= lastWave; ++wave)
            waves.push_back(wave);
        EXPECT_EQ(walkedTo, waves) << "the role walked on to every wave after the first";
        EXPECT_EQ(control()->level, lastWave);
        ASSERT_NO_FATAL_FAILURE(checkTheVictory(before, "campaign-won-" + std::to_string(width)));
        EXPECT_TRUE(sent("BattleFinish"));
        ASSERT_TRUE(campaigns().stageOf(BOSS_STAGE));
        EXPECT_EQ(campaigns().stageOf(BOSS_STAGE)->state(), game::StageItemVO::STATE_NEW)
            << "the win opens the next stage";
        ASSERT_TRUE(campaignWindow().isShow());
        rt::Ref<game::CampaignStageItem> boss = game::CampaignStageItem::getItem(BOSS_STAGE);
        ASSERT_TRUE(boss);
        ASSERT_TRUE(boss->mcFlag && boss->mcFlag->mc());
        EXPECT_EQ(boss->mcFlag->mc()->currentFrame(), game::CampaignStageItem::FLAG_OPEN_BOSS);
        shot("campaign-map-after-win-" + std::to_string(width));
        driver.reset();
    }
}

TEST_F(CampaignJourney, ASecondVictoryLeavesNoMoreObjectsAliveThanTheFirst) {
    enterTheHub();
    openTheCampaignMap();
    rt::Object::trackLive(true);
    ObjectCounts after[2];
    std::size_t live[2] = {};
    for (int round = 0; round < 2; ++round) {
        tapStage(NEW_STAGE);
        driver->tap("bnStart");
        ASSERT_TRUE(reachTheFight());
        driver->tap("bnAutoFight");
        ASSERT_TRUE(fightUntilOver());
        driver->frames(48);
        driver->tap("bnOK");
        driver->frames(120);
        ASSERT_TRUE(campaignWindow().isShow());
        after[round] = settledObjects();
        live[round] = rt::Object::liveCount();
    }
    EXPECT_EQ(live[1], live[0]) << "left behind by the second victory:\n" << growth(after[0], after[1]);
}

TEST_F(CampaignJourney, AStageWhoseStageOrMapFileCannotBeLoadedIsToldAndTheCampaignMapComesBack) {
    struct Case {
        const char* missing;
        int told;
    };
    // The stage the control reads and tells of; the map the view does.
    for (const Case& c : {Case{"campaigns", game::CampaignBattle::LANG_STAGE_UNREADABLE},
                          Case{"map", game::LangKeyWords::ENTER_BATTLE_FAIL}}) {
        const std::string missing = c.missing;
        SCOPED_TRACE(missing);
        std::filesystem::path content = copyOfBuiltContent();
        std::filesystem::copy(builtContent() / "assets/res", content / "assets/res",
                              std::filesystem::copy_options::recursive);
        ASSERT_GT(std::filesystem::remove_all(content / "assets/res" / missing), 0u);
        enterTheHub(content);
        openTheCampaignMap();
        tapStage(NEW_STAGE);
        driver->tap("bnStart");
        driver->wait("bnOK");
        EXPECT_EQ(driver->text("txtContent"), game::Language::getDisplayText(c.told));
        shot("campaign-unreadable-" + missing);
        driver->tap("bnOK");
        driver->frames(60);
        EXPECT_FALSE(control()) << "the battle is left";
        EXPECT_TRUE(campaignWindow().isShow()) << "and the campaign map is back";
        driver.reset();
    }
}

} // namespace
} // namespace journeys
