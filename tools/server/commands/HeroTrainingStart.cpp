/*
 * Runs every check against the day's round first and only then records the time and the opponent,
 * which HeroTrainingFinish later compares with the reported win.
 */
#include "tools/server/commands/HeroTrainingStart.h"

#include "tools/server/TrainingRules.h"

namespace practice {

Reply HeroTrainingStart::handleRole(InPlay& play) const {
    const std::int64_t opponent = requestedInt(play);
    if (play.role.level < TrainingRules::openingLevel)
        return Reply::refused(ServerState::noOpponentLeft);
    const double now = play.context.now();
    TrainingStore rounds(play.context.store());
    TrainingRound round = rounds.today(play.role, now);
    // Covers a round with no place left to fight, and guards the list access that follows.
    if (round.fightingIndex < 0 || std::size_t(round.fightingIndex) >= round.opponents.size())
        return Reply::refused(ServerState::noOpponentLeft);
    if (round.opponents[std::size_t(round.fightingIndex)] != opponent)
        return Reply::refused(ServerState::notTheNextOpponent);
    if (TrainingRules::waitLeft(round, now) > 0)
        return Reply::refused(ServerState::trainingCoolingDown);
    // Written only after the last refusal, so a rejected request does not restart the waiting
    // time.
    round.startedAt = now;
    round.startedOpponent = opponent;
    rounds.save(round);
    return Reply::of(nullptr);
}

} // namespace practice
