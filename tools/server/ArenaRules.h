#pragma once
// The arena's standings: each ranked role's place (1 is the best) and the ranked challenges it
// made today. The rival roles hold the first places, the highest level first; any other role
// enters below the last place when it starts a game at the arena's level, or on its first visit.
// A started challenge is remembered until its finish is claimed, which can happen once.

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/core/Value.h"
#include "tools/server/GameData.h"
#include "tools/server/Role.h"

namespace practice {

class Store;

class ArenaRules {
public:
    /// The challenge types of the wire.
    static constexpr int friendlyType = 0;
    static constexpr int rankedType = 1;
    /// The kind of "GetRank" that asks for the arena's standings.
    static constexpr int rankKind = 4;
    /// The role level from which the arena opens.
    static constexpr int openingLevel = 10;
    /// Ranked challenges a role may make in one day.
    static constexpr int dailyChallenges = 10;
    /// Rows in each of the lists: the best, those just above and those just below.
    static constexpr int listLength = 10;
    /// Arena score that a ranked challenge brings.
    static constexpr int winScore = 20;
    static constexpr int lossScore = 5;

    /// A challenge started and not yet finished.
    struct Challenge {
        std::int64_t opponentId = 0;
        int type = rankedType;
    };

    ArenaRules(Store& store, const GameData& data, double now);

    /// The first `count` numbers of a request's ArrayVO; throws UnreadableRequest without them.
    static std::vector<int> requestedNumbers(const rt::Value& request, std::size_t count);

    /// The answer of "GetRank" of the arena kind for the role: a ChallengeFinishResultVO of its
    /// standings (the best ten, the ten above and the ten below it, its place), its arena score
    /// and its ranked challenges today. The role enters the standings when it has no place yet.
    rt::Value standingsOf(const Role& role);

    /// Gives the role a place below the last one unless it has one; the rivals are placed first.
    void enter(std::int64_t roleId);
    /// Enters a role that has reached the arena's level, so that its record carries its place
    /// from the start of its game.
    void enterWhenOpen(const Role& role);
    /// The role's place, or 0 when it has none.
    int rankOf(std::int64_t roleId) const;
    /// Ranked challenges that the role finished today.
    int challengesToday(std::int64_t roleId) const;
    /// Whether the opponent is in one of the lists that the role is shown.
    bool listed(std::int64_t roleId, std::int64_t opponentId) const;

    /// Remembers the challenge, replacing one that was never finished.
    void start(std::int64_t roleId, const Challenge& challenge);
    std::optional<Challenge> started(std::int64_t roleId) const;
    /// Settles the role's started challenge and forgets it. A won ranked one swaps the places when
    /// the opponent stood better; a ranked one counts for today and brings score to the role.
    void finish(Role& role, bool won);

private:
    /// Places the rival roles, highest level first, when nobody has a place yet.
    void placeRivals();
    /// The roles from place `from` to place `to`, best first.
    std::vector<std::int64_t> placed(int from, int to) const;
    void setRank(std::int64_t roleId, int rank);
    int lastRank() const;
    /// Today's number on the server's clock.
    std::int64_t today() const;
    rt::Value entries(const std::vector<std::int64_t>& roleIds) const;

    Store& store_;
    const GameData& data_;
    double now_;
};

} // namespace practice
