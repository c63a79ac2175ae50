/*
 * Builds a layout package with two button items and a window that places them, then checks which
 * state picture a KUIButton shows. Pointer input goes through the host at stage positions, so the
 * coordinates depend on where SetUp places the buttons. The shown helper turns the visible state
 * into a name, and most tests compare that name after each step. Other tests cover selection, use
 * as a skin, resizing, and a GButton component driving the layout button.
 */
#include <gtest/gtest.h>

#include "orvane/framework/assistant/components/GButton.h"
#include "orvane/framework/kui/KUIButton.h"
#include "orvane/framework/kui/KUILabel.h"
#include "runtime/display/Stage.h"
#include "runtime/input/MouseEvent.h"
#include "tests/orvane/framework/kui/KUIFixture.h"

namespace orvane {
namespace {

using test::child;
using test::spriteItem;

// The pictures' natural size, from which scales follow: a button set to 200 wide stretches its
// states by 2, and one set to 60 high by 1.5.
constexpr int STATE_WIDTH = 100;
constexpr int STATE_HEIGHT = 40;

/// A framed plate: a dark outline around a face of the given colour, lighter at the top.
rt::Ref<rt::BitmapData> plate(std::uint32_t face) {
    auto bitmap = rt::make<rt::BitmapData>(STATE_WIDTH, STATE_HEIGHT, true, 0xFF3A2410);
    bitmap->fillRect({2, 2, STATE_WIDTH - 4.0, STATE_HEIGHT - 4.0}, face);
    // Setting bits can only raise a channel, so the strip is never darker than the face:
    // 0xFF9A6A2A becomes 0xFFBA7A3A.
    bitmap->fillRect({2, 2, STATE_WIDTH - 4.0, 10}, face | 0xFF303030);
    return bitmap;
}

class KUIButtonTest : public test::KUIFixture {
protected:
    void SetUp() override {
        KUIFixture::SetUp();
        // The offset of 10 and 5 gives the caption the margins that the resizing test expects to
        // be kept.
        auto caption = child<KUILabelChildVO>("txtLabel", "", 10, 5);
        caption->label = "确定";
        caption->fontColor = 0xFFF4D0;
        caption->align = "center";
        // The names of these children tell the button which picture serves which state. KUI_Plain
        // leaves two of them out, along with the caption.
        std::vector<rt::Ref<KUIChildVO>> states = {
            child<KUIImageChildVO>("outState", "Bmp_Out"), child<KUIImageChildVO>("overState", "Bmp_Over"),
            child<KUIImageChildVO>("downState", "Bmp_Down"),
            child<KUIImageChildVO>("selectedState", "Bmp_Selected"), caption};
        // Describes a button at its natural size. The font size set here applies to the placed
        // button, and the resizing test reads it back as 16 from the caption.
        auto placed = [](std::string name, std::string item, int x, int y) {
            auto vo = child<KUIButtonChildVO>(std::move(name), std::move(item), x, y);
            vo->width = STATE_WIDTH;
            vo->height = STATE_HEIGHT;
            vo->fontSize = 16;
            return vo;
        };
        auto wide = placed("bnWide", "KUI_Button", 20, 80);
        wide->scaleX = 2;
        // The descriptor states both the scale and the resulting width, so the two have to agree:
        // 2 * 100 = 200.
        wide->width = 2 * STATE_WIDTH;
        wide->label = "开始冒险";
        package =
            test::LayoutLibrary()
                .item("KUI_Button", spriteItem<KUIButtonLibItemVO>("KUI_Button", states))
                .item("KUI_Plain", spriteItem<KUIButtonLibItemVO>(
                                       "KUI_Plain", {child<KUIImageChildVO>("outState", "Bmp_Out"),
                                                     child<KUIImageChildVO>("downState", "Bmp_Down")}))
                .item("KUI_Window", spriteItem("KUI_Window", {placed("bnOk", "KUI_Button", 20, 20),
                                                              placed("bnPlain", "KUI_Plain", 140, 20), wide}))
                .bitmap("Bmp_Out", plate(0xFF9A6A2A))
                .bitmap("Bmp_Over", plate(0xFFC08A36))
                .bitmap("Bmp_Down", plate(0xFF6E4418))
                .bitmap("Bmp_Selected", plate(0xFF2E7A3A))
                .load();
        window = manager().getSprite("KUI_Window");
        stage().addChild(window);
        ok = rt::cast<KUIButton>(window->namedChild("bnOk"));
        plain = rt::cast<KUIButton>(window->namedChild("bnPlain"));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // buttons without checking them.
        ASSERT_TRUE(ok && plain);
    }
    void tearDownContent() override {
        // The buttons are children of the window, so disposing it comes before the fixture drops
        // its references to them.
        window->dispose();
        ok = plain = nullptr;
        window = nullptr;
        KUIFixture::tearDownContent();
    }
    // A state may be null when its picture was not laid out, hence the double check. The first
    // visible one in this order is named, so a second visible picture would go unnoticed.
    static std::string shown(const KUIButton& button) {
        for (auto* state :
             {&button.outState(), &button.overState(), &button.downState(), &button.selectedState()})
            if (*state && (*state)->visible())
                return (*state)->name();
        return "none";
    }

