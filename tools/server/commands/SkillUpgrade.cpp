/*
 * Finds the skill and its owner, checks the limits, takes coins and items through pay(), then
 * stores the new level. The answer holds the owner's record, the skill, the coins left and the
 * item changes.
 */
#include "tools/server/commands/SkillUpgrade.h"

#include "tools/server/Wire.h"

namespace practice {

Reply SkillUpgrade::handleRole(InPlay& play) const {
    std::optional<SkillRow> skill = play.roles.skill(requestedInt(play));
    if (!skill || skill->roleId != play.role.id)
        return Reply::refused(ServerState::notFound);
    // A beastId of 0 marks a skill of the role itself. For a beast's skill, the beast's level sets
    // the limit.
    std::optional<BeastRow> beast = skill->beastId != 0 ? play.roles.beast(skill->beastId) : std::nullopt;
    int ownerLevel = beast ? beast->level : play.role.level;
    const GameData& data = play.context.gameData();
    // No value here means that the level has no upgrade price, which refuses the rise below.
    std::optional<int> coins = data.skillUpgradeCoins(skill->level);
    // A skill rises no higher than its owner's level.
    if (data.skillUnlockLevel(skill->cid) > ownerLevel || skill->level >= ownerLevel || !coins)
        return Reply::refused(ServerState::skillCannotRise);
    Payment paid = pay(play, *coins, data.skillUpgradeItems(skill->level));
    if (paid.refusal != ServerState::success)
        return Reply::refused(paid.refusal);
    RoleRecords records = play.records();
    // Raises the local copy and stores the same number, so a skill going from 5 to 6 is also
    // answered as 6.
    play.roles.setSkillLevel(skill->id, ++skill->level);
    return Reply::of(Wire::record("SkillUpgradeResultVO",
                                  {
                                      {"unitVO", beast ? records.beast(*beast) : records.role(play.role)},
                                      {"skillVO", records.skill(*skill, ownerLevel)},
                                      {"roleCoins", play.role.coins},
                                      {"itemsChangeList", paid.itemChanges},
                                  }));
}

} // namespace practice
