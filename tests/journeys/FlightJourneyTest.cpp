// The campaigns' ranged enemies on the built content: the veteran, with every stage before it won,
// starts a stage of the mountain pass and one of the ruined fortress and stands; their enemies
// shoot straight and arcing shots at him, and leaving the battle while shots are in the air leaves
// none of them, nor their skills, alive.

#include <gtest/gtest.h>

#include <string>

#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

/// The mountain pass's stage with snow apes and rock men, and the fortress's with pig-faced bats
/// and pests.
constexpr int PASS_STAGE = 900007;
constexpr int FORTRESS_STAGE = 900010;
constexpr int FLIGHT_SHOT_FRAMES = 24 * 90;

using FlightJourney = BattleJourneyFixture;

TEST_F(FlightJourney, RangedEnemiesShootStraightAndArcingShotsAndLeavingMidFlightLeavesNoneBehind) {
    rt::Object::trackLive(true);
    for (int stage : {PASS_STAGE, FORTRESS_STAGE}) {
        SCOPED_TRACE(stage);
        ASSERT_NO_FATAL_FAILURE(enterWithEveryStageWonBefore(stage));
        ASSERT_NO_FATAL_FAILURE(startTheStage(stage));
        // The role stands and lets the enemies come and shoot, so that every kind has its turn.
        bool straight = false;
        bool arcing = false;
        for (int i = 0; i < FLIGHT_SHOT_FRAMES && !(straight && arcing) && control(); ++i) {
            driver->frames(1);
            straight = straight || alive("StraightFlightEffect") > 0;
            arcing = arcing || alive("CurveFlightEffect") > 0;
        }
        EXPECT_TRUE(straight) << "a straight shot flew";
        EXPECT_TRUE(arcing) << "an arcing shot flew";
        shot("flight-" + std::to_string(stage));
        ASSERT_TRUE(control()) << "the fight is still on";

        leaveTheFightLeavingNoneOf({"StraightFlightEffect", "CurveFlightEffect", "StraightFlightSkill",
                                    "CurveFlightSkill", "LaunchEffect"});
        driver.reset();
    }
}

} // namespace
} // namespace journeys
