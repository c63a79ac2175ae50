#pragma once
// "TreasuresDigging": one dig of the kind that the IntVO names, or the super-VIP's daily gift.
// 1 a free gold dig (ten a day, ten minutes apart), 2 a gold dig for its price in coins, 3 ten
// gold digs; 4 a free diamond dig (a day apart), 5 a diamond dig for its price in diamonds, 6 ten
// diamond digs; 7 the super-VIP's gift, once a day. Each dig rolls the content's gift rule of its
// side. Answers a TreasuresDiggingResultVO: the gains with the role after them, and what was found.

#include <vector>

#include "tools/server/GiftRules.h"
#include "tools/server/RoleCommand.h"

namespace practice {

class TreasuresDigging : public RoleCommand {
public:
    static constexpr const char* command = "TreasuresDigging";
    static constexpr int freeGold = 1;
    static constexpr int paidGold = 2;
    static constexpr int tenGold = 3;
    static constexpr int freeDiamond = 4;
    static constexpr int paidDiamond = 5;
    static constexpr int tenDiamond = 6;
    static constexpr int svipDaily = 7;

    /// What the super-VIP's daily gift gives.
    static std::vector<Goods> svipDailyGift();

protected:
    Reply handleRole(InPlay& play) const override;

private:
    /// What one dig of the kind costs, and on which side it digs.
    struct Dig {
        int rolls = 1;
        int coins = 0;
        int diamonds = 0;
        int rule = 0;
    };
    static std::optional<Dig> digOf(int kind);
    /// Takes the free dig's turn, or answers why it is not due.
    static int takeFreeTurn(int kind, GiftState& state, double now);
    /// Takes the dig's price, or answers the state that refuses it and takes nothing.
    static int payFor(InPlay& play, const Dig& dig);
    static std::vector<Goods> rollAll(const GameData& data, const Dig& dig);
    static Reply answer(InPlay& play, const std::vector<Goods>& found, int diamondsSpent);
};

} // namespace practice
