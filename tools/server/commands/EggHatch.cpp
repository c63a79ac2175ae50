/*
 * Turns one egg of a stack into a beast row, its skill rows at level 1 and a stack smaller by one.
 * The beast is stored before its skills, because they are linked to it by the id that addBeast
 * returns.
 */
#include "tools/server/commands/EggHatch.h"

#include "tools/server/Wire.h"

namespace practice {

Reply EggHatch::handleRole(InPlay& play) const {
    std::optional<ItemRow> egg = play.roles.item(requestedInt(play));
    // A foreign stack, an item of another kind and a used-up stack are answered just like an
    // unknown id.
    if (!egg || egg->roleId != play.role.id || GameData::kindOf(egg->cid) != GameData::kindEgg ||
        egg->qty < 1)
        return Reply::refused(ServerState::notFound);
    const GameData& data = play.context.gameData();
    std::vector<int> children = data.eggChildren(egg->cid);
    if (children.empty())
        return Reply::refused(ServerState::notFound);
    // The role's hatches take the egg's kinds in turn.
    std::vector<BeastRow> owned = play.roles.beastsOf(play.role.id);
    // The count covers all beasts the role owns now, of whatever kind. With 3 children and 4
    // beasts owned, 4 % 3 = 1 picks the second child. The check for an empty list above keeps the
    // divisor from being zero.
    int cunitId = children[owned.size() % children.size()];
    // The id 0 stands only until addBeast gives the real one; a table quality below 1 is raised to
    // 1.
    BeastRow beast{0,
                   play.role.id,
                   cunitId,
                   data.nameOf(data.unitRecord(cunitId)),
                   std::max(1, data.unitQuality(cunitId)),
                   1,
                   false};
    beast.id = play.roles.addBeast(beast);
    for (int skill : data.skillsOfUnit(cunitId))
        play.roles.addSkill(SkillRow{0, play.role.id, beast.id, skill, 1});
    play.roles.setItemQty(egg->id, egg->qty - 1);
    return Reply::of(Wire::record("EggHatchResultVO", {
                                                          {"eggId", static_cast<int>(egg->id)},
                                                          {"cid", egg->cid},
                                                          {"beastVO", play.records().beast(beast)},
                                                      }));
}

} // namespace practice
