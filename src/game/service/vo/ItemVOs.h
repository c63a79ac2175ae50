#pragma once
// The records of the bag, its items and equipment, their sale and strengthening, and what a reward
// gives.

#include <string>

#include "game/service/vo/Envelopes.h"
#include "game/service/vo/UnitVOs.h"
#include "runtime/core/Describe.h"

namespace game {

/// One entry of the bag.
class BagItemVO : public AMF3VO {
    RT_CLASS(BagItemVO, AMF3VO, "game.service.vo")

public:
    /// The item's bag id.
    int id = 0;
    /// The item table id.
    int cid = 0;
    std::string name;
    /// Not read by the client.
    int roleId = 0;
    /// The role level required.
    int useRoleLevel = 0;
    /// 70 equipment, 22 egg, 11 prop item.
    int item_type = 0;
    int qty = 0;
    /// The sale price of one piece.
    int price = 0;
    /// Not read by the client.
    std::string tip;
    /// Not read by the client.
    std::string description;

    static void declare(rt::Describer<BagItemVO>& d);
};

/// A piece of equipment, in the bag or worn.
class EquipmentVO : public BagItemVO {
    RT_CLASS(EquipmentVO, BagItemVO, "game.service.vo")

public:
    /// The unit table id of the role kind that may wear it.
    int useRoleType = 0;
    /// The slot: 1 weapon, 2 head, 3 chest, 4 wrist, 5 waist, 6 feet, 7 suit.
    int type = 0;
    bool isWear = false;
    /// 1 to 5, common to legendary.
    int quality = 0;
    int strengthenLevel = 0;
    /// Not read by the client.
    int maxLevel = 0;
    /// Attribute keys: "attP", "defense", "agility", "crit", "HP" or "MP"; a value of 0 means
    /// absent.
    std::string basic_property1_name;
    int basic_property1_value = 0;
    std::string basic_property2_name;
    int basic_property2_value = 0;
    /// The advanced attributes are the ones that strengthening raises.
    std::string advance_property1_name;
    int advance_property1_value = 0;
    std::string advance_property2_name;
    int advance_property2_value = 0;
    std::string super_property_name;
    /// In percent.
    int super_property_value = 0;

    static void declare(rt::Describer<EquipmentVO>& d);
};

/// A prop item.
class ItemVO : public BagItemVO {
    RT_CLASS(ItemVO, BagItemVO, "game.service.vo")

public:
    /// Not read by the client.
    int type = 0;

    static void declare(rt::Describer<ItemVO>& d);
};

/// Beast food.
class FoodVO : public BagItemVO {
    RT_CLASS(FoodVO, BagItemVO, "game.service.vo")

public:
    /// Not read by the client.
    int expValue = 0;

    static void declare(rt::Describer<FoodVO>& d);
};

/// An egg in the bag: its id hatches it, its cid is the egg table id.
class EggVO : public BagItemVO {
    RT_CLASS(EggVO, BagItemVO, "game.service.vo")
};

/// The whole bag.
class BagDataVO : public AMF3VO {
    RT_CLASS(BagDataVO, AMF3VO, "game.service.vo")

public:
    /// EquipmentVO records.
    rt::Value equipments = nullptr;
    /// Prop items (BagItemVO).
    rt::Value Items = nullptr;
    /// EggVO records.
    rt::Value eggs = nullptr;

    static void declare(rt::Describer<BagDataVO>& d);
};

/// A bag quantity that changed.
class ItemChangeResultVO : public AMF3VO {
    RT_CLASS(ItemChangeResultVO, AMF3VO, "game.service.vo")

public:
    int id = 0;
    int cid = 0;
    /// The new quantity; 0 removes the item.
    int qty = 0;

    static void declare(rt::Describer<ItemChangeResultVO>& d);
};

/// Sells an item.
class ItemSaleVO : public AMF3VO {
    RT_CLASS(ItemSaleVO, AMF3VO, "game.service.vo")

public:
    /// The item kind (item_type).
    int itemType = 0;
    /// Its bag id.
    int itemId = 0;

    static void declare(rt::Describer<ItemSaleVO>& d);
};

/// The answer to a sale.
class ItemSaleResultVO : public AMF3VO {
    RT_CLASS(ItemSaleResultVO, AMF3VO, "game.service.vo")

public:
    int itemType = 0;
    /// Removed from the bag.
    int itemId = 0;
    /// Not read by the client.
    int roleId = 0;
    /// The role's coins now.
    int coins = 0;

    static void declare(rt::Describer<ItemSaleResultVO>& d);
};

/// The answer to a strengthening.
class EquipmentStrengthenResultVO : public AMF3VO {
    RT_CLASS(EquipmentStrengthenResultVO, AMF3VO, "game.service.vo")

public:
    rt::Ref<RoleVO> roleVO;
    rt::Ref<EquipmentVO> equipmentVO;
    /// ItemChangeResultVO records.
    rt::Value itemsChangeList = nullptr;

    static void declare(rt::Describer<EquipmentStrengthenResultVO>& d);
};

/// An item and its quantity, or a wave and its kills.
class RewardVO : public AMF3VO {
    RT_CLASS(RewardVO, AMF3VO, "game.service.vo")

public:
    int cid = 0;
    int qty = 0;

    static void declare(rt::Describer<RewardVO>& d);
};

/// What a reward, a purchase or a result gives.
class GetThingsVO : public AMF3VO {
    RT_CLASS(GetThingsVO, AMF3VO, "game.service.vo")

public:
    /// Diamonds gained; 0 leaves the account as it is.
    int userDiamonds = 0;
    /// Replaces the account's value.
    int svipRechargeFreediamond = 0;
    /// Coins gained.
    int roleCoins = 0;
    /// The role after the gain, or null.
    rt::Ref<RoleVO> roleVO;
    /// Items gained (BagItemVO and its kinds).
    rt::Value bagItemsList = nullptr;

    static void declare(rt::Describer<GetThingsVO>& d);
};

/// Registered for decoding; the client does not read it.
class GetRewardsResultVO : public AMF3VO {
    RT_CLASS(GetRewardsResultVO, AMF3VO, "game.service.vo")

public:
    int userDiamonds = 0;
    int roleCoins = 0;
    rt::Ref<RoleVO> roleVO;
    rt::Value bagItemsList = nullptr;
    std::string log;
    int error = 0;

    static void declare(rt::Describer<GetRewardsResultVO>& d);
};

} // namespace game
