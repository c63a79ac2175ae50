/*
 * Keeps the role's bag as three arrays, one per kind, and applies the server's answers to it.
 * Props and eggs are stacks, found by cid through a cache that shares its records with the arrays;
 * equipment stays out of the cache and is found by id. Until setBagData brings a bag, lists come
 * back empty and changes do nothing. Requests name a method here for their answer, except
 * requestInOutBattle, which takes the caller's. An answer method updates bag and role first and
 * then sends a command, so that receivers read the new state.
 */
#include "game/modules/bag/models/BagModel.h"

#include <algorithm>
#include <tuple>

#include "game/common/components/QBubbleText.h"
#include "game/common/language/Language.h"
#include "game/common/utils/Calculator.h"
#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/bag/commands/BagItemSaleCommond.h"
#include "game/modules/beast/commands/BeastBackCommands.h"
#include "game/modules/config/models/IDType.h"
#include "game/modules/config/models/tables/CEgg.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CItem.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/config/models/tables/CUtilityItem.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/strengthen/commands/StrengthenResultCommand.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

// The groups of the bag order, first to last.
enum class BagGroup { WornEquipment, Equipment, Egg, PropItem };

// The class is tested before the type number, so an equipment record counts as equipment whatever
// its item_type says. An egg is known by either sign, which also covers an egg that comes as a
// plain record.
BagGroup groupOf(const BagItemVO& record) {
    if (auto* piece = dynamic_cast<const EquipmentVO*>(&record))
        return piece->isWear ? BagGroup::WornEquipment : BagGroup::Equipment;
    if (record.item_type == BagModel::ITEM_TYPE_EGG || dynamic_cast<const EggVO*>(&record))
        return BagGroup::Egg;
    return BagGroup::PropItem;
}

// Records other than equipment count as quality 0, so one key serves all groups and quality is a
// tie among them.
int qualityOf(const BagItemVO& record) {
    auto* piece = dynamic_cast<const EquipmentVO*>(&record);
    return piece ? piece->quality : 0;
}

int slotOf(const BagItemVO& record) {
    auto* piece = dynamic_cast<const EquipmentVO*>(&record);
    return piece ? piece->type : 0;
}

// The level order: higher role level, then higher quality (only equipment has one, and only two
// pieces are compared by it), then the lower id. Negated numbers make every part ascending.
auto levelKey(const BagItemVO& record) {
    // Level 30 becomes -30 and sorts before -20. Of two pieces at level 30, quality 4 (-4) comes
    // before quality 2 (-2), and the id settles what is left.
    return std::make_tuple(-record.useRoleLevel, -qualityOf(record), record.id);
}

template <class T>
std::vector<rt::Ref<T>> recordsOf(const rt::ValueArray& array) {
    // Elements that are null or of another type are left out, so the result can be shorter than
    // the array and its positions need not match.
    std::vector<rt::Ref<T>> records;
    for (const rt::Value& element : array.dense)
        if (rt::Ref<T> record = element.as<T>())
            records.push_back(record);
    return records;
}

} // namespace

// The table lookups below cope with a table that is not there, but the answer methods use
// mainModel without a test, so it must be injected before an answer arrives.
void BagModel::declare(rt::Describer<BagModel>& d) {
    orvane::inject(d, "mainModel", &BagModel::mainModel);
    orvane::inject(d, "utilityItemDB", &BagModel::utilityItemDB);
    orvane::inject(d, "unitDB", &BagModel::unitDB);
    orvane::inject(d, "equipmentDB", &BagModel::equipmentDB);
    orvane::inject(d, "cItemDB", &BagModel::cItemDB);
    orvane::inject(d, "eggDB", &BagModel::eggDB);
}

void BagModel::setBagData(rt::Ref<BagDataVO> bag) {
    bagData_ = std::move(bag);
    // A field that came as anything but an array becomes an empty one, so that a bag always has
    // three arrays and later additions have a place to go. This has to happen before the index is
    // rebuilt from them.
    if (bagData_)
        for (rt::Value* array : {&bagData_->equipments, &bagData_->Items, &bagData_->eggs})
            if (!array->isArray())
                *array = rt::Value::array();
    rebuildIndex();
}

