/*
 * Settles a challenge only when the opponent and type in the request equal those remembered for
 * the role. The standings are read after finish, so the answer already shows the outcome.
 */
#include "tools/server/commands/ChallengeFinish.h"

#include "tools/server/ArenaRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply ChallengeFinish::handleRole(InPlay& play) const {
    const std::vector<int> request = ArenaRules::requestedNumbers(play.context.data(), 3);
    const std::int64_t opponentId = request[0];
    // A second number other than 1 counts as a loss.
    const bool won = request[1] == 1;
    const int type = request[2];
    ArenaRules arena(play.context.store(), play.context.gameData(), play.context.now());
    std::optional<ArenaRules::Challenge> started = arena.started(play.role.id);
    if (!started || started->opponentId != opponentId || started->type != type)
        return Reply::refused(ServerState::noChallengeStarted);
    arena.finish(play.role, won);
    return Reply::of(arena.standingsOf(play.role));
}

} // namespace practice
