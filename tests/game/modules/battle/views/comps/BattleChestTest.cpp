/*
 * Checks a gift's two flights and the chest that collects it. A gift is given its data, a parent
 * and a route by ready(); active() sends it to the ground, where it rests and reports
 * ON_GIFT_DROPPED, and toBattleChest() sends it into the chest, where it reports ON_GIFT_GATHERED.
 * gatherGift ties the two together, after which the chest takes the landed gift into its skin,
 * counts it and keeps the icon in a pool. Movement happens per frame, so the frame counts in the
 * tests stand for distances and for the rest of 24 frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/views/comps/BattleChest.h"
#include "game/modules/battle/views/comps/BattleDropGift.h"
#include "tests/game/modules/battle/views/comps/DropsFixture.h"

namespace game {
namespace {

/// Counts what a gift sends.
class Arrivals : public rt::Object {
public:
    int dropped = 0;
    int gathered = 0;
    // Has to be called before the frames that are to be counted, since arrivals are counted only
    // from then on.
    void listenTo(BattleDropGift& gift) {
        gift.addEventListener(BattleEvent::ON_GIFT_DROPPED, rt::listener(this, &Arrivals::onDropped));
        gift.addEventListener(BattleEvent::ON_GIFT_GATHERED, rt::listener(this, &Arrivals::onGathered));
    }

private:
    void onDropped(rt::Event&) { ++dropped; }
    void onGathered(rt::Event&) { ++gathered; }
};

class BattleChestTest : public test::DropsFixture {
protected:
    void SetUp() override {
        DropsFixture::SetUp();
        field = layer();
        arrivals = rt::make<Arrivals>();
    }
    void tearDownContent() override {
        field = nullptr;
        arrivals = nullptr;
        DropsFixture::tearDownContent();
    }
    rt::Ref<BattleDropGift> giftOnField(double x, double y, double targetX, double targetY) {
        auto gift = rt::make<BattleDropGift>();
        gift->setData(model->addDropGiftById(COINS, 10));
        // The parent is needed before any frame runs, because a gift off the display disposes
        // itself on its next frame.
        field->addChild(gift);
        // Sets the route only. The gift stays put until the test calls active() or
        // toBattleChest().
        gift->ready(x, y, targetX, targetY);
        arrivals->listenTo(*gift);
        return gift;
    }
    /// The chest as the battle's layout gives it: an empty holder on the stage.
    rt::Ref<BattleChest> chestAt(double x, double y) {
        auto holder = rt::make<rt::Sprite>();
        holder->setX(x);
        holder->setY(y);
        stage().addChild(holder);
        rt::Ref<BattleChest> chest = registry().fetchSingleton<BattleChest>();
        chest->setSkin(holder);
        return chest;
    }

    rt::Ref<rt::Sprite> field;
    rt::Ref<Arrivals> arrivals;
};

TEST_F(BattleChestTest, AGiftFliesFiftyPixelsAFrameAndRestsBeforeItIsGathered) {
    rt::Ref<BattleDropGift> gift = giftOnField(0, 0, 300, 0);
    gift->active();
    frames(1);
    EXPECT_DOUBLE_EQ(gift->x(), 50);
    // Steps of 50 take it from 50 to 250 in these four frames. There the remaining distance is 50,
    // which already counts as arrived, so x never becomes 300.
    frames(4);
    // Within 50 px it stops where it is, short of the exact point.
    EXPECT_DOUBLE_EQ(gift->x(), 250);
    EXPECT_FALSE(gift->flying());
    frames(3);
    EXPECT_DOUBLE_EQ(gift->x(), 250);
    EXPECT_EQ(arrivals->dropped, 0) << "it rests a second on the ground";
    // Three frames of rest have passed, and 24 more make 27, which is beyond the second.
    frames(24);
    EXPECT_EQ(arrivals->dropped, 1);
}

TEST_F(BattleChestTest, AGiftThatStartsOnOrNextToItsTargetArrives) {
    struct Start {
        const char* name;
        double x;
        double y;
    };
    // 1.9 px away the whole-pixel distance is 1, and a step worked out on it would be 95 px.
    for (Start start :
         {Start{"on it", 100, 600}, Start{"a fraction away", 100.4, 600.3}, Start{"1.9 px away", 101.9, 600},
          Start{"a few pixels away", 96.1, 603.7}, Start{"just inside the arrival distance", 140, 630}}) {
        SCOPED_TRACE(start.name);
        // One counter serves all the starts, so it goes back to zero for each.
        arrivals->dropped = 0;
        rt::Ref<BattleDropGift> gift = giftOnField(start.x, start.y, 100, 600);
        gift->active();
        frames(1);
        EXPECT_FALSE(gift->flying());
        // The last start lies 40 across and 30 down from the target, exactly 50 away, so the limit
        // itself must count as arrival.
        EXPECT_LE(std::hypot(gift->x() - 100, gift->y() - 600), BattleDropGift::ARRIVAL_DISTANCE);
        // One frame more than the 24 of the rest.
        frames(25);
        EXPECT_EQ(arrivals->dropped, 1);
        gift->dispose();
    }
    // Into the chest it arrives at once.
    rt::Ref<BattleDropGift> gift = giftOnField(0.5, 0, 0, 0);
    // Started without active(), so there is no ground flight and no rest, and the arrival is
    // reported as gathered and not as dropped.
    gift->toBattleChest();
    frames(1);
    EXPECT_EQ(arrivals->gathered, 1);
}

TEST_F(BattleChestTest, AGiftTakenOffTheDisplayDisposesItselfOnItsNextFrame) {
    rt::Ref<BattleDropGift> gift = giftOnField(0, 0, 500, 0);
    gift->active();
    // Removal alone does not dispose the gift; that happens when its next frame finds it without a
    // display. The test's reference keeps the object readable afterwards.
    field->removeChild(*gift);
    frames(1);
    EXPECT_TRUE(gift->disposed());
    EXPECT_FALSE(gift->data());
}

TEST_F(BattleChestTest, GiftsFlyIntoTheChestWhoseCountNeverPassesTheLedger) {
    rt::Ref<BattleChest> chest = chestAt(500, 20);
    ASSERT_TRUE(chest->txtNum) << "the chest fills its holder with its own look";
    EXPECT_EQ(chest->txtNum->text(), "0");
    // One ledger entry, pictured by three icons.
    rt::Ref<BattleDropItemVO> coins = model->addDropGiftById(COINS, 30);
    std::vector<rt::Ref<BattleDropGift>> gifts;
    for (int i = 0; i < 3; ++i) {
        rt::Ref<BattleDropGift> gift = chest->createDropGift(coins);
        // The targets lie about 45, 63 and 82 pixels from the start, so the first gift lands where
        // it stands and the others need a step before they are within 50.
        gift->ready(100, 600, 140 + 20 * i, 620);
        // The chest must be listening before active(), or it could not send the landed gift on.
        chest->gatherGift(gift);
        field->addChildAt(gift, 0);
        gift->active();
        gifts.push_back(gift);
    }
    // Thirty frames end between the rest on the ground and the arrival at the chest, some 700
    // pixels away, so the gift is caught on its second flight.
    frames(30);
    EXPECT_EQ(gifts[0]->parent(), chest->skin()) << "from the ground it flies inside the chest";
    frames(30);
    // Three icons arrive but the ledger has one entry, so the count stops at 1.
    EXPECT_EQ(chest->count(), 1);
    EXPECT_EQ(chest->txtNum->text(), "1");
    EXPECT_EQ(chest->poolSize(), 3u);
    for (const rt::Ref<BattleDropGift>& gift : gifts)
        EXPECT_FALSE(gift->parent());

    // A second entry lets the count go on, and its icon comes from the pool.
    rt::Ref<BattleDropItemVO> sword = model->addDropGiftById(SWORD, 1);
    rt::Ref<BattleDropGift> again = chest->createDropGift(sword);
    // One of the three pooled icons was reused, and it must show the sword and not its former
    // coins.
    EXPECT_EQ(chest->poolSize(), 2u);
    EXPECT_EQ(again->data(), sword);
    again->ready(100, 600, 100, 600);
    chest->gatherGift(again);
    field->addChild(again);
    again->active();
    frames(60);
    EXPECT_EQ(chest->count(), 2);
    EXPECT_EQ(chest->txtNum->text(), "2");
}

// The victory window takes the ledger from the model as it opens, when the last enemy's gifts may
// still be on their way: they count against the ledger that they picture.
TEST_F(BattleChestTest, AGiftStillOnItsWayWhenTheLedgerIsTakenIsCounted) {
    rt::Ref<BattleChest> chest = chestAt(500, 20);
    rt::Ref<BattleDropGift> gift = chest->createDropGift(model->addDropGiftById(SWORD, 1));
    gift->ready(100, 600, 100, 600);
    chest->gatherGift(gift);
    field->addChild(gift);
    gift->active();
    // The ledger is emptied while the gift is on its way. A chest that compared its count with the
    // ledger as it is on arrival would find no entry and stay at 0.
    model->clearCurrentRewards();
    frames(60);
    EXPECT_EQ(chest->count(), 1);
    EXPECT_EQ(chest->txtNum->text(), "1");
}

TEST_F(BattleChestTest, AChestWithoutItsSkinDisposesTheGiftsThatReachIt) {
    // No skin is set, so the landed gift has nowhere to fly: it must be disposed and not pooled,
    // and it is not counted.
    rt::Ref<BattleChest> chest = registry().fetchSingleton<BattleChest>();
    rt::Ref<BattleDropGift> gift = chest->createDropGift(model->addDropGiftById(COINS, 5));
    gift->ready(100, 600, 100, 600);
    chest->gatherGift(gift);
    field->addChild(gift);
    gift->active();
    frames(30);
    EXPECT_TRUE(gift->disposed());
    EXPECT_EQ(chest->count(), 0);
}

TEST_F(BattleChestTest, TheChestGoesWithItsSkinAndTakesItsPoolAlong) {
    rt::Ref<BattleChest> chest = chestAt(500, 20);
    rt::Ref<BattleDropGift> gift = chest->createDropGift(model->addDropGiftById(COINS, 5));
    gift->ready(0, 0, 0, 0);
    chest->gatherGift(gift);
    // Placed straight into the skin at its target, so a single frame gathers it.
    chest->skin()->addChild(gift);
    gift->toBattleChest();
    frames(1);
    ASSERT_EQ(chest->poolSize(), 1u);
    // The gift now sits in the pool without a parent, so its disposal below can come only from the
    // chest, which in turn goes because its skin has left the stage.
    stage().removeChild(*chest->skin());
    frames(2);
    EXPECT_TRUE(chest->disposed());
    EXPECT_TRUE(gift->disposed());
    // The old chest is still held here, so a new one cannot reuse its address and pass for it.
    EXPECT_NE(registry().fetchSingleton<BattleChest>(), chest) << "the next battle gets a new chest";
}

} // namespace
} // namespace game
