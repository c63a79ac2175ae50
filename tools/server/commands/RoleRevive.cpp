/*
 * Pays for a revive from the item stack first and from diamonds only when that stack is missing or
 * empty, then reports both remainders.
 */
#include "tools/server/commands/RoleRevive.h"

#include "tools/server/Store.h"

namespace practice {

Reply RoleRevive::handleRole(InPlay& play) const {
    Account account = play.context.account();
    std::optional<ItemRow> items = play.roles.stackOf(play.role.id, reviveItem);
    int itemsLeft = items ? items->qty : 0;
    if (itemsLeft > 0) {
        // The decrement comes first, so a stack of 3 is stored as 2 and answered as 2.
        play.roles.setItemQty(items->id, --itemsLeft);
    } else if (account.diamond >= diamondCost) {
        account.diamond -= diamondCost;
        play.context.store().setDiamond(account.id, account.diamond);
        play.context.setAccount(account);
    } else {
        return Reply::refused(ServerState::notEnoughDiamonds);
    }
    rt::Value counts = rt::Value::array();
    counts.push(account.diamond);
    counts.push(itemsLeft);
    return Reply::of(RoleRecords::arrayVO(counts));
}

} // namespace practice