void BagModel::rebuildIndex() {
    itemCache_.clear();
    // Equipment is left out because its pieces are told apart by id, not by cid. Should two stacks
    // share a cid, the later one takes the entry.
    for (int kind : {ITEM_TYPE_PROP, ITEM_TYPE_EGG})
        for (const rt::Ref<BagItemVO>& stack : recordsOfKind<BagItemVO>(kind))
            itemCache_[stack->cid] = stack;
}

// Gives a pointer into the bag itself, so writing through it changes the bag, and it must not be
// kept across setBagData or dispose. No bag or an unknown kind gives null.
rt::ValueArray* BagModel::arrayOfKind(int itemType) const {
    if (!bagData_)
        return nullptr;
    switch (itemType) {
    case ITEM_TYPE_EQUIPMENT: return bagData_->equipments.asArray();
    case ITEM_TYPE_PROP: return bagData_->Items.asArray();
    case ITEM_TYPE_EGG: return bagData_->eggs.asArray();
    default: return nullptr;
    }
}

template <class T>
std::vector<rt::Ref<T>> BagModel::recordsOfKind(int itemType) const {
    rt::ValueArray* array = arrayOfKind(itemType);
    return array ? recordsOf<T>(*array) : std::vector<rt::Ref<T>>{};
}

// The group decides first and in the order of the enumeration; only records of the same group go
// on to the finer keys. The comparison stays strict, as the sort requires: a record is not less
// than itself.
bool BagModel::bagOrderLess(const BagItemVO& a, const BagItemVO& b) const {
    BagGroup group = groupOf(a);
    if (group != groupOf(b))
        return group < groupOf(b);
    switch (group) {
    case BagGroup::WornEquipment:
    case BagGroup::Equipment: return equipmentOrderLess(a, b);
    case BagGroup::Egg: return levelKey(a) < levelKey(b);
    case BagGroup::PropItem:
        // Props sort by the type in their table before the level order, so a type 1 prop of level
        // 5 precedes a type 2 prop of level 50.
        return std::make_tuple(itemTableType(a), levelKey(a)) <
               std::make_tuple(itemTableType(b), levelKey(b));
    }
    return false;
}

bool BagModel::equipmentOrderLess(const BagItemVO& a, const BagItemVO& b) {
    // The slot outweighs the level: a slot 1 piece of level 10 comes before a slot 2 piece of
    // level 50.
    return std::make_tuple(slotOf(a), levelKey(a)) < std::make_tuple(slotOf(b), levelKey(b));
}

int BagModel::itemTableType(const BagItemVO& item) const {
    // A missing table or a cid without a record counts as type 0, so such a prop can still be
    // sorted.
    rt::Ref<CItemVo> record = cItemDB ? cItemDB->getCItemVo(item.cid) : nullptr;
    return record ? record->type : 0;
}

std::vector<rt::Ref<BagItemVO>> BagModel::getAll() const {
    std::vector<rt::Ref<BagItemVO>> all;
    for (int kind : {ITEM_TYPE_EQUIPMENT, ITEM_TYPE_PROP, ITEM_TYPE_EGG})
        for (const rt::Ref<BagItemVO>& record : recordsOfKind<BagItemVO>(kind))
            all.push_back(record);
    // The sort works on a list of its own, so the arrays of the bag keep their order.
    std::ranges::stable_sort(all, [this](const auto& a, const auto& b) { return bagOrderLess(*a, *b); });
    return all;
}

bool BagModel::BagIsFull() const {
    std::size_t count = 0;
    // This counts array elements: a stack of 20 takes one place, and worn equipment is counted
    // with the rest.
    for (int kind : {ITEM_TYPE_EQUIPMENT, ITEM_TYPE_PROP, ITEM_TYPE_EGG})
        if (rt::ValueArray* array = arrayOfKind(kind))
            count += array->dense.size();
    return count > static_cast<std::size_t>(BAG_MAX_NUM);
}

std::vector<rt::Ref<EquipmentVO>> BagModel::getEqForFeed() const {
    std::vector<rt::Ref<EquipmentVO>> pieces;
    // Worn pieces are not offered as food. What remains belongs to one group, so the equipment
    // order is enough without comparing groups.
    for (const rt::Ref<EquipmentVO>& piece : recordsOfKind<EquipmentVO>(ITEM_TYPE_EQUIPMENT))
        if (!piece->isWear)
            pieces.push_back(piece);
    std::ranges::stable_sort(pieces, [](const auto& a, const auto& b) { return equipmentOrderLess(*a, *b); });
    return pieces;
}

