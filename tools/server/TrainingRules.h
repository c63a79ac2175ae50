#pragma once
// The plain rules of hero training. Each day a role meets five opponents, the rival roles nearest
// to its level, weakest first, and fights them in that order; a training start must wait ten
// minutes after the one before, names the next opponent, and is paid for at most once, by the
// win that reports it. A win gives the coins of the training row of the role's level for the
// opponent's place and, of the reported drops, what that row's gift rule can give.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/server/GameData.h"
#include "tools/server/Role.h"

namespace practice {

class Store;

/// A role's training of one day.
struct TrainingRound {
    std::int64_t roleId = 0;
    /// The day of the opponents, counted from 1970 in whole days.
    std::int64_t day = 0;
    /// The opponents' role ids, in fighting order.
    std::vector<std::int64_t> opponents;
    /// The next opponent's place, or allBeaten.
    int fightingIndex = 0;
    /// The last training start, or 0 for none.
    double startedAt = 0;
    /// The opponent of the start not yet reported, or 0.
    std::int64_t startedOpponent = 0;
};

/// One reward tuple of the training table.
struct TrainingReward {
    int fewestRolls = 0;
    int mostRolls = 0;
    int giftRule = 0;
    int coins = 0;
};

class TrainingRules {
public:
    static constexpr int places = 5;
    static constexpr int allBeaten = -1;
    static constexpr int openingLevel = 15;
    static constexpr double coolDownMillis = 600000;
    static constexpr double dayMillis = 86400000;
    static constexpr int coinsId = 150001;

    explicit TrainingRules(const GameData& data) : data_(data) {}

    static std::int64_t dayOf(double millis);
    /// The five rivals nearest to the level (the lower id first when as near), weakest first.
    static std::vector<Role> chooseOpponents(std::vector<Role> rivals, int level);
    /// The tuple of the row of the level for that place, none when the row or the tuple is missing.
    std::optional<TrainingReward> rewardOf(int level, int place) const;
    /// What a won fight gives: the tuple's coins and, of the reported items (the coins beyond the
    /// tuple's own among them), at most what the tuple's rule gives in its most rolls.
    std::vector<Goods> gainsOf(const TrainingReward& reward, const std::vector<Goods>& reported) const;
    /// The milliseconds until a start is allowed again; 0 when it is.
    static double waitLeft(const TrainingRound& round, double now);

private:
    const GameData& data_;
};

/// The rounds of training that each role keeps.
class TrainingStore {
public:
    explicit TrainingStore(Store& store) : store_(store) {}
    std::optional<TrainingRound> roundOf(std::int64_t roleId) const;
    /// The role's round of the day of now: the one kept, or, on a new day, new opponents from
    /// the first place, the last start kept. Saved when new.
    TrainingRound today(const Role& role, double now);
    void save(const TrainingRound& round);
    /// The role's last training start, or 0 for none.
    double lastStart(std::int64_t roleId) const;

private:
    static std::string joinIds(const std::vector<std::int64_t>& ids);
    static std::vector<std::int64_t> splitIds(const std::string& text);

    Store& store_;
};

} // namespace practice
