// The bag on the built content: the veteran's bag button opens the role property window with the
// bag beside it, on the first tab; the tabs count what they show as the server's bag says; a piece
// is compared with the worn one, and one for an empty slot stands alone; an egg and a prop item
// tell what they are; a piece is put on and the marks, the property window and the server follow;
// a stack and a piece are sold for what the question says, and the coins on screen are the
// server's; closing the bag closes the property window with it.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/common/language/Language.h"
#include "game/modules/bag/views/EquipmentsCompareTips.h"
#include "game/modules/role/views/RolePaneEqItem.h"
#include "tests/journeys/support/BagSteps.h"

namespace journeys {
namespace {

class BagJourney : public BagSteps {
protected:
    /// The client's and the server's holdings agree.
    void expectTheServersBag() {
        Holdings client = clientHoldings();
        Holdings server = serverHoldings();
        EXPECT_EQ(client, server) << "client: " << describe(client) << "\nserver: " << describe(server);
        EXPECT_EQ(coinsOnScreen(), std::to_string(server.coins));
    }
    /// Counts of the server's bag: all records, pieces, the rest.
    struct Counts {
        int all = 0;
        int pieces = 0;
    };
    Counts serverCounts() {
        Counts counts;
        for (const practice::ItemRow& item :
             practice::RoleStore(driver->server()->store()).itemsOf(serverRole().id)) {
            ++counts.all;
            if (practice::GameData::kindOf(item.cid) == practice::GameData::kindEquipment)
                ++counts.pieces;
        }
        return counts;
    }
    /// The first shown piece that the role does or does not wear, of a slot or any.
    int pieceWhere(bool worn, int slot = 0) {
        for (const rt::Ref<game::BagItemVO>& record : shownRecords())
            if (auto piece = rt::cast<game::EquipmentVO>(record);
                piece && piece->isWear == worn && (slot == 0 || piece->type == slot))
                return piece->id;
        return 0;
    }
    int firstOfKind(int kind) {
        for (const rt::Ref<game::BagItemVO>& record : shownRecords())
            if (record->item_type == kind)
                return record->id;
        return 0;
    }
    /// A slot that the role leaves empty, with a piece for it in the bag.
    int emptySlotPiece() {
        for (const rt::Ref<game::BagItemVO>& record : shownRecords())
            if (auto piece = rt::cast<game::EquipmentVO>(record);
                piece && !piece->isWear && !mainModel().getEqByLocalType(piece->type))
                return piece->id;
        return 0;
    }
};

TEST_F(BagJourney, TheVeteranLooksThroughTheBagPutsAPieceOnSellsAndClosesWithThePropertyWindow) {
    enterTheHub();
    ASSERT_NO_FATAL_FAILURE(openTheBag());
    EXPECT_TRUE(propertyShown()) << "the property window stands beside the bag";
    EXPECT_EQ(bagList().tabCardG()->selectedIndex(), game::GeneralBag::TAB_ALL);
    const Counts counts = serverCounts();
    EXPECT_EQ(bagList().txtCount->text(), std::to_string(counts.all) + "/100");
    EXPECT_EQ(static_cast<int>(shownRecords().size()), counts.all);
    expectTheServersBag();
    shot("bag-all");

    showTab(game::GeneralBag::TAB_EQUIPMENT);
    EXPECT_EQ(bagList().txtCount->text(), std::to_string(counts.pieces) + "/100");
    shot("bag-equipment");
    showTab(game::GeneralBag::TAB_OTHERS);
    EXPECT_EQ(bagList().txtCount->text(), std::to_string(counts.all - counts.pieces) + "/100");
    shot("bag-others");

    // An egg and a prop item tell what they are.
    for (int kind : {game::BagModel::ITEM_TYPE_EGG, game::BagModel::ITEM_TYPE_PROP}) {
        const int index = indexOf(firstOfKind(kind));
        ASSERT_GE(index, 0);
        rt::DisplayObjectContainer* tip = tipOf(index);
        ASSERT_TRUE(tip) << "the tip of kind " << kind;
        game::BaseBagItem& item = itemAt(index);
        EXPECT_EQ(driver->text("KUI_BagCommonTipUI.txtName"), item.txtName->text());
        EXPECT_EQ(driver->text("KUI_BagCommonTipUI.txtPrice"),
                  game::Language::getDisplayText(890426, {rt::Value(item.record()->price)}));
        EXPECT_FALSE(driver->text("KUI_BagCommonTipUI.txtDesc").empty());
        shot(kind == game::BagModel::ITEM_TYPE_EGG ? "bag-tip-egg" : "bag-tip-prop");
        moveThePointerAway();
    }

    // A piece beside the worn one, and one for an empty slot alone on the right.
    showTab(game::GeneralBag::TAB_EQUIPMENT);
    const int spare = pieceWhere(false, 1);
    ASSERT_NE(spare, 0) << "the veteran has a spare weapon";
    rt::DisplayObjectContainer* compare = tipOf(indexOf(spare));
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->numChildren(), 3) << "the back and two panes";
    shot("bag-tip-compare");
    moveThePointerAway();
    const int alone = emptySlotPiece();
    ASSERT_NE(alone, 0) << "the veteran has a piece for an empty slot";
    rt::DisplayObjectContainer* single = tipOf(indexOf(alone));
    ASSERT_TRUE(single);
    ASSERT_EQ(single->numChildren(), 2) << "the back and one pane";
    EXPECT_EQ(single->getChildAt(1).x(), game::EquipmentsCompareTips::BAG_X);
    shot("bag-tip-alone");
    moveThePointerAway();