std::vector<rt::Ref<EquipmentVO>> BagModel::getEqForStrengthen() const {
    std::vector<rt::Ref<EquipmentVO>> pieces;
    // Worn pieces stay in this list, which is why it uses the full bag order: that puts them ahead
    // of the others.
    for (const rt::Ref<EquipmentVO>& piece : recordsOfKind<EquipmentVO>(ITEM_TYPE_EQUIPMENT))
        if (piece->quality >= STRENGTHEN_MIN_QUALITY)
            pieces.push_back(piece);
    std::ranges::stable_sort(pieces, [this](const auto& a, const auto& b) { return bagOrderLess(*a, *b); });
    return pieces;
}

rt::Ref<BagItemVO> BagModel::getBagItemVOByCID(int cid) const {
    auto found = itemCache_.find(cid);
    return found == itemCache_.end() ? nullptr : found->second;
}

void BagModel::setItemQty(int cid, int qty) {
    // The quantity is the new total, not a difference. Zero removes the stack from cache and array
    // alike, and a cid that is not in the bag is ignored.
    if (qty == 0) {
        removeItem(cid);
        return;
    }
    if (rt::Ref<BagItemVO> stack = getBagItemVOByCID(cid))
        stack->qty = qty;
}

void BagModel::changeItems(const rt::Value& list) {
    // A value that is not an array makes no pass, and entries of another type are skipped. The
    // changes only reach stacks already held; new ones come through addBagItems.
    for (std::size_t i = 0; i < list.size() && list.isArray(); ++i)
        if (auto change = list[i].as<ItemChangeResultVO>())
            setItemQty(change->cid, change->qty);
}

void BagModel::removeEquipments(const rt::Value& ids) {
    rt::ValueArray* equipments = arrayOfKind(ITEM_TYPE_EQUIPMENT);
    if (!equipments)
        return;
    rt::ValueArray& pieces = *equipments;
    for (std::size_t i = 0; i < ids.size() && ids.isArray(); ++i) {
        int id = ids[i].toInt();
        // The search starts afresh for each id, since an erase invalidates iterators into the
        // array. An id without a piece is passed over, and the cache needs no change because
        // equipment is not in it.
        auto found = std::ranges::find_if(pieces.dense, [id](const rt::Value& element) {
            auto piece = element.as<BagItemVO>();
            return piece && piece->id == id;
        });
        if (found != pieces.dense.end())
            pieces.dense.erase(found);
    }
}

void BagModel::addBagItems(const rt::Value& list) {
    // The arrays exist together or not at all, so a missing equipment array means that there is no
    // bag and the whole list is dropped.
    rt::ValueArray* equipments = arrayOfKind(ITEM_TYPE_EQUIPMENT);
    if (!equipments)
        return;
    for (std::size_t i = 0; i < list.size() && list.isArray(); ++i) {
        rt::Ref<BagItemVO> record = list[i].as<BagItemVO>();
        if (!record)
            continue;
        // The type number picks the place: a piece of equipment becomes an entry of its own, eggs
        // and props merge into stacks, and other kinds are dropped.
        switch (record->item_type) {
        case ITEM_TYPE_EQUIPMENT: equipments->dense.push_back(rt::Value(record)); break;
        case ITEM_TYPE_EGG: addEgg(record); break;
        case ITEM_TYPE_PROP: addItem(record); break;
        default: break;
        }
    }
}

void BagModel::addEgg(const rt::Ref<BagItemVO>& egg) {
    if (rt::ValueArray* stacks = arrayOfKind(ITEM_TYPE_EGG); stacks && egg)
        addToStack(egg, *stacks);
}

void BagModel::addItem(const rt::Ref<BagItemVO>& item) {
    if (rt::ValueArray* stacks = arrayOfKind(ITEM_TYPE_PROP); stacks && item)
        addToStack(item, *stacks);
}

