// The driver's commands on the real game and the built content: names found by path tails, taps
// through hit testing, texts, waits, and a script that stops at the first command that fails.

#include <gtest/gtest.h>

#include <sstream>

#include "game/Game.h"
#include "game/common/components/LoadFailureNotice.h"
#include "game/common/windows/IOSWindow.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tools/drive/Driver.h"

namespace drive {
namespace {

// Each test gets its own driver over the built content and begins once the splash is gone. A
// splash that outlasts WAIT_FRAMES frames fails in SetUp, and gtest then skips the test body.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        orvane::OrvaneFactory::GBC();
        game::IOSWindow::MODAL_BMPD();
        Driver::Options options;
        options.content = TQ_BUILT_CONTENT;
        driver = std::make_unique<Driver>(options);
        for (int i = 0; i < Driver::WAIT_FRAMES && driver->game().splashShown(); ++i)
            driver->frames(1);
        ASSERT_FALSE(driver->game().splashShown());
    }
    void TearDown() override {
        // The notice is raised and closed through static calls, not through the driver, so a test
        // that stopped early could leave it up for the next one.
        game::LoadFailureNotice::dismiss();
        driver.reset();
    }
    std::unique_ptr<Driver> driver;
};

TEST_F(DriverTest, ATapReachesAVisibleButtonAndFailsOnACoveredOne) {
    orvane::MsgBox::alert("第一个");
    driver->frames(2);
    ASSERT_TRUE(driver->find("msgBoxLayer.KUI_MsgBoxUI.bnOK"));
    EXPECT_FALSE(driver->find("popUpLayer.KUI_MsgBoxUI.bnOK"));

    game::LoadFailureNotice::show("a.bin", "damaged", [] {});
    driver->frames(1);
    try {
        // The notice lies over the box, so the button is there but the tap must throw. FAIL
        // returns from the test instead of throwing, so the catch below can't swallow it.
        driver->run("tap bnOK");
        FAIL() << "tapped through the notice";
    } catch (const DriveError& error) {
        EXPECT_NE(std::string(error.what()).find("covered"), std::string::npos) << error.what();
    }
    EXPECT_EQ(orvane::MsgBox::numChildren(), 1);
    EXPECT_EQ(driver->run("text txtFile"), "文件：a.bin\n");

    // Retrying closes the notice and uncovers the OK button, so the tap that threw before now
    // shuts the box.
    driver->run("tap bnRetry");
    driver->run("tap bnOK");
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
}

TEST_F(DriverTest, AScriptStopsAtItsFirstFailingCommandAndSaysWhy) {
    std::istringstream script("# a comment\n"
                              "frames 2\n"
                              "\n"
                              "wait loadingLayer\n"
                              "wait nothingOfThatName\n"
                              "frames 1\n");
    std::ostringstream out, errors;
    // The result is the number of the failing line, and comments and blank lines count: comment 1,
    // frames 2, blank 3, loadingLayer 4, the unknown name 5.
    EXPECT_EQ(driver->runScript(script, out, errors), 5);
    EXPECT_NE(errors.str().find("line 5: wait nothingOfThatName"), std::string::npos) << errors.str();

    for (const char* wrong : {"jump 3", "frames", "frames many", "key Q sideways"})
        EXPECT_THROW(driver->run(wrong), DriveError) << wrong;
    EXPECT_NE(driver->run("tree").find("msgBoxLayer rt::Sprite"), std::string::npos);
}

} // namespace
} // namespace drive
