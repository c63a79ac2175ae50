/*
 * Looks up the bag row, checks that it may be sold, then credits the coins, empties the row and
 * saves the role. Every refusal comes before the first change.
 */
#include "tools/server/commands/ItemSale.h"

#include "tools/server/Wire.h"

namespace practice {

Reply ItemSale::handleRole(InPlay& play) const {
    const int itemId = Wire::readInt(play.context.data(), "itemId");
    const int itemType = Wire::readInt(play.context.data(), "itemType");
    std::optional<ItemRow> item = play.roles.item(itemId);
    // The type sent by the client must agree with the kind derived from the stored item, and a row
    // of another role is answered like a missing one.
    if (!item || item->roleId != play.role.id || GameData::kindOf(item->cid) != itemType)
        return Reply::refused(ServerState::notFound);
    if (item->worn)
        return Reply::refused(ServerState::wornCannotBeSold);
    const rt::Value& record = play.context.gameData().itemRecord(item->cid);
    // Without a static record there is no price, so the item stays in the bag.
    if (record.isNull())
        return Reply::refused(ServerState::notFound);
    // A stack of 5 at a price of 30 adds 150 coins.
    play.role.coins += record["price"].toInt() * item->qty;
    play.roles.setItemQty(item->id, 0);
    play.roles.saveRole(play.role);
    return Reply::of(Wire::record("ItemSaleResultVO", {
                                                          {"itemType", itemType},
                                                          {"itemId", itemId},
                                                          {"roleId", static_cast<int>(play.role.id)},
                                                          {"coins", play.role.coins},
                                                      }));
}

} // namespace practice
