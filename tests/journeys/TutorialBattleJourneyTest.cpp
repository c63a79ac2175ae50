// A new player's first battle, led by the tutorial's pointers alone: for each of the three classes a
// new account creates a role and is put into the tutorial battle, drags the stick where the pointer
// shows it, taps the attack button, the two skill buttons, the call button and the beast's skill
// button where the pointer stands, beats both groups of enemies and arrives in the hub.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/modules/battle/constant/UnitState.h"
#include "game/modules/battle/scripts/ai/RookieBotsCamp.h"
#include "game/modules/battle/scripts/ai/RookieUserCamp.h"
#include "game/modules/battle/scripts/campaign/RookieGuideBattle.h"
#include "game/modules/battle/views/comps/RookieBattleOverWindow.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "game/modules/login/models/LoginModel.h"
#include "game/modules/main/MainModule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/animotion/BmpMC.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "runtime/text/TextField.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

/// The stick's centre on a 1280 x 768 screen, how far it is dragged, and the attack button's centre.
constexpr double STICK_X = 150;
constexpr double STICK_Y = 768 - 150;
constexpr double STICK_DRAG = 45;
constexpr double ATTACK_X = 1280 - 112;
constexpr double ATTACK_Y = 768 - 112;
/// Near enough to an enemy to strike it, along x and along y.
constexpr double REACH_X = 160;
constexpr double REACH_Y = 40;
/// The whole tutorial takes a few minutes at most.
constexpr int TUTORIAL_FRAMES = 24 * 60 * 4;
/// A pointer is tapped again after this many frames while its step lasts.
constexpr int TAP_EVERY = 6;
constexpr int PLOT_TAP_EVERY = 12;
/// The victory window's fade-in, and a little more.
constexpr int FADE_FRAMES = 36;

struct HeroClass {
    int slot;
    int cunitId;
    const char* name;
};

const std::vector<std::string> GUIDE_ORDER{"useDirHandle", "useAttack",         "use1stSkill",
                                           "use2ndSkill",  "callReinforcement", "useReinforcementSkill"};

class TutorialBattleJourney : public BattleJourneyFixture, public ::testing::WithParamInterface<HeroClass> {
protected:
    game::RookieGuideBattle* rookie() {
        if (!registry().hasSingleton<game::BattleView>())
            return nullptr;
        return dynamic_cast<game::RookieGuideBattle*>(view().battleCtrl());
    }
    game::RookieGuideModel& guides() { return *registry().fetchSingleton<game::RookieGuideModel>(); }
    std::string currentStep() {
        rt::Ref<orvane::KUIGuideTip> tip = guides().currentGuide();
        return tip ? tip->data() : std::string();
    }
    bool plotShowing() {
        if (!registry().hasSingleton<game::BattlePlotDialogWindow>())
            return false;
        game::BattlePlotDialogWindow& plot = *registry().fetchView<game::BattlePlotDialogWindow>();
        return plot.isShow() && plot.isViewInited() && !plot.waiting();
    }
    /// A tap in the middle of the current pointer's focus frame.
    void tapWhereTheGuidePoints() {
        rt::Ref<orvane::KUIGuideTip> tip = guides().currentGuide();
        ASSERT_TRUE(tip && tip->focus());
        rt::Rectangle bounds = tip->focus()->getBounds(tip->stage());
        driver->tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    void holdStick(double dx, double dy) {
        if (!holding_)
            driver->run("press " + std::to_string(STICK_X) + " " + std::to_string(STICK_Y));
        holding_ = true;
        driver->run("move " + std::to_string(STICK_X + dx) + " " + std::to_string(STICK_Y + dy));
    }
    void letGoOfStick() {
        if (holding_)
            driver->run("release");
        holding_ = false;
    }

    /// The living enemy nearest to the role, or none.
    game::Unit* nearestEnemy() {
        game::PrimaryUnit* role = game::PrimaryUnit::current();
        game::Unit* nearest = nullptr;
        double best = 1e9;
        for (const rt::Ref<game::Unit>& enemy : rookie()->botsCamp()->units()) {
            double distance = std::hypot(enemy->x() - role->x(), enemy->y() - role->y());
            if (enemy->state() != game::UnitState::DEAD && distance < best) {
                best = distance;
                nearest = enemy.get();
            }
        }
        return nearest;
    }
    /// Walks up to the nearest enemy with the stick and strikes it with the attack button.
    void fightOn(int frame) {
        game::PrimaryUnit* role = game::PrimaryUnit::current();
        game::Unit* enemy = role ? nearestEnemy() : nullptr;
        if (!enemy) {
            letGoOfStick();
            return;
        }
        double dx = enemy->x() - role->x();
        double dy = enemy->y() - role->y();
        if (std::abs(dx) > REACH_X || std::abs(dy) > REACH_Y) {
            double length = std::hypot(dx, dy);
            holdStick(STICK_DRAG * dx / length, STICK_DRAG * dy / length);
            return;
        }
        letGoOfStick();
        if (frame % TAP_EVERY == 0)
            driver->tapAt(ATTACK_X, ATTACK_Y);
    }

    /// Plays the tutorial from its first frame to the victory window, as a player follows the
    /// pointers; answers the steps in the order in which they were shown.
    std::vector<std::string> followThePointers(const std::string& prefix) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < TUTORIAL_FRAMES; ++frame) {
            game::RookieGuideBattle* battle = rookie();
            if (battle && battle->state() == game::RookieGuideBattle::STATE_OVER)
                break;
            std::string step = currentStep();
            if (!step.empty() && (shown.empty() || shown.back() != step)) {
                shown.push_back(step);
                onStepShown(step, prefix);
            }
            if (plotShowing()) {
                letGoOfStick();
                if (frame % PLOT_TAP_EVERY == 0)
                    driver->tapAt(640, 300);
            } else if (step == "useDirHandle") {
                holdStick(STICK_DRAG, 0);
            } else if (!step.empty()) {
                letGoOfStick();
                if (frame % TAP_EVERY == 0)
                    tapWhereTheGuidePoints();
            } else if (battle && battle->reinforcementSkillGuided()) {
                fightOn(frame);
            } else {
                letGoOfStick();
            }
            driver->frames(1);
        }
        letGoOfStick();
        return shown;
    }

    /// What must hold when a pointer appears, with a picture of it.
    void onStepShown(const std::string& step, const std::string& prefix) {
        driver->frames(2);
        shot(prefix + "-" + step);
        game::RookieGuideBattle& battle = *rookie();
        if (step == "use1stSkill") {
            // The fly item has come and stopped before the role.
            ASSERT_TRUE(battle.flyItem());
            EXPECT_FALSE(battle.flyItemMovingIn());
            EXPECT_LE(battle.flyItem()->x(),
                      game::PrimaryUnit::current()->x() + game::RookieGuideBattle::FLY_STOP_BEFORE_ROLE);
        }
        if (step == "useReinforcementSkill") {
            EXPECT_TRUE(battle.userCamp()->reinforcement());
            EXPECT_LE(battle.botsCamp()->units().size(), 3u)
                << "the second group waits for the beast's skill";
        }
    }

    bool holding_ = false;
};