    // Putting the spare weapon on moves the marks; the property window's slot and the server follow.
    const int before = pieceWhere(true, 1);
    ASSERT_NE(before, 0);
    chooseItem(indexOf(spare));
    putOn();
    EXPECT_TRUE(sent("RoleChangeEquipment"));
    std::vector<int> marks = wornMarks();
    EXPECT_TRUE(std::ranges::count(marks, spare));
    EXPECT_FALSE(std::ranges::count(marks, before));
    EXPECT_EQ(marks, serverWorn()) << "the marks are the server's";
    ASSERT_TRUE(propertyWindow().ldWeapon && propertyWindow().ldWeapon->data());
    EXPECT_EQ(propertyWindow().ldWeapon->data()->id, spare);
    EXPECT_EQ(propertyWindow().txtAttP->text(), std::to_string(mainModel().currentRoleVO()->attP));
    shot("bag-put-on");

    // A stack is sold whole for its price times its quantity, then the old weapon; the next item is chosen.
    showTab(game::GeneralBag::TAB_OTHERS);
    const int stackIndex = 0;
    chooseItem(stackIndex);
    rt::Ref<game::BagItemVO> stack = itemAt(stackIndex).record();
    const std::size_t othersBefore = shownRecords().size();
    std::string question = sell();
    EXPECT_EQ(question, game::Language::getDisplayText(890003, {rt::Value(stack->price * stack->qty)}));
    EXPECT_EQ(indexOf(stack->id), -1) << "the stack leaves the list";
    EXPECT_EQ(shownRecords().size(), othersBefore - 1);
    ASSERT_TRUE(bagList().crtSelectedItem()) << "the next item is chosen";
    EXPECT_EQ(bagList().crtSelectedItem()->record(), shownRecords().at(stackIndex));
    expectTheServersBag();
    shot("bag-sold-stack");

    showTab(game::GeneralBag::TAB_EQUIPMENT);
    chooseItem(indexOf(before));
    rt::Ref<game::BagItemVO> old = itemAt(indexOf(before)).record();
    question = sell();
    EXPECT_EQ(question, game::Language::getDisplayText(890003, {rt::Value(old->price * old->qty)}));
    EXPECT_EQ(indexOf(before), -1);
    expectTheServersBag();
    EXPECT_EQ(bagList().txtCount->text(), std::to_string(serverCounts().pieces) + "/100");

