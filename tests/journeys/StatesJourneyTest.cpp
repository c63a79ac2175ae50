// The campaigns' states and passives on the built content: the veteran, with every stage before it
// won, fights the ruined fortress's last stage in auto-fight; its ghosts, bats, succubi and their
// overlord carry passives, and their blows put states on the role's side. Leaving the battle while
// states run leaves none of them, nor a passive, alive. Stages of the forest and the pass whose
// enemies carry passives are still won in auto-fight.

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/CampaignRules.h"

namespace journeys {
namespace {

/// The fortress's stage with every one of its enemies.
constexpr int FORTRESS_STAGE = 900012;
/// The forest's last stage, with adders and a treant, and the pass's first, with snow apes and
/// lizard men.
constexpr int FOREST_STAGE = 900004;
constexpr int PASS_STAGE = 900005;
constexpr int FIRST_CAMPAIGN_STAGE = 900001;
constexpr int STATE_FRAMES = 24 * 90;

class StatesJourney : public BattleJourneyFixture {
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

TEST_F(StatesJourney, EnemiesWithPassivesPutStatesOnAndLeavingWhileTheyRunLeavesNoneBehind) {
    rt::Object::trackLive(true);
    ASSERT_NO_FATAL_FAILURE(enterBefore(FORTRESS_STAGE));
    ASSERT_NO_FATAL_FAILURE(startTheStage(FORTRESS_STAGE));
    driver->tap("bnAutoFight");
    bool passives = false;
    bool states = false;
    for (int i = 0; i < STATE_FRAMES && !(passives && states) && control(); ++i) {
        driver->frames(1);
        passives = passives || (alive("PassiveSkill20") > 0 && alive("PassiveSkillWithBuff") > 0);
        states = states || alive("StateEffect") > 0;
    }
    EXPECT_TRUE(passives) << "the enemies' passives were made";
    EXPECT_TRUE(states) << "a state ran";
    shot("states-" + std::to_string(FORTRESS_STAGE));
    ASSERT_TRUE(control()) << "the fight is still on";

    driver->tap("bnExit");
    driver->wait("bnYes");
    driver->tap("bnYes");
    driver->wait("KUI_CampaignStageItemUI");
    driver->frames(120);
    settledObjects();
    for (const char* kind : {"StateEffect", "PassiveSkill", "PassiveSkillWithBuff", "PassiveSKill5",
                             "PassiveSkill20", "PassiveSkill21", "TrapDurativeEffect"})
        EXPECT_EQ(alive(kind), 0u) << kind;
    driver.reset();
}

TEST_F(StatesJourney, TheVeteranStillWinsStagesOfEnemiesWithPassivesInAutoFight) {
    for (int stage : {FOREST_STAGE, PASS_STAGE}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(enterBefore(stage));
        ASSERT_NO_FATAL_FAILURE(startTheStage(stage));
        driver->tap("bnAutoFight");
        ASSERT_TRUE(fightUntilOver());
        driver->frames(24);
        EXPECT_GE(campaigns().winStars(), game::CampaignModel::STARS_MORE_LOSSES) << "won";
        shot("states-won-" + std::to_string(stage));
        driver.reset();
    }
}

} // namespace
} // namespace journeys
