#pragma once
// The plain rules of a role that several commands share: energy that grows by itself, the
// fighting values of a level and its worn equipment, and gains (coins, experience, items) that
// raise the level and fill the bag.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"
#include "tools/server/GameData.h"
#include "tools/server/Role.h"

namespace practice {

class RoleStore;

/// The fighting values of a unit.
struct UnitStats {
    int attP = 0;
    int defenseP = 0;
    int agility = 0;
    int crit = 0;
    int hp = 0;
    int mp = 0;
    int fighting() const { return attP + defenseP + agility + crit + hp / 10 + mp / 10; }
};

/// One basic or advanced value of a piece of equipment.
struct EquipmentValue {
    std::string name;
    int value = 0;
};

class RoleRules {
public:
    /// One point of energy every six minutes, up to the level's cap.
    static constexpr double energyPointMillis = 360'000;
    static constexpr int secondMillis = 1000;

    struct Energy {
        int points = 0;
        /// Seconds until the next point; 0 at the cap.
        int secondsToNext = 0;
    };
    /// The energy now, counted on from the role's last count.
    static Energy energyAt(const Role& role, const GameData& data, double now);

    static UnitStats statsOfLevel(int level);
    /// The piece's first basic value, which wearing it adds to the role.
    static EquipmentValue basicValue(const GameData& data, const ItemRow& piece);
    static UnitStats statsOfRole(const Role& role, const GameData& data, const std::vector<ItemRow>& items);

    // Strengthening.
    /// The piece's advanced values (the table's "name:value" of advanceProp1, then advanceProp2),
    /// each raised by what every strengthening step below the piece's level gave it.
    static std::vector<EquipmentValue> advancedValues(const GameData& data, const ItemRow& piece);
    /// The piece's super value, in percent ("name:value" of superProp); strengthening leaves it.
    static EquipmentValue superValue(const GameData& data, const ItemRow& piece);
    /// What the step from that strengthen level adds to an advanced value of the name: the game's
    /// own curve, so that the client's preview of a step is what the step gives.
    static int strengthGain(std::string_view name, int level);

    /// Adds experience, raising the level as often as it fills, never past the table's top.
    static void addExperience(Role& role, const GameData& data, int experience);

    /// What a gain gave, as the GetThingsVO reports it.
    struct Gained {
        int coins = 0;
        /// The bag records gained, each with the gained quantity.
        rt::Value bagItems = rt::Value::array();
    };
    /// Gives the goods to the role: coins and experience to the role (saved), items into its bag.
    static Gained give(Role& role, RoleStore& roles, const GameData& data, const std::vector<Goods>& goods);
};

} // namespace practice
