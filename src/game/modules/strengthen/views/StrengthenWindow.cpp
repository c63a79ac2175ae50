/*
 * Lists the pieces that can be strengthened and shows what the next step of the chosen one costs
 * and gives. A selected row leads through onItemSelected() to choose(), which draws the panel or
 * refuses with an alert. The button sends the id of _eqVO, and strengthenBack() takes the answer,
 * renews the row and chooses the piece again. _eqVO is set just before the panel is drawn and
 * dropped by clearPanel(), so the button acts on the piece on show. The list is filled on show and
 * emptied on hide.
 */
#include "game/modules/strengthen/views/StrengthenWindow.h"

#include "game/common/components/BlingTipEffect.h"
#include "game/common/components/QBubbleText.h"
#include "game/common/language/Language.h"
#include "game/common/utils/Calculator.h"
#include "game/common/utils/ClickTarget.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/bag/utils/EquipmentTools.h"
#include "game/modules/beast/views/SimpleIconListItem.h"
#include "game/modules/config/models/tables/CEquipmentStrengthenRule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/modules/strengthen/views/ExpendListItem.h"
#include "game/modules/strengthen/views/StrengthenEqItem.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/utils/Markup.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

const std::string STRENGTHEN_GUIDE(RookieGuideKeyPointDefine::STRENGTHEN);

/// Between a property's name and its value (a full-width colon).
constexpr const char* PROPERTY_MARK = "：+";
constexpr const char* STRENGTHEN_LINE_BREAK = "<br>";
constexpr const char* LEVEL_MARK = "+";
constexpr const char* PERCENT = "%";
constexpr double MILLIS = 1000;

std::string propertyLine(const std::string& name, int value) {
    return EquipmentTools::GetValueTypeString(name) + PROPERTY_MARK + std::to_string(value);
}

// A part that the layout lacks is null and is passed over here and in setShown(), so the drawing
// code need not test for it.
void setMarkup(const rt::Ref<rt::TextField>& field, const std::string& markup) {
    if (field)
        field->setHtmlText(markup);
}

void setShown(const rt::Ref<rt::DisplayObject>& part, bool shown) {
    if (part)
        part->setVisible(shown);
}

} // namespace

void StrengthenWindow::declare(rt::Describer<StrengthenWindow>& d) {
    using Self = StrengthenWindow;
    d.variable("bg", &Self::bg);
    d.variable("listEq", &Self::listEq);
    d.variable("bnQuitWindow", &Self::bnQuitWindow);
    d.variable("bnStrengthen", &Self::bnStrengthen);
    d.variable("txtNoPiece", &Self::txtNoPiece);
    d.variable("mcItem0", &Self::mcItem0);
    d.variable("mcItem1", &Self::mcItem1);
    d.variable("mcItem2", &Self::mcItem2);
    d.variable("mcIcon", &Self::mcIcon);
    // The first entry is spelled as std::pair to fix the element type for the bare braces after
    // it, so the members in one loop must share one type. That is why texts and marks have
    // separate loops.
    for (auto [name, member] : {std::pair{"txtHasName", &Self::txtHasName},
                                {"txtNextName", &Self::txtNextName},
                                {"txtHasProperty1", &Self::txtHasProperty1},
                                {"txtHasProperty2", &Self::txtHasProperty2},
                                {"txtHasProperty3", &Self::txtHasProperty3},
                                {"txtNextProperty1", &Self::txtNextProperty1},
                                {"txtNextProperty2", &Self::txtNextProperty2},
                                {"txtNextProperty3", &Self::txtNextProperty3},
                                {"txtGold", &Self::txtGold}})
        d.variable(name, member);
    for (auto [name, member] : {std::pair{"mcHasJpsx", &Self::mcHasJpsx},
                                {"mcNextJpsx", &Self::mcNextJpsx},
                                {"mcHasCjsx", &Self::mcHasCjsx},
                                {"mcNextCjsx", &Self::mcNextCjsx},
                                {"mcUp1", &Self::mcUp1},
                                {"mcUp2", &Self::mcUp2}})
        d.variable(name, member);
    d.variable("mcStrengthenEffect", &Self::mcStrengthenEffect);
    d.variable("guideSelecteItem", &Self::guideSelecteItem);
    d.variable("guideClickStart", &Self::guideClickStart);
    orvane::inject(d, "eqStRuleDB", &Self::eqStRuleDB);
    orvane::inject(d, "bagModel", &Self::bagModel);
    orvane::inject(d, "mainModel", &Self::mainModel);
    orvane::inject(d, "rookieModel", &Self::rookieModel);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows.
StrengthenWindow::StrengthenWindow() : GWindow(true, true, true, false, false, true) {}

void StrengthenWindow::initView() {
    layOut();
    GWindow::initView();
}

void StrengthenWindow::layOut() {
    setUpList();
    if (txtGold)
        txtGold->setText({});
    // Holds from here until releaseView() takes it back.
    laidOut_ = true;
}

void StrengthenWindow::setUpList() {
    if (!listEq)
        return;
    listEq->setInitValue(StrengthenEqItem::LAYOUT, orvane::rendererOf<StrengthenEqItem>());
    listEq->setDirection(orvane::DynamicList::V);
    listEq->columns = 1;
    listEq->rows = LIST_ROWS;
    listEq->itemYSpace = LIST_ROW_SPACE;
    listEq->pageHeight = LIST_PAGE_HEIGHT;
    listEq->setNumItemsOnce(LIST_ITEMS_PER_FRAME);
    listEq->forceArea = true;
    listEq->forceToPageIndex = false;
    listEq->touchSlideBeginWithChildren = false;
    listEq->addEventListener(orvane::CompEvent::ITEM_SELECTED,
                             rt::listener(this, &StrengthenWindow::onItemSelected));
    // Rows are built LIST_ITEMS_PER_FRAME at a time, so the guide waits for this event instead of
    // following setDataSource() directly.
    listEq->addEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                             rt::listener(this, &StrengthenWindow::onItemsComplete));
}

