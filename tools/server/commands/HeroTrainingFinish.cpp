/*
 * Accepts a reported win only if it matches the start that HeroTrainingStart saved in the day's
 * round. It then works out the gains, closes the start, moves to the next place and saves the
 * round before giving anything.
 */
#include "tools/server/commands/HeroTrainingFinish.h"

#include "tools/server/TrainingRules.h"
#include "tools/server/Wire.h"

namespace practice {
Reply HeroTrainingFinish::handleRole(InPlay& play) const {
    const rt::Value& record = Wire::requireRecord(play.context.data());
    const std::int64_t opponent = Wire::readInt(record, "opponentRoldId");
    TrainingStore rounds(play.context.store());
    TrainingRound round = rounds.today(play.role, play.context.now());
    const bool placed = round.fightingIndex >= 0 && std::size_t(round.fightingIndex) < round.opponents.size();
    // The test of the place comes first, so the list is not read out of range. Zero means that no
    // start is open, which also stops a report naming opponent 0 from matching a cleared start.
    if (!placed || round.startedOpponent == 0 || round.startedOpponent != opponent ||
        round.opponents[std::size_t(round.fightingIndex)] != opponent)
        return Reply::refused(ServerState::trainingNotStarted);
    const TrainingRules rules(play.context.gameData());
    std::vector<Goods> gains;
    // Uses the index of the opponent just beaten, so it must run before the index moves on.
    // Without a reward row the gains stay empty, yet the round still advances.
    if (std::optional<TrainingReward> reward = rules.rewardOf(play.role.level, round.fightingIndex))
        gains = rules.gainsOf(*reward, Wire::readGoodsList(record["rewards"]));
    // Paid once: the start is used up before anything is given.
    round.startedOpponent = 0;
    // With five opponents, index 3 becomes 4, and index 4 becomes allBeaten.
    round.fightingIndex = round.fightingIndex + 1 < int(round.opponents.size()) ? round.fightingIndex + 1
                                                                                : TrainingRules::allBeaten;
    rounds.save(round);
    RoleRules::Gained gained = RoleRules::give(play.role, play.roles, play.context.gameData(), gains);
    return withTasks(
        Reply::of(Wire::record("HeroTrainingFinishResultVO", {{"getThings", getThings(play, gained)},
                                                              {"fightingIndex", round.fightingIndex}})),
        play);
}

} // namespace practice
