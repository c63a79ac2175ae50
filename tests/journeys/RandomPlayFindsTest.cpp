// What random play found, each played again as the short road that shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/modules/arena/views/ArenaBeastViewWin.h"
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"
#include "game/modules/battle/views/units/Reinforcement.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/main/views/SettingWindow.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/journeys/support/TutorialBattleSteps.h"
#include "tools/drive/RandomPlay.h"
#include "tools/server/CampaignRules.h"

namespace journeys {
namespace {

class RandomPlayFinds : public TutorialBattleSteps {
protected:
    /// Longer than the game waits before it fits itself to a new window size.
    static constexpr int FIT_FRAMES = 48;
    /// The first mail's row, this far below the top of the mail list.
    static constexpr double FIRST_MAIL_DOWN = 60;
    /// Time enough for the hub to show a step.
    static constexpr int ROAD_FRAMES = 24 * 10;

    /// The steps are followed without pictures.
    void onStepShown(const std::string&, const std::string&) override {}

    void resize(int width, int height) {
        driver->run("resize " + std::to_string(width) + " " + std::to_string(height));
        driver->frames(FIT_FRAMES);
    }
    /// Whether the object lies whole inside the window.
    bool insideTheWindow(const std::string& name) {
        rt::DisplayObject* found = driver->find(name);
        if (!found)
            return false;
        rt::Stage& stage = driver->host().stage();
        rt::Rectangle bounds = found->getBounds(&stage);
        rt::Point topLeft = stage.stageToWindow().transformPoint({bounds.x, bounds.y});
        rt::Point bottomRight =
            stage.stageToWindow().transformPoint({bounds.x + bounds.width, bounds.y + bounds.height});
        return topLeft.x >= 0 && topLeft.y >= 0 && bottomRight.x <= stage.windowWidth() &&
               bottomRight.y <= stage.windowHeight();
    }
};

// The hub's drawer and its top bar stood where the window's edge had been before it was resized:
// after a wide window, the settings button lay outside a narrower one.
TEST_F(RandomPlayFinds, TheHubsDrawerAndTopBarFollowTheWindowsSize) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    for (auto [width, height] : {std::pair{2340, 1080}, {1280, 768}, {1024, 768}, {800, 480}, {1280, 768}}) {
        resize(width, height);
        for (const char* control : {"bnSetting", "bnBag", "txtGold"})
            EXPECT_TRUE(insideTheWindow(control)) << control << " at " << width << "x" << height;
    }
    EXPECT_NO_THROW(driver->tap("bnSetting"));
}

// A resize that came while the game was paused waited for the timers, which the reset then
// ended: the hub came back unscaled in a small window, its drawer partly outside it.
TEST_F(RandomPlayFinds, AResizeWhilePausedIsFittedAfterAReset) {
    processorName = "ARM";
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    driver->focus(false);
    driver->frames(12);
    ASSERT_TRUE(orvane::GTimerManager::Instance().paused()) << "the game pauses when it loses the focus";
    resize(960, 540);
    driver->focus(true);
    driver->run("reset");
    // The login remembers the account and its password.
    ASSERT_TRUE(runTheRoad());
    driver->wait("KUI_LoginUI.bnOK");
    driver->frames(10);
    driver->tap("KUI_LoginUI.bnOK");
    driver->wait("KUI_RoleListUI.bnStart");
    driver->frames(30);
    startTheRole();
    driver->frames(FIT_FRAMES);
    EXPECT_EQ(driver->host().stage().scaleMode(), rt::StageScaleMode::ShowAll);
    for (const char* control : {"bnSetting", "bnBag", "txtGold"})
        EXPECT_TRUE(insideTheWindow(control)) << control;
}

// A window standing while the screen was fitted anew kept the centre of the old size: the
// settings opened in a wide window had their close button outside a narrower one, and opened in
// a narrow one their cover left the right of a wider screen bare.
TEST_F(RandomPlayFinds, AStandingWindowCentresAndCoversAfterTheScreenIsFitted) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    for (auto [from, to] : {std::pair{std::pair{2340, 1080}, std::pair{1024, 768}},
                            {{1024, 768}, {2340, 1080}},
                            {{1280, 768}, {800, 480}}}) {
        std::string road = std::to_string(from.first) + "x" + std::to_string(from.second) + " to " +
                           std::to_string(to.first) + "x" + std::to_string(to.second);
        resize(from.first, from.second);
        driver->tap("bnSetting");
        driver->frames(FIT_FRAMES);
        resize(to.first, to.second);
        auto settings = orvane::MVCCharge::Instance().fetchView<game::SettingWindow>();
        ASSERT_TRUE(settings->isShow()) << road;
        EXPECT_TRUE(insideTheWindow("bnCloseWindow")) << road;
        rt::Stage& stage = driver->host().stage();
        rt::Rectangle covered = settings->getBounds(&stage);
        EXPECT_TRUE(covered.x <= 0 && covered.y <= 0 && covered.x + covered.width >= stage.stageWidth() &&
                    covered.y + covered.height >= stage.stageHeight())
            << road << ": the cover is " << covered.width << "x" << covered.height;
        driver->tap("bnCloseWindow");
        driver->frames(FIT_FRAMES);
        EXPECT_FALSE(settings->isShow()) << road;
    }
}

