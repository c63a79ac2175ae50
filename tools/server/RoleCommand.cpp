/*
 * Turns a call's session token into the role in play and hands it to the concrete command's
 * handleRole, or refuses the call with noRoleInPlay. The static helpers work on that InPlay: pay
 * changes and saves its role, while withTasks and getThings build parts of the answer from it and
 * the store, so they belong after the command's writes.
 */
#include "tools/server/RoleCommand.h"

#include "tools/server/Store.h"
#include "tools/server/Wire.h"

namespace practice {

Reply RoleCommand::handle(CommandContext& context) const {
    RoleStore roles(context.store());
    std::optional<std::int64_t> roleId = roles.roleOfSession(context.token());
    std::optional<Role> role = roleId ? roles.role(*roleId) : std::nullopt;
    // A role deleted on another token leaves this one without a role.
    if (!role || role->accountId != context.account().id)
        return Reply::refused(ServerState::noRoleInPlay);
    InPlay play{context, roles, *role};
    return handleRole(play);
}

Reply RoleCommand::withTasks(Reply reply, const InPlay& play) {
    reply.taskList = play.records().tasks(play.role);
    return reply;
}

// roleCoins is the amount gained, while the balance rides inside roleVO, so play.role must already
// include the gain.
rt::Value RoleCommand::getThings(const InPlay& play, const RoleRules::Gained& gained) {
    return Wire::record("GetThingsVO",
                        {
                            {"userDiamonds", 0},
                            {"svipRechargeFreediamond", play.context.account().svipRechargeFreediamond},
                            {"roleCoins", gained.coins},
                            {"roleVO", play.records().role(play.role)},
                            {"bagItemsList", gained.bagItems},
                        });
}

RoleCommand::Payment RoleCommand::pay(InPlay& play, int coins, const std::vector<Goods>& materials) {
    if (play.role.coins < coins)
        return {ServerState::notEnoughCoins, {}};
    // The first pass only reads and computes, so a shortage of the last material still leaves the
    // earlier ones untouched. With 20 held and a cost of 5, the row waits here at 15 until the
    // second pass stores it.
    std::vector<ItemRow> spent;
    for (const Goods& cost : materials) {
        std::optional<ItemRow> stack = play.roles.stackOf(play.role.id, cost.cid);
        if (!stack || stack->qty < cost.qty)
            return {ServerState::notEnoughItems, {}};
        stack->qty -= cost.qty;
        spent.push_back(*stack);
    }
    RoleRecords records = play.records();
    Payment paid{ServerState::success, rt::Value::array()};
    for (const ItemRow& stack : spent) {
        play.roles.setItemQty(stack.id, stack.qty);
        paid.itemChanges.push(records.itemChange(stack));
    }
    play.role.coins -= coins;
    play.roles.saveRole(play.role);
    return paid;
}

int RoleCommand::requestedInt(const InPlay& play) {
    return Wire::readInt(play.context.data(), "value");
}

} // namespace practice
