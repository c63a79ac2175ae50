// The start-up road played on the built content by the driver, as a player meets it: the splash,
// the preloading, the end of the road; a reset that runs it again without leaking; a damaged data
// base that says what is wrong and lets the player try again once it is mended.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <fmt/format.h>

#include "game/Game.h"
#include "game/common/components/LoadFailureNotice.h"
#include "game/common/events/ResetGameEvent.h"
#include "game/common/language/LangKeyWords.h"
#include "game/common/language/Language.h"
#include "game/common/sound/BGMnSE.h"
#include "game/common/sound/SE.h"
#include "game/modules/login/views/LoginWindow.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "orvane/framework/assistant/ui/LoadingLayer.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/NormalLayer.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "tests/journeys/support/JourneyFixture.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

// Steps the game frame by frame through its start-up and reads the outcome from shared places: the
// splash, the loading layer, the failure notice, the registry of windows and the sound manager. A
// scenario first starts on a content folder, then either runs the whole road or counts frames
// itself to look at a moment on the way. Such loops have an upper bound, so a road that stands
// still ends in a failed check instead of a hang. The login window comes after the road's end and
// is waited for separately.
class StartUpJourney : public JourneyFixture {
protected:
    /// Frames until the login window shows, a moment after the road's end.
    bool waitForTheLogin() {
        auto& registry = orvane::MVCCharge::Instance();
        for (int i = 0; i < ROAD_FRAMES; ++i) {
            // The window is fetched only once the registry holds it. The check comes before the
            // frame, so a window already showing costs no frame.
            if (registry.hasSingleton<game::LoginWindow>() &&
                registry.fetchSingleton<game::LoginWindow>()->isShow())
                return true;
            driver->frames(1);
        }
        return false;
    }
};

TEST_F(StartUpJourney, TheSplashAndThePreloadingLeadToTheEndOfTheRoad) {
    startOn(builtContent());
    driver->frames(1);
    EXPECT_TRUE(driver->game().splashShown());
    shot("road-splash");
    // The preloading panel stands under the splash, which covers the screen until the end.
    bool panelShown = false;
    for (int i = 0; i < ROAD_FRAMES && driver->game().splashShown(); ++i) {
        driver->frames(1);
        // The flag lets the first frame with a panel be checked and pictured once, not on each
        // frame that follows.
        if (!panelShown && orvane::LoadingLayer::container()->numChildren() > 0) {
            panelShown = true;
            EXPECT_TRUE(driver->game().splashShown());
            shot("road-preloading");
        }
    }
    // The loop also ends when its frames run out; this tells that from a finished road.
    ASSERT_FALSE(driver->game().splashShown());
    EXPECT_TRUE(panelShown);
    shot("road-end");
    ASSERT_TRUE(waitForTheLogin());
    EXPECT_EQ(orvane::LoadingLayer::container()->numChildren(), 0) << "the panel is down";
    EXPECT_EQ(game::HTTPSevice::Instance().httpHost(), "http://127.0.0.1:18591/gateway.aspx");
    EXPECT_EQ(game::Language::getDisplayText(game::LangKeyWords::NET_ERROR), "网络错误")
        << "the data base is in";
    EXPECT_FALSE(game::LoadFailureNotice::isShown());
}

