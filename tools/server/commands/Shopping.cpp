/*
 * Resolves the goods row and its contents, checks the level, takes the price and then gives the
 * goods. Payment is the last step that can refuse, so nothing is charged for a purchase turned
 * down by the earlier checks.
 */
#include "tools/server/commands/Shopping.h"

#include "tools/server/Store.h"

namespace practice {

Reply Shopping::handleRole(InPlay& play) const {
    const GameData& data = play.context.gameData();
    const rt::Value& row = data.storeGoodsRecord(requestedInt(play));
    if (!row.isObject())
        return Reply::refused(ServerState::notFound);
    std::vector<Goods> goods = goodsOf(data, row);
    const int price = row["price"].toInt();
    // A negative price would raise the balance when pay() subtracts it. A price of 0 is allowed.
    if (goods.empty() || price < 0)
        return Reply::refused(ServerState::notFound);
    if (play.role.level < row["buyLevel"].toInt())
        return Reply::refused(ServerState::levelTooLow);
    const int currency = row["currency"].toInt();
    if (int refusal = pay(play, currency, price); refusal != ServerState::success)
        return Reply::refused(refusal);
    RoleRules::Gained gained = RoleRules::give(play.role, play.roles, data, goods);
    rt::Value things = getThings(play, gained);
    // The client adds the diamonds of the answer to those it shows.
    if (currency == currencyDiamonds)
        things.set("userDiamonds", -price);
    return withTasks(Reply::of(std::move(things)), play);
}

std::vector<Goods> Shopping::goodsOf(const GameData& data, const rt::Value& row) {
    std::vector<Goods> goods;
    if (!row["cidList"].isArray())
        return goods;
    for (const rt::Value& entry : row["cidList"].asArray()->dense) {
        Goods gain = GameData::readGoods(entry.toString());
        // One entry with no quantity or no item record empties the whole result, so handleRole
        // refuses the row instead of selling part of it.
        if (gain.qty <= 0 || !data.itemRecord(gain.cid).isObject())
            return {};
        goods.push_back(gain);
    }
    return goods;
}

// Coins and arena score are taken from the role in play without a store write here, while diamonds
// belong to the account and are written to both the store and the context. Each case compares
// before subtracting, so a balance equal to the price is enough and ends at 0.
int Shopping::pay(InPlay& play, int currency, int price) {
    switch (currency) {
    case currencyCoins:
        if (play.role.coins < price)
            return ServerState::notEnoughCoins;
        play.role.coins -= price;
        return ServerState::success;
    case currencyArenaScore:
        if (play.role.score < price)
            return ServerState::notEnoughArenaScore;
        play.role.score -= price;
        return ServerState::success;
    case currencyDiamonds: {
        Account account = play.context.account();
        if (account.diamond < price)
            return ServerState::notEnoughDiamonds;
        account.diamond -= price;
        play.context.store().setDiamond(account.id, account.diamond);
        play.context.setAccount(account);
        return ServerState::success;
    }
    default: return ServerState::notFound;
    }
}

} // namespace practice
