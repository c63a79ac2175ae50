/*
 * Checks the shop by comparing all that the veteran's role owns before and after a purchase.
 * holding() writes balances to the store, buy() sends the command, and wealth() reads everything
 * back, so a refusal must leave it equal and a success must change just the price and the goods.
 * The answer is checked apart from the store, since it tells of the gain and not of the new
 * totals.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/tools/server/GameFixture.h"
#include "tools/server/ServerState.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

class ShoppingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        enter("veteran");
        account = accountOf("veteran");
        roleId = roles().rolesOf(account.id)[0].id;
    }

    /// What the role can pay with, and what it holds.
    struct Wealth {
        // Coins and score belong to the role, diamonds to the account, which is why holding() and
        // wealth() go to two places.
        int coins = 0;
        int diamonds = 0;
        int score = 0;
        /// Every item's count: a stack's quantity, or the pieces of an equipment id.
        std::map<int, int> bag;
        // Compares every field and the whole bag, so a change in an item that a case does not name
        // is noticed too.
        bool operator==(const Wealth&) const = default;
    };
    // Sets the balances and the level but leaves the bag alone, so goods from earlier purchases
    // stay in it.
    void holding(int coins, int diamonds, int score, int level = 30) {
        Role role = roles().role(roleId).value();
        role.coins = coins;
        role.score = score;
        role.level = level;
        roles().saveRole(role);
        server_->store().setDiamond(account.id, diamonds);
    }
    Wealth wealth() {
        Role role = roles().role(roleId).value();
        Wealth now{role.coins, server_->store().accountById(account.id)->diamond, role.score, {}};
        // Adds up all rows of one id, so separate pieces of equipment count together like a stack.
        for (const ItemRow& item : roles().itemsOf(roleId))
            now.bag[item.cid] += item.qty;
        return now;
    }
    rt::Value buy(int goods) { return call("Shopping", intVO(goods)); }
    // Sums over the list, because one id may come in several entries; an id that is not there
    // gives 0.
    static int gained(const rt::Value& things, int cid) {
        int qty = 0;
        for (std::size_t i = 0; i < things["bagItemsList"].size(); ++i)
            if (things["bagItemsList"][i]["cid"].toInt() == cid)
                qty += things["bagItemsList"][i]["qty"].toInt();
        return qty;
    }

    Account account;
    std::int64_t roleId = 0;
};

TEST_F(ShoppingTest, APurchaseThatTheRoleCannotMakeIsRefusedAndTakesNothing) {
    struct Case {
        const char* what;
        int goods;
        int coins, diamonds, score, level;
        int state;
    };
    // Each case is refused for one reason only, with plenty of all else. The prices are 10 coins,
    // 30 diamonds and 200 score, so 9, 29 and 199 are one short, and level 19 is one below the 20
    // needed.
    for (const Case& c : {
             Case{"no such goods", 123, 1000, 1000, 1000, 30, ServerState::notFound},
             Case{"goods that give nothing a bag holds", goodsOfNothing, 1000, 1000, 1000, 30,
                  ServerState::notFound},
             Case{"goods of an unknown currency", goodsOfNoCurrency, 1000, 1000, 1000, 30,
                  ServerState::notFound},
             Case{"a level below the goods'", goodsFromLevel20, 1000, 1000, 1000, 19,
                  ServerState::levelTooLow},
             Case{"a coin short", goodsForCoins, 9, 1000, 1000, 30, ServerState::notEnoughCoins},
             Case{"coins do not pay for diamond goods", goodsForDiamonds, 1000, 29, 1000, 30,
                  ServerState::notEnoughDiamonds},
             Case{"a point of score short", goodsForScore, 1000, 1000, 199, 30,
                  ServerState::notEnoughArenaScore},
         }) {
        holding(c.coins, c.diamonds, c.score, c.level);
        const Wealth before = wealth();
        EXPECT_EQ(state(buy(c.goods)), c.state) << c.what;
        EXPECT_EQ(wealth(), before) << c.what;
    }
}

TEST_F(ShoppingTest, EachCurrencyPaysItsGoodsInFullAndTheGoodsStackInTheBag) {
    struct Case {
        const char* what;
        int goods;
        int level;
        int item, qty;
        Wealth paid;
        int diamondsInAnswer;
    };
    for (const Case& c : {
             // Each price is written as a Wealth of coins, diamonds and score with an empty bag.
             // The answer's diamonds are a signed change: -30 for goods that cost 30, and 0 when
             // another currency pays.
             Case{"coins", goodsForCoins, 30, potion, 1, {10, 0, 0, {}}, 0},
             Case{"diamonds", goodsForDiamonds, 30, 220001, 1, {0, 30, 0, {}}, -30},
             Case{"arena score", goodsForScore, 30, stone, 2, {0, 0, 200, {}}, 0},
             Case{"exactly the goods' level", goodsFromLevel20, 20, potion, 1, {10, 0, 0, {}}, 0},
         }) {
        holding(1000, 1000, 1000, c.level);
        // Taken anew for each case, as the bag keeps what the cases before it bought.
        const Wealth before = wealth();
        rt::Value answer = buy(c.goods);
        ASSERT_EQ(state(answer), ServerState::success) << c.what;
        Wealth expected = before;
        expected.coins -= c.paid.coins;
        expected.diamonds -= c.paid.diamonds;
        expected.score -= c.paid.score;
        // An id the bag did not have starts at 0 here and becomes the quantity bought.
        expected.bag[c.item] += c.qty;
        EXPECT_EQ(wealth(), expected) << c.what;

        const rt::Value& things = answer["data"];
        EXPECT_EQ(things.asObject()->className, "game.service.vo.GetThingsVO") << c.what;
        EXPECT_EQ(things["userDiamonds"].toInt(), c.diamondsInAnswer) << c.what;
        EXPECT_EQ(things["roleVO"]["coins"].toInt(), expected.coins) << c.what;
        EXPECT_EQ(things["roleVO"]["score"].toInt(), expected.score) << c.what;
        EXPECT_EQ(gained(things, c.item), c.qty) << c.what << ": the answer carries the gain, not the stack";
    }
}

// One pack costs 50 coins and holds 3 potions and 1 weapon. It is bought twice, so the second must
// find the potions of the first even if the role had none.
TEST_F(ShoppingTest, APackGoesOntoTheStackItHasAndEquipmentComesAsPiecesOfItsOwn) {
    holding(1000, 0, 0);
    struct Entries {
        std::size_t potionStacks = 0;
        std::size_t loosePieces = 0;
    };
    // Counts rows, not quantities, which is what tells a stack from loose pieces; the worn weapon
    // is left out.
    auto entries = [&] {
        Entries counted;
        for (const ItemRow& item : roles().itemsOf(roleId)) {
            counted.potionStacks += item.cid == potion;
            counted.loosePieces += item.cid == weapon && !item.worn;
        }
        return counted;
    };
    const Entries before = entries();
    const int potionsBefore = wealth().bag[potion];
    ASSERT_EQ(state(buy(goodsPack)), ServerState::success);
    rt::Value answer = buy(goodsPack);
    ASSERT_EQ(state(answer), ServerState::success);
    // The second answer names 3 potions although two packs have come in by now: it lists this
    // purchase alone.
    EXPECT_EQ(gained(answer["data"], potion), 3);
    EXPECT_EQ(gained(answer["data"], weapon), 1);

    const Entries after = entries();
    // A role without potions gets one stack, and a role with some gets no further one.
    EXPECT_EQ(after.potionStacks, std::max<std::size_t>(before.potionStacks, 1)) << "potions stack";
    // Two packs of 3 potions make 6 more.
    EXPECT_EQ(wealth().bag[potion], potionsBefore + 6);
    EXPECT_EQ(after.loosePieces, before.loosePieces + 2) << "each piece of equipment is an entry of its own";
    // Two packs at 50 coins, taken from 1000.
    EXPECT_EQ(roles().role(roleId)->coins, 900);
}

} // namespace
} // namespace practice