void StrengthenWindow::onShow() {
    GWindow::onShow();
    // Drawn around its centre, which goes to the screen's; the back button keeps to the corner.
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    // A show starts with a fresh list and no chosen piece; until a row is selected, the button
    // does no more than tell the player so.
    fillList();
    clearPanel();
}

void StrengthenWindow::fillList() {
    if (!listEq)
        return;
    std::vector<rt::Value> pieces;
    for (const rt::Ref<EquipmentVO>& piece : bagModel->getEqForStrengthen())
        pieces.emplace_back(piece);
    // The hint stands in for the rows when the bag offers no piece.
    setShown(txtNoPiece, pieces.empty());
    listEq->setDataSource(rt::Value::array(std::move(pieces)));
}

// Without a guide model the step counts as completed, so no guide command is sent.
bool StrengthenWindow::guideCompleted() const {
    rt::Ref<RookieGuideModel> guide = rookieModel.lock();
    return !guide || guide->isGuideKLeyPointCompleted(STRENGTHEN_GUIDE);
}

// The step confines the player's touches to the first row, so it waits for that row and never
// comes with an empty list.
void StrengthenWindow::onItemsComplete(orvane::CompEvent&) {
    if (!guideCompleted())
        callLater(orvane::handler(this, &StrengthenWindow::pointGuideAtFirstRow));
}

void StrengthenWindow::pointGuideAtFirstRow(const orvane::Arguments&) {
    // This runs some time after the event that asked for it. The window may have been hidden and
    // its list emptied meanwhile, and front() needs at least one row, so the conditions are tested
    // here again.
    if (!isShow() || guideCompleted() || !listEq || listEq->allItems().empty())
        return;
    sendCommand<ActiveGuideCommand>(std::string(GUIDE_SELECT_ITEM));
    if (guideSelecteItem)
        guideSelecteItem->focusAndMoveTo(listEq->allItems().front()->skin());
}

// An event without a list item is ignored, while an item that holds no EquipmentVO passes null on
// and so clears the panel.
void StrengthenWindow::onItemSelected(orvane::CompEvent& event) {
    rt::Ref<orvane::ListItem> item = event.data().as<orvane::ListItem>();
    if (item)
        choose(item->data().as<EquipmentVO>());
}