// The pane of a mail stood where the middle of the screen had been when the window was built:
// after a wide window its dimmer and its close button lay to the right of a narrower screen.
TEST_F(RandomPlayFinds, AMailsPaneStandsInTheMiddleOfTheScreenItIsShownOn) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    resize(2340, 1080);
    driver->tap("bnMail");
    driver->wait("KUI_MailWindowUI.listMail");
    driver->frames(24);
    for (auto [width, height] : {std::pair{1024, 768}, {1280, 768}}) {
        rt::Stage& shownOn = driver->host().stage();
        rt::Rectangle list = driver->find("KUI_MailWindowUI.listMail")->getBounds(&shownOn);
        rt::Point firstMail =
            shownOn.stageToWindow().transformPoint({list.x + list.width / 2, list.y + FIRST_MAIL_DOWN});
        driver->tapAt(firstMail.x, firstMail.y);
        driver->frames(12);
        resize(width, height);
        rt::DisplayObject* pane = driver->find("mcMailDetail.bg");
        ASSERT_TRUE(pane) << width << "x" << height;
        rt::Stage& stage = driver->host().stage();
        rt::Rectangle bounds = pane->getBounds(&stage);
        EXPECT_EQ(bounds.x + bounds.width / 2, stage.stageWidth() / 2) << width << "x" << height;
        EXPECT_TRUE(insideTheWindow("bnReceive")) << width << "x" << height;
        driver->tap("bnReceive");
        driver->frames(12);
        EXPECT_FALSE(driver->find("mcMailDetail.bg")) << "the pane has closed";
    }
}

// The battle's controls kept the places of the size the battle began at: the skill and attack
// buttons were cut off by a narrower screen, and the tutorial's pointer at the attack button
// confined every tap to a place where nothing could be tapped.
TEST_F(RandomPlayFinds, TheTutorialsPointerFollowsTheAttackButtonToANewScreen) {
    ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(0));
    ASSERT_TRUE(playTheTutorialUntil("useAttack"));
    resize(1024, 768);
    EXPECT_TRUE(insideTheWindow("bnAttack"));
    EXPECT_TRUE(insideTheWindow("listRoleSkills"));
    rt::Ref<orvane::KUIGuideTip> tip = guides().currentGuide();
    ASSERT_TRUE(tip && tip->focus());
    rt::Rectangle focus = tip->focus()->getBounds(tip->stage());
    rt::Rectangle attack = view().bnAttack->getBounds(tip->stage());
    EXPECT_TRUE(attack.contains(focus.x + focus.width / 2, focus.y + focus.height / 2))
        << "the pointer's focus lies over the attack button";
    for (int i = 0; i < 24 && currentStep() == "useAttack"; ++i) {
        tapWhereTheGuidePoints();
        driver->frames(12);
    }
    EXPECT_NE(currentStep(), "useAttack") << "the step is passed where its pointer stands";
}

