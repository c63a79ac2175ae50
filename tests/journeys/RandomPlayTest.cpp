// Random play, the short form: a few seeds of a few hundred random events from the hub and from
// inside each kind of battle, with the check that every screen can be left at the end. A find
// leaves its script in the build folder, to be played again by `drive --seed SEED SCRIPT`.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/journeys/support/JourneyFixture.h"
#include "tools/drive/RandomPlay.h"

namespace journeys {
namespace {

/// Enough for the sanitized build to play every start in about a minute.
constexpr int EVENTS = 300;
constexpr int LEAVE_CHECK_EVERY = 150;

struct RandomPlayCase {
    drive::RandomPlay::Start from;
    std::uint64_t seed;
};

class RandomPlayJourney : public JourneyFixture, public ::testing::WithParamInterface<RandomPlayCase> {};

TEST_P(RandomPlayJourney, FindsNoErrorAndNoScreenThatCannotBeLeft) {
    const RandomPlayCase& run = GetParam();
    drive::Driver::Options options;
    options.content = builtContent();
    options.seed = run.seed;
    options.drawFrames = false;
    driver = std::make_unique<drive::Driver>(options);
    drive::RandomPlay play(*driver, {run.seed, EVENTS, run.from, LEAVE_CHECK_EVERY});
    std::optional<drive::RandomPlay::Find> find = play.play();
    if (find) {
        std::filesystem::path folder = TQ_JOURNEY_SHOTS;
        std::filesystem::create_directories(folder);
        std::filesystem::path script =
            folder / fmt::format("random-{}-{}.drive", drive::RandomPlay::nameOf(run.from), run.seed);
        std::ofstream(script) << play.script();
        ADD_FAILURE() << "event " << find->event << ": " << find->reason << "\nreplay: drive --seed "
                      << run.seed << " " << script.string();
    }
    EXPECT_EQ(play.eventsPlayed(), EVENTS);
}

std::vector<RandomPlayCase> everyStartWithTwoSeeds() {
    std::vector<RandomPlayCase> cases;
    for (drive::RandomPlay::Start from : drive::RandomPlay::allStarts())
        for (std::uint64_t seed : {1u, 2u})
            cases.push_back({from, seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStart, RandomPlayJourney, ::testing::ValuesIn(everyStartWithTwoSeeds()),
                         [](const ::testing::TestParamInfo<RandomPlayCase>& info) {
                             return std::string(drive::RandomPlay::nameOf(info.param.from)) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

} // namespace
} // namespace journeys
