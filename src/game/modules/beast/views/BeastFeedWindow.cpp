/*
 * Fills the feeding dialog from the beast that the beast pane reports as current, and turns picked
 * pieces of equipment into one feeding request. onShow takes the beast, draws it, resets the picks
 * and builds the list; rows then report through addEqID and removeEqID, which keep picks_ and the
 * running sum pickedExp_ in step. onFeedClick reads both, and hide empties them along with the
 * list. The tutorial runs alongside: onShow arms guideWaitsForList_, and the list's completion
 * event uses it up once per showing.
 */
#include "game/modules/beast/views/BeastFeedWindow.h"

#include <algorithm>

#include "game/common/components/QBubbleText.h"
#include "game/common/components/UnitIcon.h"
#include "game/common/language/Language.h"
#include "game/common/utils/Calculator.h"
#include "game/common/utils/ClickTarget.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/BeastFeedEqItem.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "game/modules/config/models/tables/CBeastQualityExperienceLevelRule.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/views/ExpBarView.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/service/vo/BeastVOs.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

constexpr const char* COUNT_PREFIX = "X";
constexpr const char* EXP_PREFIX = "EXP ";
constexpr const char* EXP_AT_TOP = "EXP MAX";

// A field that is not bound is skipped, so the drawing methods can set their texts without testing
// each one.
void setFeedText(const rt::Ref<rt::TextField>& field, const std::string& text) {
    if (field)
        field->setText(text);
}

} // namespace

// The keys are plain strings that the compiler cannot check against the members, so renaming a
// member leaves its key as it was. bagModel and beastPane are used below without an entry here
// because they are inherited.
void BeastFeedWindow::declare(rt::Describer<BeastFeedWindow>& d) {
    d.variable("mcIconBG", &BeastFeedWindow::mcIconBG);
    d.variable("ldIcon", &BeastFeedWindow::ldIcon);
    d.variable("txtName", &BeastFeedWindow::txtName);
    d.variable("txtLevel", &BeastFeedWindow::txtLevel);
    d.variable("txtAttP", &BeastFeedWindow::txtAttP);
    d.variable("txtHP", &BeastFeedWindow::txtHP);
    d.variable("txtDefense", &BeastFeedWindow::txtDefense);
    d.variable("txtAgility", &BeastFeedWindow::txtAgility);
    d.variable("txtCrit", &BeastFeedWindow::txtCrit);
    d.variable("mcBar", &BeastFeedWindow::mcBar);
    d.variable("txtExp", &BeastFeedWindow::txtExp);
    d.variable("txtQty", &BeastFeedWindow::txtQty);
    d.variable("txtAddExp", &BeastFeedWindow::txtAddExp);
    d.variable("listEquipment", &BeastFeedWindow::listEquipment);
    d.variable("guideSelecteEqItem", &BeastFeedWindow::guideSelecteEqItem);
    d.variable("btnOK", &BeastFeedWindow::btnOK);
    d.variable("bnClose", &BeastFeedWindow::bnClose);
    d.variable("txtNoPiece", &BeastFeedWindow::txtNoPiece);
    orvane::inject(d, "unitDB", &BeastFeedWindow::unitDB);
    orvane::inject(d, "expRuleDB", &BeastFeedWindow::expRuleDB);
    orvane::inject(d, "rookieGuideModel", &BeastFeedWindow::rookieGuideModel);
}

// The rectangle runs from -418 to 418 across and from -210 to 289 down, so it reaches further
// below the centre than above it.
BeastFeedWindow::BeastFeedWindow()
    : BeastDialogWindow(rt::Rectangle{AREA_X, AREA_Y, AREA_WIDTH, AREA_HEIGHT}) {}

void BeastFeedWindow::initView() {
    setUpList();
    // Without mcBar, bar_ stays null and drawExp writes the text alone.
    if (mcBar)
        bar_ = rt::make<ExpBarView>(mcBar, BAR_OFFSET, BAR_WIDTH, BAR_HEIGHT);
    BeastDialogWindow::initView();
}

