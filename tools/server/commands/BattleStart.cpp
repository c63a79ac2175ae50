/*
 * Starts a battle by checking the stage first and charging energy last, so a refused start costs
 * nothing. A stage without an energy cost skips the charge, and the role is then not saved.
 */
#include "tools/server/commands/BattleStart.h"

#include "tools/server/CampaignRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply BattleStart::handleRole(InPlay& play) const {
    const int stageCid = Wire::readInt(Wire::requireRecord(play.context.data()), "cid");
    const GameData& data = play.context.gameData();
    CampaignRules rules(data);
    if (!rules.placeOf(stageCid))
        return Reply::refused(ServerState::notFound);
    const std::unordered_map<int, int> stars = CampaignStore(play.context.store()).starsOf(play.role.id);
    if (rules.stateOf(stageCid, stars) == CampaignRules::stateLocked)
        return Reply::refused(ServerState::stageNotOpen);
    const int cost = rules.energyOf(stageCid);
    if (cost > 0 && !takeEnergy(play, cost))
        return Reply::refused(ServerState::notEnoughEnergy);
    return Reply::of(nullptr);
}

bool BattleStart::takeEnergy(InPlay& play, int cost) {
    const double now = play.context.now();
    const RoleRules::Energy energy = RoleRules::energyAt(play.role, play.context.gameData(), now);
    if (energy.points < cost)
        return false;
    // The point that is growing keeps the time it has grown already.
    const double grown = energy.secondsToNext == 0
                             ? 0
                             : RoleRules::energyPointMillis - energy.secondsToNext * RoleRules::secondMillis;
    // The points include those grown since the last count, so the time must move along with them
    // or they would be counted again. If a point took 300000 ms and 100 seconds were left, the
    // count would start 200000 ms before now. With nothing growing, it starts at now.
    play.role.energy = energy.points - cost;
    play.role.energyCountedAt = now - grown;
    play.roles.saveRole(play.role);
    return true;
}

} // namespace practice