    rt::Ref<KUISprite> window;
    rt::Ref<KUIButton> ok;
    rt::Ref<KUIButton> plain;
};

TEST_F(KUIButtonTest, RealPointerInputSwitchesTheStates) {
    EXPECT_EQ(shown(*ok), "outState");
    // The button covers 20 to 120 across and 20 to 60 down, so (50, 30) lies on it and (600, 600)
    // is well clear.
    host_->move(50, 30);
    EXPECT_EQ(shown(*ok), "overState");
    host_->press(50, 30);
    EXPECT_EQ(shown(*ok), "downState");
    host_->release(50, 30);
    // A release shows the out picture although the pointer is still on the button. The over
    // picture needs another move.
    EXPECT_EQ(shown(*ok), "outState");
    host_->move(50, 30);
    host_->move(600, 600);
    EXPECT_EQ(shown(*ok), "outState");

    int clicks = 0;
    ok->addEventListener(rt::MouseEvent::CLICK, rt::Listener::fn(ok.get(), [&](rt::Event&) { ++clicks; }));
    host_->tap(30, 45); // on the caption: the children take no pointer, the button does
    EXPECT_EQ(clicks, 1);
}

TEST_F(KUIButtonTest, AMissingStateShowsNoStateAndTheOthersStillWork) {
    // Showing no state leaves nothing under the pointer, so the events are sent by hand here.
    plain->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::ROLL_OVER));
    EXPECT_EQ(shown(*plain), "none");
    plain->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(shown(*plain), "downState");
    EXPECT_EQ(plain->label(), std::nullopt);
    plain->setLabel("x");
    // Without a caption there is nowhere to keep a label, so setting one has no effect and raises
    // no error.
    EXPECT_EQ(plain->label(), std::nullopt);
    plain->setSelected(true); // no selected picture: nothing shown, the flag set
    EXPECT_EQ(shown(*plain), "none");
    EXPECT_TRUE(plain->selected());
}

TEST_F(KUIButtonTest, ASelectedButtonIgnoresThePointerUntilDeselected) {
    ok->setSelected(true);
    EXPECT_EQ(shown(*ok), "selectedState");
    host_->move(50, 30);
    host_->press(50, 30);
    EXPECT_EQ(shown(*ok), "selectedState");
    host_->release(50, 30);
    ok->setSelected(false);
    // Deselecting shows the out picture whatever the pointer did in the meantime, and the next
    // press works again.
    EXPECT_EQ(shown(*ok), "outState");
    host_->press(50, 30);
    EXPECT_EQ(shown(*ok), "downState");

    // showState of the selected picture sets the flag, and showing out later leaves it set.
    ok->setSelected(false);
    ok->showState(ok->selectedState());
    EXPECT_TRUE(ok->selected());
    ok->showState(ok->outState());
    EXPECT_TRUE(ok->selected());
}

