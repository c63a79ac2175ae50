/*
 * Checks the bag model without sending a request: the order it lists records in, its limit, how
 * gains and change lists alter it, and its lookups by id. A test fills the bag, calls the model
 * directly and compares the ids that come back. The bag holds the very records that the test made,
 * so a stack kept in a local variable shows what the model did to it.
 */
#include <gtest/gtest.h>

#include "game/common/utils/Calculator.h"
#include "tests/game/modules/bag/models/BagFixture.h"

namespace game {
namespace {

using namespace test;

class BagModelTest : public BagFixture {};

TEST_F(BagModelTest, AnEmptyBagListsNothingAndTakesNoGains) {
    EXPECT_TRUE(bag->getAll().empty());
    EXPECT_FALSE(bag->BagIsFull());
    // Nothing has been filled in yet, so gains and new counts have no list to go to and are
    // dropped without failing.
    bag->addBagItems(arrayOf({stack(1, POTION, 2)}));
    bag->setItemQty(POTION, 3);
    EXPECT_FALSE(bag->getBagItemVOByCID(POTION));
    bag->setBagData(rt::make<BagDataVO>()); // a game-start bag without arrays
    EXPECT_TRUE(bag->getAll().empty());
}

TEST_F(BagModelTest, TheBagOrderPutsWornPiecesThenPiecesBySlotThenEggsThenItemsByType) {
    const int HEAD = 2, WEAPON = 1, CHEST = 3;
    // The pieces come shuffled so that every key has to decide once: 8 and 9 are worn, 3 leads by
    // level, 2 by quality, 5 and 7 differ by id alone, and 1 comes last by its slot. Among the
    // prop items the scroll comes before the potion although its level is lower, as only the table
    // type counts there.
    fill({piece(7, WEAPON, 10, 3), piece(1, HEAD, 5), piece(2, WEAPON, 10, 4), piece(3, WEAPON, 20),
          piece(9, CHEST, 1, 1, true), piece(5, WEAPON, 10, 3), piece(8, WEAPON, 1, 1, true)},
         {stack(20, POTION, 1, 30), stack(21, SCROLL, 1, 1)},
         {stack(30, FIRE_EGG, 1, 1), stack(31, WATER_EGG, 1, 9)});
    // Worn weapon, worn chest; weapons A(20), B(10, q4), C(10, q3, id 5), D(10, q3, id 7); head;
    // eggs by level; items by their table type.
    EXPECT_EQ(idsOf(bag->getAll()), (std::vector<int>{8, 9, 3, 2, 5, 7, 1, 31, 30, 21, 20}));
    EXPECT_EQ(idsOf(bag->getEqForFeed()), (std::vector<int>{3, 2, 5, 7, 1})) << "never a worn piece";
    // Only 2, 5 and 7 reach quality 3; the worn 8 and 9 drop out here because their quality is 1.
    EXPECT_EQ(idsOf(bag->getEqForStrengthen()), (std::vector<int>{2, 5, 7}));
}

TEST_F(BagModelTest, StrengtheningListsPiecesOfQualityThreeAndUpWornFirst) {
    // Piece 1 has quality 2, and 4 has quality 1 although it is worn, so both drop out. Piece 3
    // leads 2 by being worn, even though its slot comes later.
    fill({piece(1, 1, 10, 2), piece(2, 1, 10, 3), piece(3, 2, 10, 5, true), piece(4, 1, 10, 1, true)});
    EXPECT_EQ(idsOf(bag->getEqForStrengthen()), (std::vector<int>{3, 2}));
}

// A bag holding the same record twice must not upset the sort: the order is strict, so equal
// records keep their places.
TEST_F(BagModelTest, RecordsEqualInEveryKeyKeepTheirPlaces) {
    rt::Ref<EquipmentVO> twin = piece(4, 1, 10);
    std::vector<rt::Ref<BagItemVO>> many;
    // The odd places hold one and the same record, the even ones separate records with equal keys.
    for (int i = 0; i < 40; ++i)
        many.push_back(i % 2 ? rt::Ref<BagItemVO>(twin) : rt::Ref<BagItemVO>(piece(4, 1, 10)));
    fill(many);
    std::vector<rt::Ref<BagItemVO>> all = bag->getAll();
    ASSERT_EQ(all.size(), 40u);
    // All the ids are 4 and tell nothing, so the check compares pointers: the twin has to turn up
    // at the odd places and nowhere else.
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].get() == twin.get(), i % 2 == 1) << i;
}

TEST_F(BagModelTest, OneHundredRecordsAreNotFullAndOneMoreIs) {
    std::vector<rt::Ref<BagItemVO>> pieces;
    for (int i = 0; i < BagModel::BAG_MAX_NUM; ++i)
        pieces.push_back(piece(i + 1, 1, 1));
    fill(pieces);
    // The bag counts as full only above the limit: 100 records are still within it, and the potion
    // stack added next makes 101.
    EXPECT_FALSE(bag->BagIsFull());
    bag->addBagItems(arrayOf({stack(500, POTION, 1)}));
    EXPECT_TRUE(bag->BagIsFull());
}

