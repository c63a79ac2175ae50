/*
 * Checks that a TabCardGroup keeps at most one card selected, shows that card's content and raises
 * CHANGE once for each real change of selection. The fixture builds three cards side by side, each
 * with a content sprite and its index as data, and counts the CHANGE events. Selections come in by
 * index, by tap or with a card that is already selected, and the count shows which of them the
 * group ignored. An optional onChange hook lets a test act on the group from inside the event.
 */
#include <gtest/gtest.h>

#include "orvane/framework/Error.h"
#include "orvane/framework/assistant/components/TabCardGroup.h"
#include "tests/orvane/framework/assistant/components/ComponentFixture.h"

namespace orvane {
namespace {

class TabCardGroupTest : public test::ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        group = rt::make<TabCardGroup>();
        for (int i = 0; i < 3; ++i) {
            // The card's data is its index, so selectedData() can be compared with a plain number.
            contents.push_back(box(10, 10));
            cards.push_back(group->createCard(buttonSkin(100 + 50 * i, 100), contents.back(), i));
        }
        // The count goes up before the hook runs, so a change made by the hook is counted as well,
        // after the one that caused it.
        group->addEventListener(rt::Event::CHANGE, rt::Listener::fn(group.get(), [this](rt::Event&) {
                                    ++changes;
                                    if (onChange)
                                        onChange();
                                }));
    }
    void tearDownComponents() override {
        // The group disposes the cards it still holds; a card a test has removed must be disposed
        // by that test.
        group->dispose();
        group = nullptr;
        cards.clear();
        contents.clear();
        onChange = nullptr;
    }
    // Hits card i 20 pixels in from its skin's corner, the skins standing 50 apart from x = 100.
    void tapCard(int i) { host().tap(120 + 50 * i, 120); }

    rt::Ref<TabCardGroup> group;
    std::vector<rt::Ref<TabCard>> cards;
    std::vector<rt::Ref<rt::Sprite>> contents;
    std::function<void()> onChange;
    int changes = 0;
};

TEST_F(TabCardGroupTest, SelectingByIndexAndByTapMovesTheOneSelectionAndItsContent) {
    EXPECT_EQ(group->selectedIndex(), TabCardGroup::NO_INDEX);
    EXPECT_FALSE(contents[0]->visible()); // set up unselected: hidden

    group->setSelectedIndex(1);
    EXPECT_TRUE(cards[1]->selected());
    EXPECT_TRUE(contents[1]->visible());
    EXPECT_EQ(changes, 1);
    // The same index again, one past the last card and a negative one are all ignored without an
    // event.
    group->setSelectedIndex(1);
    group->setSelectedIndex(3);
    group->setSelectedIndex(-1);
    EXPECT_EQ(changes, 1);

    tapCard(0);
    EXPECT_TRUE(cards[0]->selected());
    EXPECT_FALSE(cards[1]->selected());
    EXPECT_FALSE(contents[1]->visible());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_EQ(group->selectedData().toInt(), 0);
    EXPECT_EQ(group->selectedContent(), contents[0]);
    // Tapping the selected card neither unselects it nor raises a second CHANGE.
    tapCard(0);
    EXPECT_EQ(changes, 2);
}

TEST_F(TabCardGroupTest, ACardThatComesInSelectedTakesTheSelection) {
    group->setSelectedIndex(0);
    auto extra = rt::make<TabCard>();
    extra->setSkin(buttonSkin(300, 300));
    // Selected before it joins, so addCard itself has to move the selection: one CHANGE for index
    // 0 and one for the addition make 2.
    extra->setSelected(true);
    group->addCard(extra);
    EXPECT_EQ(group->selection(), extra.get());
    EXPECT_FALSE(cards[0]->selected());
    EXPECT_EQ(changes, 2);
    // Adding a card twice is ignored, so the group still has 4.
    group->addCard(extra);
    EXPECT_EQ(group->length(), 4);
    EXPECT_EQ(changes, 2);
}

TEST_F(TabCardGroupTest, ARemovedCardNoLongerReachesTheGroup) {
    group->removeCard(cards[1]);
    EXPECT_EQ(group->length(), 2);
    // The cards behind a removed one move up, so card 2 now answers to index 1.
    EXPECT_EQ(group->getCardAt(1), cards[2]);
    tapCard(1);
    EXPECT_EQ(changes, 0);
    // Only members can be selected; the refusal comes before the card's own state is touched.
    EXPECT_THROW(group->setSelection(cards[1]), Error);
    EXPECT_FALSE(cards[1]->selected());
    cards[1]->dispose();
}

// The tap raises CHANGE with index 2, and the hook selects 0 again, which raises a second CHANGE
// inside the first. There the index is 0, so the hook does nothing and the nesting ends. The outer
// change must not then put card 2 back.
TEST_F(TabCardGroupTest, AChangeHandlerThatPutsThePreviousTabBackIsHeardFromInsideTheFirst) {
    group->setSelectedIndex(0);
    changes = 0;
    onChange = [this] {
        if (group->selectedIndex() == 2)
            group->setSelectedIndex(0);
    };
    tapCard(2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(group->selectedIndex(), 0);
    EXPECT_TRUE(cards[0]->selected());
    EXPECT_FALSE(cards[2]->selected());
}

// The content was shown behind the card's back, so unselecting must hide it even though the card's
// own state does not change.
TEST_F(TabCardGroupTest, UnselectingACardHidesItsContentEvenWhenItWasUnselected) {
    contents[2]->setVisible(true);
    cards[2]->setSelected(false);
    EXPECT_FALSE(contents[2]->visible());
}

TEST_F(TabCardGroupTest, EmptyingKeepsTheGroupButDisposingEndsItAndItsCards) {
    // Passing false leaves the cards undisposed, which is why the same ones can be added again.
    group->removeAll(false);
    EXPECT_EQ(group->length(), 0);
    group->addCard(cards[0]);
    EXPECT_EQ(group->length(), 1);
    group->addCard(cards[1]);
    group->addCard(cards[2]);
    group->dispose();
    EXPECT_EQ(group->length(), 0);
    EXPECT_EQ(group->getCardAt(0), nullptr);
    for (const auto& card : cards)
        EXPECT_TRUE(card->disposed());
    group->removeAll(); // a spent group ignores it
}

} // namespace
} // namespace orvane