TEST_F(KUIButtonTest, AsASkinOnlyShowStateSwitches) {
    // As a skin the button stops following the pointer, and whoever uses it switches the states
    // through showState.
    ok->setUseAsSkin(true);
    host_->move(50, 30);
    host_->press(50, 30);
    EXPECT_EQ(shown(*ok), "outState");
    ok->showState(ok->overState());
    EXPECT_EQ(shown(*ok), "overState");
    host_->release(50, 30);
    ok->setUseAsSkin(false);
    // Turning it off twice must do no more than once: the press below still shows the down
    // picture.
    ok->setUseAsSkin(false);
    host_->press(50, 30);
    EXPECT_EQ(shown(*ok), "downState");
}

TEST_F(KUIButtonTest, ResizingStretchesTheStatesAndKeepsTheCaptionMargins) {
    ok->setWidth(200);
    EXPECT_DOUBLE_EQ(ok->outState()->scaleX(), 2);
    EXPECT_DOUBLE_EQ(ok->downState()->scaleX(), 2);
    // The margins of 10 on each side are kept: 200 - 10 - 10 = 180. Stretching the caption with
    // the states would give a different width and distorted text.
    EXPECT_DOUBLE_EQ(ok->caption()->width(), 180);
    // The button's own scale stays 1, because the stretch is passed to the state pictures.
    // layoutScaleX reports the 2 instead.
    EXPECT_DOUBLE_EQ(ok->scaleX(), 1);
    EXPECT_DOUBLE_EQ(ok->layoutScaleX(), 2);
    EXPECT_EQ(ok->descriptor()->width, 200);
    EXPECT_DOUBLE_EQ(ok->caption()->defaultTextFormat().size.value_or(0), 16);

    ok->setHeight(60);
    EXPECT_DOUBLE_EQ(ok->outState()->scaleY(), 1.5);
    // The caption keeps its top offset of 5 and takes the rest of the height: 60 - 5 = 55.
    EXPECT_DOUBLE_EQ(ok->caption()->height(), 55);
    EXPECT_DOUBLE_EQ(ok->scaleY(), 1);
}

TEST_F(KUIButtonTest, ALaidOutScaleReachesTheStatesAndTheCaptionText) {
    auto wide = rt::cast<KUIButton>(window->namedChild("bnWide"));
    ASSERT_TRUE(wide);
    // A scale given in the layout ends up where setWidth puts it, on the pictures, with the button
    // itself at 1.
    EXPECT_DOUBLE_EQ(wide->outState()->scaleX(), 2);
    EXPECT_DOUBLE_EQ(wide->scaleX(), 1);
    EXPECT_DOUBLE_EQ(wide->caption()->width(), 180);
    EXPECT_EQ(wide->label(), "开始冒险");
    EXPECT_EQ(ok->label(), "确定"); // no caption in the descriptor: the caption's own stays
    EXPECT_EQ(ok->caption()->defaultTextFormat().color, 0xFFF4D0u);
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

TEST_F(KUIButtonTest, AButtonComponentDrivesALayoutButtonAsItsSkin) {
    auto component = rt::make<GButton>();
    component->setSkin(ok);
    // Taking the button as a skin switches off its own pointer handling, so the states seen below
    // are set by the component and not by both at once.
    EXPECT_TRUE(ok->useAsSkin());
    component->setLabel("出发");
    EXPECT_EQ(ok->label(), "出发");

    host_->move(50, 30);
    EXPECT_EQ(shown(*ok), "overState");
    host_->press(50, 30);
    EXPECT_EQ(shown(*ok), "downState");
    host_->release(50, 30);
    host_->move(600, 600);
    EXPECT_EQ(shown(*ok), "outState");

    component->setSelected(true);
    EXPECT_EQ(shown(*ok), "selectedState");
    // The component is disposed by the test itself, as the fixture's teardown knows only the
    // window and its buttons.
    component->dispose();
}

} // namespace
} // namespace orvane
