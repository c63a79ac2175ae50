/*
 * Starts a cave run after checking the level, the role, the day's plays and the energy, in that
 * order. Energy comes last because that check also takes it, so no later refusal can cost the role
 * anything.
 */
#include "tools/server/commands/WudishouxueStart.h"

#include "tools/server/CaveRules.h"
#include "tools/server/commands/BattleStart.h"

namespace practice {

Reply WudishouxueStart::handleRole(InPlay& play) const {
    const int cid = requestedInt(play);
    CaveRules rules(play.context.gameData());
    if (!rules.exists(cid))
        return Reply::refused(ServerState::notFound);
    if (play.role.level < openingLevel)
        return Reply::refused(ServerState::caveRoleTooLow);
    CaveStore cave(play.context.store());
    // Called for its effect, not its result, and before the lookup below so that the lookup sees
    // it.
    cave.levelsOf(play.role.id, rules);
    std::optional<CaveLevel> level = cave.levelOf(play.role.id, cid);
    if (!level)
        return Reply::refused(ServerState::caveLevelLocked);
    // Starting does not use up a play; WudishouxueFinish counts it when the end is reported.
    if (level->playsOn(CaveRules::dayOf(play.context.now())) >= CaveRules::playsADay)
        return Reply::refused(ServerState::caveNoPlaysLeft);
    const int cost = rules.energyOf(cid);
    if (cost > 0 && !BattleStart::takeEnergy(play, cost))
        return Reply::refused(ServerState::notEnoughEnergy);
    cave.startRun(play.role.id, cid);
    return Reply::of(nullptr);
}

} // namespace practice
