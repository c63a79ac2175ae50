// What random play found, each played again as the short road that shows it.

#include <gtest/gtest.h>

#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

class RandomPlayFinds : public BattleJourneyFixture {
protected:
    /// Longer than the game waits before it fits itself to a new window size.
    static constexpr int FIT_FRAMES = 48;

    void resize(int width, int height) {
        driver->run("resize " + std::to_string(width) + " " + std::to_string(height));
        driver->frames(FIT_FRAMES);
    }
    /// Whether the object lies whole inside the window.
    bool insideTheWindow(const std::string& name) {
        rt::DisplayObject* found = driver->find(name);
        if (!found)
            return false;
        rt::Stage& stage = driver->host().stage();
        rt::Rectangle bounds = found->getBounds(&stage);
        rt::Point topLeft = stage.stageToWindow().transformPoint({bounds.x, bounds.y});
        rt::Point bottomRight =
            stage.stageToWindow().transformPoint({bounds.x + bounds.width, bounds.y + bounds.height});
        return topLeft.x >= 0 && topLeft.y >= 0 && bottomRight.x <= stage.windowWidth() &&
               bottomRight.y <= stage.windowHeight();
    }
};

// The hub's drawer and its top bar stood where the window's edge had been before it was resized:
// after a wide window, the settings button lay outside a narrower one.
TEST_F(RandomPlayFinds, TheHubsDrawerAndTopBarFollowTheWindowsSize) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    for (auto [width, height] : {std::pair{2340, 1080}, {1280, 768}, {1024, 768}, {800, 480}, {1280, 768}}) {
        resize(width, height);
        for (const char* control : {"bnSetting", "bnBag", "txtGold"})
            EXPECT_TRUE(insideTheWindow(control)) << control << " at " << width << "x" << height;
    }
    EXPECT_NO_THROW(driver->tap("bnSetting"));
}

} // namespace
} // namespace journeys
