/*
 * Raises a beast's quality by one step against payment. Ownership, level cap and top quality are
 * tested before the price is read, and the quality changes only after the payment has succeeded.
 */
#include "tools/server/commands/BeastEvolve.h"

#include "tools/server/BeastRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply BeastEvolve::handleRole(InPlay& play) const {
    std::optional<BeastRow> beast = play.roles.beast(requestedInt(play));
    // A beast of another role gets the same answer as one that does not exist.
    if (!beast || beast->roleId != play.role.id)
        return Reply::refused(ServerState::notFound);
    if (!BeastRules::atCap(*beast) || beast->quality >= BeastRules::topQuality)
        return Reply::refused(ServerState::cannotEvolve);
    const GameData& data = play.context.gameData();
    const rt::Value& unit = data.unitRecord(beast->cunitId);
    const int coins = unit["evolveCoins"].toInt();
    std::vector<Goods> materials;
    // Each entry is a text that readGoods turns into goods. If the member is no list, the
    // evolution costs coins alone.
    if (const rt::ValueArray* costs = unit["evolveItems"].asArray())
        for (const rt::Value& entry : costs->dense)
            materials.push_back(GameData::readGoods(entry.toString()));
    Payment paid = pay(play, coins, materials);
    if (paid.refusal != ServerState::success)
        return Reply::refused(paid.refusal);
    // The increment also updates the local row, from which the answer takes the new quality.
    play.roles.setBeastQuality(beast->id, ++beast->quality);
    return Reply::of(Wire::record("BeastEvolveResultVO", {
                                                             {"quality", beast->quality},
                                                             {"coins", play.role.coins},
                                                             {"itemsChangeList", paid.itemChanges},
                                                         }));
}

} // namespace practice
