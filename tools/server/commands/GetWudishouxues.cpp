/*
 * Turns each cave level the store lists for the role into a record, comparing that level's plays
 * of the current day with the daily limit.
 */
#include "tools/server/commands/GetWudishouxues.h"

#include "tools/server/CaveRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply GetWudishouxues::handleRole(InPlay& play) const {
    CaveRules rules(play.context.gameData());
    // Taken once, so that all levels are judged against the same day.
    const std::int64_t today = CaveRules::dayOf(play.context.now());
    rt::Value levels = rt::Value::array();
    for (const CaveLevel& level : CaveStore(play.context.store()).levelsOf(play.role.id, rules))
        levels.push(
            Wire::record("WudishouxueVO", {{"id", static_cast<int>(level.id)},
                                           {"cid", level.cid},
                                           {"passed", level.passed},
                                           {"todayPlay", level.playsOn(today) >= CaveRules::playsADay}}));
    return Reply::of(RoleRecords::arrayVO(levels));
}

} // namespace practice
