/*
 * Runs the bag list under its tabs and carries the put-on and sale requests for the chosen item. A
 * tab change refills the list through _showType, which also renews the count and the empty notice.
 * Worn marks and sold rows change only when the answers arrive: onExchangeResult and onSaleBack
 * both work on the item chosen at that moment. While the bag guide is not passed, show() sets
 * guideWaitsForList_, and the pointer is placed once the rows are drawn.
 */
#include "game/modules/bag/views/GeneralBag.h"

#include <algorithm>

#include "game/common/language/Language.h"
#include "game/modules/bag/views/BagItem.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

const std::string GENERAL_BAG_GUIDE(RookieGuideKeyPointDefine::BAG_GUIDE);

} // namespace

void GeneralBag::declare(rt::Describer<GeneralBag>& d) {
    d.variable("bnPutOn", &GeneralBag::bnPutOn);
    d.variable("bnSale", &GeneralBag::bnSale);
    d.variable("txtCount", &GeneralBag::txtCount);
    d.variable("txtNoItem", &GeneralBag::txtNoItem);
    d.variable("tabBn1", &GeneralBag::tabBn1);
    d.variable("tabBn2", &GeneralBag::tabBn2);
    d.variable("tabBn3", &GeneralBag::tabBn3);
    d.variable("guideClickEqItem", &GeneralBag::guideClickEqItem);
    orvane::inject(d, "mainModel", &GeneralBag::mainModel);
    orvane::inject(d, "rookieModel", &GeneralBag::rookieModel);
}

std::string GeneralBag::countText(int count) {
    return std::to_string(count) + "/" + std::to_string(BagModel::BAG_MAX_NUM);
}

int GeneralBag::kindOfTab(int index) {
    switch (index) {
    case TAB_EQUIPMENT: return BagModel::ITEM_TYPE_EQUIPMENT;
    case TAB_OTHERS: return KIND_NOT_EQUIPMENT;
    default: return KIND_ALL;
    }
}

void GeneralBag::_initSkin() {
    BaseBag::_initSkin();
    setUpList();
    setUpTabs();
    listenToButtons(true);
}

void GeneralBag::setUpList() {
    if (!mcList)
        return;
    mcList->setInitValue(BaseBagItem::LAYOUT, orvane::rendererOf<BagItem>());
    mcList->setDirection(orvane::DynamicList::V);
    mcList->columns = 1;
    mcList->rows = ROWS;
    mcList->itemYSpace = ROW_SPACE;
    mcList->pageHeight = PAGE_HEIGHT;
    mcList->setNumItemsOnce(ITEMS_A_FRAME);
    mcList->forceArea = true;
    mcList->forceToPageIndex = false;
    mcList->touchSlideBeginWithChildren = false;
    mcList->addEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                             rt::listener(this, &GeneralBag::onItemsComplete));
}

void GeneralBag::setUpTabs() {
    tabCardG_ = rt::make<orvane::TabCardGroup>();
    for (const rt::Ref<orvane::TabCard>& tab : {tabBn1, tabBn2, tabBn3})
        if (tab)
            tabCardG_->addCard(tab);
    // Added after the cards, so that a change fired while they join the group does not refill the
    // list.
    tabCardG_->addEventListener(rt::Event::CHANGE, rt::listener(this, &GeneralBag::onTabChanged));
}

void GeneralBag::listenToButtons(bool on) {
    // Adding and removing share these pairs, so each removal names the same button and method as
    // its adding.
    for (auto [button, click] : {std::pair{bnPutOn.get(), &GeneralBag::onPutOnClick},
                                 std::pair{bnSale.get(), &GeneralBag::onSaleClick}}) {
        if (!button)
            continue;
        if (on)
            button->addEventListener(rt::MouseEvent::CLICK, rt::listener(this, click));
        else
            button->removeEventListener(rt::MouseEvent::CLICK, rt::listener(this, click));
    }
}