TEST_F(StartUpJourney, AResetRunsTheRoadAgainAndTheLiveObjectsComeBackToTheirCount) {
    startOn(builtContent());
    ASSERT_TRUE(runTheRoad());
    auto reset = [&] {
        // A box left open goes with the reset.
        orvane::MsgBox::alert("一个按钮");
        driver->frames(1);
        orvane::OrvaneFactory::GBC().dispatchEvent(
            rt::make<game::ResetGameEvent>(game::ResetGameEvent::RESET));
        // No frame runs between the event and this check, so the splash must be back by the time
        // the dispatch returns.
        EXPECT_TRUE(driver->game().splashShown());
        ASSERT_TRUE(runTheRoad());
        driver->frames(2);
        // Collecting last keeps objects that merely await collection out of the count read next.
        rt::Object::collect();
    };
    // The baseline is taken after one reset, not after the first start, so both counts stand at
    // the same point of the same procedure.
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
    // The good file is set aside before it is damaged, since the retry needs it back.
    fs::copy_file(total, kept);
    // The temporary stream closes with this statement, so the damage is on disk before the game
    // starts.
    std::ofstream(total, std::ios::binary | std::ios::trunc) << "this is not a data base";

    startOn(copy);
    // The road is not expected to end here, so the wait is for the notice, for at most 24 * 60 =
    // 1440 frames.
    for (int i = 0; i < 24 * 60 && !game::LoadFailureNotice::isShown(); ++i)
        driver->frames(1);
    ASSERT_TRUE(game::LoadFailureNotice::isShown());
    // Only the file's name is looked for, so a path in front of it does not matter.
    EXPECT_NE(game::LoadFailureNotice::file().find("total.bin"), std::string::npos);
    EXPECT_FALSE(game::LoadFailureNotice::reason().empty());
    EXPECT_TRUE(driver->game().splashShown()) << "the road stands still";
    rt::Stage& stage = driver->host().stage();
    // Among children of one parent the higher index is drawn later, and so on top.
    EXPECT_GT(stage.getChildIndex(*game::LoadFailureNotice::panel()), stage.getChildIndex(driver->game()))
        << "the notice stands above the splash";
    driver->frames(2);
    shot("road-damaged-data-base");

    // The file must be whole before the retry is tapped. It still exists in its damaged form, so
    // the copy needs leave to overwrite.
    fs::copy_file(kept, total, fs::copy_options::overwrite_existing);
    driver->run(std::string("tap ") + game::LoadFailureNotice::RETRY_BUTTON);
    ASSERT_TRUE(runTheRoad());
    EXPECT_FALSE(game::LoadFailureNotice::isShown());
}

TEST_F(StartUpJourney, APressOnAButtonPlaysTheClickOnceUnlessEffectsAreOff) {
    startOn(builtContent());
    ASSERT_TRUE(runTheRoad());
    // The login screen covers the whole screen; the buttons here stand on a bare one.
    ASSERT_TRUE(waitForTheLogin());
    orvane::MVCCharge::Instance().fetchSingleton<game::LoginWindow>()->hide();
    orvane::MsgBox::alert("一个按钮");
    driver->frames(2);
    rt::DisplayObject* ok = driver->find("bnOK");
    ASSERT_TRUE(ok);
    rt::Rectangle bounds = ok->getBounds(nullptr);
    // The middle of the button, worked out once. Later presses reuse it, which holds as long as a
    // box with the same text puts its button in the same place.
    std::string press = fmt::format("press {} {}", bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    game::BGMnSE& sound = game::BGMnSE::Instance();
    const std::string click = game::SE::CLICK;

    driver->run("press 5 5");
    driver->run("release");
    // This has to come before the first press on the button, while no click has been played and
    // the id is still 0.
    EXPECT_EQ(sound.effectId(click), 0u) << "the cover is no button";
    driver->run(press);
    std::uint32_t id = sound.effectId(click);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(orvane::GSoundManager::Instance().isPlaying(id));
    // Moving off before the release keeps the press from becoming a tap, so the box stays open for
    // the second press.
    driver->run("move 5 5");
    driver->run("release");
    driver->run(press);
    EXPECT_EQ(sound.effectId(click), id) << "the same effect, not restarted";

    // A list item's skin, anywhere under the root, clicks too.
    driver->run("move 5 5");
    driver->run("release");
    driver->run("tap bnOK");
    // The tap on the button clicks as well. Clearing its effect means that an id found below can
    // only come from the list item.
    sound.clearAllSE();
    auto item = rt::make<orvane::ListItem>();
    auto skin = rt::make<rt::Sprite>();
    skin->graphics().beginFill(0x8A5A2B);
    // Placed at 100, 100, the skin covers x from 100 to 300 and y from 100 to 180, so the press at
    // 150, 130 lands on it.
    skin->graphics().drawRect(0, 0, 200, 80);
    skin->setX(100);
    skin->setY(100);
    item->setSkin(skin);
    orvane::NormalLayer::add(skin);
    driver->run("press 150 130");
    EXPECT_NE(sound.effectId(click), 0u);
    driver->run("release");
    item->dispose();
    // The earlier box was closed by the tap, so another is needed for the last press.
    orvane::MsgBox::alert("一个按钮");
    driver->frames(2);

    sound.setSeOFF(true);
    driver->run("move 5 5");
    driver->run("release");
    driver->run(press);
    // The list item's press gave an id above 0, so 0 here shows that no click is held once effects
    // are off.
    EXPECT_EQ(sound.effectId(click), 0u);
    driver->run("release");
}

} // namespace
} // namespace journeys
