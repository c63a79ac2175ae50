// The tutorial road of a new player, from the tutorial battle to the first skill upgrade, by taps
// where the guide points alone: the hub prompts each feature in turn, and each window leads him
// through what it teaches with what the server gave him for it. A tap beside the pointer is
// swallowed. He signs out and in again between key points, and the game goes on at the right
// prompt. After each key point the server holds it, and the coins and bag on the screen are the
// server's. A role of level 1 does not win the first guided battle yet, so the road is played in
// three stretches: up to the first guided battle's fight, and from each guided battle on, with the
// battles played on the server as their wins would have been.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/main/MainModule.h"
#include "game/modules/main/commands/ExitGameCommand.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/MainMenus.h"
#include "game/modules/main/views/SettingWindow.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/framework/kui/KUILabel.h"
#include "tests/journeys/support/TutorialBattleSteps.h"
#include "tools/server/CampaignRules.h"
#include "tools/server/RoleRules.h"
#include "tools/server/RoleStore.h"
#include "tools/server/TutorialGifts.h"

namespace journeys {
namespace {

/// A window's library loads, its list builds and its pointer aligns within this.
constexpr int STEP_FRAMES = 24 * 20;
/// A pointer moves onto its control on the frame after it is built, and its focus may wait for it.
constexpr int ALIGN_FRAMES = 4;
constexpr int ANSWER_FRAMES = 12;
/// The screen's middle, where no pointer of the hub stands.
constexpr double BESIDE_X = 640;
constexpr double BESIDE_Y = 300;

/// The steps that each key point's part of the road shows, in order, and what the player does
/// where no pointer leads him.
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

