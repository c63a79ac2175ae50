#include "tools/server/RoleRules.h"

#include <algorithm>
#include <cmath>

#include "tools/server/RoleRecords.h"
#include "tools/server/RoleStore.h"

namespace practice {
namespace {

/// What a piece adds for each level of the role that may wear it, and for each strengthening.
constexpr int valuePerLevel = 2;
constexpr int valueBase = 8;
constexpr int valuePerStrengthening = 6;

void addTo(UnitStats& stats, const EquipmentValue& value) {
    if (value.name == "attP")
        stats.attP += value.value;
    else if (value.name == "defense")
        stats.defenseP += value.value;
    else if (value.name == "agility")
        stats.agility += value.value;
    else if (value.name == "crit")
        stats.crit += value.value;
    else if (value.name == "HP")
        stats.hp += value.value;
    else if (value.name == "MP")
        stats.mp += value.value;
}

/// A step's gain: a flat value below the threshold level, a curve of the level from there.
struct StrengthCurve {
    int threshold;
    int below;
    double factor;
    double offset;
    double divisor;
};
constexpr double strengthExponent = 2.6;

// A role's own stats by level. From this level on they grow by the full step a level; below it
// they fall off by a gentler step in attack, defence and HP, so that a new role starts from a
// higher base: the first stages' enemies have nearly the same HP and defence at levels 1 to 5, and
// a blow does its attack less the defence, so that a role of the full step all the way down did
// them a dozen points a blow and took some thirty from each of theirs.
constexpr int fullGrowthLevel = 30;
constexpr UnitStats statsAtFullGrowth{200, 130, 70, 35, 1400, 400};
constexpr UnitStats stepAbove{6, 4, 2, 1, 40, 10};
constexpr UnitStats stepBelow{3, 3, 2, 1, 30, 10};
constexpr StrengthCurve attackStrength{6, 1, 0.03551658892079005, 14, 3};
constexpr StrengthCurve agilityCritStrength{3, 1, 0.009811386706666998, 4, 2};
constexpr StrengthCurve defenseStrength{2, 1, 0.012461407553483808, 5, 3};
constexpr StrengthCurve hpStrength{7, 7, 0.16477451051100234, 67, 2};

const StrengthCurve* strengthCurve(std::string_view name) {
    if (name == "attP")
        return &attackStrength;
    if (name == "agility" || name == "crit")
        return &agilityCritStrength;
    if (name == "defense")
        return &defenseStrength;
    if (name == "HP")
        return &hpStrength;
    return nullptr;
}

/// "name:value" as a value; an entry without its value gives nothing.
EquipmentValue readValue(const rt::Value& entries) {
    if (entries.size() == 0)
        return {};
    std::string entry = entries[0].toString();
    std::size_t cut = entry.find(':');
    if (cut == std::string::npos)
        return {};
    return EquipmentValue{entry.substr(0, cut), rt::Value(entry.substr(cut + 1)).toInt()};
}

} // namespace

RoleRules::Energy RoleRules::energyAt(const Role& role, const GameData& data, double now) {
    int cap = data.maxEnergy(role.level);
    if (role.energy >= cap)
        return Energy{role.energy, 0};
    double elapsed = std::max(0.0, now - role.energyCountedAt);
    int grown = static_cast<int>(std::floor(elapsed / energyPointMillis));
    int points = std::min(cap, role.energy + grown);
    if (points >= cap)
        return Energy{points, 0};
    double intoPoint = elapsed - grown * energyPointMillis;
    return Energy{points, static_cast<int>(std::ceil((energyPointMillis - intoPoint) / secondMillis))};
}

UnitStats RoleRules::statsOfLevel(int level) {
    const int levels = level - fullGrowthLevel;
    const UnitStats& step = levels >= 0 ? stepAbove : stepBelow;
    const UnitStats& at = statsAtFullGrowth;
    return UnitStats{at.attP + step.attP * levels,       at.defenseP + step.defenseP * levels,
                     at.agility + step.agility * levels, at.crit + step.crit * levels,
                     at.hp + step.hp * levels,           at.mp + step.mp * levels};
}

EquipmentValue RoleRules::basicValue(const GameData& data, const ItemRow& piece) {
    const rt::Value& record = data.itemRecord(piece.cid);
    int quality = std::max(1, record["quality"].toInt());
    // Strengthening raises the advanced values of a piece that has them, the basic one of any other.
    int strengthened =
        advancedValues(data, piece).empty() ? valuePerStrengthening * piece.strengthenLevel : 0;
    return EquipmentValue{record["baseProp1"].toString(),
                          (valueBase + valuePerLevel * record["useRoleLevel"].toInt()) * quality +
                              strengthened};
}

std::vector<EquipmentValue> RoleRules::advancedValues(const GameData& data, const ItemRow& piece) {
    const rt::Value& record = data.itemRecord(piece.cid);
    std::vector<EquipmentValue> values;
    for (const char* column : {"advanceProp1", "advanceProp2"}) {
        EquipmentValue value = readValue(record[column]);
        if (value.value <= 0)
            break;
        for (int level = 0; level < piece.strengthenLevel; ++level)
            value.value += strengthGain(value.name, level);
        values.push_back(value);
    }
    return values;
}

EquipmentValue RoleRules::superValue(const GameData& data, const ItemRow& piece) {
    return readValue(data.itemRecord(piece.cid)["superProp"]);
}

int RoleRules::strengthGain(std::string_view name, int level) {
    const StrengthCurve* curve = strengthCurve(name);
    if (!curve)
        return 0;
    if (level < curve->threshold)
        return curve->below;
    return rt::toInt(std::ceil((curve->factor * std::pow(level, strengthExponent) + curve->offset) / level /
                               curve->divisor));
}

UnitStats RoleRules::statsOfRole(const Role& role, const GameData& data, const std::vector<ItemRow>& items) {
    UnitStats stats = statsOfLevel(role.level);
    for (const ItemRow& item : items)
        if (item.worn) {
            addTo(stats, basicValue(data, item));
            for (const EquipmentValue& advanced : advancedValues(data, item))
                addTo(stats, advanced);
        }
    return stats;
}

void RoleRules::addExperience(Role& role, const GameData& data, int experience) {
    role.exp += experience;
    int top = data.topLevel();
    while (role.level < top) {
        int need = data.levelExperience(role.level);
        if (need <= 0 || role.exp < need)
            break;
        role.exp -= need;
        ++role.level;
    }
}

RoleRules::Gained RoleRules::give(Role& role, RoleStore& roles, const GameData& data,
                                  const std::vector<Goods>& goods) {
    Gained gained;
    RoleRecords records(roles, data, 0);
    for (const Goods& gain : goods) {
        if (gain.qty <= 0)
            continue;
        if (gain.cid == GameData::coinsId) {
            role.coins += gain.qty;
            gained.coins += gain.qty;
        } else if (gain.cid == GameData::experienceId) {
            addExperience(role, data, gain.qty);
        } else if (GameData::kindOf(gain.cid) == GameData::kindEquipment) {
            for (int piece = 0; piece < gain.qty; ++piece) {
                ItemRow row{0, role.id, gain.cid, 1, false, 0};
                row.id = roles.addItem(row);
                gained.bagItems.push(records.bagItem(row));
            }
        } else if (data.itemRecord(gain.cid).isObject()) {
            ItemRow row{0, role.id, gain.cid, gain.qty, false, 0};
            if (std::optional<ItemRow> stack = roles.stackOf(role.id, gain.cid)) {
                roles.setItemQty(stack->id, stack->qty + gain.qty);
                row.id = stack->id;
            } else {
                row.id = roles.addItem(row);
            }
            // The client adds what it is given to the stack it holds, so the record carries the gain.
            gained.bagItems.push(records.bagItem(row));
        }
    }
    roles.saveRole(role);
    return gained;
}

} // namespace practice
