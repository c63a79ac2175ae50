// The campaigns' ranged enemies on the built content: the veteran, with every stage before it won,
// starts a stage of the mountain pass and one of the ruined fortress and stands; their enemies
// shoot straight and arcing shots at him, and leaving the battle while shots are in the air leaves
// none of them, nor their skills, alive.

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/CampaignRules.h"

namespace journeys {
namespace {

/// The mountain pass's stage with snow apes and rock men, and the fortress's with pig-faced bats
/// and pests.
constexpr int PASS_STAGE = 900007;
constexpr int FORTRESS_STAGE = 900010;
constexpr int FIRST_CAMPAIGN_STAGE = 900001;
constexpr int SHOT_FRAMES = 24 * 90;

class FlightJourney : public BattleJourneyFixture {
protected:
    /// Signs the veteran in with every stage before `stage` won, and opens the campaign map on the
    /// stage's campaign, the newest.
    void enterBefore(int stage) {
        drive::Driver::Options options;
        options.content = builtContent();
        driver = std::make_unique<drive::Driver>(options);
        ASSERT_TRUE(runTheRoad());
        driver->wait("KUI_LoginUI.bnOK");
        driver->frames(10);
        driver->tap("KUI_LoginUI.txtName");
        driver->run(std::string("type ") + VETERAN);
        driver->tap("KUI_LoginUI.txtPswd");
        driver->run(std::string("type ") + PASSWORD);
        driver->tap("KUI_LoginUI.bnOK");
        driver->wait("KUI_RoleListUI.bnStart");
        driver->frames(30);
        practice::Store& store = driver->server()->store();
        std::optional<practice::Account> account = store.findAccount(VETERAN);
        ASSERT_TRUE(account);
        std::vector<practice::Role> roles = practice::RoleStore(store).rolesOf(account->id);
        ASSERT_FALSE(roles.empty());
        practice::CampaignStore results(store);
        for (int won = FIRST_CAMPAIGN_STAGE; won < stage; ++won)
            results.recordWin(roles.front().id, won, practice::CampaignRules::mostStars);
        driver->tap("KUI_RoleListUI.bnStart");
        driver->wait("bnSetting");
        driver->frames(60);
        ASSERT_NO_FATAL_FAILURE(openTheCampaignMap());
        // The map slides to the newest campaign's page before its markers can be tapped.
        driver->frames(60);
    }
    /// The live objects of a class, by the end of its name.
    static std::size_t alive(const std::string& name) {
        std::size_t count = 0;
        for (const auto& [className, live] : rt::Object::liveByClass())
            if (className.ends_with(name))
                count += live;
        return count;
    }
};

TEST_F(FlightJourney, RangedEnemiesShootStraightAndArcingShotsAndLeavingMidFlightLeavesNoneBehind) {
    rt::Object::trackLive(true);
    for (int stage : {PASS_STAGE, FORTRESS_STAGE}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(enterBefore(stage));
        ASSERT_NO_FATAL_FAILURE(startTheStage(stage));
        // The role stands and lets the enemies come and shoot, so that every kind has its turn.
        bool straight = false;
        bool arcing = false;
        for (int i = 0; i < SHOT_FRAMES && !(straight && arcing) && control(); ++i) {
            driver->frames(1);
            straight = straight || alive("StraightFlightEffect") > 0;
            arcing = arcing || alive("CurveFlightEffect") > 0;
        }
        EXPECT_TRUE(straight) << "a straight shot flew";
        EXPECT_TRUE(arcing) << "an arcing shot flew";
        shot("flight-" + std::to_string(stage));
        ASSERT_TRUE(control()) << "the fight is still on";

        driver->tap("bnExit");
        driver->wait("bnYes");
        driver->tap("bnYes");
        driver->wait("KUI_CampaignStageItemUI");
        driver->frames(120);
        settledObjects();
        for (const char* kind : {"StraightFlightEffect", "CurveFlightEffect", "StraightFlightSkill",
                                 "CurveFlightSkill", "LaunchEffect"})
            EXPECT_EQ(alive(kind), 0u) << kind;
        driver.reset();
    }
}

} // namespace
} // namespace journeys
