/*
 * Drives the bag window through its fixture and checks what the display then says: the shown ids,
 * the count, the chosen item, the worn marks and the tips. The records lie in the bag model, while
 * the list and its items show them, so a test changes the model or plays an answer, lets frames
 * pass and then reads the display. Places given to choose and itemAt count from 0 in the list as
 * it was last filled, so they shift once a sale has taken a record out.
 */
#include <gtest/gtest.h>

#include "game/common/components/ComplexTipVO.h"
#include "game/common/platform/Platform.h"
#include "game/modules/bag/views/BagCommonTipsUI.h"
#include "game/modules/bag/views/BagItem.h"
#include "game/modules/bag/views/EquipmentsCompareTips.h"
#include "game/modules/role/views/EquipmentDetailUI.h"
#include "game/modules/role/views/RolePropertyWindow.h"
#include "runtime/input/MouseEvent.h"
#include "tests/game/modules/bag/BagWindowFixture.h"

namespace game {
namespace {

class BagWindowTest : public test::BagWindowFixture {
protected:
    // Dispatches the event straight at the button, so no pointer position takes part.
    static void click(const rt::Ref<orvane::KUIButton>& button) {
        button->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    /// What the bag model does with a sale's answer before the list hears of it.
    void sold(int id, int kind) {
        // Any kind other than equipment and egg falls through to the prop items. The pointer leads
        // to the model's own array, so the erasing below changes the bag itself.
        rt::ValueArray* records = (kind == BagModel::ITEM_TYPE_EQUIPMENT ? bagModel->bagData()->equipments
                                   : kind == BagModel::ITEM_TYPE_EGG     ? bagModel->bagData()->eggs
                                                                         : bagModel->bagData()->Items)
                                      .asArray();
        // Takes out every record with the id, and nothing when the id is absent. The cast expects
        // each entry of the array to be a BagItemVO.
        std::erase_if(records->dense, [id](const rt::Value& r) { return r.as<BagItemVO>()->id == id; });
        auto answer = rt::make<ItemSaleResultVO>();
        answer->itemId = id;
        answer->itemType = kind;
        list().onSaleBack(answer);
        frames(1);
    }
    // 0 stands for no choice, so a record used in these tests must not have the id 0.
    int chosenId() {
        const rt::Ref<BaseBagItem>& chosen = list().crtSelectedItem();
        return chosen ? chosen->record()->id : 0;
    }
};

TEST_F(BagWindowTest, EveryOpeningStartsOnTheFirstTabAndEachTabCountsWhatItShows) {
    open();
    EXPECT_EQ(shownIds(), (std::vector<int>{WORN_SWORD, SPARE_SWORD, SPARE_HELMET, EGGS, POTIONS}))
        << "worn pieces, unworn pieces by slot, eggs, prop items";
    // The count is one of records, not of pieces in a stack: three pieces of equipment, one egg
    // stack and one stack of 12 potions make 5.
    EXPECT_EQ(textOf(list().txtCount), "5/100");
    struct Case {
        int tab;
        std::vector<int> ids;
        std::string count;
    };
    for (const Case& c : {Case{GeneralBag::TAB_EQUIPMENT, {WORN_SWORD, SPARE_SWORD, SPARE_HELMET}, "3/100"},
                          Case{GeneralBag::TAB_OTHERS, {EGGS, POTIONS}, "2/100"}}) {
        list().tabCardG()->setSelectedIndex(c.tab);
        // The frames give the list time to fill again for the new tab before its ids and count are
        // read.
        frames(3);
        EXPECT_EQ(shownIds(), c.ids) << c.tab;
        EXPECT_EQ(textOf(list().txtCount), c.count) << "the count of the tab on show";
    }
    // Something is chosen before hiding, so that the check for no chosen item below has a choice
    // to see dropped.
    choose(1);
    window->hide();
    EXPECT_TRUE(shownIds().empty()) << "the list holds nothing between showings";
    EXPECT_FALSE(list().crtSelectedItem());
    // The loop left the list on TAB_OTHERS, so finding TAB_ALL after this opening shows that a tab
    // does not outlive its showing.
    open();
    EXPECT_EQ(list().tabCardG()->selectedIndex(), GeneralBag::TAB_ALL);
    EXPECT_EQ(shownIds().size(), 5u);
    EXPECT_EQ(textOf(list().txtCount), "5/100");
}

TEST_F(BagWindowTest, ATabWithNothingToShowSaysSo) {
    rt::Ref<BagDataVO> onlyPieces = bag();
    // The pieces stay while eggs and prop items go, which leaves the first tab filled and
    // TAB_OTHERS empty in the same bag.
    onlyPieces->eggs = rt::Value::array({});
    onlyPieces->Items = rt::Value::array({});
    bagModel->setBagData(onlyPieces);
    open();
    EXPECT_FALSE(list().txtNoItem->visible());
    list().tabCardG()->setSelectedIndex(GeneralBag::TAB_OTHERS);
    frames(3);
    EXPECT_TRUE(shownIds().empty());
    EXPECT_TRUE(list().txtNoItem->visible());
    // Going back to a tab that has records checks that the notice goes away again once it has been
    // shown.
    list().tabCardG()->setSelectedIndex(GeneralBag::TAB_EQUIPMENT);
    frames(3);
    EXPECT_FALSE(list().txtNoItem->visible());
}

TEST_F(BagWindowTest, AnItemShowsItsRecordWithQuantityAndLevelAtLeastOne) {
    open();
    BaseBagItem& helmet = itemAt(2);
    EXPECT_EQ(textOf(helmet.txtQTY), "×1") << "a quantity of 0 shows one piece";
    EXPECT_EQ(textOf(helmet.txtLevel), "等级：1") << "a level of 0 shows 1";
    EXPECT_EQ(textOf(helmet.txtPrice), "120");
    EXPECT_FALSE(helmet.txtIsWear->visible());
    EXPECT_FALSE(helmet.mcSelectedIcon->visible());
    EXPECT_EQ(frameOf(helmet.mcIconBG), 2);

    BaseBagItem& sword = itemAt(0);
    EXPECT_TRUE(sword.txtIsWear->visible());
    EXPECT_EQ(textOf(sword.txtLevel), "等级：10");
    // The angle brackets belong to the name and have to come back from text() as characters; read
    // as a tag, they would be missing here.
    EXPECT_EQ(sword.txtName->text(), "精良青铜<巨剑>") << "a name from the table is escaped into the markup";
    wornSword->strengthenLevel = 3;
    // The record is handed in again after its level has changed, and the name then ends in that
    // level, here +3.
    sword.setData(rt::Value(wornSword));
    EXPECT_EQ(sword.txtName->text(), "精良青铜<巨剑> +3");

    BaseBagItem& potions = itemAt(4);
    EXPECT_EQ(textOf(potions.txtQTY), "×12");
    EXPECT_EQ(textOf(potions.txtName), "小瓶生命药水");
    EXPECT_EQ(frameOf(potions.mcIconBG), BaseBagItem::NEUTRAL_FRAME) << "a prop item without a quality";
}

TEST_F(BagWindowTest, SellingChoosesTheItemThatMovesIntoThePlaceAndAfterTheLastNothing) {
    open();
    // Place 2 is the helmet. Once it is sold the eggs move up from place 3, so the selected index
    // stays 2 while the chosen id becomes EGGS.
    choose(2);
    sold(SPARE_HELMET, BagModel::ITEM_TYPE_EQUIPMENT);
    EXPECT_EQ(shownIds(), (std::vector<int>{WORN_SWORD, SPARE_SWORD, EGGS, POTIONS}));
    EXPECT_EQ(chosenId(), EGGS);
    EXPECT_EQ(list().mcList->selectedIndex(), 2);
    EXPECT_EQ(textOf(list().txtCount), "4/100");

    // Four records are left and the potions stand at place 3, the last. After their sale place 3
    // lies past the end, so there is no record to choose and chosenId gives 0.
    choose(3);
    sold(POTIONS, BagModel::ITEM_TYPE_PROP);
    EXPECT_EQ(shownIds(), (std::vector<int>{WORN_SWORD, SPARE_SWORD, EGGS}));
    EXPECT_EQ(chosenId(), 0) << "the last item leaves nothing in its place";
    EXPECT_EQ(textOf(list().txtCount), "3/100");

    // An answer about another record than the chosen one leaves the list alone.
    choose(0);
    // The worn sword is chosen while the eggs are sold. The model is down to two records, yet the
    // list goes on showing three, because an answer for an id other than the chosen one does not
    // make it fill again.
    sold(EGGS, BagModel::ITEM_TYPE_EGG);
    EXPECT_EQ(shownIds().size(), 3u);
    EXPECT_EQ(chosenId(), WORN_SWORD);
}

TEST_F(BagWindowTest, PuttingOnMovesTheWornMarkFromThePieceOfTheSameSlot) {
    open();
    choose(1);
    // The click is checked by the name of the command it sends. The test then plays the answer
    // itself by calling onExchangeResult.
    click(list().bnPutOn);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"RoleChangeEquipment"});