bool GeneralBag::bagGuidePassed() const {
    // A missing guide model counts as a passed guide: the pointer is not armed and putting on
    // sends no guide commands.
    rt::Ref<RookieGuideModel> guide = rookieModel.lock();
    return !guide || guide->isGuideKLeyPointCompleted(GENERAL_BAG_GUIDE);
}

void GeneralBag::show() {
    // Every showing starts on the first tab with a fresh list: choosing the tab fills it.
    if (tabCardG_ && tabCardG_->selectedIndex() != TAB_ALL)
        tabCardG_->setSelectedIndex(TAB_ALL);
    else
        _showType(KIND_ALL);
    if (!bagGuidePassed()) {
        // Set only after the filling above. If the rows already have their skins, ITEMS_COMPLETE
        // may have come before the flag was set, so the pointer is placed at once; otherwise
        // onItemsComplete places it.
        guideWaitsForList_ = true;
        if (listDrawn())
            pointGuideAtPiece();
    }
}

bool GeneralBag::listDrawn() const {
    if (!mcList)
        return false;
    const std::vector<rt::Ref<orvane::ListItem>>& items = mcList->allItems();
    return std::ranges::all_of(items,
                               [](const rt::Ref<orvane::ListItem>& item) { return item && item->skin(); });
}

void GeneralBag::onTabChanged(rt::Event&) {
    _showType(kindOfTab(tabCardG_ ? tabCardG_->selectedIndex() : TAB_ALL));
}

// Overridden so that every refill, from a tab or from show(), is followed by a new count.
void GeneralBag::_showType(int kind) {
    BaseBag::_showType(kind);
    showCount();
}

void GeneralBag::showCount() {
    if (!mcList)
        return;
    // Counts the data source and not the drawn rows, since drawing is spread over several frames.
    const rt::ValueArray* shown = mcList->dataSource().asArray();
    const int count = shown ? static_cast<int>(shown->dense.size()) : 0;
    if (txtCount)
        txtCount->setText(countText(count));
    if (txtNoItem)
        txtNoItem->setVisible(count == 0);
}

// The guide's first step starts once the list is drawn, over several frames, and its pointer rests
// on the first unworn piece, which the player can put on; failing that on the first piece.
void GeneralBag::onItemsComplete(orvane::CompEvent&) {
    pointGuideAtPiece();
}

void GeneralBag::pointGuideAtPiece() {
    if (!guideWaitsForList_ || !guideClickEqItem || !mcList)
        return;
    // Cleared before the search, so one showing places the pointer at most once, and the
    // ITEMS_COMPLETE of a later tab change does not bring it back.
    guideWaitsForList_ = false;
    rt::Ref<orvane::ListItem> target;
    // With the rows worn piece, prop item, unworn piece, the target is first the worn piece, the
    // prop item is passed over, and the unworn piece replaces the target and ends the search.
    for (const rt::Ref<orvane::ListItem>& item : mcList->allItems()) {
        rt::Ref<EquipmentVO> piece = item ? item->data().as<EquipmentVO>() : nullptr;
        if (!piece)
            continue;
        if (!target)
            target = item;
        if (!piece->isWear) {
            target = item;
            break;
        }
    }
    // Without a piece the step could not be done, and it would hold the player's input.
    if (!target || !target->skin())
        return;
    orvane::MVCCharge::Instance().sendCommand<ActiveGuideCommand>(std::string(GUIDE_CLICK_EQ_ITEM));
    guideClickEqItem->focusAndMoveTo(rt::Ref<rt::DisplayObject>(target->skin()));
}

void GeneralBag::onPutOnClick(rt::MouseEvent&) {
    putOn();
}

