/*
 * Gives a fixed set of goods once per account, not once per role: the role that asks receives
 * them, and the account's other roles are refused from then on.
 */
#include "tools/server/commands/GetFirstRechargeGifts.h"

#include "tools/server/GiftRules.h"
#include "tools/server/ItemIds.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

using items::revivalStone;
using items::snowEgg;
using items::strengtheningStone;
constexpr int giftCoins = 20'000;

} // namespace

std::vector<Goods> GetFirstRechargeGifts::gift() {
    return {Goods{revivalStone, 5}, Goods{strengtheningStone, 10}, Goods{snowEgg, 1},
            Goods{GameData::coinsId, giftCoins}};
}

Reply GetFirstRechargeGifts::handleRole(InPlay& play) const {
    // This is a copy, so the new mark has to be written to the store and also handed back through
    // setAccount for the context to hold it. Both happen before the goods are given.
    Account account = play.context.account();
    if (account.rechargeSum <= 0)
        return Reply::refused(ServerState::noRecharge);
    if (account.firstRechargeGifts == taken)
        return Reply::refused(ServerState::alreadyClaimed);
    GiftStore(play.context.store()).setFirstRechargeGifts(account.id, taken);
    account.firstRechargeGifts = taken;
    play.context.setAccount(account);
    RoleRules::Gained gained = RoleRules::give(play.role, play.roles, play.context.gameData(), gift());
    return withTasks(Reply::of(getThings(play, gained)), play);
}

} // namespace practice