// Serves both a selected row and the answer to a step. It ends in one of three states: no piece
// and a blank panel, a refusal with the row deselected, or the piece drawn and ready to
// strengthen.
void StrengthenWindow::choose(const rt::Ref<EquipmentVO>& piece) {
    if (!piece) {
        clearPanel();
        return;
    }
    if (const int refusal = refusalOf(*piece)) {
        dropChoice();
        // The text id is wrapped in an argument list, the form in which the timer delivers it
        // after a step.
        alertRefusal({rt::Value(refusal)});
        return;
    }
    // Must be set before drawPanel(), which hands _eqVO to the icon.
    _eqVO = piece;
    // ruleOf() can be dereferenced here because refusalOf() returned 0, which it does after
    // finding this same rule. A change that lets a piece without a rule pass refusalOf() would
    // make this a null dereference.
    drawPanel(*piece, *ruleOf(*piece));
}

// Nothing of a refused piece is drawn, and nothing that is not drawn may be spent on.
void StrengthenWindow::dropChoice() {
    clearPanel();
    // The list forgets the row as well, so that it does not mark a piece which the panel no longer
    // holds.
    if (listEq)
        listEq->setSelectedIndex(orvane::BaseList::NO_INDEX);
}

// Has the signature of a timer handler, since strengthenBack() delays it; the first argument is
// the language id of the message.
void StrengthenWindow::alertRefusal(const orvane::Arguments& arguments) {
    if (arguments.empty())
        return;
    orvane::MsgBox::alert(Language::getDisplayText(arguments[0].toInt()),
                          Language::getDisplayText(LANG_IMPORTANT));
}

// Returns the language id of the reason, or 0 when another step is possible. With a role at level
// 30, a piece at 30 is refused and one at 29 goes on to the rule lookup. The role's level is
// tested first, so its message wins when both reasons hold; without a role that test is skipped.
int StrengthenWindow::refusalOf(const EquipmentVO& piece) const {
    const rt::Ref<RoleVO>& role = mainModel->currentRoleVO();
    if (role && piece.strengthenLevel >= role->level)
        return LANG_AT_ROLE_LEVEL;
    if (!ruleOf(piece))
        return LANG_AT_TOP_LEVEL;
    return 0;
}

rt::Ref<CEquipmentStrengthenRuleVo> StrengthenWindow::ruleOf(const EquipmentVO& piece) const {
    rt::Ref<CEquipmentStrengthenRuleDBModel> rules = eqStRuleDB.lock();
    if (!rules)
        return nullptr;
    // The key joins the piece's type and its present level, so the rule found describes the step
    // from that level to the next: type 2 at level 5 looks up 2 * RULE_KEY_SLOT + 5. Levels have
    // to stay below RULE_KEY_SLOT, or the keys of neighbouring types would meet. A null result
    // means that no further step exists.
    return rules->getCEquipmentStrengthenRuleVo(piece.type * RULE_KEY_SLOT + piece.strengthenLevel);
}

void StrengthenWindow::clearPanel() {
    for (const rt::Ref<rt::TextField>* field :
         {&txtHasName, &txtNextName, &txtHasProperty1, &txtHasProperty2, &txtHasProperty3, &txtNextProperty1,
          &txtNextProperty2, &txtNextProperty3, &txtGold})
        if (*field)
            (*field)->setText({});
    for (const rt::Ref<rt::DisplayObject>* mark :
         {&mcHasJpsx, &mcNextJpsx, &mcHasCjsx, &mcNextCjsx, &mcUp1, &mcUp2})
        setShown(*mark, false);
    for (ExpendListItem* slot : materialSlots())
        if (slot)
            slot->setData(nullptr);
    if (mcIcon)
        mcIcon->setData(nullptr);
    // With no piece held, onStrengthenClick() sends no request, so a blank panel spends nothing.
    _eqVO = nullptr;
}

void StrengthenWindow::drawPanel(const EquipmentVO& piece, const CEquipmentStrengthenRuleVo& rule) {
    if (mcIcon)
        mcIcon->setData(rt::Value(_eqVO));
    drawMaterials(rule);
    if (txtGold)
        txtGold->setText(std::to_string(rule.coins));
    drawNames(piece);
    drawBaseProperties(piece);
    drawAdvancedProperties(piece);
    drawSuperProperty(piece);
}

// The pointers are borrowed from the members and are null where the layout has no such cell, so
// callers test them. The order is the order in which a rule's materials are shown.
std::array<ExpendListItem*, StrengthenWindow::MATERIAL_SLOTS> StrengthenWindow::materialSlots() const {
    return {mcItem0.get(), mcItem1.get(), mcItem2.get()};
}

