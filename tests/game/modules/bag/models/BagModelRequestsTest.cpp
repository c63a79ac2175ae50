/*
 * Sends the requests of the bag model to the gateway in the test and checks what the answers
 * change in the bag, the coins and the beasts. A case builds a result record, passes it to
 * answerWith, sends the request and then runs frames; the models may be read only after that,
 * since the answer arrives during the frames. Coins and item counts in an answer are new totals,
 * so the expected numbers are the answer's own.
 */
#include <gtest/gtest.h>

#include "game/common/components/QBubbleText.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/vo/child/ChildVOs.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/load/PackageDomain.h"
#include "tests/game/modules/bag/models/BagFixture.h"
#include "tests/orvane/support/LayoutLibrary.h"

namespace game {
namespace {

using namespace test;

rt::Ref<UnitVO> beast(int id, int level = 1) {
    auto vo = rt::make<UnitVO>();
    vo->id = id;
    vo->level = level;
    return vo;
}

// The tests here read only the coins back; level and energy just give the role plausible values.
rt::Ref<RoleVO> role(int coins) {
    auto vo = rt::make<RoleVO>();
    vo->coins = coins;
    vo->level = 30;
    vo->energy = 999;
    return vo;
}

rt::Ref<IntVO> intVO(int value) {
    auto vo = rt::make<IntVO>();
    vo->value = value;
    return vo;
}

std::vector<int> beastIds(const std::vector<rt::Ref<UnitVO>>& beasts) {
    std::vector<int> ids;
    for (const auto& b : beasts)
        ids.push_back(b->id);
    return ids;
}

// The bag of every case: two swords, a potion stack of 5 and a fire egg stack of 1; the role with
// 10 coins and the beasts 5 and 6.
class BagModelRequestsTest : public BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        // A sale shows a bubble, so the bubble's layout has to be loaded before the first request.
        // The label txtValue is the one child it is given.
        bubbles =
            orvane::test::LayoutLibrary()
                .item(QBubbleText::SIMPLE_LAYOUT,
                      orvane::test::spriteItem(QBubbleText::SIMPLE_LAYOUT,
                                               {orvane::test::child<orvane::KUILabelChildVO>("txtValue")}))
                .load();
        // Called for its effect alone, so that the manager exists before a test needs it.
        orvane::KUIManager::Instance();
        // Both stacks are held here as well as in the bag, so a test can still read the quantity
        // of one that the bag has dropped.
        potion = stack(40, POTION, 5);
        egg = stack(30, FIRE_EGG, 1);
        // Piece 2 has quality 3 and can be strengthened, piece 1 with quality 1 cannot. Both share
        // slot 1, where the higher level lists 2 before 1.
        fill({piece(1, 1, 10), piece(2, 1, 20, 3)}, {potion}, {egg});
        mainModel->setCurrentRoleVO(role(10));
        mainModel->setBeasts(std::vector<rt::Ref<UnitVO>>{beast(5), beast(6)});
    }
    void tearDownService() override {
        // The order matters: live bubbles go first, then the manager, and the sprite function is
        // reset before the package is let go and the domain cleared. The base comes last, as it
        // drops the models and disposes the service.
        QBubbleText::clearAll();
        orvane::KUIManager::Instance().dispose();
        orvane::AssetUtil::Instance().setPreferredGettingSpriteFunction({});
        bubbles = nullptr;
        rt::PackageDomain::clear();
        potion = nullptr;
        egg = nullptr;
        BagFixture::tearDownService();
    }
    /// Answers every request with the state (success unless told) and the record.
    void answerWith(const rt::Ref<AMF3VO>& data, int state = 0) {
        // Made plain once and captured by value, so the answer does not depend on the caller's
        // record staying alive.
        rt::Value plain = rt::toPlain(rt::Value(data));
        // This answer stays in force for later requests until another replaces it, and it does not
        // look at what was asked.
        answer = [plain, state](const Received&) { return envelope(state, plain); };
    }
    rt::Ref<AMF3VO> sentRecord(std::size_t index = 0) const {
        // at() throws when no such request came in, which fails the test instead of reading past
        // the end.
        return received.at(index).envelope.as<HTTPRequestVO>()->data;
    }

    rt::Ref<rt::Package> bubbles;
    rt::Ref<BagItemVO> potion;
    rt::Ref<BagItemVO> egg;
};

