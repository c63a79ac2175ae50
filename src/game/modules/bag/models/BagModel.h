#pragma once
// The client's copy of the player's bag: the pieces of equipment (worn ones included), the stacks
// of prop items and the stacks of eggs, with an index of the stacks by static id. It answers which
// static record describes an id, lists the bag in its one order, and is the one sender of the
// sale, strengthening and beast requests, whose answers it applies before it hands them on.
//
// The server holds the bag: it is filled once per entering the game from the game-start answer and
// afterwards changes only through answers and the gains that other commands apply.

#include <unordered_map>
#include <vector>

#include "game/service/AMFCell.h"
#include "game/service/vo/BeastVOs.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class MainModel;
class ObjectVO;
class CUtilityItemDBModel;
class CUnitDBModel;
class CEquipmentItemDBModel;
class CItemDBModel;
class CEggDBModel;

class BagModel : public orvane::BaseModel {
    RT_CLASS(BagModel, orvane::BaseModel, "game.modules.bag.models")

public:
    /// The bag's capacity: one record more is full.
    static constexpr int BAG_MAX_NUM = 100;

    // The kinds of bag records (their item_type).
    static constexpr int ITEM_TYPE_EQUIPMENT = 70;
    static constexpr int ITEM_TYPE_PROP = 11;
    static constexpr int ITEM_TYPE_EGG = 22;

    /// Pieces of this quality and above can be strengthened.
    static constexpr int STRENGTHEN_MIN_QUALITY = 3;
    /// The text of the bubble after a sale.
    static constexpr int SALE_DONE_LANG = 890848;

    rt::Weak<MainModel> mainModel;
    rt::Weak<CUtilityItemDBModel> utilityItemDB;
    rt::Weak<CUnitDBModel> unitDB;
    rt::Weak<CEquipmentItemDBModel> equipmentDB;
    rt::Weak<CItemDBModel> cItemDB;
    rt::Weak<CEggDBModel> eggDB;

    /// Null until the game starts.
    const rt::Ref<BagDataVO>& bagData() const { return bagData_; }
    /// Replaces the whole bag (missing arrays become empty ones) and rebuilds the stack index.
    void setBagData(rt::Ref<BagDataVO> bag);

    /// A new list of every record in bag order: worn pieces, unworn pieces, eggs, prop items.
    std::vector<rt::Ref<BagItemVO>> getAll() const;
    /// More than BAG_MAX_NUM records.
    bool BagIsFull() const;
    /// The unworn pieces in equipment order.
    std::vector<rt::Ref<EquipmentVO>> getEqForFeed() const;
    /// The pieces of quality above 2, worn or not, in bag order.
    std::vector<rt::Ref<EquipmentVO>> getEqForStrengthen() const;

    /// The prop-item or egg stack of the static id, or null.
    rt::Ref<BagItemVO> getBagItemVOByCID(int cid) const;
    /// A quantity of 0 removes the stack; another sets it on a stack that exists, else nothing.
    void setItemQty(int cid, int qty);
    /// ItemChangeResultVO records, each a new total (setItemQty).
    void changeItems(const rt::Value& list);
    /// Bag ids; the first piece of each id leaves the bag.
    void removeEquipments(const rt::Value& ids);
    /// Gained records by their kind: equipment appended, eggs and prop items stacked, others
    /// ignored; null does nothing.
    void addBagItems(const rt::Value& list);
    /// A gained egg: added to its stack, or itself the new stack.
    void addEgg(const rt::Ref<BagItemVO>& egg);
    /// A gained prop item: added to its stack, or itself the new stack.
    void addItem(const rt::Ref<BagItemVO>& item);
    /// Empties the stack of the static id (a prop item by its kind, any other among the eggs) and
    /// drops it from the index, found or not.
    void removeItem(int cid);

    /// The static record of an id by its kind (units, roles, utility items, equipment, prop items,
    /// eggs); null for any other kind or an id that the table lacks.
    rt::Ref<ObjectVO> GetCItemByCid(int id) const;
    /// The feeding experience of the bag piece of that id; 0 when there is none.
    int calcFeedExpByEqid(int id) const;

    void requestSaleItem(const rt::Ref<ItemSaleVO>& sale);
    void requestHatchEgg(const rt::Ref<IntVO>& egg);
    void requestFeed(const rt::Ref<FoodFeedingVO>& feeding);
    void requestEvolve(const rt::Ref<IntVO>& beast);
    void requestRelease(const rt::Ref<IntVO>& beast);
    /// The answer goes to the caller's callback; the bag is not touched.
    void requestInOutBattle(const rt::Ref<BeastInOutBattleVO>& move, ResponseCallBack callback);
    void requestStrengthen(const rt::Ref<IntVO>& equipment);

    void dispose() override;

    static void declare(rt::Describer<BagModel>& d);

private:
    /// The bag's array of records of the kind; null without a bag or for another kind.
    rt::ValueArray* arrayOfKind(int itemType) const;
    template <class T>
    std::vector<rt::Ref<T>> recordsOfKind(int itemType) const;
    /// The bag order: a strict comparison, so that records equal in every key keep their places
    /// under a stable sort.
    bool bagOrderLess(const BagItemVO& a, const BagItemVO& b) const;
    /// Slot, then the level order.
    static bool equipmentOrderLess(const BagItemVO& a, const BagItemVO& b);
    /// The type of the prop item's static record, by which prop items are ordered.
    int itemTableType(const BagItemVO& item) const;
    void rebuildIndex();
    void addToStack(const rt::Ref<BagItemVO>& record, rt::ValueArray& stacks);

    void onSaleBack(const rt::Ref<HTTPResponseVO>& answer);
    void onHatchBack(const rt::Ref<HTTPResponseVO>& answer);
    void onFeedBack(const rt::Ref<HTTPResponseVO>& answer);
    void onEvolveBack(const rt::Ref<HTTPResponseVO>& answer);
    void onReleaseBack(const rt::Ref<HTTPResponseVO>& answer);
    void onStrengthenBack(const rt::Ref<HTTPResponseVO>& answer);

    void removeSoldRecord(const ItemSaleResultVO& sold);
    void replaceBeast(const rt::Ref<UnitVO>& beast);
    void removeBeast(int beastId);
    void replaceEquipment(const rt::Ref<EquipmentVO>& piece);

    // The answer commands of the bag, beast and strengthening windows, one step each.
    void sendBagItemSaleCommond(const rt::Ref<ItemSaleResultVO>& sold);
    void sendBeastHatchBackCommand(const rt::Ref<EggHatchResultVO>& hatched);
    void sendBeastFeedBackCommand(const rt::Ref<FoodFeedingResultVO>& fed);
    void sendBeastEvolveBackCommand(const rt::Ref<HTTPResponseVO>& answer);
    void sendBeastReleaseBackCommand(const rt::Ref<BeastReleaseResultVO>& released);
    void sendStrengthenResultCommand(const rt::Ref<EquipmentVO>& piece);

    rt::Ref<BagDataVO> bagData_;
    /// Static id → the stack record of Items or eggs (the same object as in the array).
    std::unordered_map<int, rt::Ref<BagItemVO>> itemCache_;
};

} // namespace game