TEST_F(BagModelTest, GainsStackEggsAndItemsButAppendEveryPiece) {
    rt::Ref<BagItemVO> held = stack(30, FIRE_EGG, 2);
    fill({piece(1, 1, 10)}, {}, {held});
    rt::Ref<EquipmentVO> sameKind = piece(1, 1, 10);
    rt::Ref<BagItemVO> coins = stack(41, 150001, 9);
    // The maker would have called this a prop item, so the kind is set by hand to one that the bag
    // does not keep.
    coins->item_type = IDType::UTILITY_ITEM;
    // The gained eggs have the id 99 but the cid of record 30, so their 3 are added to its 2 and
    // record 99 itself is not kept.
    bag->addBagItems(arrayOf({stack(99, FIRE_EGG, 3), sameKind, stack(40, POTION, 4), coins}));
    EXPECT_EQ(bag->getBagItemVOByCID(FIRE_EGG), held);
    EXPECT_EQ(held->qty, 5);
    EXPECT_EQ(bag->getBagItemVOByCID(POTION)->id, 40) << "a new kind is the gained record itself";
    EXPECT_EQ(bag->getEqForFeed().size(), 2u) << "the same id twice is still two pieces";
    EXPECT_FALSE(bag->getBagItemVOByCID(150001)) << "other kinds are ignored";
    // Null in place of an array means no gains; the call just has to return.
    bag->addBagItems(nullptr);
}

TEST_F(BagModelTest, ChangeListsSetNewTotalsAndZeroRemovesTheStack) {
    rt::Ref<BagItemVO> potion = stack(40, POTION, 4);
    rt::Ref<BagItemVO> egg = stack(30, FIRE_EGG, 1);
    fill({}, {potion}, {egg});
    // One entry for each outcome: 4 potions become 7 and not 11, the egg stack goes at 0, and a
    // kind that the bag does not hold is passed over.
    bag->changeItems(rt::Value::array({change(POTION, 7), change(FIRE_EGG, 0), change(SCROLL, 3)}));
    EXPECT_EQ(potion->qty, 7);
    EXPECT_EQ(egg->qty, 0) << "a window still holding the stack reads 0";
    EXPECT_FALSE(bag->getBagItemVOByCID(FIRE_EGG));
    EXPECT_FALSE(bag->getBagItemVOByCID(SCROLL)) << "a change never makes a stack";
    EXPECT_EQ(idsOf(bag->getAll()), (std::vector<int>{40}));
}

TEST_F(BagModelTest, RemovingAnItemLooksAmongTheEggsForAnyKindButPropItems) {
    rt::Ref<BagItemVO> oddEgg = stack(30, 150001, 1); // an egg stack whose id is of another kind
    fill({}, {stack(40, POTION, 4)}, {oddEgg});
    // 150001 is no prop id, so the search goes to the eggs and finds the stack there. Its quantity
    // is set to 0 as it leaves.
    bag->removeItem(150001);
    EXPECT_EQ(oddEgg->qty, 0);
    bag->removeItem(POTION);
    EXPECT_TRUE(bag->getAll().empty());
}

TEST_F(BagModelTest, RemovingEquipmentTakesTheFirstPieceOfEachId) {
    fill({piece(1, 1, 10), piece(2, 1, 10), piece(1, 1, 5)});
    // Two pieces have the id 1 and just the first, of level 10, goes; 3 matches nothing and is
    // skipped. The piece 1 that stays has level 5 and so comes after piece 2 with level 10.
    bag->removeEquipments(rt::Value::array({1, 3}));
    EXPECT_EQ(idsOf(bag->getAll()), (std::vector<int>{2, 1}));
}

TEST_F(BagModelTest, StaticRecordsAreFoundByTheKindOfTheId) {
    struct Case {
        int id;
        bool found;
    };
    // WATER_EGG, 200001 and 0 have no row in the fixture's tables, and the lookup gives null for
    // them instead of failing.
    for (Case c :
         {Case{100001, true}, Case{999991, true}, Case{150001, true}, Case{SWORD, true}, Case{POTION, true},
          Case{FIRE_EGG, true}, Case{WATER_EGG, false}, Case{200001, false}, Case{0, false}}) {
        rt::Ref<ObjectVO> found = bag->GetCItemByCid(c.id);
        EXPECT_EQ(bool(found), c.found) << c.id;
    }
    EXPECT_TRUE(rt::cast<CItemVo>(bag->GetCItemByCid(POTION)));
}

TEST_F(BagModelTest, FeedExperienceIsThatOfThePieceWithTheId) {
    rt::Ref<EquipmentVO> sword = piece(3, 1, 30, 4);
    sword->strengthenLevel = 2;
    // Another piece stands first, so the lookup has to go by the id and cannot just take the front
    // one.
    fill({piece(1, 1, 1), sword});
    EXPECT_EQ(bag->calcFeedExpByEqid(3), Calculator::calcFeedExp(*sword));
    // The comparison above would also hold if both sides were 0, so this asks for a real amount.
    EXPECT_GT(bag->calcFeedExpByEqid(3), 0);
    EXPECT_EQ(bag->calcFeedExpByEqid(99), 0);
}

} // namespace
} // namespace game
