/*
 * Tests BaseList over fixed slots and DynamicList, which makes its item skins over several frames.
 * makeSlots() and makeDynamic() both store their result in list, so item(), builtCount() and the
 * teardown serve either kind. record() turns events into strings, which lets a test compare
 * content and order in one go. A dynamic list starts building on the frame after its data is set,
 * so tests step the host before they touch a renderer. It also shares the caller's array, so its
 * edits show up there.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/components/DynamicList.h"
#include "orvane/framework/assistant/manager/DragDrop.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

constexpr const char* ITEM_SKIN = "test.ListItemSkin";
// Both the side of an item and the step between items in makeDynamic(), so item n covers 30n to
// 30n + 30 along the list.
constexpr double ITEM_SIZE = 30;

/// Counts the updates of its skin.
class CountingItem : public ListItem {
public:
    // Counts rather than draws, so a test can tell a skipped update from one that set the same
    // value again.
    int updates = 0;

protected:
    void _updateUI() override { ++updates; }
};

class ListTest : public test::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        // Lists find the item skin by this name, so it is registered before a list is made and
        // removed only after the list is gone.
        AssetUtil::Instance().registerClass(ITEM_SKIN, [] { return box(ITEM_SIZE, ITEM_SIZE); });
    }
    void tearDownComponents() override {
        // Tests that build their own lists leave this member null.
        if (list)
            list->dispose();
        list = nullptr;
        AssetUtil::Instance().unregisterClass(ITEM_SKIN);
        DragDrop::Instance().dispose(); // items leave it when they go
    }
    /// Records the list's events as "click:i" and "selected:i".
    void record(BaseList& source) {
        for (const char* type : {CompEvent::ITEM_CLICK, CompEvent::ITEM_SELECTED, CompEvent::ITEMS_COMPLETE})
            source.addEventListener(type, rt::Listener::fn(&source, [this, type](rt::Event& event) {
                                        // The entry starts with the event's type string, so a
                                        // click on slot 1 reads "onItemClick:1". An event without
                                        // an item, such as ITEMS_COMPLETE, ends in "-".
                                        auto item = static_cast<CompEvent&>(event).data().as<ListItem>();
                                        events.push_back(std::string(type) + ":" +
                                                         (item ? std::to_string(item->index()) : "-"));
                                    }));
    }
    /// A fixed-slot list over item0 to item2, on the stage.
    void makeSlots() {
        auto skin = rt::make<rt::Sprite>();
        // The slots cover x from 0 to 30, 50 to 80 and 100 to 130, so a tap at 60 hits slot 1 and
        // a tap at 10 hits slot 0.
        for (int n = 0; n < 3; ++n) {
            auto slot = box(ITEM_SIZE, ITEM_SIZE, 50.0 * n, 0);
            slot->setName("item" + std::to_string(n));
            skin->addChild(slot);
        }
        stage().addChild(skin);
        list = rt::make<BaseList>();
        list->setSkin(skin);
        // Needs the skin already set, or it throws. The range "0-2" stands for the children item0
        // to item2.
        list->setInitValue("0-2", rendererOf<CountingItem>());
        record(*list);
    }
    /// A dynamic list of square item skins, stacked by ITEM_SIZE, on the stage.
    rt::Ref<DynamicList> makeDynamic(int perFrame = 0) {
        auto skin = rt::make<rt::Sprite>();
        stage().addChild(skin);
        auto dynamic = rt::make<DynamicList>();
        dynamic->setSkin(skin);
        dynamic->setInitValue(ITEM_SKIN, rendererOf<CountingItem>());
        dynamic->setSpace(static_cast<int>(ITEM_SIZE));
        // The most items built in one frame. With 0 the tests find up to four items after a single
        // frame.
        dynamic->numItemsOnce = perFrame;
        record(*dynamic);
        list = dynamic;
        return dynamic;
    }
    // Tens rather than the plain index, so a datum cannot be mistaken for its position, except at
    // 0.
    static rt::Value numbers(int count) {
        rt::Value array = rt::Value::array();
        for (int i = 0; i < count; ++i)
            array.asArray()->dense.emplace_back(i * 10);
        return array;
    }
    // The cast holds because both makers pass a CountingItem renderer. The place must be built
    // already: at() checks the range, but an unbuilt place holds null.
    CountingItem& item(int i) const {
        return static_cast<CountingItem&>(*list->allItems().at(static_cast<std::size_t>(i)));
    }
    // allItems() has its full length from the start, with null where nothing is built yet, so its
    // size does not tell how far a build has come.
    int builtCount() const {
        int built = 0;
        for (const auto& each : list->allItems())
            built += each ? 1 : 0;
        return built;
    }
    std::string datumsOf(const rt::Value& array) const {
        std::string text;
        for (const auto& each : array.asArray()->dense)
            text += (text.empty() ? "" : " ") + each.toString();
        return text;
    }

    rt::Ref<BaseList> list;
    std::vector<std::string> events;
};

TEST_F(ListTest, ListsNeedASkinBeforeTheirSetUp) {
    auto fixed = rt::make<BaseList>();
    EXPECT_THROW(fixed->setInitValue(), Error);
    auto dynamic = rt::make<DynamicList>();
    EXPECT_THROW(dynamic->setInitValue(), Error);
    fixed->dispose();
    dynamic->dispose();
}

TEST_F(ListTest, FixedSlotsShowTheFirstDataAndClearTheRest) {
    makeSlots();
    ASSERT_EQ(list->numItems(), 3);
    EXPECT_EQ(list->selectedIndex(), BaseList::NO_INDEX);
    rt::Value data = numbers(4);
    list->setDataSource(data);
    // Four data for three slots: the fourth is not shown and raises no error.
    EXPECT_EQ(item(2).data().toInt(), 20);
    list->setDataSource(numbers(1));
    EXPECT_EQ(item(0).data().toInt(), 0);
    EXPECT_TRUE(item(1).data().isNull());
    // One update for the datum 10 and one for the null that replaced it.
    EXPECT_EQ(item(1).updates, 2); // null always updates
    // A fixed list leaves the caller's array as it was, unlike the edits of a dynamic list.
    EXPECT_EQ(datumsOf(data), "0 10 20 30");
}

TEST_F(ListTest, ARangeWithoutALastSlotMakesNoRenderers) {
    // No dash, no numbers, an end before its start, and no text. Each is accepted without an error
    // and gives no renderers.
    for (const char* range : {"3", "a-b", "2-1", ""}) {
        auto skin = rt::make<rt::Sprite>();
        auto fixed = rt::make<BaseList>();
        fixed->setSkin(skin);
        fixed->setInitValue(range);
        EXPECT_EQ(fixed->numItems(), 0) << range;
        fixed->dispose();
    }
}

TEST_F(ListTest, ATapOnAnItemClicksThenSelectsAndASecondTapOnlyClicks) {
    makeSlots();
    list->setDataSource(numbers(3));
    host().tap(60, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"onItemClick:1", "onItemSelected:1"}));
    EXPECT_EQ(list->selectedIndex(), 1);
    EXPECT_EQ(list->selectedData().toInt(), 10);
    events.clear();
    host().tap(60, 10);
    // Tapping the selected item again reports the click but no new selection.
    EXPECT_EQ(events, (std::vector<std::string>{"onItemClick:1"}));
    host().tap(10, 10);
    EXPECT_FALSE(item(1).selected());
    EXPECT_EQ(list->selectedIndex(), 0);
}

TEST_F(ListTest, SelectingByIndexAnnouncesAgainAndAnIndexOutsideClears) {
    makeSlots();
    list->setDataSource(numbers(3));
    list->setSelectedIndex(2);
    list->setSelectedIndex(2);
    // Unlike a tap, setSelectedIndex() announces the same index a second time.
    EXPECT_EQ(events, (std::vector<std::string>{"onItemSelected:2", "onItemSelected:2"}));
    for (int outside : {3, -1, 99, -7}) {
        // Selected anew on each turn, so that there is a selection for the outside index to clear.
        list->setSelectedIndex(2);
        list->setSelectedIndex(outside);
        EXPECT_EQ(list->selectedIndex(), BaseList::NO_INDEX) << outside;
        EXPECT_EQ(list->selection(), nullptr);
        EXPECT_FALSE(item(2).selected());
    }
    list->setSelectedIndex(1);
    // Index 1 still has a datum in the new array, yet new data drops the selection.
    list->setDataSource(numbers(2));
    EXPECT_EQ(list->selectedIndex(), BaseList::NO_INDEX);
}

TEST_F(ListTest, TheSameDatumSkipsTheUpdateOnlyWhenAskedTo) {
    makeSlots();
    // An object, so the repeated calls pass the very same datum. By default both update; once the
    // flag is on, a repeat is skipped, but null still updates each time, taking the count from 2
    // to 4.
    rt::Value datum = rt::Value::object();
    item(0).setData(datum);
    item(0).setData(datum);
    EXPECT_EQ(item(0).updates, 2);
    item(0).setIngroeSameData(true);
    item(0).setData(datum);
    EXPECT_EQ(item(0).updates, 2);
    item(0).setData(nullptr);
    item(0).setData(nullptr);
    EXPECT_EQ(item(0).updates, 4);
}

TEST_F(ListTest, ADynamicListBuildsInBatchesFromTheNextFrame) {
    // Batches of two for five data: all five places exist at once as null, then 2, 4 and 5 of them
    // are built after frames 1, 2 and 3. Completion is announced once, after the last batch.
    auto dynamic = makeDynamic(2);
    dynamic->setDataSource(numbers(5));
    EXPECT_FALSE(dynamic->itemsComplete());
    EXPECT_EQ(dynamic->allItems().size(), 5u);
    std::vector<int> built;
    for (int frame = 0; frame < 3; ++frame) {
        host().frames(1);
        built.push_back(builtCount());
    }
    EXPECT_EQ(built, (std::vector<int>{2, 4, 5}));
    EXPECT_TRUE(dynamic->itemsComplete());
    EXPECT_EQ(events, (std::vector<std::string>{"onItemsComplete:-"}));
    EXPECT_EQ(item(3).skin()->y(), 3 * ITEM_SIZE);
    EXPECT_EQ(item(3).data().toInt(), 30);
}

TEST_F(ListTest, AnEmptyArrayCompletesAtOnceWithoutAnnouncing) {
    auto dynamic = makeDynamic();
    dynamic->setDataSource(rt::Value::array());
    // A caller that waits for ITEMS_COMPLETE hears nothing for an empty array and has to ask
    // itemsComplete() instead.
    EXPECT_TRUE(dynamic->itemsComplete());
    host().frames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(ListTest, NewDataDuringABuildDisposesWhatWasBuiltAndStartsOver) {
    auto dynamic = makeDynamic(2);
    dynamic->setDataSource(numbers(5));
    host().frames(1);
    // This reference keeps the item alive, so its state can be read after the list has let go of
    // it.
    rt::Ref<ListItem> early = dynamic->allItems()[0];
    dynamic->setDataSource(numbers(3));
    EXPECT_TRUE(early->disposed());
    host().frames(2);
    EXPECT_EQ(builtCount(), 3);
    // Three, not five: the skins of the two items built for the old data have left the stage.
    EXPECT_EQ(dynamic->skin()->numChildren(), 3);
}

TEST_F(ListTest, ItemOperationsEditTheCallersArray) {
    auto dynamic = makeDynamic();
    rt::Value data = numbers(4);
    dynamic->setDataSource(data);
    host().frames(1);
    // Equal places and places past the end are refused, and the array stays unchanged.
    EXPECT_FALSE(dynamic->swapItemsAt(1, 1));
    EXPECT_FALSE(dynamic->swapItemsAt(0, 4));
    rt::Ref<ListItem> first = dynamic->allItems()[0];
    EXPECT_TRUE(dynamic->swapItemsAt(0, 2));
    EXPECT_EQ(datumsOf(data), "20 10 0 30");
    EXPECT_EQ(dynamic->allItems()[2], first);
    // Moves the item and shifts those between: 20 10 0 30 becomes 0 20 10 30. Swapping the two
    // places would have given 0 10 20 30.
    EXPECT_TRUE(dynamic->changeItemIndex(first, 0));
    EXPECT_EQ(datumsOf(data), "0 20 10 30");
    EXPECT_TRUE(dynamic->removeItemAt(3));
    // Three items are left, so 3 is now past the end.
    EXPECT_FALSE(dynamic->removeItemAt(3));
    EXPECT_FALSE(dynamic->removeItemAt(-1));
    dynamic->addItemAt(1, 5);
    EXPECT_EQ(dynamic->addItemAt(9, 7), nullptr);
    EXPECT_EQ(datumsOf(data), "0 5 20 10");
    EXPECT_EQ(dynamic->numItems(), 4);
    host().frames(1); // the relayout renumbers and places
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(item(i).index(), i);
        EXPECT_EQ(item(i).skin()->y(), i * ITEM_SIZE);
    }
    EXPECT_EQ(dynamic->skin()->numChildren(), 4);
    dynamic->dispose();
    // Disposing a dynamic list empties the array the caller passed in, so a caller that still
    // needs the data has to keep a copy.
    EXPECT_TRUE(data.asArray()->dense.empty());
}

// After one frame only 0 is built. Adding 99, which gets its renderer at once, gives 0 10 99 20
// 30; the swap gives 20 10 99 0 30; removing place 1 leaves 20 99 0 30. The build then has to fill
// just the null places, 20 and 30, and keep the two renderers that have moved.
TEST_F(ListTest, EditsDuringABuildLoseNoRenderer) {
    auto dynamic = makeDynamic(1);
    rt::Value data = numbers(4);
    dynamic->setDataSource(data);
    host().frames(1);
    rt::Ref<ListItem> added = dynamic->addItemAt(2, 99);
    EXPECT_TRUE(dynamic->swapItemsAt(3, 0)); // a built renderer behind an unbuilt place
    EXPECT_TRUE(dynamic->removeItemAt(1));   // an unbuilt place
    host().frames(5);
    ASSERT_TRUE(dynamic->itemsComplete());
    EXPECT_EQ(datumsOf(data), "20 99 0 30");
    EXPECT_EQ(builtCount(), 4);
    EXPECT_EQ(dynamic->allItems()[1], added);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(item(i).data().toString(), data.asArray()->dense[static_cast<std::size_t>(i)].toString());
    EXPECT_EQ(dynamic->skin()->numChildren(), 4);
}

TEST_F(ListTest, AHorizontalListStepsAlongX) {
    auto dynamic = makeDynamic();
    dynamic->setDirection(DynamicList::H);
    dynamic->setSpace(103);
    dynamic->setDataSource(numbers(4));
    host().frames(1);
    // Three steps of 103.
    EXPECT_EQ(item(3).skin()->x(), 309);
    EXPECT_EQ(item(3).skin()->y(), 0);
}

TEST_F(ListTest, ATapOnADynamicItemSelectsIt) {
    auto dynamic = makeDynamic();
    dynamic->setDataSource(numbers(3));
    host().frames(1);
    // y is 70, inside item 2, which covers 60 to 90.
    host().tap(10, 2 * ITEM_SIZE + 10);
    EXPECT_EQ(events.back(), "onItemSelected:2");
    EXPECT_EQ(dynamic->selectedData().toInt(), 20);
}

} // namespace
} // namespace orvane