void StrengthenWindow::drawMaterials(const CEquipmentStrengthenRuleVo& rule) {
    std::array<ExpendListItem*, MATERIAL_SLOTS> slots = materialSlots();
    // Emptied first, so that a rule with two materials does not leave the third one of the piece
    // shown before.
    for (ExpendListItem* slot : slots)
        if (slot)
            slot->setData(nullptr);
    // A rule whose items are not an array leaves the cells empty.
    const rt::ValueArray* entries = rule.items.asArray();
    if (!entries)
        return;
    // Neither more entries than cells nor fewer may run past an end: five entries fill the three
    // cells, two fill the first two. An entry without its separator becomes a null datum and
    // leaves its own cell empty, without moving the others.
    const std::size_t count = std::min(entries->dense.size(), slots.size());
    for (std::size_t i = 0; i < count; ++i)
        if (slots[i])
            slots[i]->setData(ExpendListItem::entryDatum(entries->dense[i].toString()));
}

void StrengthenWindow::drawNames(const EquipmentVO& piece) {
    // The quality of the static record takes precedence; the piece's own is kept when the record
    // or its quality field is missing.
    int quality = piece.quality;
    if (rt::Ref<ObjectVO> record = bagModel->GetCItemByCid(piece.cid)) {
        const rt::Value recorded = SimpleIconListItem::fieldOf(rt::Value(record), "quality");
        if (!recorded.isUndefined())
            quality = recorded.toInt();
    }
    setMarkup(txtHasName, nameMarkup(quality, piece.name, piece.strengthenLevel));
    // The same name one level on: a piece at 4 reads "+4" on the one side and "+5" on the other.
    setMarkup(txtNextName, nameMarkup(quality, piece.name, piece.strengthenLevel + 1));
}

// The name comes from the server: plain characters in the markup.
std::string StrengthenWindow::nameMarkup(int quality, const std::string& name, int level) {
    return EquipmentTools::GetColorStringByQuality(quality, orvane::Markup::escape(name) + LEVEL_MARK +
                                                                std::to_string(level));
}

// A value of 0 or less leaves its line out. The break belongs to the first line, so a second
// property without a first stands at the top with no blank line above it.
void StrengthenWindow::drawBaseProperties(const EquipmentVO& piece) {
    std::string text;
    if (piece.basic_property1_value > 0)
        text += propertyLine(piece.basic_property1_name, piece.basic_property1_value) + STRENGTHEN_LINE_BREAK;
    if (piece.basic_property2_value > 0)
        text += propertyLine(piece.basic_property2_name, piece.basic_property2_value);
    // Strengthening leaves the base properties as they are.
    setMarkup(txtHasProperty1, text);
    setMarkup(txtNextProperty1, text);
}

// Builds the present and the next text side by side. calcStrengthValue() gives the gain of a step
// for the property's name and the present level: a value of 40 with a gain of 6 reads +40 now and
// +46 next.
void StrengthenWindow::drawAdvancedProperties(const EquipmentVO& piece) {
    std::string now;
    std::string next;
    if (piece.advance_property1_value > 0) {
        setShown(mcHasJpsx, true);
        setShown(mcNextJpsx, true);
        setShown(mcUp1, true);
        const std::string& first = piece.advance_property1_name;
        now = propertyLine(first, piece.advance_property1_value) + STRENGTHEN_LINE_BREAK;
        next = propertyLine(first, piece.advance_property1_value +
                                       Calculator::calcStrengthValue(first, piece.strengthenLevel)) +
               STRENGTHEN_LINE_BREAK;
        // A second advanced property is shown only together with a first one.
        if (piece.advance_property2_value > 0) {
            setShown(mcUp2, true);
            const std::string& second = piece.advance_property2_name;
            now += propertyLine(second, piece.advance_property2_value);
            next += propertyLine(second, piece.advance_property2_value +
                                             Calculator::calcStrengthValue(second, piece.strengthenLevel));
        }
    }
    // Set outside the conditions, so a piece without advanced properties gets two empty texts.
    setMarkup(txtHasProperty2, now);
    setMarkup(txtNextProperty2, next);
}

