/*
 * Drives the loading panel through ShowLoadingCommand and reads the result from the named children
 * of its skin. A command with a record shows or updates the panel, and one with null hides it. The
 * panel is a singleton of the registry, so all sends of a test meet the same panel and whatever
 * skin it kept. Its tips come from ConfigModel and its place from Platform, and SetUp gives both
 * known values before the first send.
 */
#include <gtest/gtest.h>

#include "game/common/commands/ShowLoadingCommand.h"
#include "game/common/platform/Platform.h"
#include "game/modules/config/models/ConfigModel.h"
#include "orvane/framework/SpriteWindow.h"
#include "runtime/display/BitmapData.h"
#include "tests/game/modules/assets/AssetsFixture.h"

namespace game {
namespace {

using test::textOf;

// With a single tip to draw from, the panel's choice cannot vary and a test can name the text it
// expects. Parsing another configuration changes what the next draw gives.
std::string configWithTip(const std::string& tip) {
    return "<data version=\"1\"><tips><tip>" + tip + "</tip></tips></data>";
}

class LoadingPanelTest : public test::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // Must be read before the two size calls below, or teardown would put back the values of
        // this test.
        centre_ = {orvane::SpriteWindow::STAGE_CENTER_X, orvane::SpriteWindow::STAGE_CENTER_Y};
        // The skin is expected at half of these sizes, x 500 and y 300.
        Platform::setWIDTH(1000);
        Platform::setHEIGHT(600);
        registry().fetchSingleton<ConfigModel>()->parse(configWithTip("先有鸡"));
    }
    void tearDownContent() override {
        AssetsFixture::tearDownContent();
        Platform::shutDown();
        // Setting the screen size moved the windows' centre, which other tests rely on.
        orvane::SpriteWindow::STAGE_CENTER_X = centre_.first;
        orvane::SpriteWindow::STAGE_CENTER_Y = centre_.second;
    }
    orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }
    rt::Ref<LoadingPanel> panel() { return registry().fetchSingleton<LoadingPanel>(); }

    void send(double loaded, double total, std::string url = {}, std::string type = {},
              std::string description = {}) {
        // The record takes the description before the type, the reverse of this helper's order.
        // Both are strings, so a swap would still compile.
        auto vo = rt::make<LoadingVO>(loaded, total, std::move(url), std::move(description), std::move(type));
        registry().sendCommand<ShowLoadingCommand>(rt::Value(vo));
    }
    void hide() { registry().sendCommand<ShowLoadingCommand>(nullptr); }

private:
    std::pair<unsigned, unsigned> centre_;
};

TEST_F(LoadingPanelTest, AShowPutsTheSkinInTheMiddleWithTheRecordsTexts) {
    send(0, 1, "assets/ui/uiLib.pkg?subVer=", std::string(LoadingType::PRELOADING), "<b>共享UI库</b>");
    ASSERT_TRUE(panel()->skin());
    rt::Sprite& skin = *panel()->skin();
    EXPECT_EQ(panel()->parent(), loadingLayer.get());
    EXPECT_EQ(skin.parent(), panel().get());
    EXPECT_EQ(panel()->skinName(), LoadingType::PRELOADING);
    EXPECT_EQ(skin.x(), 500);
    EXPECT_EQ(skin.y(), 300);
    // The bold tags of the description are taken as markup and do not show in the text.
    EXPECT_EQ(textOf(skin, "txtDesc"), "共享UI库");
    // A total of one byte reads as 1, so a size below 1024 bytes is not shown as 0.
    EXPECT_EQ(textOf(skin, "txtBytes"), "0 /1");
    EXPECT_EQ(textOf(skin, "txtPercent"), "0%");
    EXPECT_EQ(textOf(skin, "txtTip"), "先有鸡");

    // Progress without a type stays on the same skin. The sizes show in units of 1024 bytes: 51200
    // / 1024 is 50 and 1048576 / 1024 is 1024. The share is about 0.0488, which the text cuts to
    // 4% while the bar keeps the exact value.
    send(51200, 1048576);
    EXPECT_EQ(textOf(skin, "txtBytes"), "50 /1024");
    EXPECT_EQ(textOf(skin, "txtPercent"), "4%");
    EXPECT_DOUBLE_EQ(skin.getChildByName("prgScaleBar")->scaleX(), 51200.0 / 1048576);

    Platform::setWIDTH(800);
    frames(1);
    EXPECT_EQ(skin.x(), 400) << "kept in the middle every frame";
}

