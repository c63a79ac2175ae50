/*
 * Raises one piece by one level after the conditions hold and the payment has gone through. The
 * level is written only once pay reports success, so a refused payment leaves the piece as it was.
 */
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
    // No value means that the slot has no price at this level, which refuses the request below and
    // so guards the later use of *coins.
    std::optional<int> coins = data.strengthenCoins(slot, piece->strengthenLevel);
    // The piece must be below the role's level: with a role of level 10, a piece at 9 may rise to
    // 10 and one at 10 is refused.
    if (record["quality"].toInt() < lowestQuality || piece->strengthenLevel >= play.role.level || !coins)
        return Reply::refused(ServerState::cannotStrengthen);
    Payment paid = pay(play, *coins, data.strengthenItems(slot, piece->strengthenLevel));
    if (paid.refusal != ServerState::success)
        return Reply::refused(paid.refusal);
    RoleRecords records = play.records();
    // The increment also changes the local copy, from which the equipmentVO of the answer is
    // built.
    play.roles.setStrengthenLevel(piece->id, ++piece->strengthenLevel);
    return Reply::of(Wire::record("EquipmentStrengthenResultVO", {
                                                                     {"roleVO", records.role(play.role)},
                                                                     {"equipmentVO", records.bagItem(*piece)},
                                                                     {"itemsChangeList", paid.itemChanges},
                                                                 }));
}

} // namespace practice
