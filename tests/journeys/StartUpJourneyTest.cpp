// The start-up road played on the built content by the driver, as a player meets it: the splash,
// the preloading, the end of the road; a reset that runs it again without leaking; a damaged data
// base that says what is wrong and lets the player try again once it is mended.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/Game.h"
#include "game/common/components/LoadFailureNotice.h"
#include "game/common/events/ResetGameEvent.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/OrvaneFactory.h"
#include "runtime/core/Log.h"
#include "tests/journeys/support/JourneyFixture.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

class StartUpJourney : public JourneyFixture {};

TEST_F(StartUpJourney, TheSplashAndThePreloadingLeadToTheEndOfTheRoad) {
    startOn(builtContent());
    driver->frames(1);
    EXPECT_TRUE(driver->game().splashShown());
    shot("road-splash");
    driver->frames(6);
    shot("road-preloading");
    ASSERT_TRUE(runTheRoad());
    shot("road-end");
    EXPECT_EQ(game::HTTPSevice::Instance().httpHost(), "http://127.0.0.1:18591/gateway.aspx");
    EXPECT_FALSE(game::LoadFailureNotice::isShown());
}

TEST_F(StartUpJourney, AResetRunsTheRoadAgainAndTheLiveObjectsComeBackToTheirCount) {
    startOn(builtContent());
    ASSERT_TRUE(runTheRoad());
    auto reset = [&] {
        orvane::OrvaneFactory::GBC().dispatchEvent(
            rt::make<game::ResetGameEvent>(game::ResetGameEvent::RESET));
        EXPECT_TRUE(driver->game().splashShown());
        ASSERT_TRUE(runTheRoad());
        driver->frames(2);
        rt::Object::collect();
    };
    reset();
    std::size_t afterFirst = rt::Object::liveCount();
    reset();
    EXPECT_EQ(rt::Object::liveCount(), afterFirst);
    shot("road-after-reset");
}

TEST_F(StartUpJourney, ADamagedDataBaseSaysWhichFileAndWhyAndRetryWorksOnceMended) {
    fs::path copy = copyOfBuiltContent();
    fs::path total = copy / "gameres/config/total.bin";
    fs::path kept = copy / "total.bin.good";
    fs::copy_file(total, kept);
    std::ofstream(total, std::ios::binary | std::ios::trunc) << "this is not a data base";

    startOn(copy);
    for (int i = 0; i < 24 * 60 && !game::LoadFailureNotice::isShown(); ++i)
        driver->frames(1);
    ASSERT_TRUE(game::LoadFailureNotice::isShown());
    EXPECT_NE(game::LoadFailureNotice::file().find("total.bin"), std::string::npos);
    EXPECT_FALSE(game::LoadFailureNotice::reason().empty());
    EXPECT_TRUE(driver->game().splashShown()) << "the road stands still";
    driver->frames(2);
    shot("road-damaged-data-base");

    fs::copy_file(kept, total, fs::copy_options::overwrite_existing);
    driver->run(std::string("tap ") + game::LoadFailureNotice::RETRY_BUTTON);
    ASSERT_TRUE(runTheRoad());
    EXPECT_FALSE(game::LoadFailureNotice::isShown());
}

} // namespace
} // namespace journeys
