/*
 * Ties text names to the members of the bag, sale, strengthening and reward records, so that a
 * value can be read into a record by name. When an answer is decoded, recordsFromWire finds the
 * class by its alias, looks up each incoming member name among the names given here, and fills the
 * record. The text is therefore the contract with the server: a C++ member may be renamed freely,
 * its text may not. Members declared as numbers are also checked there: the text "12" passes for
 * qty, while "abc" or an empty text raises DescriptionError.
 */
#include "game/service/vo/ItemVOs.h"

namespace game {

void BagItemVO::declare(rt::Describer<BagItemVO>& d) {
    d.variable("id", &BagItemVO::id);
    d.variable("cid", &BagItemVO::cid);
    d.variable("name", &BagItemVO::name);
    d.variable("roleId", &BagItemVO::roleId);
    d.variable("useRoleLevel", &BagItemVO::useRoleLevel);
    d.variable("item_type", &BagItemVO::item_type);
    d.variable("qty", &BagItemVO::qty);
    d.variable("price", &BagItemVO::price);
    d.variable("tip", &BagItemVO::tip);
    d.variable("description", &BagItemVO::description);
}

// Lists just what equipment adds; id, cid, qty and the rest are named by BagItemVO::declare, the
// base given in RT_CLASS. The slot "type" here is a different member from the inherited
// "item_type".
void EquipmentVO::declare(rt::Describer<EquipmentVO>& d) {
    d.variable("useRoleType", &EquipmentVO::useRoleType);
    d.variable("type", &EquipmentVO::type);
    d.variable("isWear", &EquipmentVO::isWear);
    d.variable("quality", &EquipmentVO::quality);
    d.variable("strengthenLevel", &EquipmentVO::strengthenLevel);
    d.variable("maxLevel", &EquipmentVO::maxLevel);
    d.variable("basic_property1_name", &EquipmentVO::basic_property1_name);
    d.variable("basic_property1_value", &EquipmentVO::basic_property1_value);
    d.variable("basic_property2_name", &EquipmentVO::basic_property2_name);
    d.variable("basic_property2_value", &EquipmentVO::basic_property2_value);
    d.variable("advance_property1_name", &EquipmentVO::advance_property1_name);
    d.variable("advance_property1_value", &EquipmentVO::advance_property1_value);
    d.variable("advance_property2_name", &EquipmentVO::advance_property2_name);
    d.variable("advance_property2_value", &EquipmentVO::advance_property2_value);
    d.variable("super_property_name", &EquipmentVO::super_property_name);
    d.variable("super_property_value", &EquipmentVO::super_property_value);
}

void ItemVO::declare(rt::Describer<ItemVO>& d) {
    d.variable("type", &ItemVO::type);
}

void FoodVO::declare(rt::Describer<FoodVO>& d) {
    d.variable("expValue", &FoodVO::expValue);
}

// The three lists are untyped values, so nothing here fixes what they hold. Their elements are
// already records when the bag is filled, because convertObject converts members before it creates
// the owning record. "Items" is spelled with a capital, unlike its two neighbours.
void BagDataVO::declare(rt::Describer<BagDataVO>& d) {
    d.variable("equipments", &BagDataVO::equipments);
    d.variable("Items", &BagDataVO::Items);
    d.variable("eggs", &BagDataVO::eggs);
}

void ItemChangeResultVO::declare(rt::Describer<ItemChangeResultVO>& d) {
    d.variable("id", &ItemChangeResultVO::id);
    d.variable("cid", &ItemChangeResultVO::cid);
    d.variable("qty", &ItemChangeResultVO::qty);
}

void ItemSaleVO::declare(rt::Describer<ItemSaleVO>& d) {
    d.variable("itemType", &ItemSaleVO::itemType);
    d.variable("itemId", &ItemSaleVO::itemId);
}

// Repeats the itemType and itemId names of ItemSaleVO, so the answer can be matched to the item
// that was sold.
void ItemSaleResultVO::declare(rt::Describer<ItemSaleResultVO>& d) {
    d.variable("itemType", &ItemSaleResultVO::itemType);
    d.variable("itemId", &ItemSaleResultVO::itemId);
    d.variable("roleId", &ItemSaleResultVO::roleId);
    d.variable("coins", &ItemSaleResultVO::coins);
}

// roleVO and equipmentVO are typed references, so they need records and not plain objects;
// converting the members first provides them.
void EquipmentStrengthenResultVO::declare(rt::Describer<EquipmentStrengthenResultVO>& d) {
    d.variable("roleVO", &EquipmentStrengthenResultVO::roleVO);
    d.variable("equipmentVO", &EquipmentStrengthenResultVO::equipmentVO);
    d.variable("itemsChangeList", &EquipmentStrengthenResultVO::itemsChangeList);
}

void RewardVO::declare(rt::Describer<RewardVO>& d) {
    d.variable("cid", &RewardVO::cid);
    d.variable("qty", &RewardVO::qty);
}

void GetThingsVO::declare(rt::Describer<GetThingsVO>& d) {
    d.variable("userDiamonds", &GetThingsVO::userDiamonds);
    d.variable("svipRechargeFreediamond", &GetThingsVO::svipRechargeFreediamond);
    d.variable("roleCoins", &GetThingsVO::roleCoins);
    d.variable("roleVO", &GetThingsVO::roleVO);
    d.variable("bagItemsList", &GetThingsVO::bagItemsList);
}

// Shares four names with GetThingsVO but has no common base with it, so a change to one list does
// not reach the other.
void GetRewardsResultVO::declare(rt::Describer<GetRewardsResultVO>& d) {
    d.variable("userDiamonds", &GetRewardsResultVO::userDiamonds);
    d.variable("roleCoins", &GetRewardsResultVO::roleCoins);
    d.variable("roleVO", &GetRewardsResultVO::roleVO);
    d.variable("bagItemsList", &GetRewardsResultVO::bagItemsList);
    d.variable("log", &GetRewardsResultVO::log);
    d.variable("error", &GetRewardsResultVO::error);
}

} // namespace game