void BagModel::addToStack(const rt::Ref<BagItemVO>& record, rt::ValueArray& stacks) {
    // Adding 3 to a stack of 5 makes the held record 8, and the incoming record is not kept.
    if (rt::Ref<BagItemVO> stack = getBagItemVOByCID(record->cid)) {
        stack->qty += record->qty;
        return;
    }
    // A new stack must enter both array and cache. Without the cache entry, the next addition of
    // the same cid would start a second stack.
    stacks.dense.push_back(rt::Value(record));
    itemCache_[record->cid] = record;
}

void BagModel::removeItem(int cid) {
    itemCache_.erase(cid);
    // Only the cid is given, so the kind is read from it: a prop id leads to the props, any other
    // id to the eggs.
    rt::ValueArray* stacks =
        arrayOfKind(IDType::getType(cid) == IDType::PROP_ITEM ? ITEM_TYPE_PROP : ITEM_TYPE_EGG);
    if (!stacks)
        return;
    auto found = std::ranges::find_if(stacks->dense, [cid](const rt::Value& element) {
        auto stack = element.as<BagItemVO>();
        return stack && stack->cid == cid;
    });
    if (found != stacks->dense.end()) {
        // The quantity is zeroed before the erase, while the iterator is still valid, so whoever
        // still holds the record sees an empty stack and not the old count.
        found->as<BagItemVO>()->qty = 0;
        stacks->dense.erase(found);
    }
}

rt::Ref<ObjectVO> BagModel::GetCItemByCid(int id) const {
    // The kind of the id picks the table, and units and roles share one. The record's real class
    // depends on that branch, so a caller casts it. An unknown kind or a table that is not there
    // gives null.
    switch (IDType::getType(id)) {
    case IDType::UNIT:
    case IDType::ROLE: return unitDB ? unitDB->getCUnitVo(id) : nullptr;
    case IDType::UTILITY_ITEM: return utilityItemDB ? utilityItemDB->getCUtilityItemVo(id) : nullptr;
    case IDType::EQUIPMENT: return equipmentDB ? equipmentDB->getCEquipmentItemVo(id) : nullptr;
    case IDType::PROP_ITEM: return cItemDB ? cItemDB->getCItemVo(id) : nullptr;
    case IDType::EGG: return eggDB ? eggDB->getCEggVo(id) : nullptr;
    default: return nullptr;
    }
}

int BagModel::calcFeedExpByEqid(int id) const {
    for (const rt::Ref<EquipmentVO>& piece : recordsOfKind<EquipmentVO>(ITEM_TYPE_EQUIPMENT))
        if (piece->id == id)
            return Calculator::calcFeedExp(*piece);
    // An id that is not among the bag's pieces is worth nothing.
    return 0;
}

// Requests. The model checks nothing before it sends: the callers make what checks there are and
// the server decides.

void BagModel::requestSaleItem(const rt::Ref<ItemSaleVO>& sale) {
    HTTPSevice::Instance().send(HTTPCommands::requestItemSale, rt::Value(sale),
                                ResponseCallBack::of(this, &BagModel::onSaleBack), LoadingType::WAITTING);
}

void BagModel::requestHatchEgg(const rt::Ref<IntVO>& egg) {
    HTTPSevice::Instance().send(HTTPCommands::requestEggHatch, rt::Value(egg),
                                ResponseCallBack::of(this, &BagModel::onHatchBack), LoadingType::WAITTING);
}

void BagModel::requestFeed(const rt::Ref<FoodFeedingVO>& feeding) {
    HTTPSevice::Instance().send(HTTPCommands::requestFeeding, rt::Value(feeding),
                                ResponseCallBack::of(this, &BagModel::onFeedBack), LoadingType::WAITTING);
}

void BagModel::requestEvolve(const rt::Ref<IntVO>& beast) {
    HTTPSevice::Instance().send(HTTPCommands::requestEvolve, rt::Value(beast),
                                ResponseCallBack::of(this, &BagModel::onEvolveBack), LoadingType::WAITTING);
}

void BagModel::requestRelease(const rt::Ref<IntVO>& beast) {
    HTTPSevice::Instance().send(HTTPCommands::requestRelease, rt::Value(beast),
                                ResponseCallBack::of(this, &BagModel::onReleaseBack), LoadingType::WAITTING);
}

