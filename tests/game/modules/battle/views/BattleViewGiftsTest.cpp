/*
 * Follows gifts from the roll of a rule to the number on the chest: how many ledger entries and
 * icons a roll makes, when the icons leave, where they land and that they arrive. dropUnitGifts
 * fills the ledger and places the icons at once, but the icons then move only as frames run, so
 * the tests take entries and starting positions before they call frames. Each pool holds a single
 * item and each slot has equal count bounds, which leaves only MIXED_RULE's yield to the draw.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/views/comps/BattleChest.h"
#include "game/modules/battle/views/comps/BattleDropGift.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CGiftPool.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "runtime/text/TextField.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"
#include "tests/game/support/Tables.h"

namespace game {
namespace {

using test::record;
using test::table;

constexpr int BATTLE_VIEW_GIFTS_COINS = 150001;
constexpr int BATTLE_VIEW_GIFTS_SWORD = 700001;
constexpr int COIN_POOL = 1;
constexpr int SWORD_POOL = 2;
/// Rules: seven coins, three swords, two slots of no weight, and half coins, half a sword.
constexpr int COIN_RULE = 1;
constexpr int SWORD_RULE = 2;
constexpr int EMPTY_RULE = 3;
constexpr int MIXED_RULE = 4;
// The default place of the fall. By the limits of the landing test, gifts from here come down at x
// 200 to 400 and not above y 518. dropAt moves the sprite elsewhere.
constexpr double DEAD_X = 300;
constexpr double DEAD_Y = 520;

/// A slot of a gift rule: [pool, lower count, upper count, weight].
rt::Value slot(int pool, int lower, int upper, int weight) {
    return rt::Value::array({rt::Value(pool), rt::Value(lower), rt::Value(upper), rt::Value(weight)});
}

// The gifts that a fallen unit throws onto the battle field, and the chest that they fly to.
class BattleViewGiftsTest : public test::BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        test::fillTable<CUtilityItemDBModel>(
            table({{"150001", record({{"id", BATTLE_VIEW_GIFTS_COINS}, {"icon", "150001"}})}}));
        test::fillTable<CEquipmentItemDBModel>(
            table({{"700001", record({{"id", BATTLE_VIEW_GIFTS_SWORD}, {"icon", "700001"}})}}));
        test::fillTable<CGiftPoolDBModel>(table({
            {"1",
             record({{"id", COIN_POOL}, {"items", rt::Value::array({rt::Value(BATTLE_VIEW_GIFTS_COINS)})}})},
            {"2",
             record({{"id", SWORD_POOL}, {"items", rt::Value::array({rt::Value(BATTLE_VIEW_GIFTS_SWORD)})}})},
        }));
        test::fillTable<CGiftRuleDBModel>(table({
            {"1", record({{"id", COIN_RULE}, {"item1", slot(COIN_POOL, 7, 7, 10)}})},
            {"2", record({{"id", SWORD_RULE}, {"item1", slot(SWORD_POOL, 3, 3, 100)}})},
            {"3", record({{"id", EMPTY_RULE},
                          {"item1", slot(COIN_POOL, 5, 5, 0)},
                          {"item2", slot(SWORD_POOL, 1, 1, 0)}})},
            {"4", record({{"id", MIXED_RULE},
                          {"item1", slot(COIN_POOL, 5, 5, 50)},
                          {"item2", slot(SWORD_POOL, 1, 1, 50)}})},
        }));
        // The battle has to be running before gifts are thrown: showBattle gives the units layer,
        // and the completed map gives the height that limits the landing points.
        showBattle();
        startFight();
        chest = registry().fetchSingleton<BattleChest>();
        auto holder = rt::make<rt::Sprite>();
        auto count = rt::make<rt::TextField>();
        count->setName("txtNum");
        holder->addChild(count);
        holder->setX(372);
        holder->setY(14);
        stage().addChild(holder);
        chest->setSkin(holder);
        dead = rt::make<rt::Sprite>();
        dead->setX(DEAD_X);
        dead->setY(DEAD_Y);
    }
    void tearDownContent() override {
        // Taken off the stage by hand, because the holder was added to the stage and not to a
        // layer of the view.
        if (chest && chest->skin() && chest->skin()->parent())
            chest->skin()->parent()->removeChild(*chest->skin());
        chest = nullptr;
        dead = nullptr;
        // The battle is ended while the view is still held, since the base class drops that
        // reference next.
        view->gameOver();
        BattleViewFixture::tearDownContent();
    }
    void dropAt(int rule, int times, double x, double y) {
        dead->setX(x);
        dead->setY(y);
        view->dropUnitGifts(rule, times, *dead);
    }
    /// The gift icons on the field's units layer, bottom first.
    std::vector<rt::Ref<BattleDropGift>> gifts() const {
        // Held by reference, so a test can still ask an icon that has been disposed or has left
        // the layer.
        std::vector<rt::Ref<BattleDropGift>> found;
        rt::Sprite* units = view->unitsContainer();
        for (int i = 0; units && i < units->numChildren(); ++i)
            if (auto* gift = dynamic_cast<BattleDropGift*>(&units->getChildAt(i)))
                found.emplace_back(gift);
        return found;
    }

    rt::Ref<BattleChest> chest;
    rt::Ref<rt::Sprite> dead;
};

TEST_F(BattleViewGiftsTest, AStackShowsOneIconARollAndAPieceAsManyIconsAsTheRollsCount) {
    // Two rolls of seven coins add up to one entry of 14, and each roll shows one icon whatever
    // its count.
    view->dropUnitGifts(COIN_RULE, 2, *dead);
    ASSERT_EQ(model->itemsCollected()->size(), 1u);
    EXPECT_EQ(model->itemsCollected()->front()->num, 14) << "recorded at once";
    EXPECT_EQ(gifts().size(), 2u);

    // One roll with a count of three: the ledger gets a single sword, yet three icons are thrown.
    view->dropUnitGifts(SWORD_RULE, 1, *dead);
    ASSERT_EQ(model->itemsCollected()->size(), 2u) << "a pool of one item gives one entry, a piece here";
    EXPECT_EQ(model->itemsCollected()->back()->num, 1);
    std::vector<rt::Ref<BattleDropGift>> thrown = gifts();
    // Two coin icons from the first drop and three sword icons from the second.
    ASSERT_EQ(thrown.size(), 5u);
    for (const rt::Ref<BattleDropGift>& gift : thrown)
        EXPECT_FALSE(gift->flying()) << "they leave on the gift timer";
    EXPECT_EQ(&view->unitsContainer()->getChildAt(0), thrown.front().get()) << "under every unit";
}

TEST_F(BattleViewGiftsTest, GiftsLeaveForTheGroundOneEvery80MsAndARuleThatIsNotThereThrowsNothing) {
    // No row has the id 999, so three rolls must leave neither an icon nor an entry.
    view->dropUnitGifts(999, 3, *dead);
    EXPECT_TRUE(gifts().empty());
    EXPECT_TRUE(model->itemsCollected()->empty());

    view->dropUnitGifts(SWORD_RULE, 1, *dead);
    std::vector<rt::Ref<BattleDropGift>> thrown = gifts();
    std::vector<std::pair<double, double>> start;
    for (const rt::Ref<BattleDropGift>& gift : thrown)
        start.emplace_back(gift->x(), gift->y());
    // Counts the gifts that have left. A short flight can be over between two checks, so an icon
    // that no longer flies still counts if it has moved from its start.
    auto flyingCount = [&] {
        int n = 0;
        // The conditional binds looser than the || before it, so a gift adds 1 once, even when it
        // both flies and has moved.
        for (std::size_t i = 0; i < thrown.size(); ++i)
            n += thrown[i]->flying() || start[i] != std::pair{thrown[i]->x(), thrown[i]->y()} ? 1 : 0;
        return n;
    };
    // A frame of the host is 1/24 s, so the 80 ms of the gift timer pass every second frame.
    EXPECT_EQ(flyingCount(), 0);
    frames(1);
    EXPECT_EQ(flyingCount(), 0);
    // The checks fall between the timer's beats. They come after 3, 5 and 7 frames, that is about
    // 125, 208 and 292 ms, while the gifts leave at 80, 160 and 240 ms.
    for (int leaving = 1; leaving <= 3; ++leaving) {
        frames(2);
        EXPECT_EQ(flyingCount(), leaving);
    }
}

TEST_F(BattleViewGiftsTest, SlotsOfNoWeightThrowNothing) {
    // Weight alone decides here: the slots would give five coins or one sword, but at weight 0
    // neither can be drawn.
    dropAt(EMPTY_RULE, 5, 600, 600);
    EXPECT_TRUE(model->itemsCollected()->empty());
    EXPECT_TRUE(gifts().empty());
}

TEST_F(BattleViewGiftsTest, GiftsLandNearTheDeadAndInsideTheScreenAndTheRoad) {
    struct Case {
        const char* name;
        double fieldX;
        double x;
        double y;
    };
    for (const Case& worked :
         {Case{"at the screen's left edge", 0, 0, 600}, Case{"on a scrolled field", -500, 500, 480},
          Case{"at the map's bottom", 0, 1250, 760}}) {
        SCOPED_TRACE(worked.name);
        // The limits are in field coordinates, so the screen's edges shift with the field. At the
        // left edge x 0 allows 0 to 100 instead of -100 to 100; at x 1250 the right limit is 1280
        // and not 1350.
        view->setMapFieldX(worked.fieldX);
        // Twenty rolls give many landing points for each case, so a limit that is broken now and
        // then is likely to show.
        dropAt(SWORD_RULE, 20, worked.x, worked.y);
        ASSERT_FALSE(gifts().empty());
        for (const rt::Ref<BattleDropGift>& gift : gifts()) {
            EXPECT_GE(gift->targetX(), std::max(worked.x - 100, -worked.fieldX));
            EXPECT_LE(gift->targetX(), std::min(worked.x + 100, 1280 - worked.fieldX));
            EXPECT_GE(gift->targetY(), std::max(worked.y - 50, 518.0));
            EXPECT_LE(gift->targetY(), std::min(worked.y + 50, BattleView::mapHeight() - 50.0));
            // Disposed so that the next case does not measure these icons against its own limits.
            gift->dispose();
        }
        frames(1);
    }
}

TEST_F(BattleViewGiftsTest, EveryGiftReachesTheChestWhichCountsTheLedger) {
    // Three falls at x 300, 500 and 700 with two rolls each. Either slot shows one icon a roll, so
    // six icons fly however the draw goes, while the number of entries depends on it.
    for (int i = 0; i < 3; ++i)
        dropAt(MIXED_RULE, 2, 300 + 200 * i, 600);
    std::size_t entries = model->itemsCollected()->size();
    ASSERT_GT(entries, 0u);
    // Four seconds at 24 frames each cover the wait on the timer, the flight to the ground, the
    // rest of a second there and the flight to the chest.
    frames(24 * 4);
    EXPECT_TRUE(gifts().empty());
    EXPECT_EQ(static_cast<std::size_t>(chest->count()), entries);
    EXPECT_EQ(chest->txtNum->text(), std::to_string(entries));
}

} // namespace
} // namespace game
