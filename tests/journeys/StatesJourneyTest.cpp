// The campaigns' states and passives on the built content: the veteran, with every stage before it
// won, fights the ruined fortress's last stage in auto-fight; its ghosts, bats, succubi and their
// overlord carry passives, and their blows put states on the role's side. Leaving the battle while
// states run leaves none of them, nor a passive, alive. Stages of the forest and the pass whose
// enemies carry passives are still won in auto-fight.

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

/// The fortress's stage with every one of its enemies.
constexpr int STATES_FORTRESS_STAGE = 900012;
/// The forest's last stage, with adders and a treant, and the pass's first, with snow apes and
/// lizard men.
constexpr int FOREST_STAGE = 900004;
constexpr int STATES_PASS_STAGE = 900005;
constexpr int STATE_FRAMES = 24 * 90;

using StatesJourney = BattleJourneyFixture;

TEST_F(StatesJourney, EnemiesWithPassivesPutStatesOnAndLeavingWhileTheyRunLeavesNoneBehind) {
    rt::Object::trackLive(true);
    ASSERT_NO_FATAL_FAILURE(enterWithEveryStageWonBefore(STATES_FORTRESS_STAGE));
    ASSERT_NO_FATAL_FAILURE(startTheStage(STATES_FORTRESS_STAGE));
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
    shot("states-" + std::to_string(STATES_FORTRESS_STAGE));
    ASSERT_TRUE(control()) << "the fight is still on";

    leaveTheFightLeavingNoneOf({"StateEffect", "PassiveSkill", "PassiveSkillWithBuff", "PassiveSKill5",
                                "PassiveSkill20", "PassiveSkill21", "TrapDurativeEffect"});
    driver.reset();
}

TEST_F(StatesJourney, TheVeteranStillWinsStagesOfEnemiesWithPassivesInAutoFight) {
    for (int stage : {FOREST_STAGE, STATES_PASS_STAGE}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(enterWithEveryStageWonBefore(stage));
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