// A campaign battle's head-up display takes the new screen's edges, and the auto-fight that was
// switched on stays shown as on.
TEST_F(RandomPlayFinds, ACampaignBattlesControlsFollowTheScreenAndKeepTheAutoFight) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
    ASSERT_NO_FATAL_FAILURE(startTheStage(NEW_STAGE));
    for (auto [width, height] : {std::pair{1024, 768}, {2340, 1080}, {1280, 700}}) {
        resize(width, height);
        for (const char* control : {"bnAttack", "listRoleSkills", "bnAutoFight", "bnExit", "directionHandle"})
            EXPECT_TRUE(insideTheWindow(control)) << control << " at " << width << "x" << height;
    }
    driver->tap("bnAutoFight");
    driver->frames(12);
    ASSERT_TRUE(view().mcAutoFight && view().mcAutoFight->visible());
    resize(1024, 768);
    EXPECT_TRUE(view().mcAutoFight->visible()) << "auto-fight is still shown as on";
}

// The plot's window stood at the bottom of the size the battle began at: after a resize its lines
// and the skip hint lay below or beside a smaller screen, or floated above a larger one's bottom.
TEST_F(RandomPlayFinds, ThePlotStandsAtTheBottomOfANewScreen) {
    ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(0));
    for (int frame = 0; frame < TUTORIAL_FRAMES && !plotShowing(); ++frame) {
        answerTheStep(frame);
        driver->frames(1);
    }
    letGoOfStick();
    ASSERT_TRUE(plotShowing()) << "the tutorial's battle opens with a plot";
    game::BattlePlotDialogWindow& plot = *registry().fetchView<game::BattlePlotDialogWindow>();
    for (auto [width, height] : {std::pair{1024, 768}, {2340, 1080}, {800, 480}}) {
        resize(width, height);
        ASSERT_TRUE(plotShowing()) << width << "x" << height;
        rt::Stage& stage = driver->host().stage();
        EXPECT_EQ(plot.x(), stage.stageWidth() / 2) << width << "x" << height;
        EXPECT_EQ(plot.y(), stage.stageHeight()) << width << "x" << height;
        EXPECT_TRUE(insideTheWindow("KUI_PlotDialogUI.txtContent")) << width << "x" << height;
    }
    const int line = plot.index();
    driver->tapAt(10, 10);
    driver->frames(2);
    EXPECT_TRUE(plot.index() != line || !plotShowing()) << "a tap in the new screen's corner passes the line";
}

// A mail's pane closes only by its own button or a touch on its dimmer, beside it: the player's
// means of leaving must include them, or a run that opened a mail finds a screen that cannot be left.
TEST_F(RandomPlayFinds, LeavingClosesAMailsPane) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    driver->tap("bnMail");
    driver->wait("KUI_MailWindowUI.listMail");
    driver->frames(24);
    rt::Stage& stage = driver->host().stage();
    rt::Rectangle list = driver->find("KUI_MailWindowUI.listMail")->getBounds(&stage);
    rt::Point firstMail =
        stage.stageToWindow().transformPoint({list.x + list.width / 2, list.y + FIRST_MAIL_DOWN});
    driver->tapAt(firstMail.x, firstMail.y);
    driver->frames(12);
    ASSERT_TRUE(driver->find("mcMailDetail.bg")) << "a mail's pane shows";
    drive::RandomPlay play(*driver, {});
    EXPECT_EQ(play.leaveToTheHub(), std::nullopt) << play.script();
    EXPECT_FALSE(driver->find("mcMailDetail.bg"));
}

