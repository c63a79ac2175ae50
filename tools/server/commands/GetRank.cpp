/*
 * Leaves the arena ranking to ArenaRules and builds the other three itself: ranking sorts all
 * roles by one value, rankOf finds the caller's place, and listOf cuts out the top and the
 * neighbours on both sides. Nothing is kept between requests, so each of these reads every role,
 * and for fighting also every role's items.
 */
#include "tools/server/commands/GetRank.h"

#include <algorithm>
#include <limits>

#include "tools/server/ArenaRules.h"
#include "tools/server/Wire.h"

namespace practice {
namespace {

/// No account has this id, so the roles of "every other account" are all the roles.
constexpr std::int64_t noAccount = 0;

} // namespace

Reply GetRank::handleRole(InPlay& play) const {
    const int kind = requestedInt(play);
    if (kind == kindArena) {
        if (play.role.level < ArenaRules::openingLevel)
            return Reply::refused(ServerState::arenaRankingClosed);
        return Reply::of(ArenaRules(play.context.store(), play.context.gameData(), play.context.now())
                             .standingsOf(play.role));
    }
    // This check must stay ahead of rankOf, because ranking treats a kind that is neither coins
    // nor level as fighting.
    if (kind != kindCoins && kind != kindLevel && kind != kindFighting)
        return Reply::refused(ServerState::unknownRanking);
    return Reply::of(rankOf(play, kind));
}

std::vector<Role> GetRank::ranking(const RoleStore& roles, const GameData& data, int kind) {
    struct Ranked {
        Role role;
        int value;
    };
    // Each value is worked out once before the sort, so the comparisons do not repeat the costly
    // fighting sum.
    std::vector<Ranked> ranked;
    for (const Role& role : roles.otherRoles(noAccount, std::numeric_limits<int>::max())) {
        int value = kind == kindCoins ? role.coins
                    : kind == kindLevel
                        ? role.level
                        : RoleRules::statsOfRole(role, data, roles.itemsOf(role.id)).fighting();
        ranked.push_back({role, value});
    }
    // The store lists the roles oldest first, and a stable sort keeps that order among equals.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    std::vector<Role> out;
    for (Ranked& each : ranked)
        out.push_back(std::move(each.role));
    return out;
}

// The caller is in neither neighbour list. If shownAround were 10 and the caller stood at index 3
// of 30, the upper list would take indexes 0 to 2, the lower one 4 to 13, and mySort would be 4.
rt::Value GetRank::rankOf(const InPlay& play, int kind) {
    std::vector<Role> ranked = ranking(play.roles, play.context.gameData(), kind);
    auto mine =
        std::find_if(ranked.begin(), ranked.end(), [&](const Role& role) { return role.id == play.role.id; });
    // A role not found gives ranked.size(), and the std::min calls below then keep the lower list
    // empty instead of running past the end.
    const std::size_t me = static_cast<std::size_t>(mine - ranked.begin());
    // As a std::size_t it matches ranked.size() in std::min. Since the type is unsigned, me >
    // around is tested before subtracting, or a small me would wrap to a huge index.
    const std::size_t around = shownAround;
    RoleRecords records = play.records();
    return Wire::record("RankVO",
                        {{"type", kind},
                         {"rankTop10", listOf(records, ranked, 0, std::min(around, ranked.size()))},
                         {"rankUpper10", listOf(records, ranked, me > around ? me - around : 0, me)},
                         {"rankLower10", listOf(records, ranked, std::min(me + 1, ranked.size()),
                                                std::min(me + 1 + around, ranked.size()))},
                         {"mySort", static_cast<int>(me) + 1}});
}

// Takes the places from begin up to but not including end; equal bounds give an empty array.
rt::Value GetRank::listOf(const RoleRecords& records, const std::vector<Role>& ranked, std::size_t begin,
                          std::size_t end) {
    rt::Value list = rt::Value::array();
    for (std::size_t i = begin; i < end; ++i)
        list.push(records.roleAndBeasts(ranked[i]));
    return list;
}

} // namespace practice
