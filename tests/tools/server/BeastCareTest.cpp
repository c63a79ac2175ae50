/*
 * Checks how beasts grow: first the experience, level and stat rules on small tables, then the
 * FoodFeeding and BeastEvolve commands against the store. The command tests share a fixture that
 * also gives a second role a beast and a weapon, so that requests can reach for things the veteran
 * doesn't own. They send a request through call() and read the rows back: an accepted one must
 * take its full price, and a refused one must leave beasts, pieces, coins and stones as they were.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/BeastRules.h"
#include "tools/server/ServerState.h"

namespace practice {
namespace {

constexpr int equipmentKind = 700003;

// The rules read the beast experience table as running totals that end each level; the fixture's
// table ends level L at 60 × L².
TEST(BeastRulesTest, FoodExperienceLevelsAndStatsFollowTheTables) {
    // Starts from the fixture's tables and sets three of them for this test. That has to happen
    // before GameData is built from the set; the experience table stays the fixture's.
    rt::Value set = GameFixture::tables();
    set.set(
        "CEquipmentItem",
        GameFixture::table({GameFixture::record({{"id", 700010}, {"quality", 2}, {"useRoleLevel", 5}}),
                            GameFixture::record({{"id", 700011}, {"quality", 1}, {"useRoleLevel", 30}}),
                            GameFixture::record({{"id", 700012}, {"quality", 3}, {"useRoleLevel", 14}})}));
    set.set("CAttributeFormulaRatio", GameFixture::table({GameFixture::record({{"id", 211},
                                                                               {"topLimit", 80000},
                                                                               {"proportion", 60},
                                                                               {"initValue", 8},
                                                                               {"ratio", 2.6},
                                                                               {"maxLevel", 50},
                                                                               {"baseValue", 58},
                                                                               {"beastBaseWeights", 100},
                                                                               {"beastWeights", 100}})}));
    set.set("CUnit", GameFixture::table({GameFixture::record({{"id", 100006}, {"series", 1}})}));
    const GameData data = GameData::fromTables(set);

    struct Food {
        int cid;
        int strengthenLevel;
        int experience;
    };
    // Just the first piece is strengthened, by 3 steps, so the other two show what quality and
    // useRoleLevel give by themselves.
    for (const Food& f : {Food{700010, 3, 35}, Food{700011, 0, 30}, Food{700012, 0, 41}})
        EXPECT_EQ(BeastRules::feedExperience(data, ItemRow{0, 0, f.cid, 1, false, f.strengthenLevel}),
                  f.experience)
            << f.cid;

    struct Growth {
        const char* what;
        int quality, level, exp, added;
        int level2, exp2;
    };
    // A level needs its own total less the one before: level 2 needs 240 - 60 = 180, level 3 needs
    // 540 - 240 = 300. So 100 + 500 = 600 at level 2 leaves 600 - 180 - 300 = 120 at level 4.
    // Quality 1 ends at level 10, where experience stops at that level's need, 6000 - 4860 = 1140,
    // and the rest is lost. Quality 2 goes on: from level 9, 2220 - 1020 - 1140 = 60 at level 11.
    for (const Growth& g : {
             Growth{"within the level", 1, 1, 10, 20, 1, 30},
             Growth{"exactly to the level's end", 1, 1, 0, 60, 2, 0},
             Growth{"over two levels", 1, 2, 100, 500, 4, 120},
             Growth{"stops at the cap with the cap's need", 1, 9, 0, 100'000, 10, 1140},
             Growth{"quality 2 goes on past 10", 2, 9, 0, 2220, 11, 60},
         }) {
        BeastRow beast{0, 0, 100006, "", g.quality, g.level, false, g.exp};
        // Changes the row it is handed, and no store is involved, so the ids can stay 0.
        BeastRules::addExperience(beast, data, g.added);
        EXPECT_EQ(beast.level, g.level2) << g.what;
        EXPECT_EQ(beast.exp, g.exp2) << g.what;
    }

    // Attack of series 1 by the client's formula: its first level, the curve, and its top.
    for (auto [level, attack] : {std::pair{1, 42}, std::pair{10, 831}, std::pair{50, 51840}})
        EXPECT_EQ(BeastRules::statsOf(data, 100006, level).attP, attack) << level;
    EXPECT_EQ(BeastRules::statsOf(data, 100006, 10).hp, 0) << "no formula row, no value";
}

// The veteran's beasts: 100006 (level 25, quality 2: above its cap), 100010 (22, quality 3) and
// 100049 (18, quality 4).
class BeastCareTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        rt::Value start = enter("veteran");
        role = roles().role(start["data"]["roleVO"]["roleId"].toInt()).value();
        enter("mira", otherToken);
        Role other = firstRoleOf("mira");
        // Quality 2 at level 20 is exactly at its cap and so ready to evolve. When the evolving
        // test is refused this beast, the owner is the one reason left.
        otherBeast = roles().addBeast(BeastRow{0, other.id, beastKind, "别人的", 2, 20, false});
        otherPiece = roles().addItem(ItemRow{0, other.id, weapon, 1});
        // call() names no account, so the veteran enters once more to have the tests' requests
        // made in its name.
        enter("veteran");
        leopard = beastOf(100010);
    }
    // Gives the first beast of the kind, or an empty row when there is none. A test that adds a
    // second 100010 still gets the leopard here, because new beasts come later in the list.
    BeastRow beastOf(int cunitId) {
        for (const BeastRow& beast : roles().beastsOf(role.id))
            if (beast.cunitId == cunitId)
                return beast;
        return {};
    }
    // Puts one new weapon into the veteran's bag and returns its row id. Each call makes a
    // separate piece, which feeding can then take on its own.
    std::int64_t piece(bool worn = false, int strengthenLevel = 0) {
        return roles().addItem(ItemRow{0, role.id, weapon, 1, worn, strengthenLevel});
    }
    // Row ids have 64 bits in the store but travel as int, so they must fit one.
    static rt::Value feeding(std::int64_t beastId, std::initializer_list<std::int64_t> pieces) {
        rt::Value vo = rt::Value::object("game.service.vo.FoodFeedingVO");
        vo.set("beastId", static_cast<int>(beastId));
        rt::Value ids = rt::Value::array();
        for (std::int64_t id : pieces)
            ids.push(static_cast<int>(id));
        vo.set("equipmentsId", ids);
        return vo;
    }
    // The role field is a copy from set-up and doesn't follow what a command pays, so balances
    // have to be read through this.
    Role roleNow() { return roles().role(role.id).value(); }
    int stones() {
        // No stack at all counts as 0 stones.
        std::optional<ItemRow> stack = roles().stackOf(role.id, stone);
        return stack ? stack->qty : 0;
    }

    static constexpr std::string_view otherToken = "mira'1,v1.0.0";
    Role role;
    BeastRow leopard;
    std::int64_t otherBeast = 0;
    std::int64_t otherPiece = 0;
};

TEST_F(BeastCareTest, FeedingTakesThePiecesAndRaisesTheBeastByTheirExperience) {
    // A weapon of quality 1 for level 1 gives 10, and 5 more for each strengthening step.
    const std::int64_t plain = piece();
    // Two steps make this piece worth 10 + 2 × 5 = 20. With the plain one the beast gains 30,
    // which stays within level 22.
    const std::int64_t strengthened = piece(false, 2);
    rt::Value answer = call("FoodFeeding", feeding(leopard.id, {plain, strengthened}));
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result.asObject()->className, "game.service.vo.FoodFeedingResultVO");
    EXPECT_EQ(result["equipmentsId"].size(), 2u);
    EXPECT_EQ(result["equipmentsId"][0].toInt(), plain);
    EXPECT_EQ(result["beastVO"]["id"].toInt(), leopard.id);
    EXPECT_EQ(result["beastVO"]["exp"].toInt(), 30);
    EXPECT_EQ(result["beastVO"]["level"].toInt(), 22);
    EXPECT_FALSE(roles().item(plain) || roles().item(strengthened)) << "the pieces leave the bag";
    EXPECT_EQ(beastOf(100010).exp, 30);

    // Enough to pass its level: level 22 ends at 60 × 22² = 29040 after 60 × 21² = 26460.
    roles().setBeastGrowth(leopard.id, 22, 2570);
    // Level 22 needs 29040 - 26460 = 2580. The 2570 set above and the 10 of a plain weapon meet
    // that exactly, so the beast reaches 23 with nothing left over.
    ASSERT_EQ(state(call("FoodFeeding", feeding(leopard.id, {piece()}))), ServerState::success);
    EXPECT_EQ(beastOf(100010).level, 23);
    EXPECT_EQ(beastOf(100010).exp, 0);
}

TEST_F(BeastCareTest, FeedingIsRefusedForOthersWornPiecesAndABeastAtItsCap) {
    const std::int64_t mine = piece();
    const std::int64_t worn = piece(true);
    // The leopard's kind and quality, but at level 30, where quality 3 ends.
    const std::int64_t capped = roles().addBeast(BeastRow{0, role.id, 100010, "", 3, 30, false});
    const std::int64_t potionStack = roles().stackOf(role.id, potion)->id;
    struct Case {
        const char* what;
        rt::Value request;
        int state;
    };
    // Where a list mixes a good piece with a bad one, the good one comes first. A command that
    // took pieces while still checking the list would lose it, and the checks in the loop would
    // show that.
    for (const Case& c : {
             Case{"another role's beast", feeding(otherBeast, {mine}), ServerState::notFound},
             Case{"no such beast", feeding(999'999, {mine}), ServerState::notFound},
             Case{"nothing to feed", feeding(leopard.id, {}), ServerState::notFound},
             Case{"another role's piece", feeding(leopard.id, {mine, otherPiece}), ServerState::notFound},
             Case{"the same piece twice", feeding(leopard.id, {mine, mine}), ServerState::notFound},
             Case{"a stack that is no equipment", feeding(leopard.id, {potionStack}), ServerState::notFound},
             Case{"a worn piece", feeding(leopard.id, {mine, worn}), ServerState::cannotFeed},
             Case{"a beast at its cap", feeding(capped, {mine}), ServerState::cannotFeed},
             Case{"a beast past its cap", feeding(beastOf(beastKind).id, {mine}), ServerState::cannotFeed},
         }) {
        EXPECT_EQ(state(call("FoodFeeding", c.request)), c.state) << c.what;
        EXPECT_TRUE(roles().item(mine) && roles().item(worn)) << c.what;
        EXPECT_EQ(beastOf(100010).exp, 0) << c.what;
    }
}

TEST_F(BeastCareTest, EvolvingAtTheCapPaysInFullAndRaisesTheQuality) {
    // The fixture's beast costs two stones and 2000 coins.
    const std::int64_t capped = roles().addBeast(BeastRow{0, role.id, beastKind, "", 2, 20, false});
    Role funded = roleNow();
    funded.coins = 5000;
    roles().saveRole(funded);
    const int stonesBefore = stones();
    ASSERT_GE(stonesBefore, 2);
    rt::Value answer = call("BeastEvolve", intVO(static_cast<int>(capped)));
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result.asObject()->className, "game.service.vo.BeastEvolveResultVO");
    EXPECT_EQ(result["quality"].toInt(), 3);
    // 5000 - 2000. The result carries what the role has afterwards, not what it paid, and the
    // stones below follow the same rule.
    EXPECT_EQ(result["coins"].toInt(), 3000) << "the new balance";
    ASSERT_EQ(result["itemsChangeList"].size(), 1u);
    EXPECT_EQ(result["itemsChangeList"][0]["cid"].toInt(), stone);
    EXPECT_EQ(result["itemsChangeList"][0]["qty"].toInt(), stonesBefore - 2) << "the new total";
    EXPECT_EQ(roles().beast(capped)->quality, 3);
    EXPECT_EQ(roleNow().coins, 3000);
    EXPECT_EQ(stones(), stonesBefore - 2);
}

TEST_F(BeastCareTest, EvolvingIsRefusedBelowTheCapAtTheTopAndWhenShort) {
    const std::int64_t capped = roles().addBeast(BeastRow{0, role.id, beastKind, "", 2, 20, false});
    const std::int64_t top = roles().addBeast(BeastRow{0, role.id, beastKind, "", 5, 50, false});
    struct Case {
        const char* what;
        std::int64_t beast;
        int coins;
        int stones;
        int state;
    };
    // The first four rows have coins and stones to spare, so the beast itself is the reason for
    // the refusal. The last two use a beast that may evolve and fall one short of the price, 1999
    // of 2000 coins or 1 of 2 stones, with the other part covered.
    for (const Case& c : {
             Case{"another role's beast", otherBeast, 5000, 5, ServerState::notFound},
             Case{"below its cap", leopard.id, 5000, 5, ServerState::cannotEvolve},
             Case{"past its cap", beastOf(beastKind).id, 5000, 5, ServerState::cannotEvolve},
             Case{"at the top quality", top, 5000, 5, ServerState::cannotEvolve},
             Case{"short of coins", capped, 1999, 5, ServerState::notEnoughCoins},
             Case{"short of stones", capped, 5000, 1, ServerState::notEnoughItems},
         }) {
        Role funded = roleNow();
        funded.coins = c.coins;
        roles().saveRole(funded);
        // Set anew for each row, so no row depends on the one before. No row sets 0, and the stack
        // is there whenever it is looked up.
        roles().setItemQty(roles().stackOf(role.id, stone)->id, c.stones);
        EXPECT_EQ(state(call("BeastEvolve", intVO(static_cast<int>(c.beast)))), c.state) << c.what;
        EXPECT_EQ(roleNow().coins, c.coins) << c.what;
        EXPECT_EQ(stones(), c.stones) << c.what;
        // The beast that could evolve is checked after each row, since the price rows at the end
        // need it still at quality 2.
        EXPECT_EQ(roles().beast(capped)->quality, 2) << c.what;
    }
}

} // namespace
} // namespace practice
