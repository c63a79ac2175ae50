// What the journeys' fixture leaves behind when a journey ends before its road does.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"
#include "tests/journeys/support/JourneyFixture.h"

namespace journeys {
namespace {

// A journey set up and torn down by hand, so that the test sees the log after its end.
class HandDrivenJourney : public JourneyFixture {
public:
    using JourneyFixture::captureLog;
    using JourneyFixture::logged;
    using JourneyFixture::SetUp;
    using JourneyFixture::TearDown;
    void TestBody() override {}
};

TEST(JourneyFixtureTest, ALogCaptureEndsWithTheJourneyThoughTheRoadNeverGotToItsEnd) {
    std::vector<std::string> outside;
    rt::LogSink before = rt::setLogSink([&outside](std::string_view line) { outside.emplace_back(line); });
    {
        HandDrivenJourney journey;
        journey.SetUp();
        journey.captureLog();
        journey.captureLog(); // a second capture keeps the way back of the first
        rt::log("on the road");
        journey.TearDown();
        EXPECT_EQ(journey.logged, std::vector<std::string>{"on the road"});
    }
    rt::log("after the journey");
    rt::setLogSink(before);
    EXPECT_EQ(outside, std::vector<std::string>{"after the journey"});
}

} // namespace
} // namespace journeys