void GeneralBag::putOn() {
    // Only equipment can be put on, so another kind of record, or no choice, ends below without a
    // request.
    rt::Ref<EquipmentVO> piece = crtSelectedItem() ? crtSelectedItem()->data().as<EquipmentVO>() : nullptr;
    rt::Ref<MainModel> main = mainModel.lock();
    if (!piece || !main)
        return;
    auto change = rt::make<ChangeRoleEquipmentVO>();
    change->equipmentId = piece->id;
    change->operation = OPERATION_PUT_ON;
    main->requestExchangeEq(change);
    // The guide moves on when the request goes out, not when its answer comes. The check keeps a
    // guide already passed from being saved and submitted again.
    if (!bagGuidePassed()) {
        orvane::MVCCharge::Instance().sendCommand<SaveGuideKeyPointsCommand>(GENERAL_BAG_GUIDE);
        orvane::MVCCharge::Instance().sendCommand<SubmitGuideCommand>(std::string(GUIDE_CLICK_PUT_ON));
    }
}

rt::Ref<EquipmentVO> GeneralBag::bagPieceOf(int pieceId) const {
    rt::Ref<BagModel> model = bagModel.lock();
    if (!model || !model->bagData())
        return nullptr;
    if (const rt::ValueArray* pieces = model->bagData()->equipments.asArray())
        for (const rt::Value& value : pieces->dense)
            if (rt::Ref<EquipmentVO> piece = value.as<EquipmentVO>(); piece && piece->id == pieceId)
                return piece;
    return nullptr;
}

// Marks the object handed in and also the bag's object of the same id, because the two may differ,
// as with a piece taken from the role record. With only the first marked, a later filling from the
// bag model could show the old state.
void GeneralBag::markWorn(const rt::Ref<EquipmentVO>& piece, bool worn) {
    piece->isWear = worn;
    if (rt::Ref<EquipmentVO> inBag = bagPieceOf(piece->id))
        inBag->isWear = worn;
}

// Looks among the equipment rows only and stops at the first match. A piece that the current tab
// does not show has no row, and nothing is redrawn.
void GeneralBag::redrawItemOf(int pieceId, const rt::Ref<EquipmentVO>& piece) {
    if (!mcList)
        return;
    for (const rt::Ref<orvane::ListItem>& item : mcList->allItems())
        if (rt::Ref<EquipmentVO> shown = item ? item->data().as<EquipmentVO>() : nullptr;
            shown && shown->id == pieceId) {
            item->setData(rt::Value(piece));
            return;
        }
}

void GeneralBag::onExchangeResult(const rt::Ref<RoleVO>& role) {
    rt::Ref<MainModel> main = mainModel.lock();
    // A reference of its own, so the item outlives the clearing of the choice.
    rt::Ref<BaseBagItem> chosen = crtSelectedItem();
    if (rt::Ref<EquipmentVO> piece = chosen ? chosen->data().as<EquipmentVO>() : nullptr) {
        markWorn(piece, true);
        chosen->setData(rt::Value(piece));
        // The role record is not replaced yet, so it still names the piece worn before.
        rt::Ref<EquipmentVO> before = main ? main->getEqByLocalType(piece->type) : nullptr;
        // Putting piece 12 on over piece 7 of the same type marks 12 and unmarks 7. If the role
        // already wears 12, the ids are equal and the step is skipped, as it would take away the
        // mark just set.
        if (before && before->id != piece->id) {
            markWorn(before, false);
            rt::Ref<EquipmentVO> inBag = bagPieceOf(before->id);
            // The bag's own object is preferred, so that the row and the bag go on sharing one
            // record.
            redrawItemOf(before->id, inBag ? inBag : before);
        }
    }
    setCrtSelectedItem(nullptr);
    // Has to stay below the lookup of the piece worn before: with the new role in place the lookup
    // would name the new piece, and the old one would keep its mark.
    if (main && role)
        main->setCurrentRoleVO(role);
}

void GeneralBag::onSaleClick(rt::MouseEvent&) {
    askToSell();
}

void GeneralBag::askToSell() {
    rt::Ref<BagItemVO> record = crtSelectedItem() ? crtSelectedItem()->record() : nullptr;
    if (!record)
        return;
    // Kept apart from the choice, so that the answer sells the record the question named, whatever
    // is chosen by then.
    m_saleRecord = record;
    // The price shown is for the whole record: 5 items at 20 each ask for 100.
    orvane::MsgBox::ask(Language::getDisplayText(LANG_SELL_FIRST, {rt::Value(record->price * record->qty)}),
                        Language::getDisplayText(LANG_SELL_TITLE), "",
                        orvane::MsgBoxCallback::of(this, &GeneralBag::onSaleAnswer));
}

