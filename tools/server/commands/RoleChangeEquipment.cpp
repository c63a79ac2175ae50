/*
 * Checks ownership, kind and wearing rules, clears the slot, then marks the piece as worn and
 * answers the role's record.
 */
#include "tools/server/commands/RoleChangeEquipment.h"

#include "tools/server/Wire.h"

namespace practice {
namespace {

constexpr int putOn = 1;

} // namespace

Reply RoleChangeEquipment::handleRole(InPlay& play) const {
    int pieceId = Wire::readInt(play.context.data(), "equipmentId");
    if (Wire::readInt(play.context.data(), "operation") != putOn)
        throw UnreadableRequest("a piece can only be put on");
    std::optional<ItemRow> piece = play.roles.item(pieceId);
    if (!piece || piece->roleId != play.role.id || GameData::kindOf(piece->cid) != GameData::kindEquipment)
        return Reply::refused(ServerState::notFound);
    const GameData& data = play.context.gameData();
    const rt::Value& record = data.itemRecord(piece->cid);
    int wearer = record["useRoleType"].toInt();
    // A useRoleType of 0 fits every kind of role; otherwise it must equal the role's cunitId. A
    // useRoleLevel equal to the role's level is enough.
    if ((wearer != 0 && wearer != play.role.cunitId) || record["useRoleLevel"].toInt() > play.role.level)
        return Reply::refused(ServerState::cannotWear);
    int slot = record["type"].toInt();
    // Pieces share a slot when their static records have the same type. The piece itself is
    // skipped, so putting on one that is already worn simply leaves it worn.
    for (const ItemRow& other : play.roles.itemsOf(play.role.id))
        if (other.worn && other.id != piece->id && data.itemRecord(other.cid)["type"].toInt() == slot)
            play.roles.setWorn(other.id, false);
    play.roles.setWorn(piece->id, true);
    return Reply::of(play.records().role(play.role));
}

} // namespace practice
