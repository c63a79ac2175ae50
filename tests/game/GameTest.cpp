// The entry object on a headless stage: its layers, the screen size after resizes, the start-up
// road on a small configuration without preloaded files, the phone's rest in the background, and
// the reset.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/Game.h"
#include "game/common/commands/StartUpCommand.h"
#include "game/common/events/ResetGameEvent.h"
#include "game/common/layers/AvatarTopbarLayer.h"
#include "game/common/layers/ExclusiveLayer.h"
#include "game/common/platform/Platform.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/config/ConfigModule.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/framework/assistant/ui/LoadingLayer.h"
#include "orvane/framework/assistant/ui/PopUpManager.h"
#include "runtime/core/Log.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/load/ContentRoot.h"
#include "runtime/load/PackageDomain.h"

namespace game {
namespace {

// The files element is empty, so the start-up has nothing to preload, and the single server entry
// supplies the address and port that the gateway check expects later.
constexpr const char* SMALL_CONFIG = R"(<?xml version="1.0" encoding="utf-8"?>
<data version="v1.0.0">
  <!-------------------------------- zones -------------------------------->
  <servers><server name="首发一区" ip="127.0.0.1" port="18591"/></servers>
  <language value="zh_cn"/>
  <dirs><ui value="assets/ui/"/><snd value="assets/snd/"/></dirs>
  <files/>
</data>
)";

using Mode = rt::StageScaleMode;

// Inside the kept range the fit returns the size as it is and no scale mode. Outside it the width
// becomes w * 768 / h with the fraction cut off: 600x1000 gives 460.8, so 460, and 1280x639 gives
// 1538.4, so 1538. Among these cases a fitted width of 1280 or more goes with ShowAll and a
// smaller one with NoBorder. The heights 639, 640, 768 and 769 pin both edges of the range.
TEST(GameScreenFit, KeepsHeightsFrom640To768AndScalesOthersToTheDesignHeight) {
    struct Case {
        int w, h;
        int width, height;
        std::optional<Mode> mode;
    };
    const Case cases[] = {
        {1920, 1080, 1365, 768, Mode::ShowAll},  {800, 480, 1280, 768, Mode::ShowAll},
        {2048, 1536, 1024, 768, Mode::NoBorder}, {1280, 720, 1280, 720, std::nullopt},
        {1000, 640, 1000, 640, std::nullopt},    {1000, 768, 1000, 768, std::nullopt},
        {1280, 639, 1538, 768, Mode::ShowAll},   {1280, 769, 1278, 768, Mode::NoBorder},
        {600, 1000, 460, 768, Mode::NoBorder},
    };
    // The size is streamed into each expectation because a failed EXPECT lets the loop go on, and
    // the message must tell which case it was.
    for (const Case& c : cases) {
        Game::ScreenFit fit = Game::fitScreen(c.w, c.h);
        EXPECT_EQ(fit.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(fit.height, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(fit.scaleMode, c.mode) << c.w << "x" << c.h;
    }
}

// The port is text and not a number, so a zone can carry a path behind it: "18591/WebSite" stays
// whole and the gateway page is appended after it.
TEST(StartUpCommandGateway, APortWithAPathKeepsItBeforeTheGatewayPath) {
    EXPECT_EQ(StartUpCommand::gatewayOf("127.0.0.1", "18591"), "http://127.0.0.1:18591/gateway.aspx");
    EXPECT_EQ(StartUpCommand::gatewayOf("play.example", "18591/WebSite"),
              "http://play.example:18591/WebSite/gateway.aspx");
}

// Each test gets its own content folder and calls start() itself, since the screen size and the
// processor name have to be set before the game is made. The live object count taken in SetUp must
// be reached again in TearDown, which makes every test a leak check as well.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Made once for the whole run.
        orvane::OrvaneFactory::GBC();
        IOSWindow::MODAL_BMPD();
        // Taken after the two calls above, so that what they create for the whole run is not
        // counted as a leak of the first test.
        before_ = rt::Object::liveCount();
        // The process id and the test's name keep runs in parallel from sharing a folder, and the
        // removal below clears what an aborted run with the same name may have left.
        folder_ = std::filesystem::temp_directory_path() /
                  ("game-entry-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "config");
        std::ofstream(folder_ / "config/config.xml") << SMALL_CONFIG;
        rt::ContentRoot::setCurrent(rt::ContentRoot(folder_));
    }
    // The game goes first, while its host and stage still exist. The queue, the host, the package
    // domain and the content root follow, and the objects are counted only after a collection, so
    // that garbage not yet collected does not pass for a leak.
    void TearDown() override {
        if (game) {
            game->dispose();
            game = nullptr;
        }
        Platform::shutDown();
        orvane::GLoader::ClearQueue();
        host.reset();
        rt::PackageDomain::clear();
        rt::ContentRoot::setCurrent(rt::ContentRoot());
        std::filesystem::remove_all(folder_);
        rt::Object::collect();
        EXPECT_EQ(rt::Object::liveCount(), before_);
    }
    void start(int width = 1280, int height = 768, std::string processor = {}) {
        rt::HeadlessHost::Options options;
        options.width = width;
        options.height = height;
        options.processorName = std::move(processor);
        host = std::make_unique<rt::HeadlessHost>(std::move(options));
        game = rt::make<Game>();
        host->stage().addChild(game);
    }
    /// Frames until the start-up command has taken the splash away.
    void runTheRoad() {
        // The limit of 48 frames turns a start-up that never finishes into a failure instead of an
        // endless loop.
        for (int i = 0; i < 48 && game->splashShown(); ++i)
            host->frames(1);
        // A failed ASSERT in a helper leaves only the helper; the calling test still runs its next
        // lines.
        ASSERT_FALSE(game->splashShown());
    }
    int indexOf(const rt::DisplayObject* layer) const { return game->getChildIndex(*layer); }

    std::unique_ptr<rt::HeadlessHost> host;
    rt::Ref<Game> game;
    std::filesystem::path folder_;

private:
    // Live objects before the test made any of its own.
    std::size_t before_ = 0;
};

// Eight layers and the splash make the nine children. The index checks matter because a later
// child is drawn over an earlier one: popups at 2 lie under the top bar at 3, and both under the
// loading layer at 4.
TEST_F(GameTest, StandsItsEightLayersInOrderWithTheSplashOnTop) {
    start();
    ASSERT_EQ(game->numChildren(), 9);
    EXPECT_EQ(indexOf(ExclusiveLayer::container()), 0);
    EXPECT_EQ(indexOf(orvane::PopUpManager::container()), 2);
    EXPECT_EQ(indexOf(AvatarTopbarLayer::container()), 3);
    EXPECT_EQ(indexOf(orvane::LoadingLayer::container()), 4);
    EXPECT_TRUE(game->splashShown());
    EXPECT_EQ(Platform::initImage()->y(), Game::SPLASH_Y);
    EXPECT_EQ(Platform::WIDTH(), 1280);
    EXPECT_EQ(Platform::HEIGHT(), 768);
}

// A height of 600 lies below the kept range, so a fit would have given 1310x768. Reading 1024x600
// shows that the fit is not applied at the start.
TEST_F(GameTest, BeforeAnyResizeTheDesignSizeIsTheStageSize) {
    start(1024, 600);
    EXPECT_EQ(Platform::WIDTH(), 1024);
    EXPECT_EQ(Platform::HEIGHT(), 600);
}

TEST_F(GameTest, TheRoadEndsWithTheGatewayOfTheFirstZoneAndTheSplashGone) {
    // The count is the process's: tests before this one may have reported errors of their own.
    const std::size_t errors = rt::reportedErrorCount();
    start();
    runTheRoad();
    EXPECT_EQ(HTTPSevice::Instance().httpHost(), "http://127.0.0.1:18591/gateway.aspx");
    EXPECT_EQ(rt::reportedErrorCount(), errors);
}

// The second resize falls within the wait begun by the first and must not restart it. Only the
// last size counts: 2048x1536 fits to 1024x768, whereas the first size would have given a width of
// 1365.
TEST_F(GameTest, ABurstOfResizesRescalesOnceASecondAfterItsFirstNotice) {
    start();
    double first = host->millis();
    host->stage().resize(1920, 1080);
    host->frames(12);
    host->stage().resize(2048, 1536);
    // The loop stops 50 ms short of the delay, so that a single frame step does not cross it while
    // the old width is still expected.
    while (host->millis() < first + Game::RESCALE_DELAY_MS - 50) {
        host->frames(1);
        ASSERT_EQ(Platform::WIDTH(), 1280) << "rescaled early, at " << host->millis() - first << " ms";
    }
    host->frames(3);
    // One rescale, of the size at that moment.
    EXPECT_EQ(Platform::WIDTH(), 1024);
    EXPECT_EQ(Platform::HEIGHT(), 768);
    EXPECT_EQ(host->stage().scaleMode(), Mode::NoBorder);
    EXPECT_EQ(Platform::WIDTH_HALF(), 512);
}

TEST_F(GameTest, OnAnArmProcessorTheBackgroundStopsTheFramesUntilTheGameComesBack) {
    start(1280, 768, "ARM");
    runTheRoad();
    // A rate set by the test itself shows that coming back restores the rate in use before the
    // background.
    host->stage().setFrameRate(30);
    host->stage().focusLost();
    EXPECT_LT(host->stage().frameRate(), 1) << "the stage's lowest rate";
    host->stage().focusGained();
    EXPECT_EQ(host->stage().frameRate(), 30);
}

TEST_F(GameTest, ElsewhereTheBackgroundChangesNothing) {
    start(1280, 768, "x86_64");
    runTheRoad();
    host->stage().focusLost();
    EXPECT_EQ(host->stage().frameRate(), rt::Stage::DEFAULT_FRAME_RATE);
}

TEST_F(GameTest, AResetEmptiesTheLayersShowsTheSplashAndRunsTheRoadAgainWithoutLeaking) {
    start();
    runTheRoad();
    auto reset = [&] {
        // Both layers get a child first, otherwise the checks for emptiness after the reset would
        // prove nothing.
        AvatarTopbarLayer::add(rt::make<rt::Sprite>());
        ExclusiveLayer::add(rt::make<rt::Sprite>());
        orvane::OrvaneFactory::GBC().dispatchEvent(rt::make<ResetGameEvent>(ResetGameEvent::RESET));
        EXPECT_TRUE(game->splashShown());
        EXPECT_EQ(AvatarTopbarLayer::container()->numChildren(), 0);
        EXPECT_EQ(ExclusiveLayer::container()->numChildren(), 0);
        runTheRoad();
        host->frames(2);
        rt::Object::collect();
    };
    std::string token = HTTPSevice::Instance().token();
    reset();
    EXPECT_NE(HTTPSevice::Instance().token(), token) << "a reset makes a new session";
    // The baseline is taken after one full reset, so objects that the first one creates and keeps
    // do not count; a second reset must then add none.
    std::size_t afterFirst = rt::Object::liveCount();
    reset();
    EXPECT_EQ(rt::Object::liveCount(), afterFirst);
}

} // namespace
} // namespace game
