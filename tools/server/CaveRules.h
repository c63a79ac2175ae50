#pragma once
// The plain rules of the beast cave: its levels in the order of their table, the first always
// open and each further one opened by a run fought through the level before it; a level gives a
// couple of plays a day, a run or a sweep each; a run is reported twice, after its fifth wave and
// after its tenth, and a sweep once, and each report grants only what the gift rules of its waves
// can give. The store keeps each role's records of its open levels and the run it has started.

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/server/GameData.h"

namespace practice {

class CampaignRules;
class Store;

class CaveRules {
public:
    static constexpr int wavesOfRun = 10;
    /// The wave after which a run is reported the first time.
    static constexpr int midWave = 5;
    /// The most enemies that one wave holds: each may roll the wave's rule once.
    static constexpr int mostKillsOfWave = 8;
    /// Plays of one level a day, runs and sweeps together.
    static constexpr int playsADay = 2;
    static constexpr double dayMillis = 86'400'000;
    /// The level's own gains.
    static constexpr int coinsId = 150001;
    static constexpr int experienceId = 150002;

    explicit CaveRules(const GameData& data);

    /// The level ids, by their table order, then by id.
    const std::vector<int>& levels() const { return levels_; }
    bool exists(int cid) const;
    /// The level after that one, if any.
    std::optional<int> nextOf(int cid) const;
    int energyOf(int cid) const;
    /// The level's coins and experience.
    std::vector<Goods> levelGains(int cid) const;
    /// Of the reported items, what the gift rules of waves first to last can give, each rolled
    /// that many times a wave.
    std::vector<Goods> allowedRewards(int cid, int firstWave, int lastWave, int rollsOfWave,
                                      const std::vector<Goods>& reported) const;
    /// The day of a server time, counted from the epoch.
    static std::int64_t dayOf(double millis);

private:
    std::vector<int> waveRules(int cid) const;

    const GameData& data_;
    std::vector<int> levels_;
};

/// A role's record of one open level.
struct CaveLevel {
    std::int64_t id = 0;
    int cid = 0;
    bool passed = false;
    /// Plays on the day `playDay`.
    int plays = 0;
    std::int64_t playDay = 0;

    int playsOn(std::int64_t day) const { return day == playDay ? plays : 0; }
};

/// The run or sweep that a role has started and not reported to its end.
struct CaveRun {
    int cid = 0;
    bool midGranted = false;
};

class CaveStore {
public:
    explicit CaveStore(Store& store) : store_(store) {}

    /// The role's open levels, the first level of the cave opened for it when it has none.
    std::vector<CaveLevel> levelsOf(std::int64_t roleId, const CaveRules& rules);
    std::optional<CaveLevel> levelOf(std::int64_t roleId, int cid) const;
    /// Opens a level; answers its record, new or not.
    CaveLevel open(std::int64_t roleId, int cid);
    /// Counts a play on that day; a fought-through run also marks the level passed.
    void countPlay(std::int64_t roleId, int cid, std::int64_t day, bool passed);

    std::optional<CaveRun> runOf(std::int64_t roleId) const;
    /// A new run in place of any unreported one.
    void startRun(std::int64_t roleId, int cid);
    void grantMid(std::int64_t roleId);
    void endRun(std::int64_t roleId);

private:
    Store& store_;
};

} // namespace practice
