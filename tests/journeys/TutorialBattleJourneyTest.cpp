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
#include "tests/journeys/support/TutorialBattleSteps.h"

namespace journeys {
namespace {

struct HeroClass {
    int slot;
    int cunitId;
    const char* name;
};

const std::vector<std::string> GUIDE_ORDER{"useDirHandle", "useAttack",         "use1stSkill",
                                           "use2ndSkill",  "callReinforcement", "useReinforcementSkill"};

class TutorialBattleJourney : public TutorialBattleSteps, public ::testing::WithParamInterface<HeroClass> {
protected:
    /// What must hold when a pointer appears, with a picture of it.
    void onStepShown(const std::string& step, const std::string& prefix) override {
        TutorialBattleSteps::onStepShown(step, prefix);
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

    ASSERT_NO_FATAL_FAILURE(takeTheVictoryHome(prefix));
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
