/*
 * Throws the gifts of a fallen unit onto a battle that has already reached the fight, then checks
 * where they land and that they end in the chest. SetUp fills the item, pool and rule tables, runs
 * the battle to its start and hangs a chest on the stage; the tests then roll rules through
 * dropAt. Two views of the same drop are compared: the ledger in the model, filled at once, and
 * the icons on the units layer, which need frames to travel.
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

constexpr int COINS = 150001;
constexpr int SWORD = 700001;
/// Rules: three swords, two slots of no weight, and half coins, half a sword.
constexpr int SWORD_RULE = 2;
constexpr int EMPTY_RULE = 3;
constexpr int MIXED_RULE = 4;

// Packs a slot as [pool, lower count, upper count, weight]: slot(2, 3, 3, 100) draws from pool 2
// with weight 100, and its equal bounds fix the count at three.
rt::Value slot(int pool, int lower, int upper, int weight) {
    return rt::Value::array({rt::Value(pool), rt::Value(lower), rt::Value(upper), rt::Value(weight)});
}

class BattleViewDropsTest : public test::BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        test::fillTable<CUtilityItemDBModel>(
            table({{"150001", record({{"id", COINS}, {"icon", "150001"}})}}));
        test::fillTable<CEquipmentItemDBModel>(
            table({{"700001", record({{"id", SWORD}, {"icon", "700001"}})}}));
        test::fillTable<CGiftPoolDBModel>(table({
            {"1", record({{"id", 1}, {"items", rt::Value::array({rt::Value(COINS)})}})},
            {"2", record({{"id", 2}, {"items", rt::Value::array({rt::Value(SWORD)})}})},
        }));
        test::fillTable<CGiftRuleDBModel>(table({
            {"2", record({{"id", SWORD_RULE}, {"item1", slot(2, 3, 3, 100)}})},
            {"3", record({{"id", EMPTY_RULE}, {"item1", slot(1, 5, 5, 0)}, {"item2", slot(2, 1, 1, 0)}})},
            {"4", record({{"id", MIXED_RULE}, {"item1", slot(1, 5, 5, 50)}, {"item2", slot(2, 1, 1, 50)}})},
        }));
        // The order matters: startFight completes the field that showBattle built, and that
        // completion sets the mapHeight() which the landing test reads.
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
    }
    void tearDownContent() override {
        // The holder hangs on the stage itself, so it is taken off by hand while the chest can
        // still name it.
        if (chest && chest->skin() && chest->skin()->parent())
            chest->skin()->parent()->removeChild(*chest->skin());
        chest = nullptr;
        dead = nullptr;
        BattleViewFixture::tearDownContent();
    }
    void dropAt(int rule, int times, double x, double y) {
        dead->setX(x);
        dead->setY(y);
        view->dropUnitGifts(rule, times, *dead);
    }
    /// The gift icons on the field's units layer, bottom first.
    std::vector<BattleDropGift*> giftsOnField() const {
        // These pointers are borrowed from the units layer and are good only until an icon is
        // disposed or frames run.
        std::vector<BattleDropGift*> gifts;
        rt::Sprite* units = view->unitsContainer();
        for (int i = 0; units && i < units->numChildren(); ++i)
            if (auto* gift = dynamic_cast<BattleDropGift*>(&units->getChildAt(i)))
                gifts.push_back(gift);
        return gifts;
    }

    rt::Ref<BattleChest> chest;
    rt::Ref<rt::Sprite> dead;
};

TEST_F(BattleViewDropsTest, SlotsOfNoWeightThrowNothing) {
    // The slots have counts of five and one but weight 0, so five rolls must leave both ledger and
    // layer empty.
    dropAt(EMPTY_RULE, 5, 600, 600);
    EXPECT_TRUE(model->itemsCollected()->empty());
    EXPECT_TRUE(giftsOnField().empty());
}

TEST_F(BattleViewDropsTest, GiftsLandNearTheDeadAndInsideTheScreenAndTheRoad) {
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
        // With the field at -500 the screen covers x from 500 to 1780. A fall at 500, 480 must
        // then land at x 500 to 600, and no higher than y 518 although 50 pixels up would be 430.
        view->setMapFieldX(worked.fieldX);
        dropAt(SWORD_RULE, 20, worked.x, worked.y);
        ASSERT_FALSE(giftsOnField().empty());
        for (BattleDropGift* gift : giftsOnField()) {
            EXPECT_GE(gift->targetX(), std::max(worked.x - 100, -worked.fieldX));
            EXPECT_LE(gift->targetX(), std::min(worked.x + 100, 1280 - worked.fieldX));
            EXPECT_GE(gift->targetY(), std::max(worked.y - 50, 518.0));
            EXPECT_LE(gift->targetY(), std::min(worked.y + 50, BattleView::mapHeight() - 50.0));
            // The loop runs over a vector of its own, so an icon can be disposed here, and the
            // next case meets none from this one.
            gift->dispose();
        }
        frames(1);
    }
}

TEST_F(BattleViewDropsTest, EveryGiftReachesTheChestWhichCountsTheLedger) {
    for (int i = 0; i < 3; ++i)
        dropAt(MIXED_RULE, 2, 300 + 200 * i, 600);
    std::size_t entries = model->itemsCollected()->size();
    // With no entries the equalities at the end would hold as 0 equals 0 and prove nothing.
    ASSERT_GT(entries, 0u);
    frames(24 * 4);
    EXPECT_TRUE(giftsOnField().empty());
    EXPECT_EQ(static_cast<std::size_t>(chest->count()), entries);
    EXPECT_EQ(chest->txtNum->text(), std::to_string(entries));
}

} // namespace
} // namespace game
