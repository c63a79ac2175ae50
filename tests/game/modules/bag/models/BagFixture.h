/*
 * Fills the tables and fetches the singletons that the bag tests stand on, and gives them short
 * makers for records, arrays and change lists. SetUp starts the service first, then points it at
 * the gateway, fills the tables and fetches the models; a test then calls fill to put a bag in
 * place and compares lists through idsOf. An id names one record in the bag, a cid its entry in a
 * table.
 */
#pragma once
// A bag model on a headless game that talks to a gateway in the test, with small item, egg,
// equipment, unit and utility tables, and the role model beside it.

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/config/models/IDType.h"
#include "game/modules/config/models/tables/CEgg.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CItem.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "game/modules/main/model/MainModel.h"
#include "game/service/HTTPSevice.h"
#include "tests/game/service/ServiceFixture.h"

namespace game::test {

inline constexpr int POTION = 110001; // item table type 2
inline constexpr int SCROLL = 110002; // item table type 1
inline constexpr int FIRE_EGG = 220001;
// SetUp gives the egg table no row for this one, so looking up its static record finds nothing.
inline constexpr int WATER_EGG = 220002;
inline constexpr int SWORD = 700001;

// Every piece has the cid SWORD whatever its slot, so tests tell pieces apart by id. The
// strengthen level is left for the caller to set.
inline rt::Ref<EquipmentVO> piece(int id, int slot, int level, int quality = 1, bool worn = false) {
    auto vo = rt::make<EquipmentVO>();
    vo->id = id;
    vo->cid = SWORD;
    vo->item_type = BagModel::ITEM_TYPE_EQUIPMENT;
    vo->type = slot;
    vo->useRoleLevel = level;
    vo->quality = quality;
    vo->isWear = worn;
    return vo;
}

// T lets a caller have a subclass made, while the result is still held as a BagItemVO.
template <class T = BagItemVO>
rt::Ref<BagItemVO> stack(int id, int cid, int qty, int level = 1) {
    rt::Ref<BagItemVO> vo = rt::make<T>();
    vo->id = id;
    vo->cid = cid;
    vo->qty = qty;
    vo->useRoleLevel = level;
    // The kind follows from the cid: an egg id gives an egg stack and anything else a prop stack,
    // even 150001. A test that wants another kind sets item_type afterwards.
    vo->item_type = IDType::getType(cid) == IDType::EGG ? BagModel::ITEM_TYPE_EGG : BagModel::ITEM_TYPE_PROP;
    return vo;
}

inline rt::Value arrayOf(std::vector<rt::Ref<BagItemVO>> records) {
    rt::Value array = rt::Value::array();
    for (const auto& r : records)
        array.push(rt::Value(r));
    return array;
}

// Keeps the order of the records, so comparing the result checks the order as well as the content.
inline std::vector<int> idsOf(const auto& records) {
    std::vector<int> ids;
    for (const auto& r : records)
        ids.push_back(r->id);
    return ids;
}

// The quantity is the new total and not a difference: change(POTION, 7) turns a stack of 4 into
// one of 7.
inline rt::Value change(int cid, int qty) {
    auto vo = rt::make<ItemChangeResultVO>();
    vo->cid = cid;
    vo->qty = qty;
    return rt::Value(vo);
}

class BagFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        HTTPSevice::Instance().setHttpHost(GATEWAY);
        fillTable<CItemDBModel>(table({{"110001", record({{"id", POTION}, {"type", 2}})},
                                       {"110002", record({{"id", SCROLL}, {"type", 1}})}}));
        fillTable<CEggDBModel>(table({{"220001", record({{"id", FIRE_EGG}})}}));
        fillTable<CEquipmentItemDBModel>(table({{"700001", record({{"id", SWORD}, {"type", 1}})}}));
        fillTable<CUnitDBModel>(
            table({{"100001", record({{"id", 100001}})}, {"999991", record({{"id", 999991}})}}));
        fillTable<CUtilityItemDBModel>(table({{"150001", record({{"id", 150001}})}}));
        bag = registry().fetchSingleton<BagModel>();
        mainModel = registry().fetchSingleton<MainModel>();
    }
    void tearDownService() override {
        // The models are let go before the service is disposed.
        bag = nullptr;
        mainModel = nullptr;
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
    }
    static orvane::MVCCharge& registry() { return orvane::MVCCharge::Instance(); }
    // Replaces the whole bag. A list that is left out becomes an empty array, not a missing one.
    void fill(std::vector<rt::Ref<BagItemVO>> equipments, std::vector<rt::Ref<BagItemVO>> items = {},
              std::vector<rt::Ref<BagItemVO>> eggs = {}) {
        auto data = rt::make<BagDataVO>();
        data->equipments = arrayOf(std::move(equipments));
        data->Items = arrayOf(std::move(items));
        data->eggs = arrayOf(std::move(eggs));
        bag->setBagData(data);
    }

    rt::Ref<BagModel> bag;
    rt::Ref<MainModel> mainModel;
};

} // namespace game::test
