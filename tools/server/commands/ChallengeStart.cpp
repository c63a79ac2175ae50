/*
 * Checks the opponent and the type, applies the extra conditions of a ranked challenge, and then
 * stores the pair that ChallengeFinish compares with its own request. A friendly challenge skips
 * the level, list and daily limit checks.
 */
#include "tools/server/commands/ChallengeStart.h"

#include "tools/server/ArenaRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply ChallengeStart::handleRole(InPlay& play) const {
    const std::vector<int> request = ArenaRules::requestedNumbers(play.context.data(), 2);
    const std::int64_t opponentId = request[0];
    const int type = request[1];
    // An unknown type throws instead of being refused, so below this check a type that is not
    // ranked is friendly.
    if (type != ArenaRules::rankedType && type != ArenaRules::friendlyType)
        throw UnreadableRequest("the challenge type is neither ranked nor friendly");
    if (opponentId == play.role.id)
        return Reply::refused(ServerState::cannotChallenge);
    if (!play.roles.role(opponentId))
        return Reply::refused(ServerState::notFound);
    ArenaRules arena(play.context.store(), play.context.gameData(), play.context.now());
    if (type == ArenaRules::rankedType) {
        if (play.role.level < ArenaRules::openingLevel)
            return Reply::refused(ServerState::arenaNotOpen);
        arena.enter(play.role.id);
        if (!arena.listed(play.role.id, opponentId))
            return Reply::refused(ServerState::cannotChallenge);
        // Reaching the limit already refuses: the count holds the challenges so far, not this one.
        if (arena.challengesToday(play.role.id) >= ArenaRules::dailyChallenges)
            return Reply::refused(ServerState::noChallengesLeft);
    }
    arena.start(play.role.id, ArenaRules::Challenge{opponentId, type});
    return Reply::of(nullptr);
}

} // namespace practice
