/*
 * Turns the opponent ids of the role's round of the day into full records, and passes on the
 * round's own place of the next fight.
 */
#include "tools/server/commands/GetHeroTrainingOpponent.h"

#include "tools/server/TrainingRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply GetHeroTrainingOpponent::handleRole(InPlay& play) const {
    // Returning here means that no round is asked for on behalf of a role below the level.
    if (play.role.level < TrainingRules::openingLevel)
        return Reply::refused(ServerState::noOpponentLeft);
    TrainingRound round = TrainingStore(play.context.store()).today(play.role, play.context.now());
    const RoleRecords records = play.records();
    rt::Value opponents = rt::Value::array();
    // An id for which the store has no role is left out.
    for (std::int64_t id : round.opponents)
        if (std::optional<Role> opponent = play.roles.role(id))
            opponents.push(records.roleAndBeasts(*opponent));
    return Reply::of(Wire::record("HeroTrainingOpponentVO", {{"opponents", std::move(opponents)},
                                                             {"fightingIndex", round.fightingIndex}}));
}

} // namespace practice
