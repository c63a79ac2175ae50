#include <gtest/gtest.h>

#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "game/modules/battle/views/comps/BattleDropGift.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CGiftPool.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "tests/game/modules/battle/views/BattleViewFixture.h"
#include "tests/game/support/Tables.h"

namespace game {
namespace {

using test::record;
using test::table;

constexpr int COINS = 150001;
constexpr int SWORD = 700001;
constexpr int COIN_RULE = 1;
constexpr int SWORD_RULE = 2;
constexpr int COIN_POOL = 11;
constexpr int SWORD_POOL = 12;
constexpr double DEAD_X = 300;
constexpr double DEAD_Y = 520;

/// A slot of a gift rule: [pool, lower count, upper count, weight].
rt::Value slot(int pool, int lower, int upper, int weight) {
    return rt::Value::array({rt::Value(pool), rt::Value(lower), rt::Value(upper), rt::Value(weight)});
}

class BattleViewGiftsTest : public test::BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        test::fillTable<CUtilityItemDBModel>(table({{"150001", record({{"id", COINS}})}}));
        test::fillTable<CEquipmentItemDBModel>(table({{"700001", record({{"id", SWORD}})}}));
        test::fillTable<CGiftPoolDBModel>(table({
            {"11", record({{"id", COIN_POOL}, {"items", rt::Value::array({rt::Value(COINS)})}})},
            {"12", record({{"id", SWORD_POOL}, {"items", rt::Value::array({rt::Value(SWORD)})}})},
        }));
        test::fillTable<CGiftRuleDBModel>(table({
            {"1", record({{"id", COIN_RULE}, {"item1", slot(COIN_POOL, 7, 7, 10)}})},
            {"2", record({{"id", SWORD_RULE}, {"item1", slot(SWORD_POOL, 3, 3, 10)}})},
        }));
        showBattle();
        startFight();
        dead = rt::make<rt::Sprite>();
        dead->setX(DEAD_X);
        dead->setY(DEAD_Y);
    }
    void tearDownContent() override {
        dead = nullptr;
        view->gameOver();
        BattleViewFixture::tearDownContent();
    }
    /// The gift icons on the units layer, bottom first.
    std::vector<rt::Ref<BattleDropGift>> gifts() const {
        std::vector<rt::Ref<BattleDropGift>> found;
        rt::Sprite* units = view->unitsContainer();
        for (int i = 0; i < units->numChildren(); ++i)
            if (auto* gift = dynamic_cast<BattleDropGift*>(&units->getChildAt(i)))
                found.emplace_back(gift);
        return found;
    }

    rt::Ref<rt::Sprite> dead;
};

TEST_F(BattleViewGiftsTest, AStackShowsOneIconARollAndAPieceAsManyIconsAsTheRollsCount) {
    view->dropUnitGifts(COIN_RULE, 2, *dead);
    ASSERT_EQ(model->itemsCollected()->size(), 1u);
    EXPECT_EQ(model->itemsCollected()->front()->num, 14) << "recorded at once";
    EXPECT_EQ(gifts().size(), 2u);

    view->dropUnitGifts(SWORD_RULE, 1, *dead);
    ASSERT_EQ(model->itemsCollected()->size(), 2u) << "a pool of one item gives one entry, a piece here";
    EXPECT_EQ(model->itemsCollected()->back()->num, 1);
    std::vector<rt::Ref<BattleDropGift>> thrown = gifts();
    ASSERT_EQ(thrown.size(), 5u);
    for (const rt::Ref<BattleDropGift>& gift : thrown)
        EXPECT_FALSE(gift->flying()) << "they leave on the gift timer";
    EXPECT_EQ(&view->unitsContainer()->getChildAt(0), thrown.front().get()) << "under every unit";
}

TEST_F(BattleViewGiftsTest, GiftsLeaveForTheGroundOneEvery80MsAndARuleThatIsNotThereThrowsNothing) {
    view->dropUnitGifts(999, 3, *dead);
    EXPECT_TRUE(gifts().empty());
    EXPECT_TRUE(model->itemsCollected()->empty());

    view->dropUnitGifts(SWORD_RULE, 1, *dead);
    std::vector<rt::Ref<BattleDropGift>> thrown = gifts();
    std::vector<std::pair<double, double>> start;
    for (const rt::Ref<BattleDropGift>& gift : thrown)
        start.emplace_back(gift->x(), gift->y());
    auto flyingCount = [&] {
        int n = 0;
        for (std::size_t i = 0; i < thrown.size(); ++i)
            n += thrown[i]->flying() || start[i] != std::pair{thrown[i]->x(), thrown[i]->y()} ? 1 : 0;
        return n;
    };
    // A frame of the host is 1/24 s, so the 80 ms of the gift timer pass every second frame.
    EXPECT_EQ(flyingCount(), 0);
    frames(1);
    EXPECT_EQ(flyingCount(), 0);
    for (int leaving = 1; leaving <= 3; ++leaving) {
        frames(2);
        EXPECT_EQ(flyingCount(), leaving);
    }
}

} // namespace
} // namespace game