TEST_F(LoadingPanelTest, AnyHideTakesThePanelDownAndKeepsItsSkinForTheSameType) {
    send(0, 1, "a", std::string(LoadingType::PRELOADING));
    rt::Ref<rt::Sprite> first = panel()->skin();
    send(0, 1, "b", std::string(LoadingType::PRELOADING));
    EXPECT_EQ(panel()->skin(), first) << "the same type keeps its skin";

    // The waiting overlay of a request is up when a module's load ends: its hide counts all the same.
    send(0, 1, "gateway", std::string(LoadingType::WAITTING));
    EXPECT_NE(panel()->skin(), first);
    EXPECT_EQ(panel()->skinName(), LoadingType::WAITTING);
    hide();
    EXPECT_FALSE(panel()->isShown());
    EXPECT_EQ(panel()->parent(), nullptr);
    EXPECT_EQ(panel()->skin()->parent(), nullptr);
    EXPECT_EQ(panel()->skinName(), LoadingType::WAITTING) << "kept for the next show";
    double x = panel()->skin()->x();
    // A panel still shown would move to x 300 in the next frame, so an unchanged x proves that the
    // placing has stopped.
    Platform::setWIDTH(600);
    frames(1);
    EXPECT_EQ(panel()->skin()->x(), x) << "no longer placed every frame";
}

TEST_F(LoadingPanelTest, ASkinThatCannotBeBuiltFallsBackToTheDefaultOrToNone) {
    // The fixture registers no skin under this name, so the panel has to take the default one.
    send(0, 1, "a", std::string(LoadingType::COVER_WAITING));
    EXPECT_EQ(panel()->skinName(), LoadingType::DEFAULT);
    ASSERT_TRUE(panel()->skin());

    // Now neither the requested skin nor the default can be built, which leaves the panel without
    // any.
    orvane::AssetUtil::Instance().unregisterClass(LoadingType::DEFAULT);
    send(0, 1, "b", "KUI_NoSuchPanel");
    EXPECT_FALSE(panel()->skin());
    EXPECT_EQ(panel()->parent(), loadingLayer.get()) << "on its layer until a hide, showing nothing";
    // Progress and a hide must both get through while there is no skin to write to or take down.
    send(10, 20);
    hide();
    EXPECT_EQ(panel()->parent(), nullptr);
}

TEST_F(LoadingPanelTest, ABarClipTakesTheFrameOfTheSharePastTheScaledBar) {
    rt::Ref<orvane::BmpMC> clip;
    // The factory hands the clip out through the local variable, which stays empty until the panel
    // builds the skin.
    orvane::AssetUtil::Instance().registerClass("KUI_ClipPanel", [&clip] {
        rt::Ref<rt::Sprite> skin = test::panelSkin();
        clip = orvane::BmpPlayer::Instance().buildFromBitmap(rt::BitmapData(100, 1), 100, 100, false);
        clip->setName("mcLoadingBar");
        skin->addChild(clip);
        return rt::Ref<rt::Object>(skin);
    });
    auto vo = rt::make<LoadingVO>(0, 1024, "c", "", "KUI_ClipPanel");
    // The file's share of the bar is the 25 frames from 25 to 50. With nothing loaded the clip
    // stands on 25. With 512 of 1024 loaded, 50 percent of 25 is 12.5, cut to 12, which gives
    // frame 37.
    vo->panelStartFrame = 25;
    vo->panelEndFrame = 50;
    registry().sendCommand<ShowLoadingCommand>(rt::Value(vo));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), 25);
    vo->loaded = 512;
    vo->url.clear();
    registry().sendCommand<ShowLoadingCommand>(rt::Value(vo));
    EXPECT_EQ(clip->currentFrame(), 25 + 12) << "ceil(50) of a share of 25 frames";
    EXPECT_EQ(panel()->skin()->getChildByName("prgScaleBar")->scaleX(), 1) << "the clip is the bar";
    // The factory refers to a local variable of this test, so it must not stay registered after
    // the test returns.
    orvane::AssetUtil::Instance().unregisterClass("KUI_ClipPanel");
}

TEST_F(LoadingPanelTest, ANewTipComesEveryFiveSecondsWhileThePanelShows) {
    send(0, 1, "a", std::string(LoadingType::PRELOADING));
    rt::Sprite& skin = *panel()->skin();
    // The new tip is available at once, but the panel keeps the one it has drawn until its
    // interval is over.
    registry().fetchSingleton<ConfigModel>()->parse(configWithTip("后有蛋"));
    frames(100); // about 4.2 s
    EXPECT_EQ(textOf(skin, "txtTip"), "先有鸡");
    // Together 125 frames, about 5.2 s, which is just past the five seconds.
    frames(25);
    EXPECT_EQ(textOf(skin, "txtTip"), "后有蛋");

    hide();
    registry().fetchSingleton<ConfigModel>()->parse(configWithTip("第三"));
    // About 8.4 s, longer than an interval, so a timer still running would have drawn the third
    // tip. The reference to the skin stays good because a hide keeps the skin.
    frames(200);
    send(0, 1, "b", std::string(LoadingType::PRELOADING));
    EXPECT_EQ(textOf(skin, "txtTip"), "后有蛋") << "no tips are drawn while hidden";
}

} // namespace
} // namespace game
