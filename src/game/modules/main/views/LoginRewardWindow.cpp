/*
 * Fills a paged list with the gifts of the config table and sends a claim when the player taps the
 * right one. The first onShow builds the list; afterwards the cells are only redrawn, either by
 * the binding on loginRewardIndex or by a later onShow. The rule for a gift being due sits in
 * isGiftDue, which the cells use as well, so the mark on a cell and the click test agree. No
 * claimed state is kept here: it comes from MainModel at each redraw.
 */
#include "game/modules/main/views/LoginRewardWindow.h"

#include <ctime>

#include "game/common/utils/ServerDateTime.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/config/models/tables/CLoginGifts.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/main/views/LoginRewardItemView.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/mvc/Declare.h"

namespace game {

namespace {

// The date counts milliseconds and localtime_r takes seconds, hence the division. The year is that
// of the local time zone, and tm_year counts from 1900.
int yearOf(const rt::Date& date) {
    const auto seconds = static_cast<std::time_t>(date.millis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_year + 1900;
}

} // namespace

void LoginRewardWindow::declare(rt::Describer<LoginRewardWindow>& d) {
    d.variable("listReward", &LoginRewardWindow::listReward);
    d.variable("bnQuitWindow", &LoginRewardWindow::bnQuitWindow);
    orvane::inject(d, "loginGiftDB", &LoginRewardWindow::loginGiftDB);
    orvane::inject(d, "mainModel", &LoginRewardWindow::mainModel);
    orvane::binding<MainModel>(d, "loginRewardIndex", "onChangeData", &LoginRewardWindow::onChangeData);
}

// Modal and exclusive; the hub hides its main menus, top bar and avatar bar while it shows.
LoginRewardWindow::LoginRewardWindow() : GWindow(true, true, true, false, true, true) {}

// The three tests are alternatives: a time of 0 or one in 2013 is due whatever the clock says.
// Otherwise the time must lie strictly before the server's, so a gift is not yet due at the very
// same millisecond.
bool LoginRewardWindow::isGiftDue(const MainModel& model) {
    const rt::Date& next = model.loginNextTime();
    return next.millis == 0 || yearOf(next) < FIRST_YEAR ||
           next.millis < ServerDateTime::getServerTime().millis;
}

void LoginRewardWindow::onShow() {
    GWindow::onShow();
    if (mainModel->loginGiftsDataStale())
        mainModel->requestLoginGiftsData();
    // A gift can fall due merely by time passing, which leaves the index unchanged and does not
    // fire the binding; reopening the window therefore redraws the cells itself.
    if (!laidOut_)
        layOut();
    else if (isGiftDue(*mainModel.get()))
        redrawCells();
    // Clears the selection left from an earlier showing.
    if (listReward)
        listReward->setSelectedIndex(-1);
}

// Runs once until releaseView resets laidOut_; a second run on the same list would fill it again.
void LoginRewardWindow::layOut() {
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    laidOut_ = true;
    if (!listReward)
        return;
    listReward->setInitValue(LoginRewardItemView::LAYOUT, orvane::rendererOf<LoginRewardItemView>());
    listReward->setDirection(orvane::DynamicList::V);
    listReward->columns = COLUMNS;
    listReward->rows = ROWS;
    listReward->itemXSpace = COLUMN_SPACE;
    listReward->itemYSpace = ROW_SPACE;
    // Three rows at a spacing of 117 make the 351 of one page.
    listReward->pageHeight = PAGE_HEIGHT;
    // At eight cells a frame, a full page of 18 is built over three frames.
    listReward->setNumItemsOnce(CELLS_A_FRAME);
    listReward->forceArea = true;
    listReward->forceToPageIndex = false;
    listReward->addEventListener(orvane::CompEvent::ITEM_CLICK,
                                 rt::listener(this, &LoginRewardWindow::onCellClick));
    std::vector<rt::Value> gifts;
    for (const rt::Ref<ObjectVO>& gift : loginGiftDB->getCollection())
        gifts.emplace_back(gift);
    listReward->setDataSource(rt::Value::array(std::move(gifts)));
}

void LoginRewardWindow::onChangeData() {
    // The index may change before the window was first shown; layOut will then draw from the
    // current state.
    if (laidOut_)
        redrawCells();
}

void LoginRewardWindow::redrawCells() {
    if (!listReward)
        return;
    for (const rt::Ref<orvane::ListItem>& item : listReward->allItems())
        if (rt::Ref<LoginRewardItemView> cell = rt::cast<LoginRewardItemView>(item))
            cell->updateHas();
}

void LoginRewardWindow::onCellClick(orvane::CompEvent& event) {
    // The event carries the clicked cell, not its record. A cell without a gift has nothing to
    // claim.
    rt::Ref<LoginRewardItemView> cell = event.data().as<LoginRewardItemView>();
    if (!cell || !cell->gift())
        return;
    // After a claim whose next gift never came, a tap asks what it is rather than claiming the
    // same gift again.
    if (mainModel->loginGiftsDataStale()) {
        mainModel->requestLoginGiftsData();
        return;
    }
    // Only the gift of the day, and only once it is due.
    if (cell->gift()->id == mainModel->loginRewardIndex() && isGiftDue(*mainModel.get()))
        mainModel->requestLoginReward(cell->gift()->id);
}

// Clearing laidOut_ makes the next onShow build the list again instead of redrawing cells that
// were disposed here.
void LoginRewardWindow::releaseView() {
    if (listReward)
        listReward->dispose();
    laidOut_ = false;
    GWindow::releaseView();
}

} // namespace game