void BeastFeedWindow::setUpList() {
    if (!listEquipment)
        return;
    listEquipment->setInitValue(ITEM_LAYOUT, orvane::rendererOf<BeastFeedEqItem>());
    listEquipment->setDirection(orvane::DynamicList::V);
    listEquipment->columns = 1;
    listEquipment->rows = LIST_ROWS;
    // LIST_ROW_SPACE is also the step of scrollOneRow, and four rows of 100 fill the page height
    // of 400. A change to one of these numbers has to carry the others along.
    listEquipment->itemYSpace = LIST_ROW_SPACE;
    listEquipment->pageHeight = LIST_PAGE_HEIGHT;
    listEquipment->setNumItemsOnce(LIST_ITEMS_PER_FRAME);
    listEquipment->forceArea = true;
    listEquipment->forceToPageIndex = false;
    listEquipment->touchSlideBeginWithChildren = false;
    listEquipment->addEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                    rt::listener(this, &BeastFeedWindow::pointGuideAtPiece));
}

void BeastFeedWindow::onShow() {
    BeastDialogWindow::onShow();
    rt::Ref<BeastPaneWindow> pane = beastPane.lock();
    // beast_ may be null from here on: then nothing is drawn, the overflow checks are skipped and
    // onFeedClick sends no request.
    beast_ = pane ? pane->getCurrentBeast() : nullptr;
    if (beast_)
        drawBeast(*beast_);
    // Both halves of the pick state are reset before showPicks, which prints them.
    picks_.clear();
    pickedExp_ = 0;
    showPicks();
    if (!guideCompleted()) {
        // Armed before fillList, so that the completion event finds the flag set even if the list
        // raises it while it takes its data.
        guideWaitsForList_ = true;
        sendCommand<ActiveGuideCommand>(std::string(GUIDE_SELECT_EQ_ITEM));
    }
    fillList();
}

// The tutorial's strengthening comes next and needs a piece of its quality: the pointer rests on
// the first piece below it, failing that on the first piece, so that the beast does not eat the
// piece that the next step teaches with.
void BeastFeedWindow::pointGuideAtPiece(orvane::CompEvent&) {
    if (!guideWaitsForList_ || !guideSelecteEqItem || !listEquipment)
        return;
    // Cleared before the search, so that a list without a piece uses up the attempt too and later
    // completions do not move the pointer.
    guideWaitsForList_ = false;
    rt::Ref<orvane::ListItem> target;
    // With a minimum quality of q and rows of quality q, q + 1 and q - 1, the first row becomes
    // the target, the second changes nothing and the third replaces it and ends the loop.
    for (const rt::Ref<orvane::ListItem>& item : listEquipment->allItems()) {
        rt::Ref<EquipmentVO> piece = item ? item->data().as<EquipmentVO>() : nullptr;
        if (!piece)
            continue;
        if (!target)
            target = item;
        if (piece->quality < BagModel::STRENGTHEN_MIN_QUALITY) {
            target = item;
            break;
        }
    }
    if (target && target->skin())
        guideSelecteEqItem->focusAndMoveTo(rt::Ref<rt::DisplayObject>(target->skin()));
}

void BeastFeedWindow::drawBeast(const UnitVO& beast) {
    rt::Ref<CUnitDBModel> units = unitDB.lock();
    rt::Ref<CUnitVo> record = units ? units->getCUnitVo(beast.cunitId) : nullptr;
    // The frame number is the quality in the unit table, at least 1: a missing record or a quality
    // of 0 gives frame 1.
    if (mcIconBG)
        mcIconBG->gotoAndStop(std::max(record ? record->quality : 1, 1));
    setFeedText(txtName, record ? Language::getDisplayText(record->name_lang_id) : std::string());
    setFeedText(txtLevel, std::to_string(beast.level));
    drawStats(beast);
    drawExp(beast);
    drawIcon(record ? record->icon : std::string());
}

void BeastFeedWindow::drawStats(const UnitVO& beast) {
    // What the beast will have one level up; its own record keeps its level.
    const int next = beast.level + 1;
    // The calculation takes the beast's unit id, its series and the raised level, so a beast at
    // level 7 is shown with its values for level 8. The stats stored in the beast itself are not
    // read.
    auto value = [&beast, next](int property) {
        return std::to_string(Calculator::calcAttributeValueOf(beast.cunitId, beast.series, next, property));
    };
    setFeedText(txtAttP, value(Calculator::ATTACK));
    setFeedText(txtHP, value(Calculator::HP));
    setFeedText(txtDefense, value(Calculator::DEFENCE));
    setFeedText(txtAgility, value(Calculator::AGILITY));
    setFeedText(txtCrit, value(Calculator::CRIT));
}

