/*
 * Tests the EquipmentStrengthen command through whole calls to a practice server, checking both
 * the answer and what the store holds afterwards. SetUp extends the shared tables, starts the
 * server and gives a role a worn sword and five stones; hold() then puts coins, stones and level
 * where a case needs them. One test pays for two steps in a row, the other runs the refusals and
 * checks that nothing was taken. The row ids in stones and sword tie calls to the store, and
 * hold() may replace the first.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/RoleRules.h"
#include "tools/server/ServerState.h"

namespace practice {
namespace {

/// The game fixture's data with pieces that can be strengthened and the rules of two steps of the
/// weapon slot: level 0 for 200 coins and a stone, level 1 for 350 coins and two; level 2 is the top.
class EquipmentStrengthenTest : public GameFixture {
protected:
    static constexpr int rareSword = 700161;
    static constexpr int plainRing = 700124;

    // Does the base SetUp's work itself, because the tables have to be changed before they are
    // written. Entering comes after the last server start: a restart opens a new in-memory store
    // without the role.
    void SetUp() override {
        rt::Value set = tables();
        rt::Value pieces = set["CEquipmentItem"];
        pieces.set(std::to_string(rareSword), record({{"id", rareSword},
                                                      {"quality", 3},
                                                      {"type", 1},
                                                      {"useRoleType", hero},
                                                      {"useRoleLevel", 1},
                                                      {"baseProp1", "attP"},
                                                      {"advanceProp1", texts({"attP:36"})},
                                                      {"superProp", texts({"crit:5"})}}));
        pieces.set(std::to_string(plainRing),
                   record({{"id", plainRing}, {"quality", 4}, {"type", 4}, {"baseProp1", "agility"}}));
        set.set("CEquipmentItem", pieces);
        // A piece meets its rule by type and present level: the sword, type 1, pays 350 coins and
        // two stones at level 1. Type 4 has one row and no items, so a ring rises once, for 100
        // coins.
        set.set("CEquipmentStrengthenRule",
                table({record({{"id", 100},
                               {"type", 1},
                               {"level", 0},
                               {"coins", 200},
                               {"items", texts({"110021:1"})}}),
                       record({{"id", 101},
                               {"type", 1},
                               {"level", 1},
                               {"coins", 350},
                               {"items", texts({"110021:2"})}}),
                       record({{"id", 400}, {"type", 4}, {"level", 0}, {"coins", 100}})}));
        writeContent(set);
        startServer(":memory:");
        rt::Value start = enter("mira");
        role = roles().role(start["data"]["roleVO"]["roleId"].toInt()).value();
        // Leaves room for both sword steps, as a piece that has reached its role's level is
        // refused.
        role.level = 10;
        role.coins = 1000;
        roles().saveRole(role);
        stones = roles().addItem(ItemRow{0, role.id, stone, 5, false, 0});
        // The true marks the sword as worn, so its attack counts towards the role's attP.
        sword = roles().addItem(ItemRow{0, role.id, rareSword, 1, true, 0});
    }

    /// Sets what the role holds before a call.
    void hold(int coins, int stoneCount, int level, std::int64_t piece = 0) {
        // Reads the role again first, so that saving it changes the coins alone and does not write
        // older values over what a call has stored.
        role = roles().role(role.id).value();
        role.coins = coins;
        roles().saveRole(role);
        roles().setItemQty(stones, stoneCount);
        // The row may be gone once its count has reached 0, and its id with it. When stones are
        // wanted again a new stack is added and its new id kept.
        if (stoneCount > 0 && !roles().item(stones))
            stones = roles().addItem(ItemRow{0, role.id, stone, stoneCount, false, 0});
        // Piece 0 stands for the sword. The other pieces keep the level an earlier case gave them.
        roles().setStrengthenLevel(piece ? piece : sword, level);
    }
    static const rt::Value& attackOf(const rt::Value& roleVO) { return roleVO["attP"]; }

    Role role;
    std::int64_t stones = 0;
    std::int64_t sword = 0;
};

TEST_F(EquipmentStrengthenTest, AStepPaysTheRuleAndRaisesThePieceItsAdvancedValueAndTheRole) {
    // Taken while the worn sword is at level 0, so the later difference is the step's gain alone.
    int attackBefore = call("GameStart", intVO(static_cast<int>(role.id)))["data"]["roleVO"]["attP"].toInt();

    rt::Value answer = call("EquipmentStrengthen", intVO(static_cast<int>(sword)));
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& result = answer["data"];
    EXPECT_EQ(result.asObject()->className, "game.service.vo.EquipmentStrengthenResultVO");
    const rt::Value& piece = result["equipmentVO"];
    EXPECT_EQ(piece.asObject()->className, "game.service.vo.EquipmentVO");
    EXPECT_EQ(piece["id"].toInt(), sword);
    EXPECT_EQ(piece["strengthenLevel"].toInt(), 1);
    EXPECT_EQ(piece["advance_property1_name"].toString(), "attP");
    EXPECT_EQ(piece["advance_property1_value"].toInt(), 36 + RoleRules::strengthGain("attP", 0));
    EXPECT_EQ(piece["super_property_name"].toString(), "crit");
    EXPECT_EQ(piece["super_property_value"].toInt(), 5) << "strengthening leaves the super value";
    EXPECT_EQ(result["roleVO"]["coins"].toInt(), 800);
    EXPECT_EQ(attackOf(result["roleVO"]).toInt(), attackBefore + RoleRules::strengthGain("attP", 0))
        << "the worn piece's gain reaches the role";
    ASSERT_EQ(result["itemsChangeList"].size(), 1u);
    EXPECT_EQ(result["itemsChangeList"][0]["cid"].toInt(), stone);
    EXPECT_EQ(result["itemsChangeList"][0]["qty"].toInt(), 4) << "the new total";

    EXPECT_EQ(roles().item(sword)->strengthenLevel, 1);
    EXPECT_EQ(roles().role(role.id)->coins, 800);
    EXPECT_EQ(roles().item(stones)->qty, 4);

    // The second step costs the next rule; the stones it empties leave the bag.
    hold(350, 2, 1);
    // result and piece refer into the previous answer, so after this assignment the checks start
    // from answer again. The role holds the exact price, which leaves coins and stones at 0.
    answer = call("EquipmentStrengthen", intVO(static_cast<int>(sword)));
    ASSERT_EQ(state(answer), ServerState::success);
    EXPECT_EQ(answer["data"]["equipmentVO"]["strengthenLevel"].toInt(), 2);
    EXPECT_EQ(answer["data"]["itemsChangeList"][0]["qty"].toInt(), 0);
    EXPECT_FALSE(roles().item(stones).has_value());
    EXPECT_EQ(roles().role(role.id)->coins, 0);
}

TEST_F(EquipmentStrengthenTest, ARefusedStepChangesNothing) {
    std::int64_t plain = roles().addItem(ItemRow{0, role.id, weapon, 1, false, 0});
    std::int64_t ring = roles().addItem(ItemRow{0, role.id, plainRing, 1, false, 0});
    // Here stones is a count, while the fixture's member of that name is a row id; the loop uses
    // both.
    struct Case {
        const char* what;
        std::int64_t piece;
        int coins;
        int stones;
        int level;
        int state;
    };
    // The coin and stone cases miss by one: 199 of 200 coins, one stone of two at level 1, none of
    // one at level 0. The ring at level 1 fails because type 4 has a rule for level 0 alone.
    for (const Case& c : {
             Case{"too few coins", sword, 199, 5, 0, ServerState::notEnoughCoins},
             Case{"too few stones", sword, 1000, 1, 1, ServerState::notEnoughItems},
             Case{"no stones at all", sword, 1000, 0, 0, ServerState::notEnoughItems},
             Case{"at the role's level", sword, 1000, 5, 10, ServerState::cannotStrengthen},
             Case{"no step beyond the top rule", sword, 1000, 5, 2, ServerState::cannotStrengthen},
             Case{"below the strengthening quality", plain, 1000, 5, 0, ServerState::cannotStrengthen},
             Case{"a ring at its top", ring, 1000, 5, 1, ServerState::cannotStrengthen},
         }) {
        hold(c.coins, c.stones, c.level, c.piece);
        EXPECT_EQ(state(call("EquipmentStrengthen", intVO(static_cast<int>(c.piece)))), c.state) << c.what;
        EXPECT_EQ(roles().role(role.id)->coins, c.coins) << c.what << ": nothing is taken";
        EXPECT_EQ(roles().item(stones) ? roles().item(stones)->qty : 0, c.stones) << c.what;
        EXPECT_EQ(roles().item(c.piece)->strengthenLevel, c.level) << c.what;
    }

    // A ring whose rule asks no material rises for its coins alone.
    hold(100, 5, 0, ring);
    // The ring has no advanceProp1, so its advanced value is still 0 after the step.
    rt::Value answer = call("EquipmentStrengthen", intVO(static_cast<int>(ring)));
    ASSERT_EQ(state(answer), ServerState::success);
    EXPECT_EQ(answer["data"]["itemsChangeList"].size(), 0u);
    EXPECT_EQ(answer["data"]["equipmentVO"]["advance_property1_value"].toInt(), 0);

    // Only the role's own pieces rise.
    EXPECT_EQ(state(call("EquipmentStrengthen", intVO(static_cast<int>(stones)))), ServerState::notFound)
        << "a stack of stones is no piece";
    EXPECT_EQ(state(call("EquipmentStrengthen", intVO(999999))), ServerState::notFound);
    // The loop left the sword at level 2. It goes back to 0 so that the last check shows the
    // refused call did not raise it.
    hold(1000, 5, 0);
    // The second account uses a token of its own on the same server, so the sword's row exists but
    // belongs to another role.
    enter("veteran", "veteran'1,v1.0.0");
    EXPECT_EQ(state(call("EquipmentStrengthen", intVO(static_cast<int>(sword)), "veteran'1,v1.0.0")),
              ServerState::notFound);
    EXPECT_EQ(roles().item(sword)->strengthenLevel, 0);
}

} // namespace
} // namespace practice
