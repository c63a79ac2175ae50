// The tutorial road of a new player, from the tutorial battle to the first skill upgrade, by taps
// where the guide points alone: the hub prompts each feature in turn, and each window leads him
// through what it teaches with what the server gave him for it. The two guided campaign battles
// are fought in auto-fight, where no pointer leads, and won by the role with its first beast. A
// tap beside the pointer is swallowed. He signs out and in again between key points, and the game
// goes on at the right prompt. After each key point the server holds it, and the coins and bag on
// the screen are the server's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/main/commands/ExitGameCommand.h"
#include "game/modules/main/views/MainMenus.h"
#include "game/modules/main/views/SettingWindow.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUILabel.h"
#include "tests/journeys/support/TutorialBattleSteps.h"
#include "tools/server/RoleStore.h"

namespace journeys {
namespace {

/// A window's library loads, its list builds and its pointer aligns within this.
constexpr int TUTORIAL_ROAD_STEP_FRAMES = 24 * 20;
/// A pointer moves onto its control on the frame after it is built, and its focus may wait for it.
constexpr int TUTORIAL_ROAD_ALIGN_FRAMES = 4;
constexpr int TUTORIAL_ROAD_ANSWER_FRAMES = 12;
/// A guided battle, from its opening plot to its victory window, lasts less than this.
constexpr int BATTLE_FRAMES = 24 * 60 * 4;
/// The screen's middle, where no pointer of the hub stands.
constexpr double BESIDE_X = 640;
constexpr double BESIDE_Y = 300;

/// A part of the road: the steps that it shows, in order, and the key point that it passes.
struct RoadPart {
    const char* keyPoint;
    std::vector<std::string> steps;
};

class TutorialRoadJourney : public TutorialBattleSteps {
protected:
    game::MainMenus& drawer() { return *registry().fetchSingleton<game::MainMenus>(); }

    /// The current pointer once it is built, on the stage and aligned; null while there is none.
    rt::Ref<orvane::KUIGuideTip> readyTip() {
        rt::Ref<orvane::KUIGuideTip> tip = guides().currentGuide();
        if (!tip || !tip->isBuilt() || !tip->stage() || !tip->focus())
            return nullptr;
        return tip;
    }

    /// What the player has done in the battle where no pointer leads him.
    struct Unled {
        bool autoFight = false;
        bool victoryShot = false;
    };
    /// Where no pointer leads, in a battle: turns on auto-fight once the fight has begun, passes
    /// the plots and takes the victory home.
    void playUnled(int frame, Unled& unled) {
        if (guides().currentGuide() || !control())
            return;
        if (!unled.autoFight && control()->state() == game::CampaignBattle::STATE_FIGHTING &&
            view().bnAutoFight->visible()) {
            driver->tap("bnAutoFight");
            unled.autoFight = true;
        }
        if (plotShowing() && frame % PLOT_TAP_EVERY == 0)
            driver->tapAt(BESIDE_X, BESIDE_Y);
        if (victoryShowing() && frame % PLOT_TAP_EVERY == 0) {
            if (!unled.victoryShot)
                shotOfTheRoad("victory");
            unled.victoryShot = true;
            driver->tap("bnOK");
        }
    }

    /// Frames until a pointer other than `after` is ready, playing on where none leads; answers
    /// its step or "".
    std::string nextStep(const std::string& after) {
        Unled unled;
        for (int i = 0; i < BATTLE_FRAMES; ++i) {
            rt::Ref<orvane::KUIGuideTip> tip = readyTip();
            if (tip && tip->data() != after) {
                driver->frames(TUTORIAL_ROAD_ALIGN_FRAMES);
                if (readyTip() == tip)
                    return tip->data();
            }
            playUnled(i, unled);
            driver->frames(1);
        }
        return "";
    }

