/*
 * Tests pausing and resuming through PauseCommand, with and without the pause dialog. SetUp gives
 * the dialog a small layout, a layer for message boxes and a frame handler that counts ticks, so a
 * stopped game shows as a count that stands still. A pause has two halves, EnterFrame and the
 * timer manager, and the tests ask about both. registerKUI has to come before a pause with the
 * dialog, as one test shows by leaving it out.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/constant/PauseType.h"
#include "game/modules/main/commands/PauseCommand.h"
#include "game/modules/main/views/PauseWindow.h"
#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/input/MouseEvent.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

constexpr const char* LAYOUT = "KUI_PauseUI";

class PauseWindowTest : public test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        using orvane::test::child;
        using orvane::test::spriteItem;
        skins =
            orvane::test::LayoutLibrary()
                .item(LAYOUT, spriteItem(LAYOUT, {child<orvane::KUIImageChildVO>("bg", "Bmp_Back"),
                                                  child("bnResume", "KUI_Btn", 20, 20)}))
                .item("KUI_Btn", spriteItem("KUI_Btn", {child<orvane::KUIImageChildVO>("face", "Bmp_Btn")}))
                .picture("Bmp_Back", 200, 120)
                .picture("Bmp_Btn", 60, 30)
                .load();
        orvane::KUIManager::Instance();
        boxes = layer();
        orvane::MsgBox::INIT(boxes, LAYOUT);
        // The handler hangs on the same EnterFrame that a pause stops, which is what makes ticks a
        // measure of the running game.
        orvane::EnterFrame::Instance().add(
            orvane::Handler::fn([this](const orvane::Arguments&) { ++ticks; }));
    }
    void tearDownContent() override {
        orvane::MsgBox::clear();
        boxes = nullptr;
        ScreenFixture::tearDownContent();
    }
    rt::Ref<PauseWindow> dialog() { return registry().fetchView<PauseWindow>(); }
    void pause(int type) { registry().sendCommand<PauseCommand>(type); }
    bool paused() const {
        return orvane::EnterFrame::Instance().allPaused() && orvane::GTimerManager::Instance().paused();
    }
    // Not the negation of paused(): with one half stopped and the other going, both return false,
    // so a half-done pause fails either check.
    bool running() const {
        return !orvane::EnterFrame::Instance().allPaused() && !orvane::GTimerManager::Instance().paused();
    }

    rt::Ref<rt::Sprite> boxes;
    int ticks = 0;
};

TEST_F(PauseWindowTest, APauseWithTheDialogWaitsUntilTheDialogIsBuiltAndDrawn) {
    dialog()->registerKUI(LAYOUT);
    pause(PauseType::NORMAL);
    EXPECT_TRUE(dialog()->isShow());
    int framesToPause = 0;
    // The limit of 10 keeps a pause that does not come from hanging the test; the check for
    // paused() after the loop then fails.
    while (running() && framesToPause < 10) {
        int before = ticks;
        frames(1);
        ++framesToPause;
        // Asked again after the frame, because the frame in which the pause sets in need not tick.
        if (running()) {
            EXPECT_EQ(ticks, before + 1) << "the game runs while the dialog is built";
        }
        if (framesToPause == 1)
            pause(PauseType::NORMAL); // changes nothing while it builds
    }
    EXPECT_TRUE(paused());
    EXPECT_TRUE(dialog()->isViewInited());
    EXPECT_GT(framesToPause, 1);
    EXPECT_EQ(dialog()->parent(), boxes.get()) << "above every game window";

    int stopped = ticks;
    frames(5);
    EXPECT_EQ(ticks, stopped);
    // The click goes straight to the button, and the checks follow without a frame between, so
    // resuming has to take effect at once.
    dialog()->bnResume->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(running());
    EXPECT_FALSE(dialog()->isShow());
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
}

TEST_F(PauseWindowTest, APauseWithoutTheDialogIgnoresTheNextPauseUntilResumed) {
    dialog()->registerKUI(LAYOUT);
    pause(PauseType::NONE_WINDOW);
    EXPECT_TRUE(paused());
    pause(PauseType::NORMAL);
    frames(3);
    EXPECT_FALSE(dialog()->isShow()) << "a second pause is ignored";
    pause(PauseType::RESUME);
    EXPECT_TRUE(running());
    pause(PauseType::RESUME);
    EXPECT_TRUE(running()) << "resuming a running game changes nothing";
}

TEST_F(PauseWindowTest, BeforeItsLayoutIsNamedTheDialogDoesNotPause) {
    pause(PauseType::NORMAL);
    frames(3);
    EXPECT_TRUE(running());
    EXPECT_FALSE(dialog()->isShow());
    EXPECT_THROW(dialog()->show(true), orvane::Error);
}

TEST_F(PauseWindowTest, PausedTimeDoesNotCountTowardTimers) {
    int fired = 0;
    orvane::GTimerManager::Instance().addTimeout(
        orvane::Handler::fn([&fired](const orvane::Arguments&) { ++fired; }), 1000);
    pause(PauseType::NONE_WINDOW);
    // These 48 frames would be well past 1000 ms if they counted. After them 12 running frames use
    // about half of the time, and 12 + 14 = 26 pass the end.
    frames(48);
    EXPECT_EQ(fired, 0);
    pause(PauseType::RESUME);
    frames(12);
    EXPECT_EQ(fired, 0) << "half of the second is left";
    frames(14);
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace game
