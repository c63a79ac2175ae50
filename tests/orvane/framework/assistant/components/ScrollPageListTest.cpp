/*
 * Drives a horizontal ScrollPageList by presses, moves and releases, and checks the scroll
 * position, the page it settles on and the events on the way. fill() sets the data and waits out
 * the build, since sliding is off until the items stand; slide() plays a drag frame by frame;
 * settle() lets the glide end. The position is exact right after a release, but reaches its target
 * only after settle(). The page control and the row of dots follow the same page as the list, so
 * tests read all three.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

constexpr const char* PAGE_ITEM_SKIN = "test.PageItemSkin";
constexpr double LIST_X = 100;
constexpr double LIST_Y = 100;
// As wide as the viewport and as one row of four items 50 apart, so one page fills the view.
constexpr int PAGE = 200;
/// Under the viewport's middle.
constexpr double PRESS_X = LIST_X + 150;
constexpr double PRESS_Y = LIST_Y + 20;

// A horizontal list at (100, 100) with a 200 by 100 viewport: pages of one row of four 40-pixel
// items, 50 apart, a page 200 wide; a page control under it.
class ScrollPageListTest : public test::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        AssetUtil::Instance().registerClass(PAGE_ITEM_SKIN, [] { return box(40, 40); });
        list = rt::make<ScrollPageList>();
        list->setSkin(listSkin());
        // The skin comes first, and the grid values below are in place before a test sets data,
        // because the page count is worked out from them.
        list->setInitValue(PAGE_ITEM_SKIN);
        list->setDirection(DynamicList::H);
        list->columns = 4;
        list->itemXSpace = 50;
        list->pageWidth = PAGE;
        for (const char* type : {CompEvent::ITEM_CLICK, CompEvent::ITEMS_COMPLETE,
                                 CompEvent::PAGE_INDEX_CHANGED, CompEvent::END_TOUCH_SCROLL})
            list->addEventListener(type, rt::Listener::fn(list.get(), [this, type](rt::Event& event) {
                                       // Item events carry the item's index, page events the page
                                       // read at that very moment, and the others just their name.
                                       std::string entry = type;
                                       if (auto item = static_cast<CompEvent&>(event).data().as<ListItem>())
                                           entry += ":" + std::to_string(item->index());
                                       else if (entry == CompEvent::PAGE_INDEX_CHANGED)
                                           entry += ":" + std::to_string(list->indexPage());
                                       events.push_back(entry);
                                   }));
    }
    void tearDownComponents() override {
        list->dispose();
        list = nullptr;
        AssetUtil::Instance().unregisterClass(PAGE_ITEM_SKIN);
        DragDrop::Instance().dispose();
    }
    rt::Ref<rt::Sprite> listSkin() {
        auto skin = rt::make<rt::Sprite>();
        // These child names tie the skin to the list's parts. The holder's 200 by 100 is the
        // viewport.
        auto holder = box(200, 100);
        holder->setName("mcContainer");
        skin->addChild(holder);
        auto control = rt::make<rt::Sprite>();
        control->setName("mcPageCtrlUI");
        double x = 0;
        for (const char* name : {"bnPageUp", "bnPageDown", "bnHead", "bnEnd"}) {
            auto button = part(name, 20);
            button->setX(x);
            x += 30;
            control->addChild(button);
        }
        auto text = rt::make<rt::TextField>();
        text->setName("txtIndex");
        text->setX(130);
        control->addChild(text);
        // Below the viewport, which ends at 100, so a press on the buttons falls outside the
        // sliding area.
        control->setY(120);
        skin->addChild(control);
        auto dots = rt::make<rt::Sprite>();
        dots->setName("mcPageIndexList");
        // The dots lie unused until setPageIndexListInitValue("0-2") makes a list of them.
        for (int n = 0; n < 3; ++n) {
            auto dot = box(10, 10, 20.0 * n, 0);
            dot->setName("item" + std::to_string(n));
            dots->addChild(dot);
        }
        dots->setY(160);
        skin->addChild(dots);
        skin->setX(LIST_X);
        skin->setY(LIST_Y);
        stage().addChild(skin);
        return skin;
    }
    static rt::Value numbers(int count) {
        rt::Value array = rt::Value::array();
        for (int i = 0; i < count; ++i)
            array.asArray()->dense.emplace_back(i);
        return array;
    }
    /// Sets the data and lets the build and its settling finish.
    void fill(int count) {
        list->setDataSource(numbers(count));
        host().frames(3);
        // Drops what the build announced, so a test sees only its own events.
        events.clear();
    }
    /// A press, a move of dx each frame for that many frames, and the release unless kept.
    void slide(double dx, int steps, bool release = true) {
        host().press(PRESS_X, PRESS_Y);
        // Each move is measured from the press point, so the drag covers dx * steps in all. One
        // move per frame makes dx the last move too, which a fling carries on.
        for (int i = 1; i <= steps; ++i) {
            host().frames(1);
            host().move(PRESS_X + dx * i, PRESS_Y);
        }
        if (release)
            host().release(PRESS_X + dx * steps, PRESS_Y);
    }
    /// Runs frames until the settling is over (at most a second).
    void settle() { host().frames(30); }
    std::string pageText() const { return list->mcPageCtrlUI->txtIndex->text(); }

    rt::Ref<ScrollPageList> list;
    std::vector<std::string> events;
};

TEST_F(ScrollPageListTest, TheDataSourceCountsPagesAndAnnouncesPageOneBeforeTheBuild) {
    // A grid without rows holds no items, so the list refuses the data before it takes any of it.
    list->rows = 0;
    list->columns = 3;
    try {
        list->setDataSource(numbers(3));
        ADD_FAILURE() << "a grid without rows was taken";
    } catch (const Error& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with("rows=0,columns=3")) << error.what();
    }
    EXPECT_EQ(list->numItems(), 0);

    list->rows = 2;
    list->setDataSource(numbers(7));
    // Seven items at 2 * 3 to a page need two pages.
    EXPECT_EQ(list->totalPages(), 2);
    EXPECT_EQ(list->itemsCountsOfPage(), 6);
    EXPECT_FALSE(list->touchOn()); // building
    host().frames(2);
    // The page is announced before the items exist, so a listener to it must not expect renderers.
    EXPECT_EQ(events, (std::vector<std::string>{"onPageIndexChanged:1", "onItemsComplete"}));
    EXPECT_TRUE(list->touchOn());
    host().frames(1);
    EXPECT_EQ(pageText(), "1/2");

    events.clear();
    // Without data there is nothing to build: sliding is allowed at once and no event is sent.
    list->setDataSource(nullptr);
    EXPECT_EQ(list->totalPages(), 0);
    EXPECT_TRUE(list->touchOn());
    host().frames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollPageListTest, ItemsStandOnThePageGrid) {
    list->rows = 2;
    list->columns = 3;
    list->itemXSpace = 10;
    list->pageWidth = 100;
    fill(7);
    EXPECT_EQ(list->allItems()[4]->skin()->x(), 10);
    EXPECT_EQ(list->allItems()[4]->skin()->y(), 10);
    // Item 6 opens page 2, one pageWidth to the right and back in the top row.
    EXPECT_EQ(list->allItems()[6]->skin()->x(), 100);
    EXPECT_EQ(list->allItems()[6]->skin()->y(), 0);

    list->addItem(7);
    list->addItem(8);
    list->addItem(9);
    list->addItem(10);
    list->addItem(11);
    list->addItem(12);
    // Thirteen items at six to a page need three pages. Removing one leaves twelve and exactly
    // two, and a refused removal changes nothing.
    EXPECT_EQ(list->totalPages(), 3);
    ASSERT_TRUE(list->removeItemAt(0));
    EXPECT_EQ(list->totalPages(), 2);
    EXPECT_FALSE(list->removeItemAt(40));
    EXPECT_EQ(list->totalPages(), 2);
}

TEST_F(ScrollPageListTest, ADragAcrossPagesSettlesOnThePageItReached) {
    fill(10);
    ASSERT_EQ(list->totalPages(), 3);
    slide(-26, 5); // 130 pixels forward: past half of page 1
    EXPECT_EQ(list->horizontalPosition(), 130);
    EXPECT_EQ(list->indexPage(), 2);
    // The new page is announced while the slide still ends, before END_TOUCH_SCROLL and before the
    // list has glided there.
    EXPECT_EQ(events, (std::vector<std::string>{"onPageIndexChanged:2", "onEndTouchScroll"}));
    settle();
    EXPECT_EQ(list->horizontalPosition(), PAGE);
    EXPECT_EQ(pageText(), "2/3");

    // A tap now clicks the item under it: the first of page 2.
    host().tap(LIST_X + 20, PRESS_Y);
    // Items keep counting across pages: with four to a page, page 2 starts with item 4.
    EXPECT_EQ(events.back(), "onItemClick:4");

    events.clear();
    // From 200 back to 140, still more than half of the way to page 2, so the list returns to it.
    // The 150 pixels further down reach 50, and page 1 wins.
    slide(30, 2); // back 60 pixels: not half a page
    EXPECT_EQ(list->indexPage(), 2);
    settle();
    EXPECT_EQ(list->horizontalPosition(), PAGE);
    slide(30, 5); // back 150 pixels
    EXPECT_EQ(list->indexPage(), 1);
    settle();
    EXPECT_EQ(list->horizontalPosition(), 0);
}

TEST_F(ScrollPageListTest, ASlideDoesNotClickTheItemItEndsOn) {
    fill(10);
    // Eight pixels are far too few to turn the page, yet enough that the release is no click on
    // the item.
    slide(-2, 4);
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"onEndTouchScroll"}));
    host().press(LIST_X + 20, PRESS_Y);
    // Time alone does not make a slide: a press that rests without moving still clicks.
    host().frames(4); // held still
    host().release(LIST_X + 20, PRESS_Y);
    EXPECT_EQ(events.back(), "onItemClick:0");
}

TEST_F(ScrollPageListTest, DraggingBackPastTheFirstPageStaysOnPageOne) {
    fill(10);
    slide(40, 3, false);
    // The list follows the finger past its start, but the page does not go below 1.
    EXPECT_EQ(list->horizontalPosition(), -120);
    EXPECT_EQ(list->indexPage(), 1);
    host().release(PRESS_X + 120, PRESS_Y);
    settle();
    EXPECT_EQ(list->horizontalPosition(), 0);

    // With this flag the position stops at 0 during the drag itself instead of springing back
    // afterwards.
    list->noOutOfBounds = true;
    slide(40, 3);
    EXPECT_EQ(list->horizontalPosition(), 0);
    EXPECT_EQ(list->indexPage(), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "onPageIndexChanged:1"), 0);
}

TEST_F(ScrollPageListTest, AFlingCarriesTheLastMoveOnAndForceAreaStopsItAtTheEnd) {
    fill(10);
    // Without settling on pages, the release glides freely: 36 + 12 * 10 = 156, in the middle of
    // page 1.
    list->forceToPageIndex = false;
    slide(-12, 3); // last move 12 pixels: 120 further
    EXPECT_EQ(list->horizontalPosition(), 36);
    settle();
    EXPECT_EQ(list->horizontalPosition(), 156);

    list->forceArea = true;
    int maximum = list->maxScrollH();
    ASSERT_GT(maximum, 0);
    // The drag reaches 156 + 240 = 396 and the fling would add 400, which is past all three pages.
    // With forceArea on, it ends at the maximum.
    slide(-40, 6);
    settle();
    EXPECT_EQ(list->horizontalPosition(), maximum);
}

TEST_F(ScrollPageListTest, ASlideCutShortEndsAndTheItemsTakeTapsAgain) {
    struct Cut {
        const char* name;
        std::function<void(ScrollPageList&, rt::Stage&)> cut;
        std::function<void(ScrollPageList&, rt::Stage&)> restore;
    };
    // Three ways to end a slide from outside while the finger is down. New data needs no undoing,
    // so its restore is null.
    const Cut cuts[] = {
        {"new data", [](ScrollPageList& l, rt::Stage&) { l.setDataSource(numbers(10)); }, nullptr},
        {"disabling", [](ScrollPageList& l, rt::Stage&) { l.setEnabled(false); },
         [](ScrollPageList& l, rt::Stage&) { l.setEnabled(true); }},
        {"leaving the stage", [](ScrollPageList& l, rt::Stage& s) { s.removeChild(*l.skin()); },
         [](ScrollPageList& l, rt::Stage& s) { s.addChild(rt::Ref<rt::DisplayObject>(l.skin())); }},
    };
    for (const Cut& each : cuts) {
        fill(10);
        slide(-20, 4, false);
        ASSERT_TRUE(list->touching()) << each.name;
        each.cut(*list, stage());
        EXPECT_FALSE(list->touching()) << each.name;
        // The finger lifts after the slide is over; this late release must not leave the list
        // stuck.
        host().release(PRESS_X - 80, PRESS_Y);
        if (each.restore)
            each.restore(*list, stage());
        host().frames(3);
        EXPECT_TRUE(list->touchOn()) << each.name;
        // The cut may leave another position behind. Page 1 puts item 0 under the tap below.
        list->setIndexPage(1);
        settle();
        events.clear();
        host().tap(LIST_X + 20, PRESS_Y);
        // Exactly one click: none would mean the items are still blocked, two that a listener was
        // added twice.
        EXPECT_EQ(std::count(events.begin(), events.end(), "onItemClick:0"), 1) << each.name;
    }
}

TEST_F(ScrollPageListTest, ThePageControlTurnsPagesAndPressesOnItStartNoSlide) {
    fill(10);
    host().frames(1);
    // The second button covers 30 to 50 across and 120 to 140 down in the skin.
    host().tap(LIST_X + 40, LIST_Y + 130); // next
    EXPECT_FALSE(list->touching());
    host().frames(1);
    EXPECT_EQ(list->indexPage(), 2);
    settle();
    EXPECT_EQ(list->horizontalPosition(), PAGE);
    EXPECT_EQ(pageText(), "2/3");

    list->setPageIndexListInitValue("0-2");
    list->setIndexPage(3);
    settle();
    // The dots count from 0 and the page control from 1, so page 3 is dot 2 and starts at 2 * 200.
    EXPECT_EQ(list->mcPageIndexList->selectedIndex(), 2);
    EXPECT_EQ(list->mcPageCtrlUI->index(), 3);
    EXPECT_EQ(list->horizontalPosition(), 2 * PAGE);
    // List, control and dots keep one another in step, yet the turn is announced just once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "onPageIndexChanged:3"), 1);
}

} // namespace
} // namespace orvane