void GeneralBag::onSaleAnswer(orvane::MsgBoxEvent& event) {
    // Taken out whatever the answer is, so one question leads to one sale at most. After hide() it
    // is null, and a late yes sends nothing.
    rt::Ref<BagItemVO> record = std::move(m_saleRecord);
    m_saleRecord = nullptr;
    rt::Ref<BagModel> model = bagModel.lock();
    if (event.button() != orvane::MsgBox::YES || !record || !model)
        return;
    auto sale = rt::make<ItemSaleVO>();
    sale->itemId = record->id;
    sale->itemType = record->item_type;
    model->requestSaleItem(sale);
}

void GeneralBag::onSaleBack(const rt::Ref<ItemSaleResultVO>& sold) {
    // Copied, not bound to the member: removeSoldItem clears the choice while it still works with
    // this item.
    rt::Ref<BaseBagItem> chosen = crtSelectedItem();
    rt::Ref<BagItemVO> record = chosen ? chosen->record() : nullptr;
    // Both id and type must match. With record 5 of type 2 chosen, an answer for record 5 of type
    // 1 changes nothing, and neither does one that arrives when nothing is chosen.
    if (!sold || !record || record->id != sold->itemId || record->item_type != sold->itemType)
        return;
    removeSoldItem(chosen);
    showCount();
}

// The item that moves into the sold one's place becomes the choice; after the last there is none.
void GeneralBag::removeSoldItem(const rt::Ref<BaseBagItem>& item) {
    if (!mcList)
        return;
    const std::vector<rt::Ref<orvane::ListItem>>& items = mcList->allItems();
    // The place is looked up before the removal, since afterwards the item can no longer be found
    // in the list.
    const auto found = std::find(items.begin(), items.end(), rt::Ref<orvane::ListItem>(item));
    const int index =
        found == items.end() ? orvane::BaseList::NO_INDEX : static_cast<int>(found - items.begin());
    rt::Ref<BagItemVO> record = item->record();
    std::erase(tmpArr_, record);
    setCrtSelectedItem(nullptr);
    // Cleared before the removal, so that the old index does not stand for the row that moves up;
    // that row is chosen by the call below.
    mcList->setSelectedIndex(orvane::BaseList::NO_INDEX);
    mcList->removeItem(item);
    // Of five rows, selling index 2 leaves four, and 2 < 4 chooses the row that was at 3. Selling
    // index 4 leaves nothing at that place, and the choice stays empty.
    if (index != orvane::BaseList::NO_INDEX && index < mcList->numItems())
        mcList->setSelectedIndex(index);
}

// Disarms the guide and forgets the open sale question before the base empties the list, so an
// ITEMS_COMPLETE that follows places no pointer.
void GeneralBag::hide() {
    guideWaitsForList_ = false;
    m_saleRecord = nullptr;
    BaseBag::hide();
}

void GeneralBag::_releaseSkin() {
    listenToButtons(false);
    if (tabCardG_) {
        tabCardG_->removeEventListener(rt::Event::CHANGE, rt::listener(this, &GeneralBag::onTabChanged));
        tabCardG_->dispose();
        tabCardG_ = nullptr;
    }
    // Has to come before the base's release, which disposes the list.
    if (mcList)
        mcList->removeEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                    rt::listener(this, &GeneralBag::onItemsComplete));
    BaseBag::_releaseSkin();
}

void GeneralBag::dispose() {
    if (disposed())
        return;
    m_saleRecord = nullptr;
    // Already null if the skin was released earlier. Setting it to null here keeps a release that
    // follows from using a disposed group.
    if (tabCardG_) {
        tabCardG_->dispose();
        tabCardG_ = nullptr;
    }
    BaseBag::dispose();
}

} // namespace game
