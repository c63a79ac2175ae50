#include "tools/server/commands/BeastEvolve.h"

#include "tools/server/BeastRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply BeastEvolve::handleRole(InPlay& play) const {
    std::optional<BeastRow> beast = play.roles.beast(requestedInt(play));
    if (!beast || beast->roleId != play.role.id)
        return Reply::refused(ServerState::notFound);
    if (!BeastRules::atCap(*beast) || beast->quality >= BeastRules::topQuality)
        return Reply::refused(ServerState::cannotEvolve);
    const GameData& data = play.context.gameData();
    const rt::Value& unit = data.unitRecord(beast->cunitId);
    const int coins = unit["evolveCoins"].toInt();
    if (play.role.coins < coins)
        return Reply::refused(ServerState::notEnoughCoins);
    std::vector<ItemRow> spent;
    if (const rt::ValueArray* costs = unit["evolveItems"].asArray())
        for (const rt::Value& entry : costs->dense) {
            const Goods cost = GameData::readGoods(entry.toString());
            std::optional<ItemRow> stack = play.roles.stackOf(play.role.id, cost.cid);
            if (!stack || stack->qty < cost.qty)
                return Reply::refused(ServerState::notEnoughItems);
            stack->qty -= cost.qty;
            spent.push_back(*stack);
        }
    RoleRecords records = play.records();
    rt::Value changes = rt::Value::array();
    for (const ItemRow& stack : spent) {
        play.roles.setItemQty(stack.id, stack.qty);
        changes.push(records.itemChange(stack));
    }
    play.role.coins -= coins;
    play.roles.saveRole(play.role);
    play.roles.setBeastQuality(beast->id, ++beast->quality);
    return Reply::of(Wire::record("BeastEvolveResultVO", {
                                                             {"quality", beast->quality},
                                                             {"coins", play.role.coins},
                                                             {"itemsChangeList", changes},
                                                         }));
}

} // namespace practice