void StrengthenWindow::drawSuperProperty(const EquipmentVO& piece) {
    if (piece.super_property_value <= 0)
        return;
    setShown(mcHasCjsx, true);
    setShown(mcNextCjsx, true);
    // Strengthening leaves the super property as it is.
    const std::string line = propertyLine(piece.super_property_name, piece.super_property_value) + PERCENT;
    setMarkup(txtHasProperty3, line);
    setMarkup(txtNextProperty3, line);
}

void StrengthenWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    if (bnStrengthen && ClickTarget::within(event, bnStrengthen.get()))
        onStrengthenClick();
}

// The window checks neither coins nor materials: the cells show a shortage in red, and the
// server decides.
void StrengthenWindow::onStrengthenClick() {
    if (!_eqVO) {
        QBubbleText::createSimple(Language::getDisplayText(LANG_NOTHING_CHOSEN));
        return;
    }
    auto request = rt::make<IntVO>();
    // The request carries nothing but the piece's id; cost and new level come from the server's
    // side.
    request->value = _eqVO->id;
    bagModel->requestStrengthen(request);
    // The guide step is submitted along with the request, not from strengthenBack(), so it does
    // not depend on the answer.
    if (!guideCompleted())
        submitGuide();
}

void StrengthenWindow::submitGuide() {
    sendCommand<SaveGuideKeyPointsCommand>(STRENGTHEN_GUIDE);
    sendCommand<SubmitGuideCommand>(std::string(GUIDE_CLICK_START));
}

// Takes the piece's new record after a step. A null one is ignored and leaves the window as it
// was.
void StrengthenWindow::strengthenBack(const rt::Ref<EquipmentVO>& piece) {
    if (!piece)
        return;
    QBubbleText::createSimple(Language::getDisplayText(LANG_STRENGTHENED));
    // The row gets the new record before the piece is chosen again; with the old one, selecting
    // the row later would bring back the former level.
    showInItsRow(piece);
    // The new level is tested afresh, since this step may have been the last: with a role at level
    // 30, a piece that went from 29 to 30 is now refused.
    if (const int refusal = refusalOf(*piece)) {
        // The step is told first; the alert that no further step is possible comes once the
        // bubble has gone, and the piece is dropped at once.
        dropChoice();
        // The delay is in milliseconds, hence the factor, and the refusal comes back to
        // alertRefusal() as its first argument. hide() and dispose() remove this timeout.
        orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &StrengthenWindow::alertRefusal),
                                                     QBubbleText::DEFAULT_SECONDS * MILLIS, refusal);
    } else {
        choose(piece);
    }
    // Played after a last step too, because the step itself succeeded.
    if (mcStrengthenEffect)
        mcStrengthenEffect->show();
}

// Rows are matched by id, not by pointer, because the answer may be another object for the same
// piece. Replacing the row's data in place spares a refill of the whole list.
void StrengthenWindow::showInItsRow(const rt::Ref<EquipmentVO>& piece) {
    if (!listEq)
        return;
    for (const rt::Ref<orvane::ListItem>& item : listEq->allItems()) {
        rt::Ref<EquipmentVO> shown = item ? item->data().as<EquipmentVO>() : nullptr;
        if (shown && shown->id == piece->id)
            item->setData(rt::Value(piece));
    }
}

void StrengthenWindow::hide() {
    // An alert still waiting would otherwise open after the window has gone. The timer is found by
    // the same object and method that strengthenBack() gave it.
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &StrengthenWindow::alertRefusal));
    clearPanel();
    if (listEq) {
        listEq->setDataSource(nullptr);
        // Back to the top, so the next show does not begin at the old scroll position.
        listEq->setVerticalPosition(0);
    }
    GWindow::hide();
}

// Lets go of the piece, the list's rows and the guide tips before the base releases the view.
void StrengthenWindow::releaseView() {
    _eqVO = nullptr;
    if (listEq)
        listEq->dispose();
    guideSelecteItem = nullptr;
    guideClickStart = nullptr;
    laidOut_ = false;
    GWindow::releaseView();
}

void StrengthenWindow::dispose() {
    // Removed here as well, for a window disposed without hide(): the handler points to this
    // object and must not fire after it is disposed.
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &StrengthenWindow::alertRefusal));
    _eqVO = nullptr;
    GWindow::dispose();
}

} // namespace game
