#pragma once
// "Shopping": buys one goods row of the shop (an IntVO of its id). The row must exist and sell
// something, the role must have reached its level, and its price is paid in full in its currency:
// coins, diamonds or arena score. The goods go into the bag, stacked as the bag stacks them.
// Answers a GetThingsVO with the role after the purchase and the diamonds spent.

#include <vector>

#include "tools/server/RoleCommand.h"

namespace practice {

class Shopping : public RoleCommand {
public:
    static constexpr const char* command = "Shopping";
    /// The currencies of the goods rows.
    static constexpr int currencyCoins = 1;
    static constexpr int currencyDiamonds = 2;
    static constexpr int currencyArenaScore = 3;

protected:
    Reply handleRole(InPlay& play) const override;

private:
    /// What the row gives, or nothing when it gives anything that no bag holds.
    static std::vector<Goods> goodsOf(const GameData& data, const rt::Value& row);
    /// Takes the price, or answers the state that refuses it and takes nothing.
    static int pay(InPlay& play, int currency, int price);
};

} // namespace practice