void BagModel::requestInOutBattle(const rt::Ref<BeastInOutBattleVO>& move, ResponseCallBack callback) {
    // The answer goes to the callback given by the caller; the model has no method of its own that
    // applies this move.
    HTTPSevice::Instance().send(HTTPCommands::requestBeastInOutBattle, rt::Value(move), std::move(callback),
                                LoadingType::WAITTING);
}

void BagModel::requestStrengthen(const rt::Ref<IntVO>& equipment) {
    HTTPSevice::Instance().send(HTTPCommands::requestEquipmentStrengthen, rt::Value(equipment),
                                ResponseCallBack::of(this, &BagModel::onStrengthenBack),
                                LoadingType::WAITTING);
}

// Answers. Each applies its answer whole, in the order that the windows receiving it rely on.

void BagModel::onSaleBack(const rt::Ref<HTTPResponseVO>& answer) {
    // An answer whose data is of another type changes nothing and sends no command.
    auto sold = answer->data.as<ItemSaleResultVO>();
    if (!sold)
        return;
    // The answer carries the new balance, so it replaces the coins and is not added to them.
    mainModel->setCoins(sold->coins);
    // The record leaves the bag before the command goes out, so that the bag list, which receives
    // it, finds the bag without the sold record.
    removeSoldRecord(*sold);
    sendBagItemSaleCommond(sold);
    QBubbleText::createSimple(Language::getDisplayText(SALE_DONE_LANG));
}

void BagModel::removeSoldRecord(const ItemSaleResultVO& sold) {
    rt::ValueArray* records = arrayOfKind(sold.itemType);
    if (!records)
        return;
    // The record is found by its own id together with its kind, not by cid, and it goes as a whole
    // whatever its quantity.
    auto found = std::ranges::find_if(records->dense, [&](const rt::Value& element) {
        auto record = element.as<BagItemVO>();
        return record && record->id == sold.itemId && record->item_type == sold.itemType;
    });
    if (found == records->dense.end())
        return;
    // The cid is read before the erase, which invalidates the iterator. The cache entry has to go
    // too, or a later addition of this cid would raise a stack that is no longer in the array.
    int cid = found->as<BagItemVO>()->cid;
    records->dense.erase(found);
    itemCache_.erase(cid);
}

void BagModel::onHatchBack(const rt::Ref<HTTPResponseVO>& answer) {
    auto hatched = answer->data.as<EggHatchResultVO>();
    if (!hatched)
        return;
    // One hatching uses up one egg: a stack of 3 becomes 2, and a stack of 1 reaches 0, which
    // makes setItemQty remove it.
    if (rt::Ref<BagItemVO> stack = getBagItemVOByCID(hatched->cid))
        setItemQty(hatched->cid, stack->qty - 1);
    // The new beast joins the role before the command is sent, so that its receivers can find it
    // among the beasts.
    if (hatched->beastVO)
        mainModel->addBeast(hatched->beastVO);
    sendBeastHatchBackCommand(hatched);
}

void BagModel::onFeedBack(const rt::Ref<HTTPResponseVO>& answer) {
    auto fed = answer->data.as<FoodFeedingResultVO>();
    if (!fed)
        return;
    // The eaten pieces and the grown beast are both applied before the command, so a receiver does
    // not see the one change without the other.
    removeEquipments(fed->equipmentsId);
    if (fed->beastVO)
        replaceBeast(fed->beastVO);
    sendBeastFeedBackCommand(fed);
}

void BagModel::replaceBeast(const rt::Ref<UnitVO>& beast) {
    // The list is copied, changed and handed back whole, so the change passes through the setter
    // of the main model. If no beast has the id, the list goes back as it was.
    std::vector<rt::Ref<UnitVO>> beasts = mainModel->beasts();
    for (rt::Ref<UnitVO>& held : beasts)
        if (held && held->id == beast->id)
            held = beast;
    mainModel->setBeasts(std::move(beasts));
}

void BagModel::onEvolveBack(const rt::Ref<HTTPResponseVO>& answer) {
    // An answer of state 64 is a partial success: the server may have spent the materials and the
    // coins without raising the quality, so its record is applied as on success; only the beast
    // window's quality waits for state 0.
    if (auto evolved = answer->data.as<BeastEvolveResultVO>()) {
        // The entries hold the quantities left after the evolution: a stack of 10 with an entry of
        // 7 becomes 7, and an entry of 0 removes its stack.
        changeItems(evolved->itemsChangeList);
        // The answer's coins are the role's balance after paying for the evolution.
        mainModel->setCoins(evolved->coins);
    }
    // This command gets the whole answer and not just its data, and it is sent even when the data
    // is of another type, so its receiver must test both state and data.
    sendBeastEvolveBackCommand(answer);
}