    // The record is kept apart so that the worn flag can be checked on it as well as on the item
    // that shows it.
    rt::Ref<EquipmentVO> spare = itemAt(1).data().as<EquipmentVO>();
    rt::Ref<RoleVO> answer = role(OWN_ROLE_ID, "侠客", 20, 30, {bagPiece(SPARE_SWORD, SWORD, 1, true)});
    window->onExchangeResult(answer);
    frames(1);
    EXPECT_TRUE(spare->isWear);
    EXPECT_TRUE(itemAt(1).txtIsWear->visible());
    EXPECT_FALSE(itemAt(0).txtIsWear->visible());
    EXPECT_FALSE(itemAt(0).data().as<EquipmentVO>()->isWear);
    // The exchange drops the choice, which is why the parts below choose again before they play
    // the answer once more.
    EXPECT_FALSE(list().crtSelectedItem());
    EXPECT_EQ(model->currentRoleVO(), answer);
    EXPECT_EQ(shownIds(), (std::vector<int>{WORN_SWORD, SPARE_SWORD, SPARE_HELMET, EGGS, POTIONS}))
        << "the order changes only at the next filling";

    // A worn piece put on again stays worn, and so does nothing else change.
    choose(1);
    window->onExchangeResult(answer);
    EXPECT_TRUE(itemAt(1).txtIsWear->visible());
    EXPECT_FALSE(itemAt(0).txtIsWear->visible());

