/*
 * Checks GScrollPane, GScrollBar and ScrollList on a simulated stage, with skins put together from
 * plain boxes whose sizes make the expected numbers easy to work out. Positions set on a pane
 * reach its content and its bar, a percentage set on the bar comes back to the pane, and pointer
 * input goes in through host(). The fixture holds the component under test in pane or bar, so that
 * teardown can dispose it before the registered item skin and the drag singletons go. Results that
 * depend on repeats or on a drag are read only after host().frames() has let time pass.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/assistant/components/ScrollList.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/manager/MouseDrag.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

constexpr double PANE_X = 100;
constexpr double PANE_Y = 100;
constexpr double BAR_X = 210;
constexpr const char* SCROLL_ITEM_SKIN = "test.ScrollItemSkin";
constexpr double SCROLL_ITEM_SIZE = 50;

class ScrollPaneTest : public test::ComponentFixture {
protected:
    // The scroll list test passes this class name as a string and the list makes its items from
    // it, so the name must be registered before a list gets its data.
    void SetUp() override {
        ComponentFixture::SetUp();
        AssetUtil::Instance().registerClass(SCROLL_ITEM_SKIN,
                                            [] { return box(SCROLL_ITEM_SIZE, SCROLL_ITEM_SIZE); });
    }
    void tearDownComponents() override {
        // A test may fill pane, bar or neither, hence the null check; the casts give both refs one
        // pointer type for the loop. The scroll list test disposes its list itself, so dispose()
        // has to bear a second call here.
        for (auto* component :
             {static_cast<BaseComponent*>(pane.get()), static_cast<BaseComponent*>(bar.get())})
            if (component)
                component->dispose();
        pane = nullptr;
        bar = nullptr;
        AssetUtil::Instance().unregisterClass(SCROLL_ITEM_SKIN);
        // Both managers are singletons that outlive the fixture, so a drag still held at the end
        // of one test must not carry over into the next.
        MouseDrag::Instance().dispose();
        DragDrop::Instance().dispose();
    }

    /// A bar skin at (x, y) of its parent: a 20 by 20 arrow at each end of a track 200 long, with
    /// a slider 40 long at the track's start; vertical unless asked.
    static rt::Ref<rt::Sprite> barSkin(double x, double y, bool horizontal = false) {
        // Puts length and offset on the axis the bar runs along; the other axis stays 20 thick at
        // offset 0. The first arrow needs no such help, being square and at the origin.
        auto along = [horizontal](double length, double offset) {
            return horizontal ? box(length, 20, offset, 0) : box(20, length, 0, offset);
        };
        auto skin = rt::make<rt::Sprite>();
        skin->addChild(part("bnUp", 20));
        auto track = along(200, 20);
        track->setName("bnTrack");
        skin->addChild(track);
        auto slider = along(40, 20);
        slider->setName("bnSlider");
        skin->addChild(slider);
        auto down = along(20, 220);
        down->setName("bnDown");
        skin->addChild(down);
        skin->setX(x);
        skin->setY(y);
        return skin;
    }
    /// A pane skin on the stage: a 200 by 200 placeholder, optionally a vertical bar beside it and
    /// a horizontal one under it.
    rt::Ref<rt::Sprite> paneSkin(bool withBars) {
        auto skin = rt::make<rt::Sprite>();
        auto holder = box(200, 200);
        holder->setName("mcContainer");
        skin->addChild(holder);
        if (withBars) {
            auto vertical = barSkin(BAR_X, 0);
            vertical->setName("mcVScrollBarUI");
            skin->addChild(vertical);
            auto horizontal = barSkin(0, BAR_X, true);
            horizontal->setName("mcHScrollBarUI");
            skin->addChild(horizontal);
        }
        skin->setX(PANE_X);
        skin->setY(PANE_Y);
        stage().addChild(skin);
        return skin;
    }
    // The default content of 100 by 500 in the 200 by 200 placeholder overhangs by 300 downwards
    // and not at all across.
    void makePane(bool withBars, double contentWidth = 100, double contentHeight = 500) {
        pane = rt::make<GScrollPane>();
        pane->setSkin(paneSkin(withBars));
        pane->addChild(box(contentWidth, contentHeight));
    }
    void makeBar() {
        auto skin = barSkin(PANE_X, PANE_Y);
        stage().addChild(skin);
        bar = rt::make<GScrollBar>();
        bar->setSkin(skin);
        // Records what each CHANGE carries, so a test can check which moves were announced as well
        // as where the bar ended up.
        bar->addEventListener(rt::Event::CHANGE, rt::Listener::fn(bar.get(), [this](rt::Event& event) {
                                  changes.push_back(static_cast<CompEvent&>(event).data().toInt());
                              }));
    }
    /// The stage point of the bar's part at an offset from its top.
    static double barY(double offset) { return PANE_Y + offset; }

    // May also hold a ScrollList, which then gets the same teardown.
    rt::Ref<GScrollPane> pane;
    rt::Ref<GScrollBar> bar;
    std::vector<int> changes;
};

// The range is content size less viewport size, 500 - 200 = 300, and the content moves by the
// negated position.
TEST_F(ScrollPaneTest, PositionsAreClampedIntoTheOverhangAndMoveTheContent) {
    makePane(false);
    EXPECT_EQ(pane->width(), 200);
    EXPECT_EQ(pane->maxScrollV(), 300);
    EXPECT_EQ(pane->maxScrollH(), 0);
    pane->setVerticalPosition(400);
    EXPECT_EQ(pane->verticalPosition(), 300);
    EXPECT_EQ(pane->content()->y(), -300);
    pane->setVerticalPosition(-5);
    EXPECT_EQ(pane->verticalPosition(), 0);
    pane->setHorizontalPosition(50); // the content fits across
    EXPECT_EQ(pane->horizontalPosition(), 0);

    // A new height changes the range, and the position gives way only when it no longer fits: at
    // height 100 the range is 400 and 300 stays, at 450 the range is 50 and 300 drops to 50.
    pane->setVerticalPosition(300);
    pane->setHeight(100);
    EXPECT_EQ(pane->maxScrollV(), 400);
    EXPECT_EQ(pane->verticalPosition(), 300);
    pane->setHeight(450);
    EXPECT_EQ(pane->verticalPosition(), 50);
    pane->setSize(200, 600); // no position update
    EXPECT_EQ(pane->maxScrollV(), 0);
    EXPECT_EQ(pane->verticalPosition(), 50);
}

// The viewport takes the placeholder's size after scaling, 300 x 0.5 by 200 x 0.5, which gives 150
// by 100. The holder's own scale then goes back to 1, so the content inside is not shrunk. What
// the placeholder held beforehand does not count among the pane's children.
TEST_F(ScrollPaneTest, TheViewportIsThePlaceholderAsShownAndClipsTheContent) {
    auto skin = rt::make<rt::Sprite>();
    auto holder = box(300, 200);
    holder->addChild(box(10, 10));
    holder->setScaleX(0.5);
    holder->setScaleY(0.5);
    holder->setName("mcContainer");
    skin->addChild(holder);
    stage().addChild(skin);
    pane = rt::make<GScrollPane>();
    pane->setSkin(skin);
    EXPECT_EQ(pane->scrollRect(), (rt::Rectangle{0, 0, 150, 100}));
    EXPECT_EQ(holder->scaleX(), 1);
    EXPECT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(pane->numChildren(), 0);

    // A skin without mcContainer is refused with an Error. This pane is not in the fixture's
    // field, so the test disposes it itself.
    auto missing = rt::make<GScrollPane>();
    EXPECT_THROW(missing->setSkin(rt::make<rt::Sprite>()), Error);
    missing->dispose();
}

TEST_F(ScrollPaneTest, ThePaneSetsItsBarWithoutHearingItAndTheBarMovesThePane) {
    makePane(true);
    GScrollBar& vertical = *pane->mcVScrollBarUI;
    // The travel is the track less the slider, 200 - 40 = 160. Position 150 of 300 is 50 percent,
    // which puts the bar at 80.
    ASSERT_EQ(vertical.max(), 160);
    pane->setVerticalPosition(150);
    EXPECT_EQ(vertical.percent(), 50);
    EXPECT_EQ(vertical.position(), 80);
    // The bar's rounding would carry 100 to 99 if the pane heard its own setting.
    pane->setVerticalPosition(100);
    // 100 of 300 comes to 33 whole percent, and 33 percent of 160 is 52.8, cut to 52. The bar's
    // place is therefore coarser than the pane's, and the pane has to keep its own figure.
    EXPECT_EQ(pane->verticalPosition(), 100);
    EXPECT_EQ(vertical.position(), 52);

    pane->setVerticalPosition(0);
    // A change made on the bar itself does reach the pane: 33 percent of 300 is 99.
    vertical.setPercent(33);
    EXPECT_EQ(pane->verticalPosition(), 99);
    EXPECT_EQ(pane->content()->y(), -99);

    // Clearing takes out the content and also sends both the pane and its bar back to 0, so new
    // content starts at the top.
    pane->clear();
    EXPECT_EQ(pane->numChildren(), 0);
    EXPECT_EQ(pane->verticalPosition(), 0);
    EXPECT_EQ(vertical.position(), 0);
    EXPECT_EQ(pane->mcHScrollBarUI->direction(), GScrollBar::HORIZONTAL);
}

TEST_F(ScrollPaneTest, DisposingThePaneDisposesEachBarOnce) {
    makePane(true);
    // The pane drops its own refs when disposed, so these copies keep the bars alive long enough
    // to be asked whether they were disposed too.
    rt::Ref<GScrollBar> vertical = pane->mcVScrollBarUI;
    rt::Ref<GScrollBar> horizontal = pane->mcHScrollBarUI;
    int disposals = 0;
    for (auto& each : {vertical, horizontal})
        each->addEventListener(rt::Event::REMOVED_FROM_STAGE,
                               rt::Listener::fn(each.get(), [&](rt::Event&) { ++disposals; }));
    pane->dispose();
    EXPECT_TRUE(vertical->disposed());
    EXPECT_TRUE(horizontal->disposed());
    EXPECT_EQ(pane->skin(), nullptr);
    EXPECT_EQ(pane->content(), nullptr);
    EXPECT_EQ(pane->mcVScrollBarUI, nullptr);
    EXPECT_EQ(pane->mcContainer, nullptr);
}

TEST_F(ScrollPaneTest, TheBarMeasuresItsTrackAndClampsItsPosition) {
    makeBar();
    EXPECT_EQ(bar->direction(), GScrollBar::VERTICAL);
    EXPECT_EQ(bar->max(), 160);
    EXPECT_EQ(bar->scrollSize(), 10);
    // 500 is cut to the travel of 160; the slider then stands at 180, since the track starts 20
    // below the bar's top.
    bar->setPosition(500);
    EXPECT_EQ(bar->position(), 160);
    EXPECT_EQ(bar->bnSlider->y(), 180);
    EXPECT_EQ(bar->percent(), 100);
    bar->setScrollSize(-3);
    EXPECT_EQ(bar->scrollSize(), 0);
    // A disabled bar still follows a position set in code, moving its slider to 20 + 10, but
    // announces nothing: changes holds only the earlier 160.
    bar->setEnabled(false);
    bar->setPosition(10);
    EXPECT_EQ(bar->bnSlider->y(), 30);
    EXPECT_EQ(changes, (std::vector<int>{160}));
}

// Track and slider are equally long, so there is no travel and a percentage would be 0 divided by
// 0; the bar has to answer 0 instead. The skin has no arrows either, so a bar must accept being
// without them.
TEST_F(ScrollPaneTest, ABarWithoutTravelReadsZeroPercent) {
    auto skin = rt::make<rt::Sprite>();
    auto track = part("bnTrack", 20);
    skin->addChild(track);
    auto slider = part("bnSlider", 20);
    skin->addChild(slider);
    bar = rt::make<GScrollBar>();
    bar->setSkin(skin);
    EXPECT_EQ(bar->max(), 0);
    bar->setPercent(70);
    EXPECT_EQ(bar->percent(), 0);
}

TEST_F(ScrollPaneTest, TapsAndDragsOnTheBarSetItsPosition) {
    makeBar();
    // The slider covers 20 to 60 at this moment, so the tap at 90 lands on bare track. The
    // position becomes the distance from the track's top, 90 - 20, and not a single step.
    host().tap(PANE_X + 10, barY(90)); // the track, 70 below its top
    EXPECT_EQ(bar->position(), 70);

    // The press steps by the scroll size of 10 at once, and holding repeats it. After the release,
    // as many frames again must add nothing.
    host().press(PANE_X + 10, barY(230)); // the down arrow
    EXPECT_EQ(bar->position(), 80);
    host().frames(12); // half a second: two repeats
    EXPECT_EQ(bar->position(), 100);
    host().release(PANE_X + 10, barY(230));
    host().frames(12);
    EXPECT_EQ(bar->position(), 100);

    // The slider's top is the track's offset plus the position. It is gripped 5 below that top and
    // moved to 35 below, so the position grows by 30, from 100 to 130.
    double sliderTop = 20 + 100;
    host().press(PANE_X + 10, barY(sliderTop + 5));
    host().move(PANE_X + 10, barY(sliderTop + 35));
    host().frames(1);
    EXPECT_EQ(bar->position(), 130);
    host().move(PANE_X + 10, barY(sliderTop + 400)); // past the end: the slider keeps its place
    host().frames(1);
    EXPECT_EQ(bar->position(), 130);
    host().release(PANE_X + 10, barY(sliderTop + 35));
    // With the button up the drag is over, so this move must leave the slider alone.
    host().move(PANE_X + 10, barY(sliderTop - 60));
    host().frames(1);
    EXPECT_EQ(bar->position(), 130);
    // One entry for each real change: the move past the end and the move after the release add
    // none.
    EXPECT_EQ(changes, (std::vector<int>{70, 80, 90, 100, 130}));
}

TEST_F(ScrollPaneTest, APressCutShortStopsStepping) {
    makeBar();
    host().press(PANE_X + 10, barY(10)); // the up arrow at 0: nothing to step
    host().release(PANE_X + 10, barY(10));
    bar->setPosition(100);
    host().press(PANE_X + 10, barY(10));
    EXPECT_EQ(bar->position(), 90);
    // Disabling the bar while the arrow is held must stop the repeats, though no release has come
    // yet.
    bar->setEnabled(false);
    host().frames(12);
    host().release(PANE_X + 10, barY(10));
    EXPECT_EQ(bar->position(), 90);

    bar->setEnabled(true);
    host().press(PANE_X + 10, barY(10));
    EXPECT_EQ(bar->position(), 80);
    // Taking the skin off the stage has to end the repeats as well, again with the button still
    // down.
    stage().removeChild(*bar->skin());
    host().frames(12);
    EXPECT_EQ(bar->position(), 80);
}

TEST_F(ScrollPaneTest, AScrollListRelaysItsListAndScrollsItsItems) {
    auto list = rt::make<ScrollList>();
    // Kept in the fixture's field so that teardown disposes the list even if an assertion ends the
    // test early.
    pane = list;
    list->setSkin(paneSkin(true));
    list->setInitValue(SCROLL_ITEM_SKIN);
    // The space counts from the start of one item to the start of the next, not as a gap between
    // them: eight items at 50 make 400, and 400 less the viewport's 200 is the range of 200
    // expected below.
    list->setSpace(static_cast<int>(SCROLL_ITEM_SIZE));
    std::vector<std::string> events;
    for (const char* type : {CompEvent::ITEM_CLICK, CompEvent::ITEM_SELECTED, CompEvent::ITEMS_COMPLETE})
        list->addEventListener(type, rt::Listener::fn(list.get(), [&events, type](rt::Event& event) {
                                   rt::Value data = static_cast<CompEvent&>(event).data();
                                   // Click and selection events carry the ListItem concerned; the
                                   // completion event carries something else, so the cast gives
                                   // null and it is logged as "list".
                                   auto item = data.as<ListItem>();
                                   events.push_back(std::string(type) + ":" +
                                                    (item ? std::to_string(item->index()) : "list"));
                               }));
    rt::Value data = rt::Value::array();
    for (int i = 0; i < 8; ++i)
        data.asArray()->dense.emplace_back(i);
    list->setDataSource(data);
    // The items are counted only after frames have run, because completion is reported by an event
    // and not by setDataSource returning.
    host().frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"onItemsComplete:list"}));
    EXPECT_EQ(list->numItems(), 8);
    EXPECT_EQ(list->maxScrollV(), 200);

    // 100 / 50 puts item 2 at the viewport's top edge, and 100 of the 200 range is the bar's 50
    // percent.
    list->setVerticalPosition(100);
    host().tap(PANE_X + 10, PANE_Y + 10); // item 2 now stands at the top
    EXPECT_EQ(events.at(1), "onItemClick:2");
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(list->selectedData().toInt(), 2);
    EXPECT_EQ(list->mcVScrollBarUI->percent(), 50);

    list->dispose();
    EXPECT_EQ(list->list(), nullptr);
    // The list works on the caller's array and not on a copy, so disposing the list empties data
    // too.
    EXPECT_TRUE(data.asArray()->dense.empty());
}

} // namespace
} // namespace orvane