    /// Frames until a pointer other than `after` is ready, fighting the battle that stands by
    /// itself and passing its plot where no pointer leads; answers its step or "".
    std::string nextStep(const std::string& after) {
        bool autoFight = false;
        for (int i = 0; i < STEP_FRAMES * 6; ++i) {
            rt::Ref<orvane::KUIGuideTip> tip = readyTip();
            if (tip && tip->data() != after) {
                driver->frames(ALIGN_FRAMES);
                if (readyTip() == tip)
                    return tip->data();
            }
            if (!tip && control()) {
                if (!autoFight && control()->state() == game::CampaignBattle::STATE_FIGHTING &&
                    view().bnAutoFight->visible()) {
                    driver->tap("bnAutoFight");
                    autoFight = true;
                }
                if (plotShowing() && i % PLOT_TAP_EVERY == 0)
                    driver->tapAt(BESIDE_X, BESIDE_Y);
            }
            driver->frames(1);
        }
        return "";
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

    /// Follows the part's pointers in order, each where it points, then waits for the server to
    /// hold the part's key point.
    void playThePart(const RoadPart& part) {
        SCOPED_TRACE(part.keyPoint);
        std::string last;
        for (const std::string& expected : part.steps) {
            std::string step = nextStep(last);
            ASSERT_EQ(step, expected);
            ++shots_;
            shot("road-" + std::string(shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-" + step);
            expectThePointerOnItsControl(*readyTip());
            ASSERT_NO_FATAL_FAILURE(tapThePointer());
            last = step;
        }
        for (int i = 0; i < STEP_FRAMES && !serverHolds(part.keyPoint); ++i)
            driver->frames(1);
        EXPECT_TRUE(serverHolds(part.keyPoint));
        EXPECT_TRUE(guides().isGuideKLeyPointCompleted(part.keyPoint));
        driver->frames(ANSWER_FRAMES);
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
        driver->frames(ANSWER_FRAMES);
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
        driver->frames(ANSWER_FRAMES);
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

    /// Plays on the server what the road's battles and the hatching would have done: the egg
    /// hatched and its beast fielded, the guided stages won with what their wins give, and the key
    /// points passed. The two guided battles cannot be won by a new role yet (see below).
    void passOnTheServer(practice::RoleStore& roles, int roleId, std::size_t stagesWon,
                         std::initializer_list<std::string_view> keyPoints) {
        const practice::GameData& data = driver->server()->gameData();
        practice::Role role = *roles.role(roleId);
        for (const practice::ItemRow& item : roles.itemsOf(roleId))
            if (item.cid == practice::TutorialGifts::tutorialEgg) {
                int kind = data.eggChildren(item.cid).front();
                std::int64_t beast = roles.addBeast(practice::BeastRow{
                    0, roleId, kind, data.nameOf(data.unitRecord(kind)), data.unitQuality(kind), 1, true});
                for (int skill : data.skillsOfUnit(kind))
                    roles.addSkill(practice::SkillRow{0, roleId, beast, skill, 1});
                roles.setItemQty(item.id, 0);
            }
        const practice::CampaignRules rules(data);
        practice::CampaignStore results(roles.store());
        for (std::size_t i = 0; i < stagesWon; ++i) {
            const int stage = rules.stages().at(i).stageCid;
            std::vector<practice::Goods> gains = rules.stageGains(stage);
            for (const practice::Goods& gift :
                 practice::TutorialGifts::forWin(data, rules, roles, role, stage, false))
                gains.push_back(gift);
            results.recordWin(roleId, stage, practice::CampaignRules::mostStars);
            practice::RoleRules::Gained gained = practice::RoleRules::give(role, roles, data, gains);
            // The bag step puts on the piece that the first win brought.
            const bool worn = std::ranges::find(keyPoints, std::string_view("bagGuide")) != keyPoints.end();
            if (i == 0 && worn)
                for (std::size_t piece = 0; piece < gained.bagItems.size(); ++piece)
                    roles.setWorn(gained.bagItems[piece]["id"].toInt(), true);
        }
        for (std::string_view keyPoint : keyPoints)
            roles.saveKeyPoint(roleId, keyPoint);
    }

    int shots_ = 0;
    int screenWidth = 1280;
};

const std::vector<std::string> BEFORE_THE_FIRST_BATTLE{"rookieBattle", "beastGuide1", "beastGuide2"};
const std::vector<std::string> BEFORE_THE_BAG{"rookieBattle", "beastGuide1", "beastGuide2",
                                              "firstCampaignBattle"};
const std::vector<std::string> BEFORE_FEEDING{"rookieBattle",        "beastGuide1", "beastGuide2",
                                              "firstCampaignBattle", "bagGuide",    "bagGuideQuit",
                                              "secondCampaignBattle"};
const std::vector<std::string> BEFORE_STRENGTHENING{"rookieBattle",         "beastGuide1", "beastGuide2",
                                                    "firstCampaignBattle",  "bagGuide",    "bagGuideQuit",
                                                    "secondCampaignBattle", "beastGuide3", "beastGuide4"};

const RoadPart HATCHING{"beastGuide1", {"clickBeastButton1", "selectedEgg", "confirmHatch"}};
const RoadPart FIELDING{"beastGuide2", {"clickAddBattle"}};
const RoadPart WEARING{"bagGuideQuit", {"clickBagButton", "clickEqItem", "clickPutOn", "backMainUI"}};
const RoadPart FEEDING{
    "beastGuide4", {"clickBeastButton2", "selectedBeast", "selecteEqItem", "clickFeed", "beastBackMainUI2"}};
const RoadPart STRENGTHENING{"strengthenGuide", {"clickStrengthenButton", "selecteItem", "clickStart"}};
const RoadPart SKILL{"SkillUpgrade", {"clickSkillButton", "clickSkill2"}};

// From the tutorial battle to the first campaign battle: the egg that the victory promised is
// hatched and its beast fielded; after signing in again the hub prompts the campaign, whose
// pointers lead into the first guided battle.
TEST_F(TutorialRoadJourney, ANewPlayerHatchesHisEggFieldsTheBeastAndIsLedIntoTheFirstCampaignBattle) {
    ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(0));
    for (int i = 0; i < ROAD_FRAMES && !rookie(); ++i)
        driver->frames(1);
    ASSERT_TRUE(rookie());
    followThePointers("road-battle");
    ASSERT_NO_FATAL_FAILURE(takeTheVictoryHome("road-battle"));

    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBeastButton1", {"rookieBattle"}));
    ASSERT_NO_FATAL_FAILURE(expectATapBesideIsSwallowed());
    ASSERT_NO_FATAL_FAILURE(playThePart(HATCHING));
    ASSERT_NO_FATAL_FAILURE(playThePart(FIELDING));
    ASSERT_NO_FATAL_FAILURE(closeTheWindow("KUI_BeastWindowUI.bnQuitWindow"));

    ASSERT_NO_FATAL_FAILURE(signOutAndIn());
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBattleButton1", BEFORE_THE_FIRST_BATTLE));
    ASSERT_NO_FATAL_FAILURE(
        playThePart(RoadPart{"beastGuide2", {"clickBattleButton1", "campaignStage1", "startCampainBattle"}}));
    ASSERT_TRUE(reachTheFight());
    EXPECT_FALSE(view().bnExit->visible()) << "a guided battle is not left by hand";
    shot("road-first-battle");
}

// Past the first guided battle, whose win brought a cap for the empty head slot: the bag leads the
// player to put it on and back to the hub; after signing in again the hub prompts the second
// battle.
TEST_F(TutorialRoadJourney, APlayerPastTheFirstBattlePutsOnTheCapThatItBroughtAndIsLedOn) {
    ASSERT_NO_FATAL_FAILURE(enterAsANewRole([&](practice::RoleStore& roles, int role) {
        passOnTheServer(roles, role, 1,
                        {"rookieBattle", "beastGuide1", "beastGuide2", "firstCampaignBattle"});
    }));
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBagButton", BEFORE_THE_BAG));
    ASSERT_NO_FATAL_FAILURE(playThePart(WEARING));
    std::vector<std::string> passed = BEFORE_THE_BAG;
    passed.insert(passed.end(), {"bagGuide", "bagGuideQuit"});

    ASSERT_NO_FATAL_FAILURE(signOutAndIn());
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBattleButton2", passed));
}

// Past both guided battles, which brought a spare weapon, a coat of quality 3 and the coins and
// stones of one strengthening and one skill upgrade: the beast eats the spare, the coat is
// strengthened and the first skill raised; then the hub prompts nothing.
TEST_F(TutorialRoadJourney,
       APlayerPastBothBattlesFeedsHisBeastStrengthensTheCoatRaisesASkillAndIsLedNoFurther) {
    ASSERT_NO_FATAL_FAILURE(enterAsANewRole([&](practice::RoleStore& roles, int role) {
        passOnTheServer(roles, role, 2,
                        {"rookieBattle", "beastGuide1", "beastGuide2", "firstCampaignBattle", "bagGuide",
                         "bagGuideQuit", "secondCampaignBattle"});
    }));
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickBeastButton2", BEFORE_FEEDING));
    ASSERT_NO_FATAL_FAILURE(playThePart(FEEDING));

    ASSERT_NO_FATAL_FAILURE(signOutAndIn());
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickStrengthenButton", BEFORE_STRENGTHENING));
    ASSERT_NO_FATAL_FAILURE(playThePart(STRENGTHENING));
    ASSERT_NO_FATAL_FAILURE(closeTheWindow("KUI_StrengthenWindowUI.bnQuitWindow"));

    std::vector<std::string> passed = BEFORE_STRENGTHENING;
    passed.push_back("strengthenGuide");
    ASSERT_NO_FATAL_FAILURE(signOutAndIn());
    ASSERT_NO_FATAL_FAILURE(expectTheHubPrompts("clickSkillButton", passed));
    ASSERT_NO_FATAL_FAILURE(playThePart(SKILL));
    EXPECT_EQ(driver->text("mcTopBar.txtGold"), std::to_string(serverRole().coins));

    for (const char* back : {"bnQuitWindow", "bnCloseWindow"})
        if (driver->find(back))
            driver->tap(back);
    driver->wait("bnSetting");
    driver->frames(STEP_FRAMES / 4);
    EXPECT_FALSE(guides().currentGuide()) << "every key point of the road is passed";
    passed.push_back("SkillUpgrade");
    std::vector<std::string> held = serverKeyPoints();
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
        drive::Driver::Options options;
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