    // A piece for an empty slot changes only its own mark.
    choose(2);
    // The answer is still the one whose role wears the spare sword, and yet the helmet gets the
    // mark: the piece to mark comes from the choice, not from the answer.
    window->onExchangeResult(answer);
    EXPECT_TRUE(itemAt(2).txtIsWear->visible());
    EXPECT_TRUE(itemAt(1).txtIsWear->visible());

    // Without a piece chosen the button sends nothing.
    choose(3);
    // Place 3 holds the eggs, which cannot be worn, so the total stays at the one command of the
    // first click.
    click(list().bnPutOn);
    EXPECT_EQ(commandsSent().size(), 1u);
}

TEST_F(BagWindowTest, ThePieceTipComparesWithTheWornPieceAndAnEmptySlotLeavesOnePaneOnTheRight) {
    open();
    // Builds the tip by hand from the item's tip data. The content has to be set before updateUI,
    // and whoever calls this has to dispose the tip.
    auto tipOf = [this](int index) {
        rt::Ref<ComplexTipVO> vo = itemAt(index).tipData().as<ComplexTipVO>();
        auto tip = rt::make<EquipmentsCompareTips>();
        tip->setContent(rt::Value(vo));
        tip->updateUI();
        return tip;
    };
    rt::Ref<EquipmentsCompareTips> withWorn = tipOf(1);
    // Stops the test when a pane is missing, since the lines below dereference both.
    ASSERT_TRUE(withWorn->mcTip1 && withWorn->mcTip2);
    EXPECT_EQ(withWorn->mcTip1->equipment()->id, WORN_SWORD);
    EXPECT_EQ(withWorn->mcTip2->equipment()->id, SPARE_SWORD);
    EXPECT_EQ(withWorn->mcTip1->x(), EquipmentsCompareTips::WORN_X);
    EXPECT_EQ(withWorn->mcTip2->x(), EquipmentsCompareTips::BAG_X);

    rt::Ref<EquipmentsCompareTips> alone = tipOf(2);
    // With no helmet worn, the first pane is not made at all, and the second keeps its usual x
    // instead of moving over to WORN_X.
    EXPECT_FALSE(alone->mcTip1);
    ASSERT_TRUE(alone->mcTip2);
    EXPECT_EQ(alone->mcTip2->equipment()->id, SPARE_HELMET);
    EXPECT_EQ(alone->mcTip2->x(), EquipmentsCompareTips::BAG_X);
    EXPECT_EQ(alone->mcTip2->y(), EquipmentsCompareTips::PANE_Y);

    rt::Ref<ComplexTipVO> place = itemAt(1).tipData().as<ComplexTipVO>();
    rt::Point at = place->locate(*alone);
    // The point is counted from the middle of the platform, 446 to the left and 212 up, so the
    // check holds for whatever size the platform reports.
    EXPECT_EQ(at.x, Platform::WIDTH_HALF() - 446);
    EXPECT_EQ(at.y, Platform::HEIGHT_HALF() - 212);
    withWorn->dispose();
    alone->dispose();
}

TEST_F(BagWindowTest, TheTipOfAnEggOrAPropItemShowsItsTexts) {
    open();
    struct Case {
        int index;
        std::string name, price, tip, desc;
    };
    for (const Case& c : {Case{3, "火焰蛋", "售价：500", "", "温热的蛋。"},
                          Case{4, "小瓶生命药水", "售价：20", "战斗中使用", "恢复少量生命。"}}) {
        auto tip = rt::make<BagCommonTipsUI>();
        tip->setContent(itemAt(c.index).tipData());
        tip->updateUI();
        EXPECT_EQ(textOf(tip->txtName), c.name);
        EXPECT_EQ(textOf(tip->txtPrice), c.price);
        EXPECT_EQ(textOf(tip->txtTip), c.tip) << "a text id of 0 shows nothing";
        EXPECT_EQ(textOf(tip->txtDesc), c.desc);
        // One child means that the icon was put into its holder, and not twice.
        EXPECT_EQ(tip->ldIcon->numChildren(), 1);
        tip->dispose();
    }
}

TEST_F(BagWindowTest, ClosingTheBagClosesThePropertyWindowBesideIt) {
    // The property window is shown first, so that opening the bag has a window beside it to leave
    // alone and hiding the bag has one to close.
    rt::Ref<RolePropertyWindow> property = registry().fetchView<RolePropertyWindow>();
    property->registerKUI(RolePropertyWindow::LAYOUT);
    property->show(false);
    open();
    ASSERT_TRUE(property->isShow());
    EXPECT_TRUE(window->isShow()) << "the property window is no game window, and stays";
    window->hide();
    frames(2);
    EXPECT_FALSE(property->isShow());
    EXPECT_FALSE(window->isShow());
}

} // namespace
} // namespace game
