// What random play found, each played again as the short road that shows it.

#include <gtest/gtest.h>

#include "game/modules/main/views/SettingWindow.h"
#include "orvane/mvc/MVCCharge.h"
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

// A window standing while the screen was fitted anew kept the centre of the old size: the
// settings opened in a wide window had their close button outside a narrower one, and opened in
// a narrow one their cover left the right of a wider screen bare.
TEST_F(RandomPlayFinds, AStandingWindowCentresAndCoversAfterTheScreenIsFitted) {
    ASSERT_NO_FATAL_FAILURE(enterTheHub());
    for (auto [from, to] : {std::pair{std::pair{2340, 1080}, std::pair{1024, 768}},
                            {{1024, 768}, {2340, 1080}},
                            {{1280, 768}, {800, 480}}}) {
        std::string road = std::to_string(from.first) + "x" + std::to_string(from.second) + " to " +
                           std::to_string(to.first) + "x" + std::to_string(to.second);
        resize(from.first, from.second);
        driver->tap("bnSetting");
        driver->frames(FIT_FRAMES);
        resize(to.first, to.second);
        auto settings = orvane::MVCCharge::Instance().fetchView<game::SettingWindow>();
        ASSERT_TRUE(settings->isShow()) << road;
        EXPECT_TRUE(insideTheWindow("bnCloseWindow")) << road;
        rt::Stage& stage = driver->host().stage();
        rt::Rectangle covered = settings->getBounds(&stage);
        EXPECT_TRUE(covered.x <= 0 && covered.y <= 0 && covered.x + covered.width >= stage.stageWidth() &&
                    covered.y + covered.height >= stage.stageHeight())
            << road << ": the cover is " << covered.width << "x" << covered.height;
        driver->tap("bnCloseWindow");
        driver->frames(FIT_FRAMES);
        EXPECT_FALSE(settings->isShow()) << road;
    }
}

} // namespace
} // namespace journeys
