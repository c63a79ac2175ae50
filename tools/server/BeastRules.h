#pragma once
// The rules of a beast that feeding and evolving share: the level where it must evolve, the
// experience that a piece of equipment gives as its food, how experience raises its level, and
// its fighting values at a level, which grow by the same formulas as the client's.

#include "tools/server/GameData.h"
#include "tools/server/Role.h"
#include "tools/server/RoleRules.h"

namespace practice {

class BeastRules {
public:
    BeastRules() = delete;

    static constexpr int levelsPerQuality = 10;
    static constexpr int topQuality = 5;
    static constexpr int topLevel = 50;

    /// The level where a beast of the quality stops until it evolves.
    static int capLevel(int quality);
    /// Whether the beast stands exactly at that level, where it evolves.
    static bool atCap(const BeastRow& beast);
    /// Whether the beast may still gain experience.
    static bool belowCap(const BeastRow& beast);
    /// The experience that the piece gives as food.
    static int feedExperience(const GameData& data, const ItemRow& piece);
    /// Adds the experience: the level rises as the experience table says and stops at the cap,
    /// where the experience stops at that level's need.
    static void addExperience(BeastRow& beast, const GameData& data, int experience);
    /// The fighting values of a beast of that unit at the level.
    static UnitStats statsOf(const GameData& data, int cunitId, int level);
};

} // namespace practice