    /// A picture of the road, numbered in its order.
    void shotOfTheRoad(const std::string& what) {
        ++shots_;
        shot("road-" + std::string(shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-" + what);
    }

    /// The result window of a won campaign battle, faded in.
    bool victoryShowing() {
        if (!registry().hasSingleton<game::BattleOverWindow>())
            return false;
        game::BattleOverWindow& window = *registry().fetchView<game::BattleOverWindow>();
        return window.isShow() && window.isViewInited() && window.won() && driver->find("bnOK");
    }

    /// The pointer stands on its control: the centre of its focus lies inside the control that it
    /// names, which is on the screen; its text is set.
    void expectThePointerOnItsControl(const orvane::KUIGuideTip& tip) {
        rt::Rectangle focus = tip.focus()->getBounds(tip.stage());
        const double x = focus.x + focus.width / 2;
        const double y = focus.y + focus.height / 2;
        EXPECT_GE(x, 0);
        EXPECT_LT(x, screenWidth);
        EXPECT_GE(y, 0);
        EXPECT_LT(y, screenHeight);
        EXPECT_FALSE(tip.content()->text().empty());
        if (tip.relativeTarget().empty() || !tip.parent())
            return;
        rt::DisplayObject* target = tip.parent()->getChildByName(tip.relativeTarget());
        ASSERT_TRUE(target) << tip.relativeTarget();
        rt::Rectangle bounds = target->getBounds(tip.stage());
        EXPECT_TRUE(bounds.contains(x, y)) << tip.data() << " points beside " << tip.relativeTarget();
    }

    void tapThePointer() {
        rt::Ref<orvane::KUIGuideTip> tip = readyTip();
        ASSERT_TRUE(tip);
        rt::Rectangle focus = tip->focus()->getBounds(tip->stage());
        driver->tapAt(focus.x + focus.width / 2, focus.y + focus.height / 2);
    }

    /// Follows the part's pointers in order, each where it points, then plays on until the server
    /// holds the part's key point.
    void playThePart(const RoadPart& part) {
        SCOPED_TRACE(part.keyPoint);
        std::string last;
        for (const std::string& expected : part.steps) {
            std::string step = nextStep(last);
            ASSERT_EQ(step, expected);
            shotOfTheRoad(step);
            expectThePointerOnItsControl(*readyTip());
            ASSERT_NO_FATAL_FAILURE(tapThePointer());
            last = step;
        }
        Unled unled;
        for (int i = 0; i < BATTLE_FRAMES && !serverHolds(part.keyPoint); ++i) {
            playUnled(i, unled);
            driver->frames(1);
        }
        EXPECT_TRUE(serverHolds(part.keyPoint));
        EXPECT_TRUE(guides().isGuideKLeyPointCompleted(part.keyPoint));
        driver->frames(TUTORIAL_ROAD_ANSWER_FRAMES);
    }

    std::vector<std::string> serverKeyPoints() {
        return practice::RoleStore(driver->server()->store()).keyPointsOf(serverRole().id);
    }
    bool serverHolds(const std::string& keyPoint) {
        std::vector<std::string> held = serverKeyPoints();
        return std::ranges::find(held, keyPoint) != held.end();
    }

    /// In the hub: the drawer prompts the step, the server holds exactly the key points passed,
    /// and the coins and bag on the screen and in the client's models are the server's.
    void expectTheHubPrompts(const std::string& step, std::vector<std::string> passed) {
        SCOPED_TRACE(step);
        ASSERT_EQ(nextStep(""), step);
        EXPECT_TRUE(drawer().isOpen());
        std::vector<std::string> held = serverKeyPoints();
        std::ranges::sort(held);
        std::ranges::sort(passed);
        EXPECT_EQ(held, passed);
        Holdings server = serverHoldings();
        EXPECT_EQ(clientHoldings(), server)
            << "client: " << describe(clientHoldings()) << "\nserver: " << describe(server);
        EXPECT_EQ(driver->text("mcTopBar.txtGold"), std::to_string(server.coins)) << "the top bar's coins";
    }

    /// A tap beside the pointer reaches nothing: the settings do not open and the step stays.
    void expectATapBesideIsSwallowed() {
        const std::string step = guides().currentGuide()->data();
        rt::DisplayObject* settings = driver->find("bnSetting");
        ASSERT_TRUE(settings);
        rt::Rectangle bounds = settings->getBounds(nullptr);
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        driver->tapAt(BESIDE_X, BESIDE_Y);
        driver->frames(TUTORIAL_ROAD_ANSWER_FRAMES);
        EXPECT_FALSE(registry().hasSingleton<game::SettingWindow>() &&
                     registry().fetchView<game::SettingWindow>()->isShow());
        ASSERT_TRUE(guides().currentGuide());
        EXPECT_EQ(guides().currentGuide()->data(), step);
    }

    /// Leaves a window that no pointer leads out of by its back button.
    void closeTheWindow(const std::string& backButton) {
        EXPECT_FALSE(guides().currentGuide()) << "no pointer holds the player here";
        driver->tap(backButton);
        driver->wait("bnSetting");
        driver->frames(TUTORIAL_ROAD_ANSWER_FRAMES);
    }

    /// Signs out, as the settings' button does (the pointer keeps the player from that button),
    /// and back in with the same role.
    void signOutAndIn() {
        registry().sendCommand<game::ExitGameCommand>();
        driver->wait("KUI_LoginUI.bnOK");
        driver->frames(10);
        if (driver->text("KUI_LoginUI.txtName") != PUPIL) {
            driver->tap("KUI_LoginUI.txtName");
            driver->run("type " + std::string(PUPIL));
        }
        if (driver->text("KUI_LoginUI.txtPswd").empty()) {
            driver->tap("KUI_LoginUI.txtPswd");
            driver->run("type " + std::string(PUPILS_PASSWORD));
        }
        driver->tap("KUI_LoginUI.bnOK");
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(30);
        startTheRole();
    }

    int shots_ = 0;
    int screenWidth = 1280;
};

/// The key points that the road passes, in order, and the parts of the road that pass them.
const std::vector<std::string> ROAD{"rookieBattle",         "beastGuide1", "beastGuide2",
                                    "firstCampaignBattle",  "bagGuide",    "bagGuideQuit",
                                    "secondCampaignBattle", "beastGuide3", "beastGuide4",
                                    "strengthenGuide",      "SkillUpgrade"};

const RoadPart HATCHING{"beastGuide1", {"clickBeastButton1", "selectedEgg", "confirmHatch"}};
const RoadPart FIELDING{"beastGuide2", {"clickAddBattle"}};
/// The victory window of the first guided battle points nowhere; back on the map the guide leads
/// out of it.
const RoadPart FIRST_BATTLE{"firstCampaignBattle",
                            {"clickBattleButton1", "campaignStage1", "startCampainBattle", "exitCampain"}};
const RoadPart WEARING{"bagGuideQuit", {"clickBagButton", "clickEqItem", "clickPutOn", "backMainUI"}};
/// After the second guided battle the map closes by itself.
const RoadPart SECOND_BATTLE{"secondCampaignBattle",
                             {"clickBattleButton2", "campaignStage2", "startCampainBattle"}};
const RoadPart FEEDING{
    "beastGuide4", {"clickBeastButton2", "selectedBeast", "selecteEqItem", "clickFeed", "beastBackMainUI2"}};
const RoadPart STRENGTHENING{"strengthenGuide", {"clickStrengthenButton", "selecteItem", "clickStart"}};
const RoadPart SKILL{"SkillUpgrade", {"clickSkillButton", "clickSkill2"}};

/// The key points of the road up to and with that one.
std::vector<std::string> passedUpTo(const std::string& keyPoint) {
    auto last = std::ranges::find(ROAD, keyPoint);
    return std::vector<std::string>(ROAD.begin(), last + 1);
}

// A new account from the tutorial battle to the skill upgrade: the egg that the victory promised is
// hatched and its beast fielded, both guided battles are won, the cap that the first brought is put
// on, the beast eats a spare piece, the coat is strengthened and the first skill raised; then the
// hub prompts nothing. He signs in again after the fielding, the bag, the feeding and the
// strengthening.
TEST_F(TutorialRoadJourney, ANewPlayerIsLedThroughEveryKeyPointOfTheTutorialByTheGuideAlone) {
    ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(0));
    for (int i = 0; i < ROAD_FRAMES && !rookie(); ++i)
        driver->frames(1);
    ASSERT_TRUE(rookie());
    followThePointers("road-battle");
    ASSERT_NO_FATAL_FAILURE(takeTheVictoryHome("road-battle"));

    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBeastButton1", passedUpTo("rookieBattle")));
    ASSERT_NO_FATAL_FAILURE(expectATapBesideIsSwallowed());
    ASSERT_NO_FATAL_FAILURE(playThePart(HATCHING));
    ASSERT_NO_FATAL_FAILURE(playThePart(FIELDING));
    ASSERT_NO_FATAL_FAILURE(closeTheWindow("KUI_BeastWindowUI.bnQuitWindow"));

    ASSERT_NO_FATAL_FAILURE(signOutAndIn());
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBattleButton1", passedUpTo("beastGuide2")));
    ASSERT_NO_FATAL_FAILURE(playThePart(FIRST_BATTLE));

    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBagButton", passedUpTo("firstCampaignBattle")));
    ASSERT_NO_FATAL_FAILURE(playThePart(WEARING));

    ASSERT_NO_FATAL_FAILURE(signOutAndIn());
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBattleButton2", passedUpTo("bagGuideQuit")));
    ASSERT_NO_FATAL_FAILURE(playThePart(SECOND_BATTLE));

    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBeastButton2", passedUpTo("secondCampaignBattle")));
    ASSERT_NO_FATAL_FAILURE(playThePart(FEEDING));

    ASSERT_NO_FATAL_FAILURE(signOutAndIn());
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickStrengthenButton", passedUpTo("beastGuide4")));
    ASSERT_NO_FATAL_FAILURE(playThePart(STRENGTHENING));
    ASSERT_NO_FATAL_FAILURE(closeTheWindow("KUI_StrengthenWindowUI.bnQuitWindow"));

    ASSERT_NO_FATAL_FAILURE(signOutAndIn());
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickSkillButton", passedUpTo("strengthenGuide")));
    ASSERT_NO_FATAL_FAILURE(playThePart(SKILL));
    EXPECT_EQ(driver->text("mcTopBar.txtGold"), std::to_string(serverRole().coins));

    for (const char* back : {"bnQuitWindow", "bnCloseWindow"})
        if (driver->find(back))
            driver->tap(back);
    driver->wait("bnSetting");
    driver->frames(TUTORIAL_ROAD_STEP_FRAMES / 4);
    EXPECT_FALSE(guides().currentGuide()) << "every key point of the road is passed";
    std::vector<std::string> held = serverKeyPoints();
    std::vector<std::string> passed = ROAD;
    std::ranges::sort(held);
    std::ranges::sort(passed);
    EXPECT_EQ(held, passed);
    Holdings server = serverHoldings();
    EXPECT_EQ(clientHoldings(), server)
        << "client: " << describe(clientHoldings()) << "\nserver: " << describe(server);
    shot("road-end");
}

// Each of the hub's prompts stands on its button, with its text on the screen, on a narrow, the
// usual and a wide screen.
TEST_F(TutorialRoadJourney, EachPromptOfTheHubStandsOnItsButtonOnEveryScreen) {
    const std::vector<std::pair<std::string, std::string>> prompts{
        {"beastGuide1", "clickBeastButton1"}, {"firstCampaignBattle", "clickBattleButton1"},
        {"bagGuide", "clickBagButton"},       {"secondCampaignBattle", "clickBattleButton2"},
        {"beastGuide3", "clickBeastButton2"}, {"strengthenGuide", "clickStrengthenButton"},
        {"SkillUpgrade", "clickSkillButton"}};
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{2340, 1080}}) {
        SCOPED_TRACE(width);
        screenWidth = width;
        screenHeight = height;
        drive::Driver::Options options = JourneyFixture::journeyOptions();
        options.content = builtContent();
        options.width = width;
        options.height = height;
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_NO_FATAL_FAILURE(signInAsThePupil());
        driver->tap("bnOK");
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(12);
        practice::RoleStore roles(driver->server()->store());
        roles.saveKeyPoint(*pupilsRole(), "rookieBattle");
        startTheRole();
        std::vector<std::string> passed{"rookieBattle"};
        for (const auto& [keyPoint, step] : prompts) {
            // The hub has prompted the first by itself.
            if (passed.size() > 1) {
                guides().setKeyPointsCompleted(passed);
                drawer().showRookieGuide();
            }
            ASSERT_EQ(nextStep(""), step);
            expectThePointerOnItsControl(*readyTip());
            shot("road-prompt-" + std::to_string(width) + "-" + step);
            passed.push_back(keyPoint);
        }
        driver.reset();
    }
}

} // namespace
} // namespace journeys
