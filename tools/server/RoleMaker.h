#pragma once
// Makes roles: a new player's role of a hero kind, the role that the account "veteran" starts
// with (level 30, past the tutorial, with something to do in every window), and the rival roles
// that other players meet in the city.

#include <cstdint>
#include <string>

#include "tools/server/GameData.h"
#include "tools/server/Role.h"

namespace practice {

class RoleStore;
class Store;

class RoleMaker {
public:
    static constexpr const char* veteranName = "veteran";
    /// The account that owns the rival roles; no password opens it.
    static constexpr const char* rivalsAccount = "~rivals";
    static constexpr int startingCoins = 1000;
    static constexpr int veteranLevel = 30;
    static constexpr int firstLevel = 1;

    /// A role of the kind at the level, with its kind's skills, its starting weapon worn and the
    /// first main-line task; its first login gift is due at once.
    static Role makeRole(RoleStore& roles, const GameData& data, std::int64_t accountId,
                         const std::string& name, int cunitId, int level, double now,
                         bool firstTaskDone = false);
    /// A new player's role: one of the kind at the first level, holding what the tutorial's first
    /// steps teach with.
    static Role makeNewPlayer(RoleStore& roles, const GameData& data, std::int64_t accountId,
                              const std::string& name, int cunitId, double now);
    /// The veteran's role, named for the account (with a number after it when a player has the name).
    static Role makeVeteran(RoleStore& roles, const GameData& data, std::int64_t accountId, double now);
    /// Makes the rival roles unless the store has them already.
    static void ensureRivals(Store& store, const GameData& data, double now);

private:
    static void giveStartingWeapon(RoleStore& roles, const GameData& data, const Role& role);
    static void giveFirstTask(RoleStore& roles, const GameData& data, const Role& role, bool done);
    static void giveVeteranHoldings(RoleStore& roles, const GameData& data, const Role& role, double now);
    static void giveVeteranStages(RoleStore& roles, const GameData& data, const Role& role);
    static void giveBeast(RoleStore& roles, const GameData& data, const Role& role, int cunitId,
                          const std::string& name, int level, bool inBattle);
};

} // namespace practice
