/*
 * Keeps the arena's ranking and the challenges in progress in two tables, arena_standings and
 * arena_challenges, and reads them afresh on each call. A role must first be entered, which also
 * places the rivals while the table is empty. After that its rank is counted from the places, and
 * the lists are cut around that rank. A challenge is stored at its start and taken out at its
 * finish, where a ranked one may swap places, counts for the day and adds score.
 */
#include "tools/server/ArenaRules.h"

#include <algorithm>
#include <cmath>

#include "tools/server/RoleMaker.h"
#include "tools/server/RoleRecords.h"
#include "tools/server/RoleStore.h"
#include "tools/server/Store.h"
#include "tools/server/Wire.h"

namespace practice {
namespace {

constexpr double millisPerDay = 86400000.0;

} // namespace

ArenaRules::ArenaRules(Store& store, const GameData& data, double now)
    : store_(store), data_(data), now_(now) {}

std::vector<int> ArenaRules::requestedNumbers(const rt::Value& request, std::size_t count) {
    const rt::Value& list = Wire::requireRecord(request)["value"];
    // A longer list passes, and its extra elements are neither checked nor returned.
    if (!list.isArray() || list.size() < count)
        throw UnreadableRequest("the request's list is too short");
    std::vector<int> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        if (!list[i].isNumber())
            throw UnreadableRequest("the request's list holds something else than numbers");
        numbers.push_back(list[i].toInt());
    }
    return numbers;
}

// Entering comes first, so the rank is at least 1 when the lists are cut around it. At rank 3 the
// upper list asks for -7 to 2 and gets ranks 1 and 2, and the lower one asks for 4 to 13. At rank
// 1 the upper list is empty.
rt::Value ArenaRules::standingsOf(const Role& role) {
    enter(role.id);
    const int mine = rankOf(role.id);
    rt::Value rank = Wire::record("RankVO", {
                                                {"type", rankKind},
                                                {"rankTop10", entries(placed(1, listLength))},
                                                {"rankUpper10", entries(placed(mine - listLength, mine - 1))},
                                                {"rankLower10", entries(placed(mine + 1, mine + listLength))},
                                                {"mySort", mine},
                                            });
    return Wire::record("ChallengeFinishResultVO", {
                                                       {"rank", std::move(rank)},
                                                       {"score", role.score},
                                                       {"challengeTimesToday", challengesToday(role.id)},
                                                   });
}

void ArenaRules::enter(std::int64_t roleId) {
    // The rivals must come before the role: once anyone has a place, placeRivals does nothing.
    placeRivals();
    if (rankOf(roleId) > 0)
        return;
    setRank(roleId, lastRank() + 1);
}

void ArenaRules::enterWhenOpen(const Role& role) {
    if (role.level >= openingLevel)
        enter(role.id);
}

// Counts the places better than the role's own and adds 1, so gaps between places don't show: with
// places 2, 5 and 9, the role at 9 has rank 3. A role without a row gives 0.
int ArenaRules::rankOf(std::int64_t roleId) const {
    Statement query = store_.prepare("SELECT (SELECT COUNT(*) FROM arena_standings AS better "
                                     "WHERE better.place < mine.place) + 1 FROM arena_standings AS mine "
                                     "WHERE mine.role_id = ?");
    query.bind(1, roleId);
    return query.step() ? query.number(0) : 0;
}

// The count holds only for the day stored beside it. A row from an earlier day doesn't match and
// reads as 0, so nothing has to reset the counts at a day's end.
int ArenaRules::challengesToday(std::int64_t roleId) const {
    Statement query = store_.prepare("SELECT challenges FROM arena_standings WHERE role_id = ? AND day = ?");
    query.bind(1, roleId).bind(2, today());
    return query.step() ? query.number(0) : 0;
}

bool ArenaRules::listed(std::int64_t roleId, std::int64_t opponentId) const {
    const int mine = rankOf(roleId);
    const int theirs = rankOf(opponentId);
    if (mine <= 0 || theirs <= 0 || roleId == opponentId)
        return false;
    // For a role at rank 25 this accepts ranks 1 to 10 and 15 to 35, the same ranges that
    // standingsOf cuts.
    return theirs <= listLength || std::abs(theirs - mine) <= listLength;
}

void ArenaRules::start(std::int64_t roleId, const Challenge& challenge) {
    store_.prepare("INSERT OR REPLACE INTO arena_challenges(role_id, opponent_id, type) VALUES(?, ?, ?)")
        .bind(1, roleId)
        .bind(2, challenge.opponentId)
        .bind(3, challenge.type)
        .run();
}

std::optional<ArenaRules::Challenge> ArenaRules::started(std::int64_t roleId) const {
    Statement query = store_.prepare("SELECT opponent_id, type FROM arena_challenges WHERE role_id = ?");
    query.bind(1, roleId);
    if (!query.step())
        return std::nullopt;
    return Challenge{query.integer(0), query.number(1)};
}

