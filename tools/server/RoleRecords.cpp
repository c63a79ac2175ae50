/*
 * Builds the answer records for a role and what it holds, joining stored rows with the static game
 * data and with values worked out for the moment now_, such as energy. A common unit record
 * underlies both roles and beasts, which then extend it with fields of their own; bags, task lists
 * and the role-and-beasts record gather the single records. Skills, items, beasts and tasks are
 * read afresh from the store, so a command must save its changes to them before asking for a
 * record.
 */
#include "tools/server/RoleRecords.h"

#include "tools/server/ArenaRules.h"
#include "tools/server/BeastRules.h"
#include "tools/server/GiftRules.h"
#include "tools/server/RoleRules.h"
#include "tools/server/RoleStore.h"
#include "tools/server/TrainingRules.h"
#include "tools/server/Wire.h"

namespace practice {
namespace {

/// Stands for "never": the offers that wait on these moments are ready from the start.
constexpr double longAgo = 0;
// Sent as maxLevel with every piece, whatever its quality; nothing in this file limits
// strengthenLevel by it.
constexpr int equipmentMaxLevel = 50;

// Every kind that is neither egg nor equipment falls back to ItemVO. The bag sorts its lists with
// the same fallback, so a new kind needs a look at both places.
std::string kindRecordName(int cid) {
    switch (GameData::kindOf(cid)) {
    case GameData::kindEgg: return "EggVO";
    case GameData::kindEquipment: return "EquipmentVO";
    default: return "ItemVO";
    }
}

} // namespace

rt::Value RoleRecords::intVO(int value) {
    return Wire::record("IntVO", {{"value", value}});
}

rt::Value RoleRecords::arrayVO(rt::Value list) {
    return Wire::record("ArrayVO", {{"value", std::move(list)}});
}

rt::Value RoleRecords::stringVO(std::string value) {
    return Wire::record("StringVO", {{"value", std::move(value)}});
}

rt::Value RoleRecords::dateVO(double millis) {
    return Wire::record("DateVO", {{"value", date(millis)}});
}

// The fields that roles and beasts share. The caller works out stats, quality and skills, since
// the two get them by different rules; only series and body are looked up here from the unit's
// static record. The exp of 0 is a placeholder that both role and beast replace, so a further
// caller has to set its own.
rt::Value RoleRecords::unit(std::string_view className, int id, int ownerId, int cunitId,
                            const std::string& name, int quality, int level, bool inBattle, rt::Value skills,
                            const UnitStats& stats) const {
    const rt::Value& kind = data_.unitRecord(cunitId);
    return Wire::record(className, {
                                       {"id", id},
                                       {"ownerId", ownerId},
                                       {"cunitId", cunitId},
                                       {"name", name},
                                       {"series", kind["series"].toInt()},
                                       {"quality", quality},
                                       {"level", level},
                                       {"maxLevel", data_.topLevel()},
                                       {"exp", 0},
                                       {"attP", stats.attP},
                                       {"sattP", 0},
                                       {"defenseP", stats.defenseP},
                                       {"agility", stats.agility},
                                       {"crit", stats.crit},
                                       {"hp", stats.hp},
                                       {"mp", stats.mp},
                                       {"body", kind["baseBody"].toInt()},
                                       {"fighting", stats.fighting()},
                                       {"inBattle", inBattle},
                                       {"skills", std::move(skills)},
                                   });
}

// A beastId of 0 selects the role's own skills. ownerLevel must be the level of whoever owns the
// skills, the role or the beast, because it decides which of them are shown as locked.
rt::Value RoleRecords::skillsOf(std::int64_t roleId, std::int64_t beastId, int ownerLevel) const {
    rt::Value list = rt::Value::array();
    for (const SkillRow& row : roles_.skillsOf(roleId, beastId))
        list.push(skill(row, ownerLevel));
    return list;
}

// Mixes two sources: name, level, exp, coins and score come from the Role passed in, so unsaved
// changes to them show, while items, key points, gifts, training and arena standing are read from
// the store by the role's id.
rt::Value RoleRecords::role(const Role& role) const {
    // Read once and used twice: for the list of worn pieces and for the stats, so that both
    // describe the same set of items.
    std::vector<ItemRow> items = roles_.itemsOf(role.id);
    rt::Value worn = rt::Value::array();
    for (const ItemRow& item : items)
        if (item.worn)
            worn.push(equipment(item));
    rt::Value keyPoints = rt::Value::array();
    for (const std::string& name : roles_.keyPointsOf(role.id))
        keyPoints.push(name);
    // The stored energy is only the count at energyCountedAt, so the points for now_ are worked
    // out here. The role is const and stays as it was; sending the record does not move the
    // counting point.
    RoleRules::Energy energy = RoleRules::energyAt(role, data_, now_);
    const GiftState gifts = GiftStore(roles_.store()).stateOf(role.id);
    const double lastTraining = TrainingStore(roles_.store()).lastStart(role.id);
    // The store's 64-bit row id is narrowed to the int that the record carries, and this one
    // number serves as id, ownerId and roleId.
    int id = static_cast<int>(role.id);
    const ArenaRules arena(roles_.store(), data_, now_);
    // The role's stats take in its items, unlike a beast's, and inBattle is given as false because
    // that flag belongs to beasts.
    rt::Value record =
        unit("RoleVO", id, id, role.cunitId, role.name, data_.unitQuality(role.cunitId), role.level, false,
             skillsOf(role.id, 0, role.level), RoleRules::statsOfRole(role, data_, items));
    record.set("exp", role.exp);
    // The wait for the next point of energy travels as a span in seconds, with energyRecoverTime
    // left empty. A training start that is not above 0 is sent as longAgo.
    Wire::extend(record, {
                             {"roleId", id},
                             {"userId", static_cast<int>(role.accountId)},
                             {"coins", role.coins},
                             {"energy", energy.points},
                             {"energyRecoverTime", ""},
                             {"energyRecoverTimeSpan", energy.secondsToNext},
                             {"score", role.score},
                             {"challengeSort", arena.rankOf(role.id)},
                             {"challengeTimesToday", arena.challengesToday(role.id)},
                             {"heroTrainingTime", date(lastTraining > 0 ? lastTraining : longAgo)},
                             {"heroTrainingTimeSpan", 0},
                             {"coinDiggingDailyTimes", GiftRules::coinDigsOn(gifts, now_)},
                             {"coinDiggingTime", date(gifts.coinDigAt)},
                             {"diamondDiggingTime", date(gifts.diamondDigAt)},
                             {"equipments", worn},
                             {"guideKeyPoints", keyPoints},
                             {"svipLoginGiftsTime", date(gifts.svipDailyDueAt)},
                             {"svipGiftsEggs", gifts.svipEggClaimed ? 1 : 0},
                             {"svipGiftsEquipLevel", GiftRules::weaponLevelOf(gifts, role.level)},
                         });
    return record;
}

// The owner is the role, but the skills are locked or open by the beast's own level: a level 22
// beast of a level 30 role is measured at 22. Its stats follow from kind and level alone, so
// neither its quality nor the role's equipment enters them here.
rt::Value RoleRecords::beast(const BeastRow& beast) const {
    rt::Value record =
        unit("UnitVO", static_cast<int>(beast.id), static_cast<int>(beast.roleId), beast.cunitId, beast.name,
             beast.quality, beast.level, beast.inBattle, skillsOf(beast.roleId, beast.id, beast.level),
             BeastRules::statsOf(data_, beast.cunitId, beast.level));
    // A beast grows by feeding, so it carries its experience within its level.
    Wire::extend(record, {{"exp", beast.exp}});
    return record;
}

// Lists the beasts whether or not they are in battle; the inBattle flag in each record tells them
// apart.
rt::Value RoleRecords::beasts(const Role& role) const {
    rt::Value list = rt::Value::array();
    for (const BeastRow& row : roles_.beastsOf(role.id))
        list.push(beast(row));
    return list;
}

// The lock is worked out on each call rather than stored, so a level gained opens skills without
// any change to their rows. The unlock level itself is enough: a skill that unlocks at 10 is sent
// with locked 1 to an owner at level 9 and with 0 at level 10.
rt::Value RoleRecords::skill(const SkillRow& skill, int ownerLevel) const {
    const rt::Value& record = data_.skillRecord(skill.cid);
    return Wire::record("SkillVO", {
                                       {"id", static_cast<int>(skill.id)},
                                       {"roleId", static_cast<int>(skill.roleId)},
                                       {"beastId", static_cast<int>(skill.beastId)},
                                       {"cid", skill.cid},
                                       {"name", data_.nameOf(record)},
                                       {"type", record["type"].toInt()},
                                       {"maxLevel", data_.skillTopLevel()},
                                       {"level", skill.level},
                                       {"locked", data_.skillUnlockLevel(skill.cid) > ownerLevel ? 1 : 0},
                                   });
}

// Equipment goes to its own builder, as it carries many more fields. The rest share one record
// whose class name depends on the kind, and worn pieces are not filtered out here.
rt::Value RoleRecords::bagItem(const ItemRow& item) const {
    if (GameData::kindOf(item.cid) == GameData::kindEquipment)
        return equipment(item);
    const rt::Value& record = data_.itemRecord(item.cid);
    rt::Value bagRecord =
        Wire::record(kindRecordName(item.cid), {
                                                   {"id", static_cast<int>(item.id)},
                                                   {"cid", item.cid},
                                                   {"name", data_.nameOf(record)},
                                                   {"roleId", static_cast<int>(item.roleId)},
                                                   {"useRoleLevel", record["useRoleLevel"].toInt()},
                                                   {"item_type", GameData::kindOf(item.cid)},
                                                   {"qty", item.qty},
                                                   {"price", record["price"].toInt()},
                                                   {"tip", ""},
                                                   {"description", ""},
                                               });
    // Only prop items carry a type; an egg's record goes out without the field.
    if (GameData::kindOf(item.cid) == GameData::kindPropItem)
        Wire::extend(bagRecord, {{"type", record["type"].toInt()}});
    return bagRecord;
}

// One row is one piece, so qty is sent as 1 whatever the row says. The property values are derived
// by RoleRules from the row and the static data, and therefore follow the strengthen level and cid
// as they are in the row passed in.
rt::Value RoleRecords::equipment(const ItemRow& item) const {
    const rt::Value& record = data_.itemRecord(item.cid);
    EquipmentValue basic = RoleRules::basicValue(data_, item);
    std::vector<EquipmentValue> advanced = RoleRules::advancedValues(data_, item);
    // The record has exactly two advanced slots, read below by index. Resizing makes both indexes
    // valid: with one value the second slot is a default EquipmentValue, with none both are, and a
    // third value would be dropped.
    advanced.resize(2);
    EquipmentValue super = RoleRules::superValue(data_, item);
    return Wire::record("EquipmentVO", {
                                           {"id", static_cast<int>(item.id)},
                                           {"cid", item.cid},
                                           {"name", data_.nameOf(record)},
                                           {"roleId", static_cast<int>(item.roleId)},
                                           {"useRoleLevel", record["useRoleLevel"].toInt()},
                                           {"item_type", GameData::kindEquipment},
                                           {"qty", 1},
                                           {"price", record["price"].toInt()},
                                           {"tip", ""},
                                           {"description", ""},
                                           {"useRoleType", record["useRoleType"].toInt()},
                                           {"type", record["type"].toInt()},
                                           {"isWear", item.worn},
                                           {"quality", record["quality"].toInt()},
                                           {"strengthenLevel", item.strengthenLevel},
                                           {"maxLevel", equipmentMaxLevel},
                                           {"basic_property1_name", basic.name},
                                           {"basic_property1_value", basic.value},
                                           {"basic_property2_name", record["baseProp2"].toString()},
                                           {"basic_property2_value", 0},
                                           {"advance_property1_name", advanced[0].name},
                                           {"advance_property1_value", advanced[0].value},
                                           {"advance_property2_name", advanced[1].name},
                                           {"advance_property2_value", advanced[1].value},
                                           {"super_property_name", super.name},
                                           {"super_property_value", super.value},
                                       });
}

// Splits the role's items by kind into three lists, keeping within each the order in which the
// store returns them. Worn pieces are listed too, marked by isWear, and a role without items gets
// three empty arrays.
rt::Value RoleRecords::bag(const Role& role) const {
    rt::Value equipments = rt::Value::array();
    rt::Value items = rt::Value::array();
    rt::Value eggs = rt::Value::array();
    for (const ItemRow& item : roles_.itemsOf(role.id)) {
        int kind = GameData::kindOf(item.cid);
        // The conditional picks one of three named arrays, so the reference is bound to the list
        // itself and the push below lands in it.
        rt::Value& list = kind == GameData::kindEquipment ? equipments
                          : kind == GameData::kindEgg     ? eggs
                                                          : items;
        list.push(bagItem(item));
    }
    return Wire::record("BagDataVO", {{"equipments", equipments}, {"Items", items}, {"eggs", eggs}});
}

// The read and claimed flags of the row are not part of this record, so a change to either does
// not show in it. For a reward mail, type_detail passes on the stored pairs unparsed, as in
// "110001:5,150002:500".
rt::Value RoleRecords::mail(const MailRow& mail) const {
    return Wire::record("EmailVO", {
                                       {"id", static_cast<int>(mail.id)},
                                       {"roleId", static_cast<int>(mail.roleId)},
                                       {"subject", mail.subject},
                                       {"description", mail.description},
                                       {"type", mail.type},
                                       {"type_detail", mail.typeDetail},
                                       {"send_time", date(mail.sentAt)},
                                   });
}

// The progress string goes out just as it is stored, and name and receiveTime are left empty. The
// row's claimed flag is not sent; state is the only sign of completion here, with
// TaskRow::doneState for a finished task.
rt::Value RoleRecords::tasks(const Role& role) const {
    rt::Value list = rt::Value::array();
    for (const TaskRow& task : roles_.tasksOf(role.id))
        list.push(Wire::record("TaskVO", {
                                             {"id", static_cast<int>(task.id)},
                                             {"roleId", static_cast<int>(task.roleId)},
                                             {"cid", task.cid},
                                             {"name", ""},
                                             {"type", task.type},
                                             {"receiveTime", ""},
                                             {"progress", task.progress},
                                             {"state", task.state},
                                         }));
    return list;
}

// The parameter hides the method of the same name, so the call to it needs this->.
rt::Value RoleRecords::roleAndBeasts(const Role& role) const {
    return Wire::record("RoleAndBeastsVO", {{"role", this->role(role)}, {"beasts", beasts(role)}});
}

// The qty is copied from the row as given and means what is left, not the difference, so the
// caller must update the row first, as RoleCommand::pay does. A stack that has been used up is
// reported with 0.
rt::Value RoleRecords::itemChange(const ItemRow& item) const {
    return Wire::record("ItemChangeResultVO",
                        {{"id", static_cast<int>(item.id)}, {"cid", item.cid}, {"qty", item.qty}});
}

} // namespace practice