TEST_P(TutorialBattleJourney, ANewRoleIsLedThroughTheTutorialBattleByTapsAloneAndArrivesInTheHub) {
    const HeroClass& hero = GetParam();
    ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(hero.slot));
    for (int i = 0; i < ROAD_FRAMES && !rookie(); ++i)
        driver->frames(1);
    ASSERT_TRUE(rookie()) << "a role before its first battle is put into the tutorial";
    EXPECT_FALSE(view().bnExit->visible());
    EXPECT_FALSE(view().bnAutoFight->visible());
    EXPECT_EQ(registry().fetchModel<game::MainModel>()->currentRoleVO()->cunitId, hero.cunitId);

    std::string prefix = std::string("tutorial-") + hero.name;
    std::vector<std::string> shown = followThePointers(prefix);
    EXPECT_EQ(shown, GUIDE_ORDER);
    ASSERT_TRUE(rookie());
    ASSERT_EQ(rookie()->state(), game::RookieGuideBattle::STATE_OVER) << "both groups are beaten";
    EXPECT_TRUE(rookie()->botsCamp()->units().empty());
    EXPECT_FALSE(rookie()->flyItem()) << "the fly item has left";

    driver->frames(FADE_FRAMES);
    ASSERT_TRUE(registry().fetchView<game::RookieBattleOverWindow>()->isShow());
    shot(prefix + "-victory");
    driver->tapAt(640, 384);
    driver->wait("bnSetting");
    driver->frames(24);
    EXPECT_TRUE(registry().fetchSingleton<game::MainModule>()->isLoaded());
    EXPECT_FALSE(rookie()) << "the battle has closed";
    EXPECT_TRUE(guides().isGuideKLeyPointCompleted(game::LoginModel::ROOKIE_BATTLE_KEY_POINT));
    EXPECT_TRUE(sent("SaveGuideKeyPoints"));
    shot(prefix + "-hub");
}

INSTANTIATE_TEST_SUITE_P(EachClass, TutorialBattleJourney,
                         ::testing::Values(HeroClass{0, game::LoginModel::WARRIOR_CLASS, "swordsman"},
                                           HeroClass{1, game::LoginModel::ARCHER_CLASS, "magician"},
                                           HeroClass{2, game::LoginModel::MAGE_CLASS, "monk"}),
                         [](const ::testing::TestParamInfo<HeroClass>& info) { return info.param.name; });

class TutorialFailureJourney : public BattleJourneyFixture {};

// However the tutorial cannot be fought, the player is told and goes on to the hub; the key point
// stays open, so that the tutorial comes again at the next entry.
TEST_F(TutorialFailureJourney, ATutorialWhoseStageOrMapCannotBeLoadedIsToldAndLeadsToTheHub) {
    for (const char* missing :
         {"assets/res/campaigns/rookie.tq418BattleStage", "assets/res/map/forest.tq418BattleMap"}) {
        SCOPED_TRACE(missing);
        std::filesystem::path content = copyOfBuiltContent();
        std::filesystem::copy(builtContent() / "assets/res", content / "assets/res",
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(content / missing);
        ASSERT_NO_FATAL_FAILURE(startAsANewRoleOfClass(0, content));
        driver->wait("bnOK");
        driver->frames(12);
        auto* text = dynamic_cast<rt::TextField*>(driver->find("txtContent"));
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->text().empty());
        shot(std::string("tutorial-unreadable-") + std::filesystem::path(missing).stem().string());
        driver->tap("bnOK");
        driver->wait("bnSetting");
        driver->frames(24);
        EXPECT_TRUE(registry().fetchSingleton<game::MainModule>()->isLoaded());
        EXPECT_FALSE(registry().hasSingleton<game::BattleView>() && view().isShow());
        EXPECT_FALSE(registry().fetchSingleton<game::RookieGuideModel>()->isGuideKLeyPointCompleted(
            game::LoginModel::ROOKIE_BATTLE_KEY_POINT));
        EXPECT_FALSE(sent("SaveGuideKeyPoints"));
        driver.reset();
    }
}

} // namespace
} // namespace journeys
