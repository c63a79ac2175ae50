/*
 * Settles a report on the started cave run: a middle report pays for the first waves, an end
 * report pays for the rest and closes the run. Reported goods are not taken as they come but pass
 * through allowedRewards, which is given the waves and kills that may count. Both kinds then give
 * their gains and answer in the same way.
 */
#include "tools/server/commands/WudishouxueFinish.h"

#include "tools/server/CaveRules.h"
#include "tools/server/Wire.h"

namespace practice {
Reply WudishouxueFinish::handleRole(InPlay& play) const {
    const rt::Value& record = Wire::requireRecord(play.context.data());
    const int cid = Wire::readInt(record, "cid");
    const int type = Wire::readInt(record, "type");
    if (type != typeMid && type != typeEnd)
        return Reply::refused(ServerState::unreadableRequest);
    CaveRules rules(play.context.gameData());
    CaveStore cave(play.context.store());
    std::optional<CaveRun> run = cave.runOf(play.role.id);
    std::optional<CaveLevel> level = cave.levelOf(play.role.id, cid);
    // The report must name the level of the run that is under way, and that level must be open to
    // the role.
    if (!run || run->cid != cid || !level)
        return Reply::refused(ServerState::caveNotStarted);
    const std::vector<Goods> reported = Wire::readGoodsList(record["rewards"]);

    std::vector<Goods> gains;
    Opened opened;
    if (type == typeMid) {
        if (run->midGranted)
            return Reply::refused(ServerState::alreadyClaimed);
        gains = rules.allowedRewards(cid, 1, CaveRules::midWave, CaveRules::mostKillsOfWave, reported);
        cave.grantMid(play.role.id);
    } else {
        // The middle grant is what tells a run from a sweep: an end report without it is treated
        // as a sweep and needs a level already passed.
        const bool fought = run->midGranted;
        if (!fought && !level->passed)
            return Reply::refused(ServerState::caveNotCleared);
        gains = rules.levelGains(cid);
        // A run was paid for the waves up to midWave already, so only the later ones count now; a
        // sweep had no middle report and covers all waves, with one kill each.
        const std::vector<Goods> drops =
            fought ? rules.allowedRewards(cid, CaveRules::midWave + 1, CaveRules::wavesOfRun,
                                          CaveRules::mostKillsOfWave, reported)
                   : rules.allowedRewards(cid, 1, CaveRules::wavesOfRun, 1, reported);
        gains.insert(gains.end(), drops.begin(), drops.end());
        cave.countPlay(play.role.id, cid, CaveRules::dayOf(play.context.now()), fought);
        // The run is closed before the gains are given below.
        cave.endRun(play.role.id);
        // Nothing opens after a sweep, after the last level or when the next level is open
        // already; the ids in the answer then stay 0.
        if (std::optional<int> next = rules.nextOf(cid);
            fought && next && !cave.levelOf(play.role.id, *next)) {
            CaveLevel unlocked = cave.open(play.role.id, *next);
            opened = Opened{static_cast<int>(unlocked.id), unlocked.cid};
        }
    }
    RoleRules::Gained gained = RoleRules::give(play.role, play.roles, play.context.gameData(), gains);
    return Reply::of(result(getThings(play, gained), opened));
}

rt::Value WudishouxueFinish::result(rt::Value getThings, Opened opened) {
    return Wire::record(
        "WudishouxueFinishResultVO",
        {{"getThings", std::move(getThings)}, {"nextId", opened.id}, {"nextCid", opened.cid}});
}

} // namespace practice