void ArenaRules::finish(Role& role, bool won) {
    std::optional<Challenge> challenge = started(role.id);
    // Deleted before the type is looked at, so a friendly challenge is forgotten too, and a second
    // finish finds nothing to settle.
    store_.prepare("DELETE FROM arena_challenges WHERE role_id = ?").bind(1, role.id).run();
    if (!challenge || challenge->type != rankedType)
        return;
    // The role needs a row here, both for its rank and for the updates below, which change
    // existing rows only.
    enter(role.id);
    const int mine = rankOf(role.id);
    const int theirs = rankOf(challenge->opponentId);
    // Rank 0 means that the opponent has no place, so it must not pass for a better one.
    if (won && theirs > 0 && theirs < mine) {
        // Places are sort keys; swapping the keys swaps the two ranks.
        Statement keys = store_.prepare("SELECT role_id, place FROM arena_standings WHERE role_id IN (?, ?)");
        keys.bind(1, role.id).bind(2, challenge->opponentId);
        std::vector<std::pair<std::int64_t, int>> rows;
        while (keys.step())
            rows.emplace_back(keys.integer(0), keys.number(1));
        // Both places were read before either is written, and the rows may come in either order:
        // each role gets the other row's place. Places 4 and 9 become 9 and 4.
        if (rows.size() == 2) {
            store_.prepare("UPDATE arena_standings SET place = ? WHERE role_id = ?")
                .bind(1, rows[1].second)
                .bind(2, rows[0].first)
                .run();
            store_.prepare("UPDATE arena_standings SET place = ? WHERE role_id = ?")
                .bind(1, rows[0].second)
                .bind(2, rows[1].first)
                .run();
        }
    }
    // Day and count are written together. After three challenges yesterday, today's count reads 0
    // and 1 is stored with the new day.
    const int counted = challengesToday(role.id) + 1;
    store_.prepare("UPDATE arena_standings SET day = ?, challenges = ? WHERE role_id = ?")
        .bind(1, today())
        .bind(2, counted)
        .bind(3, role.id)
        .run();
    role.score += won ? winScore : lossScore;
    RoleStore(store_).saveRole(role);
}

void ArenaRules::placeRivals() {
    if (lastRank() > 0)
        return;
    std::optional<Account> owner = store_.findAccount(RoleMaker::rivalsAccount);
    if (!owner)
        return;
    std::vector<Role> rivals = RoleStore(store_).rolesOf(owner->id);
    // Stable, so rivals of equal level keep the order in which the store lists them.
    std::stable_sort(rivals.begin(), rivals.end(),
                     [](const Role& a, const Role& b) { return a.level > b.level; });
    int rank = 0;
    for (const Role& rival : rivals)
        setRank(rival.id, ++rank);
}

// Counts rows in order of place instead of comparing place values, which agrees with rankOf while
// no two places are equal. From 4 to 13 skips 3 rows and takes up to 10.
std::vector<std::int64_t> ArenaRules::placed(int from, int to) const {
    std::vector<std::int64_t> ids;
    from = std::max(from, 1);
    if (to < from)
        return ids;
    Statement query = store_.prepare("SELECT role_id FROM arena_standings ORDER BY place LIMIT ? OFFSET ?");
    query.bind(1, to - from + 1).bind(2, from - 1);
    while (query.step())
        ids.push_back(query.integer(0));
    return ids;
}

// An existing row changes only its place and keeps its day and challenge count.
void ArenaRules::setRank(std::int64_t roleId, int rank) {
    store_
        .prepare("INSERT INTO arena_standings(role_id, place) VALUES(?, ?) "
                 "ON CONFLICT(role_id) DO UPDATE SET place = excluded.place")
        .bind(1, roleId)
        .bind(2, rank)
        .run();
}

// The largest place in use, or 0 for an empty table, which placeRivals takes as the sign that
// nobody has entered yet.
int ArenaRules::lastRank() const {
    Statement query = store_.prepare("SELECT COALESCE(MAX(place), 0) FROM arena_standings");
    query.step();
    return query.number(0);
}

// Whole days in now_, which is in milliseconds: 90000000 gives day 1. The time is fixed at
// construction, so one object stays within one day.
std::int64_t ArenaRules::today() const {
    return static_cast<std::int64_t>(std::floor(now_ / millisPerDay));
}

rt::Value ArenaRules::entries(const std::vector<std::int64_t>& roleIds) const {
    RoleStore roles(store_);
    RoleRecords records(roles, data_, now_);
    rt::Value list = rt::Value::array();
    // An id whose role can't be found is skipped, so the list may be shorter than the ids.
    for (std::int64_t id : roleIds)
        if (std::optional<Role> role = roles.role(id))
            list.push(records.roleAndBeasts(*role));
    return list;
}

} // namespace practice
