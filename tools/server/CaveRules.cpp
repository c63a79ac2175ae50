/*
 * Orders the cave's levels, bounds what its waves may give, and stores each role's progress.
 * CaveRules reads the static tables and borrows the reward bounds of CampaignRules; CaveStore
 * keeps opened levels in cave_levels and at most one started run per role in cave_runs. The order
 * of calls matters in the store: countPlay and grantMid update rows that exist, so open and
 * startRun must come first.
 */
#include "tools/server/CaveRules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/server/CampaignRules.h"
#include "tools/server/Store.h"

namespace practice {
namespace {

// Keeps entries of zero or less as well, because the position in the list is the wave's number;
// dropping one would shift the later waves.
std::vector<int> caveIdsOf(const rt::Value& list) {
    std::vector<int> ids;
    if (list.isArray())
        for (std::size_t i = 0; i < list.size(); ++i)
            ids.push_back(list[i].toInt());
    return ids;
}

// Reads columns by position, so both SELECT texts below must list the same five in the same order.
CaveLevel readLevel(const Statement& row) {
    return CaveLevel{row.integer(0), row.number(1), row.number(2) != 0, row.number(3), row.integer(4)};
}

constexpr const char* levelsOfRole =
    "SELECT id, cid, passed, plays, play_day FROM cave_levels WHERE role_id = ? ORDER BY id";
constexpr const char* levelOfRole =
    "SELECT id, cid, passed, plays, play_day FROM cave_levels WHERE role_id = ? AND cid = ?";

} // namespace

CaveRules::CaveRules(const GameData& data) : data_(data) {
    std::vector<const rt::Value*> rows = data.caveLevelRecords();
    // Levels with equal order keep the sequence in which caveLevelRecords gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const rt::Value* a, const rt::Value* b) {
        return (*a)["order"].toInt() < (*b)["order"].toInt();
    });
    for (const rt::Value* row : rows)
        levels_.push_back((*row)["id"].toInt());
}

bool CaveRules::exists(int cid) const {
    return std::find(levels_.begin(), levels_.end(), cid) != levels_.end();
}

// Answers nothing both for the last level and for an id that is not in the list.
std::optional<int> CaveRules::nextOf(int cid) const {
    auto at = std::find(levels_.begin(), levels_.end(), cid);
    if (at == levels_.end() || at + 1 == levels_.end())
        return std::nullopt;
    return *(at + 1);
}

int CaveRules::energyOf(int cid) const {
    return data_.caveLevelRecord(cid)["energy"].toInt();
}

std::vector<Goods> CaveRules::levelGains(int cid) const {
    const rt::Value& level = data_.caveLevelRecord(cid);
    std::vector<Goods> gains;
    if (int coins = level["coins"].toInt(); coins > 0)
        gains.push_back(Goods{coinsId, coins});
    if (int experience = level["exp"].toInt(); experience > 0)
        gains.push_back(Goods{experienceId, experience});
    return gains;
}

std::vector<int> CaveRules::waveRules(int cid) const {
    return caveIdsOf(data_.caveLevelRecord(cid)["giftRuls"]);
}

std::vector<Goods> CaveRules::allowedRewards(int cid, int firstWave, int lastWave, int rollsOfWave,
                                             const std::vector<Goods>& reported) const {
    const std::vector<int> rules = waveRules(cid);
    // Built here for addMostOfRule, which needs the game data to look up rules and pools.
    const CampaignRules gifts(data_);
    std::map<int, long long> most;
    // Waves count from 1 and the list from 0, so waves 6 to 10 read entries 5 to 9. A firstWave
    // below 1 starts at 1, and a lastWave beyond the list stops at its end.
    for (int wave = std::max(1, firstWave); wave <= lastWave && wave <= static_cast<int>(rules.size());
         ++wave)
        gifts.addMostOfRule(most, rules[static_cast<std::size_t>(wave - 1)], rollsOfWave);
    return CampaignRules::withinMost(std::move(most), reported);
}

// The day changes at 86,400,000 ms: one millisecond earlier is still day 0. Flooring keeps times
// before the epoch on negative days instead of folding them into day 0.
std::int64_t CaveRules::dayOf(double millis) {
    return static_cast<std::int64_t>(std::floor(millis / dayMillis));
}

// ---- the store ----

std::vector<CaveLevel> CaveStore::levelsOf(std::int64_t roleId, const CaveRules& rules) {
    // Runs before the query so that the new row is part of the list; with no levels in the table
    // nothing is opened.
    if (!rules.levels().empty() && !levelOf(roleId, rules.levels().front()))
        open(roleId, rules.levels().front());
    Statement query = store_.prepare(levelsOfRole);
    query.bind(1, roleId);
    std::vector<CaveLevel> levels;
    while (query.step())
        levels.push_back(readLevel(query));
    return levels;
}

std::optional<CaveLevel> CaveStore::levelOf(std::int64_t roleId, int cid) const {
    Statement query = store_.prepare(levelOfRole);
    query.bind(1, roleId).bind(2, cid);
    if (!query.step())
        return std::nullopt;
    return readLevel(query);
}

// DO NOTHING leaves the plays and the passed mark of an already open level alone. The row exists
// after the insert either way, so the lookup has a record to answer.
CaveLevel CaveStore::open(std::int64_t roleId, int cid) {
    store_.prepare("INSERT INTO cave_levels(role_id, cid) VALUES(?, ?) ON CONFLICT(role_id, cid) DO NOTHING")
        .bind(1, roleId)
        .bind(2, cid)
        .run();
    return *levelOf(roleId, cid);
}

// The CASE compares with the day stored before this update: 2 plays on day 100 become 1 on day
// 101, then 2 with another that day. MAX keeps a passed level passed when a later play is not. A
// level that was never opened has no row and stays uncounted.
void CaveStore::countPlay(std::int64_t roleId, int cid, std::int64_t day, bool passed) {
    store_
        .prepare("UPDATE cave_levels SET plays = CASE WHEN play_day = ?1 THEN plays + 1 ELSE 1 END, "
                 "play_day = ?1, passed = MAX(passed, ?2) WHERE role_id = ?3 AND cid = ?4")
        .bind(1, day)
        .bind(2, passed ? 1 : 0)
        .bind(3, roleId)
        .bind(4, cid)
        .run();
}

std::optional<CaveRun> CaveStore::runOf(std::int64_t roleId) const {
    Statement query = store_.prepare("SELECT cid, mid_granted FROM cave_runs WHERE role_id = ?");
    query.bind(1, roleId);
    if (!query.step())
        return std::nullopt;
    return CaveRun{query.number(0), query.number(1) != 0};
}

// One row per role: starting again overwrites the level and clears mid_granted, so the new run can
// be granted its middle reward afresh.
void CaveStore::startRun(std::int64_t roleId, int cid) {
    store_
        .prepare("INSERT INTO cave_runs(role_id, cid, mid_granted) VALUES(?, ?, 0) "
                 "ON CONFLICT(role_id) DO UPDATE SET cid = excluded.cid, mid_granted = 0")
        .bind(1, roleId)
        .bind(2, cid)
        .run();
}

void CaveStore::grantMid(std::int64_t roleId) {
    store_.prepare("UPDATE cave_runs SET mid_granted = 1 WHERE role_id = ?").bind(1, roleId).run();
}

void CaveStore::endRun(std::int64_t roleId) {
    store_.prepare("DELETE FROM cave_runs WHERE role_id = ?").bind(1, roleId).run();
}

} // namespace practice
