/*
 * Drives the notice for failed loads through its static calls and through real taps on the stage.
 * Each show() replaces the file and reason on display but adds its retry callback to those already
 * waiting. A retry, by tap or by call, takes the notice down and runs the waiting callbacks once.
 * The panel is looked up by name on the stage, so the tests also see whether it is really there.
 */
#include <gtest/gtest.h>

#include "game/common/components/LoadFailureNotice.h"
#include "tests/game/modules/assets/AssetsFixture.h"
#include "tests/orvane/support/FindNamed.h"

namespace game {
namespace {

class LoadFailureNoticeTest : public test::AssetsFixture {
protected:
    rt::Stage& stage() { return host_->stage(); }
    std::string text(const std::string& name) {
        auto* field = dynamic_cast<rt::TextField*>(orvane::test::findNamed(stage(), name));
        return field ? field->text() : "<none>";
    }
    /// The middle of the retry button on the stage.
    rt::Point retryButton() {
        rt::DisplayObject* button = orvane::test::findNamed(stage(), LoadFailureNotice::RETRY_BUTTON);
        // A missing button gives a negative point, which the caller's check for x above 0 catches
        // before it taps.
        if (!button)
            return {-1, -1};
        // Bounds are taken in the stage's coordinates, since the host taps there.
        rt::Rectangle bounds = button->getBounds(&stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    rt::DisplayObject* top() { return &stage().getChildAt(stage().numChildren() - 1); }
};

TEST_F(LoadFailureNoticeTest, NamesTheFileAndTheReasonAboveEverythingAndRetriesOnATap) {
    auto splash = rt::make<rt::Sprite>();
    stage().addChild(splash);
    int retried = 0;
    LoadFailureNotice::show("assets/ui/uiLib.pkg?subVer=", "no such file", [&] { ++retried; });

    EXPECT_TRUE(LoadFailureNotice::isShown());
    EXPECT_EQ(top(), LoadFailureNotice::panel());
    EXPECT_EQ(text("txtFile"), "文件：assets/ui/uiLib.pkg?subVer=");
    EXPECT_EQ(text("txtReason"), "原因：no such file");
    EXPECT_TRUE(loggedStart("文件加载失败: assets/ui/uiLib.pkg?subVer= 原因: no such file"));

    rt::Point button = retryButton();
    ASSERT_GT(button.x, 0);
    host_->tap(button.x, button.y);
    EXPECT_EQ(retried, 1);
    EXPECT_FALSE(LoadFailureNotice::isShown());
    EXPECT_EQ(orvane::test::findNamed(stage(), LoadFailureNotice::NAME), nullptr);
    // The same point is tapped again to show that neither the button nor its callback outlives the
    // retry.
    host_->tap(button.x, button.y); // nothing there any more
    EXPECT_EQ(retried, 1);
}

// The text is that of the newest failure, but the callbacks run in the order they were added, "a"
// before "b". The sprite added between the two calls covers the panel, so the second show() has to
// raise it again.
TEST_F(LoadFailureNoticeTest, TheNewestFailureIsShownAndTheButtonRetriesEveryOneOnce) {
    std::vector<std::string> retried;
    LoadFailureNotice::show("a.pkg", "first", [&] { retried.push_back("a"); });
    stage().addChild(rt::make<rt::Sprite>()); // something that came later, such as a splash
    LoadFailureNotice::show("b.pkg", "second", [&] { retried.push_back("b"); });

    EXPECT_EQ(top(), LoadFailureNotice::panel()) << "put on top again";
    EXPECT_EQ(text("txtFile"), "文件：b.pkg");
    EXPECT_EQ(LoadFailureNotice::reason(), "second");
    LoadFailureNotice::retry();
    EXPECT_EQ(retried, (std::vector<std::string>{"a", "b"}));
    LoadFailureNotice::retry();
    EXPECT_EQ(retried.size(), 2u) << "a retry runs once";
}

TEST_F(LoadFailureNoticeTest, ARetryThatFailsAgainPutsTheNoticeBackUp) {
    // The callback calls show() with itself while the retry is still running. The notice raised in
    // that moment must survive the end of the retry, or a second failure would leave the player
    // with no button.
    std::function<void()> again = [&] { LoadFailureNotice::show("a.pkg", "still missing", again); };
    LoadFailureNotice::show("a.pkg", "missing", again);
    LoadFailureNotice::retry();
    EXPECT_TRUE(LoadFailureNotice::isShown());
    EXPECT_EQ(LoadFailureNotice::reason(), "still missing");
}

// The notice goes up at the first size and must follow the stage to 1000x600. A null callback is
// accepted by show().
TEST_F(LoadFailureNoticeTest, TheNoticeCoversTheWholeStageAfterAResize) {
    LoadFailureNotice::show("a.pkg", "missing", nullptr);
    stage().resize(1000, 600);
    rt::Rectangle bounds = LoadFailureNotice::panel()->getBounds(&stage());
    EXPECT_DOUBLE_EQ(bounds.width, 1000);
    EXPECT_DOUBLE_EQ(bounds.height, 600);
}

} // namespace
} // namespace game
