/*
 * Checks selling through the ItemSale command: a sale removes the whole row, adds its price to the
 * role's coins and answers with the new total. The fixture enters as "veteran" and picks out one
 * worn and one unworn weapon, which the cases then sell or try to sell. Each check compares the
 * answer with the stored rows, so that a refusal is seen to change neither coins nor items. The
 * last test covers putting on a piece that is already worn.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"

namespace practice {
namespace {

class ItemSaleTest : public GameFixture {
protected:
    // The item type sent with a sale. It must agree with the row that the id names; otherwise the
    // sale is refused as not found.
    static constexpr int kindEquipment = 70;
    static constexpr int kindProp = 11;

    static rt::Value saleVO(std::int64_t itemId, int itemType) {
        rt::Value vo = rt::Value::object("game.service.vo.ItemSaleVO");
        vo.set("itemId", static_cast<int>(itemId));
        vo.set("itemType", itemType);
        return vo;
    }
    // Operation 1 puts the piece on.
    static rt::Value changeEquipmentVO(std::int64_t piece) {
        rt::Value vo = rt::Value::object("game.service.vo.ChangeRoleEquipmentVO");
        vo.set("equipmentId", static_cast<int>(piece));
        vo.set("operation", 1);
        return vo;
    }

    void SetUp() override {
        GameFixture::SetUp();
        roleId = enter("veteran")["data"]["roleVO"]["roleId"].toInt();
        // Sorts the weapons by their worn mark. If several share a mark the last one is kept, and
        // an id stays 0 if there is none.
        for (const ItemRow& item : roles().itemsOf(roleId))
            if (item.cid == weapon)
                (item.worn ? worn : spare) = item.id;
    }
    int coins() { return roles().role(roleId)->coins; }

    std::int64_t roleId = 0;
    std::int64_t worn = 0;
    std::int64_t spare = 0;
};

TEST_F(ItemSaleTest, AStackGoesWholeForTheTablePriceTimesItsQuantity) {
    std::optional<ItemRow> potions = roles().stackOf(roleId, potion);
    // More than one potion is needed, or a price paid for a single piece would look the same as
    // one for the stack.
    ASSERT_TRUE(potions && potions->qty > 1);
    const int before = coins();
    rt::Value answer = call("ItemSale", saleVO(potions->id, kindProp));
    ASSERT_EQ(state(answer), ServerState::success);
    const rt::Value& sold = answer["data"];
    EXPECT_EQ(sold.asObject()->className, "game.service.vo.ItemSaleResultVO");
    EXPECT_EQ(sold["itemId"].toInt(), potions->id);
    EXPECT_EQ(sold["itemType"].toInt(), kindProp);
    EXPECT_EQ(sold["roleId"].toInt(), roleId);
    // Each potion brings 20, so a stack of 5 would add 100.
    EXPECT_EQ(sold["coins"].toInt(), before + 20 * potions->qty) << "the answer is the new total";
    EXPECT_EQ(coins(), before + 20 * potions->qty);
    EXPECT_FALSE(roles().item(potions->id));
}

TEST_F(ItemSaleTest, AnUnwornPieceIsSoldOnceAndTheRoleKeepsWhatItWears) {
    // 0 would mean that SetUp found no unworn weapon to sell.
    ASSERT_NE(spare, 0);
    const int before = coins();
    rt::Value answer = call("ItemSale", saleVO(spare, kindEquipment));
    ASSERT_EQ(state(answer), ServerState::success);
    EXPECT_EQ(answer["data"]["coins"].toInt(), before + 100);
    EXPECT_FALSE(roles().item(spare));
    EXPECT_TRUE(roles().item(worn)->worn);
    // The row is gone after the first sale, so the same id is no longer found.
    EXPECT_EQ(state(call("ItemSale", saleVO(spare, kindEquipment))), ServerState::notFound);
    EXPECT_EQ(coins(), before + 100) << "nothing is paid twice";
}

// The answer carries no role record, so a worn piece that went would stay worn on the client.
TEST_F(ItemSaleTest, RefusalsTakeNothingAndPayNothing) {
    // Mira enters on a token of her own. The default token stays bound to the veteran, so the
    // sales below are still the veteran's.
    const std::int64_t other = enter("mira", "mira'1,v1.0.0")["data"]["roleVO"]["roleId"].toInt();
    ASSERT_FALSE(roles().itemsOf(other).empty());
    const std::int64_t foreign = roles().itemsOf(other).front().id;
    std::int64_t potions = roles().stackOf(roleId, potion)->id;
    // Each case expects its own state; a mismatched type, a foreign item and an unknown id all
    // give the same notFound.
    struct Case {
        const char* what;
        std::int64_t id;
        int type;
        int state;
    };
    const Case cases[] = {
        {"a worn piece", worn, kindEquipment, ServerState::wornCannotBeSold},
        {"a stack named as equipment", potions, kindEquipment, ServerState::notFound},
        {"a piece named as a prop item", spare, kindProp, ServerState::notFound},
        {"another role's piece", foreign, kindEquipment, ServerState::notFound},
        {"nothing at all", 999'999, kindProp, ServerState::notFound},
    };
    const int before = coins();
    // Rows are counted and not quantities, which is enough because a sale takes a whole row.
    const std::size_t held = roles().itemsOf(roleId).size();
    for (const Case& c : cases) {
        EXPECT_EQ(state(call("ItemSale", saleVO(c.id, c.type))), c.state) << c.what;
        EXPECT_EQ(coins(), before) << c.what;
        EXPECT_EQ(roles().itemsOf(roleId).size(), held) << c.what;
    }
    EXPECT_TRUE(roles().item(foreign)) << "another's piece stays with its owner";
}

TEST_F(ItemSaleTest, PuttingOnAWornPieceLeavesEveryMarkAsItWas) {
    rt::Value answer = call("RoleChangeEquipment", changeEquipmentVO(worn));
    ASSERT_EQ(state(answer), ServerState::success);
    // Only the piece itself comes back: no other piece had to be taken off for it.
    ASSERT_EQ(answer["data"]["equipments"].size(), 1u);
    EXPECT_EQ(answer["data"]["equipments"][0]["id"].toInt(), worn);
    EXPECT_TRUE(roles().item(worn)->worn);
    EXPECT_FALSE(roles().item(spare)->worn);
}

} // namespace
} // namespace practice
