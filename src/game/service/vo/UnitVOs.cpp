/*
 * Names the members of units, roles, skills and the equipment and skill change records, so that
 * answers can be read into them by name. RoleVO builds on UnitVO, and skills, beasts and worn
 * equipment hang below them as untyped lists. Nested objects are converted before the record that
 * holds them, so these lists carry records wherever the class alias is registered.
 */
#include "game/service/vo/UnitVOs.h"

namespace game {

void UnitVO::declare(rt::Describer<UnitVO>& d) {
    d.variable("id", &UnitVO::id);
    d.variable("ownerId", &UnitVO::ownerId);
    d.variable("cunitId", &UnitVO::cunitId);
    d.variable("name", &UnitVO::name);
    d.variable("series", &UnitVO::series);
    d.variable("quality", &UnitVO::quality);
    d.variable("level", &UnitVO::level);
    d.variable("maxLevel", &UnitVO::maxLevel);
    d.variable("exp", &UnitVO::exp);
    d.variable("attP", &UnitVO::attP);
    d.variable("sattP", &UnitVO::sattP);
    d.variable("defenseP", &UnitVO::defenseP);
    d.variable("agility", &UnitVO::agility);
    d.variable("crit", &UnitVO::crit);
    d.variable("hp", &UnitVO::hp);
    d.variable("mp", &UnitVO::mp);
    d.variable("body", &UnitVO::body);
    d.variable("fighting", &UnitVO::fighting);
    d.variable("inBattle", &UnitVO::inBattle);
    d.variable("skills", &UnitVO::skills);
}

// Adds the account's side to the names given by UnitVO::declare. A role thus carries both the
// inherited "id" and its own "roleId", which are separate members. The training, digging and gift
// times are untyped values, so the check that rejects non-numeric text for number members does not
// apply to them, as it does to energyRecoverTimeSpan.
void RoleVO::declare(rt::Describer<RoleVO>& d) {
    d.variable("roleId", &RoleVO::roleId);
    d.variable("userId", &RoleVO::userId);
    d.variable("coins", &RoleVO::coins);
    d.variable("energy", &RoleVO::energy);
    d.variable("energyRecoverTime", &RoleVO::energyRecoverTime);
    d.variable("energyRecoverTimeSpan", &RoleVO::energyRecoverTimeSpan);
    d.variable("score", &RoleVO::score);
    d.variable("challengeSort", &RoleVO::challengeSort);
    d.variable("challengeTimesToday", &RoleVO::challengeTimesToday);
    d.variable("heroTrainingTime", &RoleVO::heroTrainingTime);
    d.variable("heroTrainingTimeSpan", &RoleVO::heroTrainingTimeSpan);
    d.variable("coinDiggingDailyTimes", &RoleVO::coinDiggingDailyTimes);
    d.variable("coinDiggingTime", &RoleVO::coinDiggingTime);
    d.variable("diamondDiggingTime", &RoleVO::diamondDiggingTime);
    d.variable("equipments", &RoleVO::equipments);
    d.variable("guideKeyPoints", &RoleVO::guideKeyPoints);
    d.variable("svipLoginGiftsTime", &RoleVO::svipLoginGiftsTime);
    d.variable("svipGiftsEggs", &RoleVO::svipGiftsEggs);
    d.variable("svipGiftsEquipLevel", &RoleVO::svipGiftsEquipLevel);
}

// roleId and beastId together tell the owner: with beastId 0 the skill is the role's own,
// otherwise it belongs to that beast.
void SkillVO::declare(rt::Describer<SkillVO>& d) {
    d.variable("id", &SkillVO::id);
    d.variable("roleId", &SkillVO::roleId);
    d.variable("beastId", &SkillVO::beastId);
    d.variable("cid", &SkillVO::cid);
    d.variable("name", &SkillVO::name);
    d.variable("type", &SkillVO::type);
    d.variable("maxLevel", &SkillVO::maxLevel);
    d.variable("level", &SkillVO::level);
    d.variable("locked", &SkillVO::locked);
}

void RoleAndBeastsVO::declare(rt::Describer<RoleAndBeastsVO>& d) {
    d.variable("role", &RoleAndBeastsVO::role);
    d.variable("beasts", &RoleAndBeastsVO::beasts);
}

void ChangeRoleEquipmentVO::declare(rt::Describer<ChangeRoleEquipmentVO>& d) {
    d.variable("equipmentId", &ChangeRoleEquipmentVO::equipmentId);
    d.variable("operation", &ChangeRoleEquipmentVO::operation);
}

// unitVO is declared with the base type, so one answer serves both owners: it can hold a plain
// UnitVO for a beast or a RoleVO for the role.
void SkillUpgradeResultVO::declare(rt::Describer<SkillUpgradeResultVO>& d) {
    d.variable("unitVO", &SkillUpgradeResultVO::unitVO);
    d.variable("skillVO", &SkillUpgradeResultVO::skillVO);
    d.variable("roleCoins", &SkillUpgradeResultVO::roleCoins);
    d.variable("itemsChangeList", &SkillUpgradeResultVO::itemsChangeList);
}

} // namespace game
