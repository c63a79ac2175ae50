// Every stage of the three campaigns on the built content: the veteran, with every stage before it
// won, fights it in auto-fight and wins, in a fight that is no walkover; in the ruined fortress
// the enemies' blows put their states on the role's side while it lasts. The fortress's last two
// stages, the hardest, are won with other draws of the random source as well.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

constexpr int FRAMES_A_SECOND = 24;
constexpr int LAST_WAVE_SHOT_SECONDS = 8;

struct StageCase {
    int stage;
    /// The seed of the game's random source.
    std::uint64_t seed;
    /// The fight lasts at least this long, in seconds of play.
    int leastSeconds;
    /// Whether some state runs during the fight.
    bool states;
};

// The forest, the mountain pass and the ruined fortress, each stage once; then the fortress's
// last two again on other seeds.
constexpr StageCase STAGES[] = {
    {900001, 1, 15, false}, {900002, 1, 15, false}, {900003, 1, 15, false}, {900004, 1, 20, false},
    {900005, 1, 15, false}, {900006, 1, 15, false}, {900007, 1, 20, false}, {900008, 1, 30, false},
    {900009, 1, 20, true},  {900010, 1, 25, true},  {900011, 1, 25, true},  {900012, 1, 35, true},
    {900011, 2, 25, true},  {900012, 2, 35, true},
};

class CampaignStagesJourney : public BattleJourneyFixture, public ::testing::WithParamInterface<StageCase> {};

// One case a stage, so that the stages run side by side.
TEST_P(CampaignStagesJourney, TheVeteranWinsTheStageInAutoFight) {
    const StageCase& c = GetParam();
    rt::Object::trackLive(true);
    ASSERT_NO_FATAL_FAILURE(enterWithEveryStageWonBefore(c.stage, c.seed));
    ASSERT_NO_FATAL_FAILURE(startTheStage(c.stage));
    driver->tap("bnAutoFight");
    int frames = 0;
    int lastWaveFrames = 0;
    bool states = false;
    const std::string name = std::to_string(c.stage) + "-" + std::to_string(c.seed);
    ASSERT_TRUE(fightUntilOver([&] {
        ++frames;
        states = states || alive("StateEffect") > 0;
        // The last wave in full swing.
        if (control() && control()->level == control()->maxLevel() &&
            control()->state() == game::CampaignBattle::STATE_FIGHTING &&
            ++lastWaveFrames == LAST_WAVE_SHOT_SECONDS * FRAMES_A_SECOND)
            shot("campaign-stage-last-wave-" + name);
    })) << "the fight ends";
    EXPECT_GE(frames, c.leastSeconds * FRAMES_A_SECOND)
        << "the fight lasted " << frames / FRAMES_A_SECOND << " s";
    if (c.states) {
        EXPECT_TRUE(states) << "a state ran";
    }
    driver->frames(FRAMES_A_SECOND);
    EXPECT_GE(campaigns().winStars(), game::CampaignModel::STARS_MORE_LOSSES) << "won";
    shot("campaign-stage-won-" + name);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CampaignStagesJourney, ::testing::ValuesIn(STAGES),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             return "Stage" + std::to_string(info.param.stage) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

} // namespace
} // namespace journeys