void BagModel::onReleaseBack(const rt::Ref<HTTPResponseVO>& answer) {
    auto released = answer->data.as<BeastReleaseResultVO>();
    if (!released)
        return;
    // The released beast leaves the role first; what it yields is then handed to the command that
    // updates the role. An answer without such things skips that step.
    removeBeast(released->oldBeastId);
    if (released->getThings)
        sendCommand<UpdateRoleFromGetThingsVOCommond>(rt::Value(released->getThings));
    sendBeastReleaseBackCommand(released);
}

void BagModel::removeBeast(int beastId) {
    std::vector<rt::Ref<UnitVO>> beasts = mainModel->beasts();
    auto found =
        std::ranges::find_if(beasts, [beastId](const auto& beast) { return beast && beast->id == beastId; });
    // Without a match the setter is not called at all.
    if (found == beasts.end())
        return;
    beasts.erase(found);
    mainModel->setBeasts(std::move(beasts));
}

void BagModel::onStrengthenBack(const rt::Ref<HTTPResponseVO>& answer) {
    auto strengthened = answer->data.as<EquipmentStrengthenResultVO>();
    if (!strengthened)
        return;
    // The role is replaced first, then the materials are brought to their new totals, and the
    // piece comes last. An answer without a role leaves the current one in place.
    if (strengthened->roleVO)
        mainModel->setCurrentRoleVO(strengthened->roleVO);
    changeItems(strengthened->itemsChangeList);
    // Without a piece no command is sent, though role and materials have been updated by then.
    // With one, the bag holds the new record before the command goes out.
    if (strengthened->equipmentVO) {
        replaceEquipment(strengthened->equipmentVO);
        sendStrengthenResultCommand(strengthened->equipmentVO);
    }
}

void BagModel::replaceEquipment(const rt::Ref<EquipmentVO>& piece) {
    rt::ValueArray* equipments = arrayOfKind(ITEM_TYPE_EQUIPMENT);
    if (!equipments)
        return;
    auto found = std::ranges::find_if(equipments->dense, [&](const rt::Value& element) {
        auto held = element.as<BagItemVO>();
        return held && held->id == piece->id;
    });
    // The new record takes the place of the old one, so the order of the array stays. A reference
    // taken earlier still points at the old record, and a piece that is not in the bag is not
    // added.
    if (found != equipments->dense.end())
        *found = rt::Value(piece);
}

// The windows of the bag, the beasts and the strengthening come with their own features; until
// then their answers end here, applied to the bag and the role.

void BagModel::sendBagItemSaleCommond(const rt::Ref<ItemSaleResultVO>& sold) {
    orvane::MVCCharge::Instance().sendCommand<BagItemSaleCommond>(rt::Value(sold));
}

void BagModel::sendBeastHatchBackCommand(const rt::Ref<EggHatchResultVO>& hatched) {
    sendCommand<BeastHatchBackCommand>(rt::Value(hatched));
}

void BagModel::sendBeastFeedBackCommand(const rt::Ref<FoodFeedingResultVO>& fed) {
    sendCommand<BeastFeedBackCommand>(rt::Value(fed));
}

void BagModel::sendBeastEvolveBackCommand(const rt::Ref<HTTPResponseVO>& answer) {
    sendCommand<BeastEvolveBackCommand>(rt::Value(answer));
}

void BagModel::sendBeastReleaseBackCommand(const rt::Ref<BeastReleaseResultVO>& released) {
    sendCommand<BeastReleaseBackCommand>(rt::Value(released));
}

void BagModel::sendStrengthenResultCommand(const rt::Ref<EquipmentVO>& piece) {
    sendCommand<StrengthenResultCommand>(rt::Value(piece));
}

void BagModel::dispose() {
    // The cache shares its records with the bag, so both are let go together; afterwards lookups
    // find nothing and lists are empty.
    itemCache_.clear();
    bagData_ = nullptr;
    BaseModel::dispose();
}

} // namespace game