// beast.exp counts from the start of the current level, while the table holds running totals, so
// the need of a level is the difference of two rows. If row 4 ends at 300 and row 5 at 500, level
// 5 needs 200, and 50 experience fills a quarter of the bar. A maxLevel of 0 does not count as a
// top.
void BeastFeedWindow::drawExp(const UnitVO& beast) {
    // At the top a bar and text of another beast must not stay: the bar is full and says so.
    if (beast.maxLevel > 0 && beast.level >= beast.maxLevel) {
        if (bar_)
            bar_->setPercent(ExpBarView::WHOLE);
        setFeedText(txtExp, EXP_AT_TOP);
        return;
    }
    const int need = beast.level <= 1 ? totalAtEnd(1) : totalAtEnd(beast.level) - totalAtEnd(beast.level - 1);
    // The division is done in double, since 50 / 200 in integers would be 0. A need of 0, as when
    // the table has no row, gives an empty bar instead of a division by zero.
    const int share =
        need > 0 ? static_cast<int>(static_cast<double>(beast.exp) / need * ExpBarView::WHOLE) : 0;
    // The bar is held within its range, but the text below shows the experience as it is, even
    // above the need.
    if (bar_)
        bar_->setPercent(std::clamp(share, 0, ExpBarView::WHOLE));
    setFeedText(txtExp, EXP_PREFIX + std::to_string(beast.exp) + "/" + std::to_string(need));
}

// A missing table or row also counts as 0. overflows then returns true as soon as the experience
// plus the added amount is above 0, so such a meal is refused.
int BeastFeedWindow::totalAtEnd(int level) const {
    if (level < 1)
        return 0;
    rt::Ref<CBeastQualityExperienceLevelRuleDBModel> rules = expRuleDB.lock();
    rt::Ref<CBeastQualityExperienceLevelRuleVo> rule =
        rules ? rules->getCBeastQualityExperienceLevelRuleVo(level) : nullptr;
    return rule ? rule->maxExperience : 0;
}

bool BeastFeedWindow::overflows(const UnitVO& beast, int addedExp) const {
    // The beast's running total, and the total that ends the level where it must evolve.
    const int total = totalAtEnd(beast.level - 1) + beast.exp;
    // Quality 2 ends at level 20; quality 6 would give 60 and is held at 50. Reaching the total
    // exactly is allowed: with 1100 so far and a cap of 1400, 300 more passes and 301 overflows.
    const int cap = std::min(TOP_LEVEL, LEVELS_PER_QUALITY * beast.quality);
    return total + addedExp > totalAtEnd(cap);
}

void BeastFeedWindow::drawIcon(const std::string& icon) {
    icon_.show(ldIcon, icon.empty() ? nullptr : rt::make<UnitIcon>(icon));
}

void BeastFeedWindow::fillList() {
    if (!listEquipment)
        return;
    std::vector<rt::Value> pieces;
    if (rt::Ref<BagModel> bag = bagModel.lock())
        for (const rt::Ref<EquipmentVO>& piece : bag->getEqForFeed())
            pieces.emplace_back(piece);
    // The emptiness is read before setDataSource, because that call moves the vector's contents
    // away. A missing bag shows the note as well.
    if (txtNoPiece)
        txtNoPiece->setVisible(pieces.empty());
    listEquipment->setDataSource(rt::Value::array(std::move(pieces)));
}

void BeastFeedWindow::addEqID(int id) {
    // The id is appended without a look for duplicates, so a row has to call removeEqID before it
    // adds the same id again.
    picks_.push_back(id);
    if (rt::Ref<BagModel> bag = bagModel.lock())
        pickedExp_ += bag->calcFeedExpByEqid(id);
    showPicks();
    // This alert is a warning: the pick stays in the list and the sum, and onFeedClick makes the
    // test again before it sends anything.
    if (beast_ && overflows(*beast_, pickedExp_))
        alertOverflow();
    // The guide's pointer at the first row gives way to the one at the feed button.
    if (!guideCompleted())
        sendCommand<SubmitGuideCommand>(std::string(GUIDE_SELECT_EQ_ITEM));
    scrollOneRow();
}

void BeastFeedWindow::removeEqID(int id) {
    // An id that was not picked returns here, before the subtraction, so the sum is not lowered
    // for a piece it never held. The sum comes out right as long as the bag gives the same
    // experience for an id as when it was added.
    auto found = std::find(picks_.begin(), picks_.end(), id);
    if (found == picks_.end())
        return;
    picks_.erase(found);
    if (rt::Ref<BagModel> bag = bagModel.lock())
        pickedExp_ -= bag->calcFeedExpByEqid(id);
    showPicks();
}