// A player may delete the role and make another: a new role begins in the tutorial's battle, and
// the road into the game goes on there rather than wait for the hub.
TEST_F(RandomPlayFinds, ANewRolesRoadIntoTheGameEndsInTheTutorialsBattle) {
    startOn(builtContent());
    ASSERT_NO_FATAL_FAILURE(signInAsThePupil());
    drive::RandomPlay play(*driver, {});
    EXPECT_NO_THROW(play.signInToTheHub());
    EXPECT_TRUE(rookie()) << "the new role is in the tutorial's battle";
}

// After the tutorial's battle a step of the hub confines every tap to the beast button: a tap on
// the settings is swallowed, so signing out by them is not open to the player, and random play
// must take it as the player meets it (the settings stay shut) rather than fail on the tap.
TEST_F(RandomPlayFinds, ATutorialStepOfTheHubKeepsTheSettingsShut) {
    ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(0));
    followThePointers("random-finds");
    ASSERT_NO_FATAL_FAILURE(takeTheVictoryHome("random-finds"));
    for (int frame = 0; frame < ROAD_FRAMES && currentStep().empty(); ++frame)
        driver->frames(1);
    ASSERT_FALSE(currentStep().empty()) << "the hub leads the new role on";
    drive::RandomPlay play(*driver, {});
    EXPECT_NO_THROW(play.signOutAndIn());
    EXPECT_FALSE(registry().hasSingleton<game::SettingWindow>() &&
                 registry().fetchView<game::SettingWindow>()->isShow());
    EXPECT_EQ(play.leaveToTheHub(), std::nullopt) << play.script();
}

// The arena's panel of a role closes only by a touch beside it, on its dimmer: neither the back
// key nor a tap in the middle, which lands on the panel, leaves it.
TEST_F(RandomPlayFinds, LeavingClosesTheArenasPanelOfARoleByATapBesideIt) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    driver->tap("bnArena");
    driver->wait("KUI_ArenaUI.bnChallenge");
    driver->frames(24);
    driver->tap("KUI_ArenaUI.ldMySymbol");
    driver->frames(12);
    auto panel = registry().fetchSingleton<game::ArenaBeastViewWin>();
    ASSERT_TRUE(panel->isShown());
    drive::RandomPlay play(*driver, {});
    EXPECT_EQ(play.leaveToTheHub(), std::nullopt) << play.script();
    EXPECT_FALSE(panel->isShown());
}

// A lost battle's window covers the battle's exit and offers only a revive and a giving up: the
// player's means of leaving must include the giving up, whose box then asks to be sure.
TEST_F(RandomPlayFinds, LeavingGivesUpALostBattle) {
    // The forest road's third stage, whose enemies a new role that stands still cannot stand.
    constexpr int LOST_STAGE = 900003;
    ASSERT_NO_FATAL_FAILURE(enterAsANewRole([](practice::RoleStore& roles, int role) {
        passTheHubsLessons(roles, role);
        practice::CampaignStore results(roles.store());
        for (int won = FIRST_STAGE; won < LOST_STAGE; ++won)
            results.recordWin(role, won, practice::CampaignRules::mostStars);
    }));
    ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
    ASSERT_NO_FATAL_FAILURE(startTheStage(LOST_STAGE));
    ASSERT_TRUE(fightUntilOver()) << "the role falls";
    driver->frames(FIT_FRAMES);
    ASSERT_TRUE(registry().fetchView<game::BattleOverWindow>()->isShow()) << "the defeat's window shows";
    drive::RandomPlay play(*driver, {});
    EXPECT_EQ(play.leaveToTheHub(), std::nullopt) << play.script();
}

