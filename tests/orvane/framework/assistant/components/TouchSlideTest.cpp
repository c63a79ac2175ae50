/*
 * Checks that TouchSlide tells a tap from a slide on a row of items and reports the slide through
 * callbacks. The fixture hands it a function describing the surface, a test for excluded targets
 * and four handlers that only record, so the items themselves do not scroll. Pointer input goes in
 * through host(), and the tests compare the recorded moves and counts with the clicks that reached
 * the items. While a slide runs, the items' mouseChildren is off, and each way of ending it has to
 * turn that back on.
 */
#include <gtest/gtest.h>

#include "orvane/framework/assistant/components/TouchSlide.h"
#include "runtime/input/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

// A list skin at (100, 100): a 200 by 100 viewport holding a row of four 40-pixel items, a
// selectable text field below it, and a cover drawn above part of it.
class TouchSlideTest : public test::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        skin = rt::make<rt::Sprite>();
        skin->setX(100);
        skin->setY(100);
        viewport = box(200, 100);
        viewport->setScrollRect(rt::Rectangle{0, 0, 200, 100});
        skin->addChild(viewport);
        items = rt::make<rt::Sprite>();
        viewport->addChild(items);
        for (int i = 0; i < 4; ++i) {
            // On the stage the items cover 100 to 140, 150 to 190, 200 to 240 and 250 to 290, so
            // there are 10 pixel gaps between them.
            auto item = box(40, 40, 50 * i, 0);
            item->addEventListener(rt::MouseEvent::CLICK, rt::Listener::fn(item.get(), [this, i](rt::Event&) {
                                       clicked.push_back(i);
                                   }));
            items->addChild(item);
        }
        field = rt::make<rt::TextField>();
        field->setText("可选的字");
        field->setY(60);
        viewport->addChild(field);
        stage().addChild(skin);
        cover = box(50, 50, 350, 100); // over the viewport's right end
        stage().addChild(cover);
        // The surface is asked for through a function and not handed over once, so a ratio set in
        // the middle of a test takes effect.
        slide = rt::make<TouchSlide>(
            [this] { return surface(); },
            [this](const rt::DisplayObject& target) { return &target == excluded.get(); },
            TouchSlide::Handlers{
                .began = [this] { ++began; },
                .moved = [this](int increment) { moves.push_back(increment); },
                .ended = [this] { ++ended; },
                .left = [this] { ++left; },
            });
        slide->turnOn();
    }
    void tearDownComponents() override {
        // Goes first because surface() hands out raw pointers to the sprites released below.
        slide->dispose();
        slide = nullptr;
        skin = nullptr;
        viewport = nullptr;
        items = nullptr;
        field = nullptr;
        cover = nullptr;
        excluded = nullptr;
    }
    TouchSlide::Surface surface() {
        return {.skin = skin.get(),
                .viewport = viewport.get(),
                .viewportRect = {0, 0, 200, 100},
                .items = items.get(),
                .horizontal = true,
                .slideRatio = ratio};
    }
    /// A press at (x, 120), a move of dx each frame for that many frames, and the release.
    void drag(double x, double dx, int steps, bool release = true) {
        host().press(x, 120);
        for (int i = 1; i <= steps; ++i) {
            // A frame before each move lets time pass between them, so the drag is not taken for a
            // quick tap.
            host().frames(1);
            host().move(x + dx * i, 120);
        }
        if (release)
            host().release(x + dx * steps, 120);
    }

    rt::Ref<rt::Sprite> skin, viewport, items, cover;
    rt::Ref<rt::TextField> field;
    rt::Ref<rt::DisplayObject> excluded;
    rt::Ref<TouchSlide> slide;
    // Read afresh on every surface() call, as the factor between pointer movement and reported
    // movement.
    double ratio = 1;
    std::vector<int> clicked, moves;
    int began = 0, ended = 0, left = 0;
};

TEST_F(TouchSlideTest, ATapClicksTheItemAndASlideReportsItsMovesButClicksNothing) {
    // A plain tap also begins and ends a slide, but with no moves in between the click still
    // reaches item 0.
    host().tap(120, 120);
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);

    ratio = 2;
    drag(170, -7, 4); // starts and ends on item 1, long after the 100 ms
    // Moving left counts as a positive increment, and the ratio multiplies it: 7 x 2 = 14 for each
    // of the four moves.
    EXPECT_EQ(moves, (std::vector<int>{14, 14, 14, 14}));
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    EXPECT_EQ(ended, 2);
    // Had the items stayed closed to the mouse, the next tap could not click item 1.
    EXPECT_TRUE(items->mouseChildren());
    host().tap(170, 120);
    EXPECT_EQ(clicked, (std::vector<int>{0, 1}));
}

TEST_F(TouchSlideTest, PressesThatMustNotSlideStartNothing) {
    // The field starts at stage y 160, so 170 falls on its text, where a press has to stay free
    // for selecting.
    host().press(110, 170); // the selectable text field
    host().release(110, 170);
    host().press(500, 120); // outside the viewport
    host().release(500, 120);
    host().press(380, 120); // the cover drawn above the list
    host().release(380, 120);
    // Exclusion keeps the slide from beginning but leaves the press alone, so item 2 still gets
    // its click.
    excluded = rt::Ref<rt::DisplayObject>(&items->getChildAt(2));
    host().tap(220, 120);
    EXPECT_EQ(began, 0);
    EXPECT_EQ(clicked, (std::vector<int>{2}));

    // Without selectable text the field is an ordinary part of the viewport, and a press on it
    // begins a slide.
    field->setSelectable(false);
    host().tap(110, 170);
    EXPECT_EQ(began, 1);
}

TEST_F(TouchSlideTest, ASlideCutShortGivesTheItemsBackTheirTaps) {
    drag(170, -10, 4, false);
    ASSERT_FALSE(items->mouseChildren());
    // Turning off in the middle of a slide reopens the items at once but does not call ended, not
    // even when the button is released later.
    slide->turnOff();
    EXPECT_TRUE(items->mouseChildren());
    EXPECT_FALSE(slide->sliding());
    host().release(130, 120);
    EXPECT_EQ(ended, 0);
    slide->turnOn();
    host().tap(120, 120);
    EXPECT_EQ(clicked, (std::vector<int>{0}));

    drag(170, -10, 4, false);
    // Leaving the stage calls left and turns the slide off, again reopening the items.
    stage().removeChild(*skin);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(items->mouseChildren());
    EXPECT_FALSE(slide->on());
    host().release(130, 120);
    stage().addChild(skin);
    host().tap(120, 120);
    // The two drags and the tap between them make 3. The last tap adds none, yet it does click
    // item 0.
    EXPECT_EQ(began, 3); // off until its owner turns it on again
    EXPECT_EQ(clicked, (std::vector<int>{0, 0}));
}

} // namespace
} // namespace orvane