void BeastFeedWindow::showPicks() {
    setFeedText(txtQty, COUNT_PREFIX + std::to_string(picks_.size()));
    setFeedText(txtAddExp, std::to_string(pickedExp_));
}

void BeastFeedWindow::alertOverflow() {
    orvane::MsgBox::alert(Language::getDisplayText(LANG_OVERFLOW), Language::getDisplayText(LANG_IMPORTANT));
}

void BeastFeedWindow::scrollOneRow() {
    if (!listEquipment)
        return;
    // The running scroll ends first, or two tweens would drive the same position. The new target
    // counts from the point reached: a pick at position 130 aims at 230, or at maxScrollV if that
    // is smaller.
    stopScroll();
    const int target =
        std::min(listEquipment->verticalPosition() + LIST_ROW_SPACE, listEquipment->maxScrollV());
    scrollTween_ = rt::Tween::to(
        listEquipment, SCROLL_SECONDS,
        {rt::TweenProperty::of(&orvane::GScrollPane::verticalPosition,
                               &orvane::GScrollPane::setVerticalPosition, static_cast<double>(target))});
}

void BeastFeedWindow::stopScroll() {
    if (scrollTween_)
        scrollTween_->kill();
    scrollTween_ = nullptr;
}

void BeastFeedWindow::onClick(rt::MouseEvent& event) {
    BeastDialogWindow::onClick(event);
    // The base class handles the click first and may close the window; by then hide has emptied
    // the picks and the beast, so the buttons are no longer asked.
    if (!isShow())
        return;
    if (bnClose && ClickTarget::within(event, bnClose.get()))
        hide();
    else if (btnOK && ClickTarget::within(event, btnOK.get()))
        onFeedClick();
}

void BeastFeedWindow::onFeedClick() {
    if (picks_.empty()) {
        QBubbleText::createSimple(Language::getDisplayText(LANG_NOTHING_PICKED));
        return;
    }
    if (beast_ && overflows(*beast_, pickedExp_)) {
        alertOverflow();
        return;
    }
    rt::Ref<BagModel> bag = bagModel.lock();
    if (beast_ && bag) {
        auto feeding = rt::make<FoodFeedingVO>();
        feeding->beastId = beast_->id;
        std::vector<rt::Value> ids(picks_.begin(), picks_.end());
        feeding->equipmentsId = rt::Value::array(std::move(ids));
        bag->requestFeed(feeding);
    }
    // The tutorial moves on at the click and does not wait for the server's answer.
    if (!guideCompleted()) {
        sendCommand<SaveGuideKeyPointsCommand>(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_3));
        sendCommand<SubmitGuideCommand>(std::string(GUIDE_CLICK_FEED));
    }
    // Comes last, because hide clears picks_ and beast_, from which the request is built.
    hide();
}

bool BeastFeedWindow::guideCompleted() const {
    // A missing guide model counts as completed, so no guide command is sent without it.
    rt::Ref<RookieGuideModel> guide = rookieGuideModel.lock();
    return !guide || guide->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_3));
}

void BeastFeedWindow::hide() {
    icon_.clear();
    // The tween is stopped before the position goes back to 0; left running, it would move the
    // emptied list again.
    stopScroll();
    if (listEquipment) {
        listEquipment->setDataSource(rt::Value::array({}));
        listEquipment->setVerticalPosition(0);
    }
    picks_.clear();
    pickedExp_ = 0;
    beast_ = nullptr;
    BeastDialogWindow::hide();
}

void BeastFeedWindow::releaseView() {
    stopScroll();
    icon_.clear();
    guideWaitsForList_ = false;
    guideSelecteEqItem = nullptr;
    if (listEquipment) {
        // The event and the handler must match the pair that setUpList registered.
        listEquipment->removeEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                           rt::listener(this, &BeastFeedWindow::pointGuideAtPiece));
        listEquipment->dispose();
    }
    bar_ = nullptr;
    beast_ = nullptr;
    BeastDialogWindow::releaseView();
}

void BeastFeedWindow::dispose() {
    // stopScroll does nothing when no tween is held, so it may run again after hide or
    // releaseView.
    stopScroll();
    icon_.clear();
    beast_ = nullptr;
    BeastDialogWindow::dispose();
}

} // namespace game
