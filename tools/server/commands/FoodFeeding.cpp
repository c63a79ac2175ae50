/*
 * Checks the beast and every named piece before changing anything, then uses up the pieces, sums
 * their experience and stores the beast's growth. One unfit piece therefore refuses the whole
 * request with nothing consumed.
 */
#include "tools/server/commands/FoodFeeding.h"

#include <algorithm>

#include "tools/server/BeastRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply FoodFeeding::handleRole(InPlay& play) const {
    const rt::Value& request = play.context.data();
    std::optional<BeastRow> beast = play.roles.beast(Wire::readInt(request, "beastId"));
    if (!beast || beast->roleId != play.role.id)
        return Reply::refused(ServerState::notFound);
    const rt::Value& ids = request["equipmentsId"];
    // A value that is not an array yields null here and is refused together with an empty list.
    const rt::ValueArray* named = ids.asArray();
    if (!named || named->dense.empty())
        return Reply::refused(ServerState::notFound);
    std::vector<ItemRow> pieces;
    for (const rt::Value& id : named->dense) {
        std::optional<ItemRow> piece = play.roles.item(id.toInt());
        if (!piece || piece->roleId != play.role.id ||
            GameData::kindOf(piece->cid) != GameData::kindEquipment)
            return Reply::refused(ServerState::notFound);
        // A repeated id must be caught here: the pieces are used up only later, so the second
        // mention would still find its row and count its experience twice.
        if (std::ranges::any_of(pieces, [&](const ItemRow& taken) { return taken.id == piece->id; }))
            return Reply::refused(ServerState::notFound);
        pieces.push_back(*piece);
    }
    // These cases get their own refusal, since the beast and the pieces do exist and belong to the
    // role.
    if (!BeastRules::belowCap(*beast) ||
        std::ranges::any_of(pieces, [](const ItemRow& piece) { return piece.worn; }))
        return Reply::refused(ServerState::cannotFeed);
    const GameData& data = play.context.gameData();
    int experience = 0;
    rt::Value fed = rt::Value::array();
    for (const ItemRow& piece : pieces) {
        experience += BeastRules::feedExperience(data, piece);
        play.roles.setItemQty(piece.id, 0);
        fed.push(static_cast<int>(piece.id));
    }
    // This changes only the local beast, so it has to come before setBeastGrowth, which stores the
    // resulting level and experience, and before the answer that shows them.
    BeastRules::addExperience(*beast, data, experience);
    play.roles.setBeastGrowth(beast->id, beast->level, beast->exp);
    return Reply::of(Wire::record("FoodFeedingResultVO", {
                                                             {"beastVO", play.records().beast(*beast)},
                                                             {"equipmentsId", fed},
                                                         }));
}

} // namespace practice