    closeTheBag();
    EXPECT_FALSE(bagShown());
    EXPECT_FALSE(propertyShown()) << "the property window closes with the bag";
    shot("bag-closed");
}

// A new role at the bag's key point is led from the piece to the put-on button and back to the hub,
// each step letting through only the control that it points at.
TEST_F(BagJourney, ANewRoleIsGuidedToPutAPieceOnAndBackToTheHub) {
    int spare = 0;
    enterAsANewRole([&spare](practice::RoleStore& roles, int role) {
        for (const char* point : {"rookieBattle", "beastGuide1", "beastGuide2", "firstCampaignBattle"})
            roles.saveKeyPoint(role, point);
        spare = static_cast<int>(roles.addItem(practice::ItemRow{0, role, 700001, 1, false, 0}));
    });
    if (guideStep() == "clickBagButton")
        tapTheGuide();
    else
        ASSERT_NO_FATAL_FAILURE(openTheBag());
    for (int i = 0; i < OPEN_FRAMES && guideStep() != "clickEqItem"; ++i)
        driver->frames(1);
    ASSERT_EQ(guideStep(), "clickEqItem");
    driver->frames(6);
    shot("bag-guide-piece");

    // A tap beside the pointer is swallowed.
    tapObject(*bagList().bnSale);
    EXPECT_EQ(orvane::MsgBox::numChildren(), 0) << "the sale button is out of the step's reach";
    tapTheGuide();
    ASSERT_TRUE(bagList().crtSelectedItem());
    EXPECT_EQ(bagList().crtSelectedItem()->record()->id, spare) << "the pointer rested on the unworn piece";
    ASSERT_EQ(guideStep(), "clickPutOn");
    shot("bag-guide-put-on");

    tapTheGuide();
    EXPECT_TRUE(sent("RoleChangeEquipment"));
    EXPECT_TRUE(std::ranges::count(serverWorn(), spare)) << "the server says worn";
    ASSERT_EQ(guideStep(), "backMainUI");
    shot("bag-guide-back");
    std::vector<std::string> points = serverKeyPoints();
    EXPECT_TRUE(std::ranges::count(points, "bagGuide"));
    EXPECT_TRUE(std::ranges::count(points, "bagGuideQuit"));

    tapTheGuide();
    EXPECT_FALSE(bagShown());
    EXPECT_FALSE(propertyShown());
    for (const char* step : {"clickEqItem", "clickPutOn", "backMainUI"})
        EXPECT_NE(guideStep(), step) << "the bag leaves none of its steps behind";
}

// A new role past the tutorial with nothing but its equipment: the third tab is empty.
TEST_F(BagJourney, ANewRolesBagShowsAnEmptyTab) {
    enterAsANewRole([](practice::RoleStore& roles, int role) {
        for (const char* point :
             {"rookieBattle", "beastGuide1", "beastGuide2", "firstCampaignBattle", "bagGuide", "bagGuideQuit",
              "secondCampaignBattle", "beastGuide3", "beastGuide4", "strengthenGuide", "SkillUpgrade"})
            roles.saveKeyPoint(role, point);
        for (const practice::ItemRow& item : roles.itemsOf(role))
            if (practice::GameData::kindOf(item.cid) != practice::GameData::kindEquipment)
                roles.setItemQty(item.id, 0);
    });
    ASSERT_NO_FATAL_FAILURE(openTheBag());
    EXPECT_EQ(guideStep(), "");
    showTab(game::GeneralBag::TAB_OTHERS);
    EXPECT_TRUE(shownRecords().empty());
    EXPECT_EQ(bagList().txtCount->text(), "0/100");
    expectTheServersBag();
    shot("bag-empty");
    closeTheBag();
    EXPECT_FALSE(propertyShown());
}

// The bag stands beside the property window on a narrow and on a wide screen, its tip included.
TEST_F(BagJourney, TheBagAndItsTipFitANarrowAndAWideScreen) {
    struct Screen {
        int width;
        int height;
        const char* name;
    };
    for (const Screen& screen : {Screen{1024, 768, "bag-1024"}, Screen{2340, 1080, "bag-2340"}}) {
        SCOPED_TRACE(screen.name);
        screenHeight = screen.height;
        enterTheHub(builtContent(), screen.width);
        ASSERT_NO_FATAL_FAILURE(openTheBag());
        EXPECT_TRUE(propertyShown());
        shot(screen.name);
        showTab(game::GeneralBag::TAB_EQUIPMENT);
        ASSERT_TRUE(tipOf(indexOf(pieceWhere(false))));
        shot(std::string(screen.name) + "-tip");
        moveThePointerAway();
        closeTheBag();
        EXPECT_FALSE(propertyShown());
        driver.reset();
    }
}

} // namespace
} // namespace journeys
