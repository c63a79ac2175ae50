#include "tools/server/commands/EquipmentStrengthen.h"

#include "tools/server/Wire.h"

namespace practice {

Reply EquipmentStrengthen::handleRole(InPlay& play) const {
    std::optional<ItemRow> piece = play.roles.item(requestedInt(play));
    if (!piece || piece->roleId != play.role.id || GameData::kindOf(piece->cid) != GameData::kindEquipment)
        return Reply::refused(ServerState::notFound);
    const GameData& data = play.context.gameData();
    const rt::Value& record = data.itemRecord(piece->cid);
    int slot = record["type"].toInt();
    std::optional<int> coins = data.strengthenCoins(slot, piece->strengthenLevel);
    if (record["quality"].toInt() < lowestQuality || piece->strengthenLevel >= play.role.level || !coins)
        return Reply::refused(ServerState::cannotStrengthen);
    if (play.role.coins < *coins)
        return Reply::refused(ServerState::notEnoughCoins);
    std::vector<ItemRow> spent;
    for (const Goods& cost : data.strengthenItems(slot, piece->strengthenLevel)) {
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
    play.role.coins -= *coins;
    play.roles.saveRole(play.role);
    play.roles.setStrengthenLevel(piece->id, ++piece->strengthenLevel);
    return Reply::of(Wire::record("EquipmentStrengthenResultVO", {
                                                                     {"roleVO", records.role(play.role)},
                                                                     {"equipmentVO", records.bagItem(*piece)},
                                                                     {"itemsChangeList", changes},
                                                                 }));
}

} // namespace practice
