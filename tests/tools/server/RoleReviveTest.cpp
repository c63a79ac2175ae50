/*
 * Checks what a revive costs by setting the veteran's diamonds and revive items, calling
 * RoleRevive and comparing the store and the answer with the expected remainder. SetUp enters the
 * role first, since the command acts on the role in play and gets no argument. Each case sets both
 * amounts anew, so the cases do not depend on their order.
 */
#include <gtest/gtest.h>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"
#include "tools/server/commands/RoleRevive.h"

namespace practice {
namespace {

class RoleReviveTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enter("veteran");
        account = accountOf("veteran");
        roleId = roles().rolesOf(account.id)[0].id;
    }
    /// Gives the account that many diamonds and the role that many revive items (0 none).
    void holding(int diamonds, int items) {
        server_->store().setDiamond(account.id, diamonds);
        // Empties the stack the role already has, so that the count added below is the whole
        // count.
        if (std::optional<ItemRow> stack = roles().stackOf(roleId, RoleRevive::reviveItem))
            roles().setItemQty(stack->id, 0);
        if (items > 0)
            roles().addItem(ItemRow{0, roleId, RoleRevive::reviveItem, items});
    }
    // Reads the store again; the account member is a copy from SetUp and does not follow the
    // calls.
    int diamonds() { return server_->store().accountById(account.id)->diamond; }
    int items() {
        std::optional<ItemRow> stack = roles().stackOf(roleId, RoleRevive::reviveItem);
        return stack ? stack->qty : 0;
    }

    Account account;
    std::int64_t roleId = 0;
};

TEST_F(RoleReviveTest, AReviveTakesAReviveItemFirstThenDiamondsAndAnswersWhatIsLeft) {
    struct Case {
        const char* what;
        int diamonds, items;
        int state;
        int diamondsAfter, itemsAfter;
    };
    // A revive costs one item or, without items, 10 diamonds: 50 become 40, 10 become 0, and 9 are
    // refused and stay 9.
    for (const Case& c : {
             Case{"an item is spent before diamonds", 50, 2, ServerState::success, 50, 1},
             Case{"the last item", 50, 1, ServerState::success, 50, 0},
             Case{"no item: diamonds", 50, 0, ServerState::success, 40, 0},
             Case{"exactly the cost", RoleRevive::diamondCost, 0, ServerState::success, 0, 0},
             Case{"one diamond short", RoleRevive::diamondCost - 1, 0, ServerState::notEnoughDiamonds, 9, 0},
         }) {
        holding(c.diamonds, c.items);
        rt::Value answer = call("RoleRevive", nullptr);
        ASSERT_EQ(state(answer), c.state) << c.what;
        EXPECT_EQ(diamonds(), c.diamondsAfter) << c.what;
        EXPECT_EQ(items(), c.itemsAfter) << c.what;
        // A refusal has no counts to compare; that nothing was taken is checked above.
        if (c.state != ServerState::success)
            continue;
        // The pair holds what is left, diamonds first and then items.
        const rt::Value& counts = answer["data"];
        EXPECT_EQ(counts.asObject()->className, "game.service.vo.ArrayVO") << c.what;
        ASSERT_EQ(counts["value"].size(), 2u) << c.what;
        EXPECT_EQ(counts["value"][0].toInt(), c.diamondsAfter) << c.what;
        EXPECT_EQ(counts["value"][1].toInt(), c.itemsAfter) << c.what;
    }
}

} // namespace
} // namespace practice
