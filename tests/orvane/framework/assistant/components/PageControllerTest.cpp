/*
 * Tests PageController: its one-based index, its totals, the four page buttons and the index text.
 * A new value can be read at once, but the text and the PAGE_INDEX_CHANGED notice wait for the
 * next frame, where several changes become one. Tests therefore check index() directly and step
 * the host before they look at text() or notices. skinned() supplies a full control on the stage
 * and counts the notices.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/components/PageController.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

class PageControllerTest : public test::ComponentFixture {
protected:
    void tearDownComponents() override {
        // The test of the initial values makes its own controls and leaves this one null.
        if (control)
            control->dispose();
        control = nullptr;
        sink = nullptr;
    }
    /// Four 40-pixel buttons side by side from (100, 100), each holding a picture, and the text.
    void skinned(int totals = 5, int index = 1) {
        auto skin = rt::make<rt::Sprite>();
        double x = 0;
        for (const char* name : {"bnPageUp", "bnPageDown", "bnHead", "bnEnd"}) {
            auto button = rt::make<rt::Sprite>();
            button->setName(name);
            // Gives the button an area to hit. As a child it could become the target of a tap
            // itself, which is why the control turns mouseChildren off.
            button->addChild(part("picture"));
            button->setX(x);
            // tapButton() counts on this step: place 2 is tapped at x = 120 + 100 = 220, inside
            // the button from 200 to 240.
            x += 50;
            skin->addChild(button);
        }
        auto text = rt::make<rt::TextField>();
        text->setName("txtIndex");
        text->setY(50);
        skin->addChild(text);
        skin->setX(100);
        skin->setY(100);
        stage().addChild(skin);
        control = rt::make<PageController>();
        control->setSkin(skin);
        control->setInitValue(totals, index);
        sink = rt::make<rt::EventDispatcher>();
        control->addEventListener(CompEvent::PAGE_INDEX_CHANGED,
                                  rt::Listener::fn(sink.get(), [this](rt::Event&) { ++notices; }));
    }
    /// Taps the button at that place in the row.
    void tapButton(int place) { host().tap(120 + 50 * place, 120); }
    std::string text() const { return control->txtIndex->text(); }

    rt::Ref<PageController> control;
    rt::Ref<rt::EventDispatcher> sink;
    int notices = 0;
};

TEST_F(PageControllerTest, InitialValuesAreCheckedInOrderAndChangeNothingOnAnError) {
    struct Case {
        int totals, index;
        const char* message;
    };
    // Totals are checked first, so 0, 0 reports the totals although the index is too small as
    // well.
    for (Case c : {Case{0, 0, PageController::TOTALS_TOO_SMALL}, Case{3, 0, PageController::INDEX_TOO_SMALL},
                   Case{3, 4, PageController::INDEX_PAST_TOTALS}}) {
        auto fresh = rt::make<PageController>();
        // Valid values first, so the test can see that a refused call keeps both of them.
        fresh->setInitValue(2, 2);
        try {
            fresh->setInitValue(c.totals, c.index);
            ADD_FAILURE() << "no error for " << c.totals << ", " << c.index;
        } catch (const ArgumentError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(fresh->totals(), 2);
        EXPECT_EQ(fresh->index(), 2);
    }
}

TEST_F(PageControllerTest, TheButtonsMoveThePageAndEachChangeShowsOnceOnTheNextFrame) {
    skinned(5, 1);
    host().frames(1);
    EXPECT_EQ(text(), "1/5");
    auto& previous = dynamic_cast<rt::Sprite&>(*control->bnPageUp);
    EXPECT_FALSE(previous.mouseChildren());
    EXPECT_TRUE(previous.buttonMode());

    tapButton(0); // previous on the first page
    host().frames(1);
    // Neither the initial values nor a tap without effect sends a notice.
    EXPECT_EQ(notices, 0);

    struct Step {
        int button;
        int index;
    };
    // From page 1: next gives 2, end gives 5, next on the last page stays at 5 without a notice,
    // previous gives 4 and head gives 1.
    for (Step step : {Step{1, 2}, Step{3, 5}, Step{1, 5}, Step{0, 4}, Step{2, 1}}) {
        int before = notices;
        int was = control->index();
        tapButton(step.button);
        EXPECT_EQ(control->index(), step.index);
        host().frames(1);
        EXPECT_EQ(notices, before + (was == step.index ? 0 : 1)) << "button " << step.button;
        EXPECT_EQ(text(), std::to_string(step.index) + "/5");
    }
}

TEST_F(PageControllerTest, SeveralChangesInAFrameGiveOneNoticeAndTotalsPullTheIndexDown) {
    skinned(7, 5);
    host().frames(1);
    control->setIndex(3);
    control->setIndex(6);
    host().frames(2);
    // Going from 5 to 3 to 6 within a frame gives one notice, and the text shows only the last
    // value.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(text(), "6/7");

    // The index 6 is past the new total and drops to 2, which counts as a change of page.
    control->setTotals(2);
    EXPECT_EQ(control->index(), 2);
    host().frames(2);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(text(), "2/2");

    // Raised to 1 here, where setInitValue() would throw for the same number.
    control->setTotals(0);
    EXPECT_EQ(control->totals(), 1);
    EXPECT_EQ(control->index(), 1);
}

TEST_F(PageControllerTest, ADisabledControlIgnoresClicksAndInitialValuesRestoreTheDefaultText) {
    skinned(5, 2);
    control->setFunShowIndex(
        [](int index, int totals) { return "第" + std::to_string(index) + "页共" + std::to_string(totals); });
    host().frames(1);
    EXPECT_EQ(text(), "第2页共5");

    control->setEnabled(false);
    tapButton(1);
    EXPECT_EQ(control->index(), 2);

    // Initial values also throw out the custom text function, so the default "index/totals" form
    // is back.
    control->setInitValue(4, 3);
    EXPECT_EQ(control->funShowIndex()(2, 5), "2/5");
    // Disabling stops the buttons only: code can still turn the page, and the text follows.
    control->setIndex(4);
    host().frames(1);
    EXPECT_EQ(text(), "4/4");
}

TEST_F(PageControllerTest, ReleasingTheSkinEmptiesTheTextAndDropsTheQueuedRefresh) {
    skinned(5, 2);
    control->setIndex(3);
    // Holds the text field itself, to read it after the control has let go of its skin.
    rt::Ref<rt::TextField> field = control->txtIndex;
    control->dispose();
    // The change to page 3 was still waiting for a frame. After dispose() it must neither write
    // the text nor send a notice.
    host().frames(2);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(notices, 0);
}

} // namespace
} // namespace orvane