TEST_F(BagModelRequestsTest, EveryRequestGoesOutBehindTheWaitingOverlayWithItsRecord) {
    struct Case {
        const char* method;
        std::function<void(BagModel&)> send;
    };
    auto sale = rt::make<ItemSaleVO>();
    auto feeding = rt::make<FoodFeedingVO>();
    auto move = rt::make<BeastInOutBattleVO>();
    // The order fixes the places used at the end of the test: 0 is the sale and 6 the
    // strengthening.
    std::vector<Case> cases{
        {"ItemSale", [&](BagModel& b) { b.requestSaleItem(sale); }},
        {"EggHatch", [](BagModel& b) { b.requestHatchEgg(intVO(30)); }},
        {"FoodFeeding", [&](BagModel& b) { b.requestFeed(feeding); }},
        {"BeastEvolve", [](BagModel& b) { b.requestEvolve(intVO(5)); }},
        {"BeastRelease", [](BagModel& b) { b.requestRelease(intVO(5)); }},
        {"BeastInOutBattle", [&](BagModel& b) { b.requestInOutBattle(move, nullptr); }},
        {"EquipmentStrengthen", [](BagModel& b) { b.requestStrengthen(intVO(2)); }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].send(*bag);
        // No answer can have come before frames runs, so each request adds one to the count: after
        // the third it is 3.
        EXPECT_EQ(HTTPSevice::Instance().waitingCount(), int(i + 1)) << cases[i].method;
    }
    frames();
    ASSERT_EQ(received.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(received[i].method,
                  std::string("game.service.responders.") + cases[i].method + "Responder.request");
    // The cast shows that the record arrived with its own type. The 2 on the next line is the
    // value given to the last case.
    EXPECT_TRUE(rt::cast<ItemSaleVO>(sentRecord(0)));
    EXPECT_EQ(rt::cast<IntVO>(sentRecord(6))->value, 2);
}

TEST_F(BagModelRequestsTest, ASaleSetsTheCoinsRemovesTheWholeStackAndShowsTheBubble) {
    auto sold = rt::make<ItemSaleResultVO>();
    sold->itemType = BagModel::ITEM_TYPE_PROP;
    // Record 40 is the stack of 5 potions, and it goes as a whole. The coins are a balance, so the
    // role's 10 become 510 and not 520.
    sold->itemId = 40;
    sold->coins = 510;
    answerWith(sold);
    bag->requestSaleItem(rt::make<ItemSaleVO>());
    frames();
    EXPECT_EQ(mainModel->coins(), 510);
    EXPECT_FALSE(bag->getBagItemVOByCID(POTION));
    EXPECT_EQ(idsOf(bag->getAll()), (std::vector<int>{2, 1, 30}));
    EXPECT_EQ(QBubbleText::liveCount(), 1u);
}

TEST_F(BagModelRequestsTest, ASaleOfAnotherKindOrAnUnknownRecordRemovesNothing) {
    // Each pair misses in its own way: 40 exists but is no egg, 99 is no record at all, and the
    // utility kind has no list in the bag although the id 40 is there.
    for (auto [kind, id] : {std::pair{BagModel::ITEM_TYPE_EGG, 40}, std::pair{BagModel::ITEM_TYPE_PROP, 99},
                            std::pair{IDType::UTILITY_ITEM, 40}}) {
        auto sold = rt::make<ItemSaleResultVO>();
        sold->itemType = kind;
        sold->itemId = id;
        answerWith(sold);
        bag->requestSaleItem(rt::make<ItemSaleVO>());
        frames();
    }
    EXPECT_EQ(bag->getAll().size(), 4u);
    EXPECT_EQ(bag->getBagItemVOByCID(POTION), potion);
}

TEST_F(BagModelRequestsTest, HatchingTheLastEggRemovesTheStackAndAppendsTheBeast) {
    auto hatched = rt::make<EggHatchResultVO>();
    // The request names the record, 30, while the answer names the kind by its cid, and the stack
    // is found by that. Its single egg leaves 0, which takes the stack out of the bag.
    hatched->cid = FIRE_EGG;
    hatched->beastVO = beast(77);
    answerWith(hatched);
    bag->requestHatchEgg(intVO(30));
    frames();
    EXPECT_EQ(egg->qty, 0);
    EXPECT_FALSE(bag->getBagItemVOByCID(FIRE_EGG));
    EXPECT_EQ(beastIds(mainModel->beasts()), (std::vector<int>{5, 6, 77}));
}

TEST_F(BagModelRequestsTest, FeedingRemovesTheEatenPiecesAndReplacesTheBeast) {
    auto fed = rt::make<FoodFeedingResultVO>();
    fed->beastVO = beast(6, 4);
    fed->equipmentsId = rt::Value::array({1});
    answerWith(fed);
    bag->requestFeed(rt::make<FoodFeedingVO>());
    frames();
    EXPECT_EQ(idsOf(bag->getEqForFeed()), (std::vector<int>{2}));
    // Beast 6 is swapped where it stands, so the order stays 5, 6 while its level goes from 1 to
    // 4. The assertion also guards the index 1 below.
    ASSERT_EQ(beastIds(mainModel->beasts()), (std::vector<int>{5, 6}));
    EXPECT_EQ(mainModel->beasts()[1]->level, 4);
}

TEST_F(BagModelRequestsTest, EvolvingSpendsTheMaterialsAndTheCoinsOnAFullOrPartialSuccess) {
    // State 64: done, but one part did not take effect; the server's counts still hold.
    for (int state : {0, 64}) {
        // Both values are put back in each round. The first round leaves 2 potions and 4 coins, so
        // without this the second would pass even if its answer changed nothing.
        potion->qty = 5;
        mainModel->setCoins(10);
        auto evolved = rt::make<BeastEvolveResultVO>();
        evolved->itemsChangeList = rt::Value::array({change(POTION, 2)});
        evolved->coins = 4;
        answerWith(evolved, state);
        bag->requestEvolve(intVO(5));
        frames();
        EXPECT_EQ(potion->qty, 2) << "state " << state;
        EXPECT_EQ(mainModel->coins(), 4) << "state " << state << ": the answer's coins are the new balance";
    }
}

TEST_F(BagModelRequestsTest, ReleasingRemovesTheBeastAndAppliesTheGains) {
    auto released = rt::make<BeastReleaseResultVO>();
    released->oldBeastId = 5;
    released->getThings = rt::make<GetThingsVO>();
    // The gains carry a whole role, and its 90 coins take the place of the former 10.
    released->getThings->roleVO = role(90);
    answerWith(released);
    bag->requestRelease(intVO(5));
    frames();
    EXPECT_EQ(beastIds(mainModel->beasts()), (std::vector<int>{6}));
    EXPECT_EQ(mainModel->coins(), 90);
}

TEST_F(BagModelRequestsTest, StrengtheningReplacesTheRoleThePieceAndTheMaterialCounts) {
    auto strengthened = rt::make<EquipmentStrengthenResultVO>();
    strengthened->roleVO = role(3);
    // A fresh record with the id of the piece in the bag, told apart from it by the strengthen
    // level of 4.
    strengthened->equipmentVO = piece(2, 1, 20, 3);
    strengthened->equipmentVO->strengthenLevel = 4;
    strengthened->itemsChangeList = rt::Value::array({change(POTION, 0)});
    answerWith(strengthened);
    bag->requestStrengthen(intVO(2));
    frames();
    EXPECT_EQ(mainModel->coins(), 3);
    // Piece 2 is the only one good enough for this list, so finding level 4 at place 0 shows that
    // the new record took the old one's place.
    EXPECT_EQ(bag->getEqForStrengthen().at(0)->strengthenLevel, 4);
    EXPECT_FALSE(bag->getBagItemVOByCID(POTION));
}

TEST_F(BagModelRequestsTest, AnAnswerOfAnotherStateLeavesTheBagAsItWas) {
    // State 3 comes without a record and is neither 0 nor 64, the two states whose answers the
    // tests above see applied.
    answer = [](const Received&) { return envelope(3); };
    bag->requestSaleItem(rt::make<ItemSaleVO>());
    bag->requestHatchEgg(intVO(30));
    frames();
    EXPECT_EQ(bag->getAll().size(), 4u);
    EXPECT_EQ(egg->qty, 1);
    EXPECT_EQ(mainModel->coins(), 10);
}

} // namespace
} // namespace game