// An account has one role of each class: in a creator that stands on a class that has its role,
// names alone never make one, and the road into the game must choose another class.
TEST_F(RandomPlayFinds, ARoleIsMadeOfAClassThatHasNoneYet) {
    startOn(builtContent());
    ASSERT_NO_FATAL_FAILURE(signInAsTheVeteran());
    practice::Store& store = driver->server()->store();
    std::vector<practice::Role> roles = practice::RoleStore(store).rolesOf(store.findAccount(VETERAN)->id);
    ASSERT_EQ(roles.size(), 1u);
    const std::vector<int> classes{game::LoginModel::WARRIOR_CLASS, game::LoginModel::ARCHER_CLASS,
                                   game::LoginModel::MAGE_CLASS};
    auto slot = std::find(classes.begin(), classes.end(), roles.front().cunitId);
    ASSERT_NE(slot, classes.end());
    // The slot beside the veteran's role is empty and opens the creator, on the veteran's class.
    driver->tap("KUI_RoleListUI.listRoles.item1");
    driver->wait("bnRandom");
    driver->frames(12);
    driver->tap("KUI_RoleCreatorUI.listRoles.item" + std::to_string(slot - classes.begin()));
    driver->frames(12);
    drive::RandomPlay play(*driver, {});
    EXPECT_NO_THROW(play.signInToTheHub()) << play.script();
    EXPECT_TRUE(rookie()) << "the veteran's new role, of another class, is in the tutorial's battle";
}

// After the beast's skill, the tutorial's last pointer, its second group of enemies comes, and
// no pointer shows until they are beaten by hand: the tutorial has neither an exit nor the
// auto-fight, and the player's means of leaving must walk up to them and strike.
TEST_F(RandomPlayFinds, LeavingFightsTheTutorialsLastEnemiesByHand) {
    ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(0));
    for (int frame = 0; frame < TUTORIAL_FRAMES && !(rookie() && rookie()->reinforcementSkillGuided());
         ++frame) {
        answerTheStep(frame);
        driver->frames(1);
    }
    letGoOfStick();
    ASSERT_TRUE(rookie() && rookie()->reinforcementSkillGuided()) << "the last pointer was followed";
    EXPECT_EQ(currentStep(), "") << "no pointer shows";
    // The beast stands aside, as in the run that found this, where its blows missed: only the
    // role's own beat the enemies.
    ASSERT_TRUE(rookie()->userCamp()->reinforcement());
    rookie()->userCamp()->reinforcement()->pauseByExternal(true);
    drive::RandomPlay play(*driver, {});
    EXPECT_EQ(play.leaveToTheHub(), std::nullopt) << play.script();
    EXPECT_TRUE(driver->find("bnSetting")) << "the hub shows";
}

// Text typed into the sign-in's fields in play adds up: forty backspaces left the rest, so the
// server refused the account or its password and the list of roles never came.
TEST_F(RandomPlayFinds, TheSignInClearsWhateverItsFieldsHold) {
    startOn(builtContent());
    ASSERT_TRUE(runTheRoad());
    driver->wait("KUI_LoginUI.bnOK");
    driver->frames(10);
    for (const char* field : {"KUI_LoginUI.txtName", "KUI_LoginUI.txtPswd"}) {
        driver->tap(field);
        for (int i = 0; i < 3; ++i)
            driver->run("type 1234567890123456789012345678901234567890");
        // And more beyond the caret, where a tap at the field's start puts it.
        driver->tap(field);
        for (int i = 0; i < 40; ++i) {
            driver->run("key left down");
            driver->run("key left up");
        }
        driver->run("type 来自遥远北方雪原的无名剑客之王");
    }
    drive::RandomPlay play(*driver, {});
    play.signIn(drive::RandomPlay::VETERAN, drive::RandomPlay::VETERANS_PASSWORD);
    EXPECT_EQ(driver->text("KUI_LoginUI.txtName"), drive::RandomPlay::VETERAN);
    EXPECT_NO_THROW(play.signInToTheHub()) << play.script();
}

} // namespace
} // namespace journeys
