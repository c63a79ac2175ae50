/*
 * Opens a message box through the general MsgBox::alert and checks that the game's own KUIMsgBoxUI
 * answers, already built from its layout. One tap on its button then has to report the button to
 * the callback and take the box off its layer.
 */
#include <gtest/gtest.h>

#include "game/common/windows/KUIMsgBoxUI.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/framework/kui/KUISprite.h"
#include "tests/game/support/WidgetLibrary.h"

namespace game {
namespace {

class KUIMsgBoxUITest : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        showMessageBoxes();
    }
    void tearDownContent() override {
        clearMessageBoxes();
        WidgetFixture::tearDownContent();
    }
};

TEST_F(KUIMsgBoxUITest, EveryAlertIsBuiltAtOnceFromTheLayoutAndClosesByItsButton) {
    // Stays at -1 until the callback runs. The callback holds a reference to this local, so the
    // box has to close within the test.
    int closedWith = -1;
    auto box = rt::cast<KUIMsgBoxUI>(orvane::MsgBox::alert(
        "网络连接失败", "提示", {},
        orvane::MsgBoxCallback::fn([&](orvane::MsgBoxEvent& e) { closedWith = e.button(); })));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isViewInited());
    EXPECT_NE(dynamic_cast<orvane::KUISprite*>(box->body()), nullptr);
    EXPECT_EQ(box->txtContent->text(), "网络连接失败");
    EXPECT_EQ(box->txtTitle->text(), "提示");
    EXPECT_TRUE(box->bnOK->visible());
    // With no buttons named in the call, the box offers OK alone.
    EXPECT_FALSE(box->bnYes->visible());
    frames(1);
    rt::Rectangle ok = box->bnOK->getBounds(nullptr);
    host_->tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
    EXPECT_EQ(closedWith, orvane::MsgBox::OK);
    EXPECT_EQ(boxes->numChildren(), 0);
}

} // namespace
} // namespace game
