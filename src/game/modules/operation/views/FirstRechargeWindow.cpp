/*
 * Shows a fixed list of gifts and sends the claim for them. The first onShow() of a view runs
 * build(), which centres the window and fills the list; later shows reuse it until releaseView()
 * clears the flag. A click on the claim button is passed to OperationModel, which deals with the
 * answer.
 */
#include "game/modules/operation/views/FirstRechargeWindow.h"

#include "game/common/utils/ClickTarget.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "game/modules/operation/models/OperationModel.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {
namespace {

// One gift in the display list: the item's id and how many of it. The table feeds the display
// only; what the player receives comes from the server's answer.
struct Shown {
    int cid;
    int qty;
};
// Revival stones, strengthening stones, a snowfield egg and coins.
constexpr Shown FIRST_RECHARGE_GIFT[] = {{110032, 5}, {110021, 10}, {220002, 1}, {150001, 20'000}};

} // namespace

void FirstRechargeWindow::declare(rt::Describer<FirstRechargeWindow>& d) {
    d.variable("bnGetReward", &FirstRechargeWindow::bnGetReward);
    d.variable("bnQuitWindow", &FirstRechargeWindow::bnQuitWindow);
    d.variable("listGift", &FirstRechargeWindow::listGift);
    orvane::inject(d, "operationModel", &FirstRechargeWindow::operationModel);
}

// Not modal, exclusive; the hub hides its main menus and the avatar bar while it shows.
FirstRechargeWindow::FirstRechargeWindow() : GWindow(false, true, true, false, false, true) {}

// Turns the table into the list's data source, one object per gift; the first becomes cid 110032
// with qty 5.
rt::Value FirstRechargeWindow::giftShown() {
    rt::Value list = rt::Value::array();
    for (const Shown& item : FIRST_RECHARGE_GIFT)
        list.push(rt::Value::object().set("cid", item.cid).set("qty", item.qty));
    return list;
}

void FirstRechargeWindow::onShow() {
    GWindow::onShow();
    if (!built_)
        build();
}

void FirstRechargeWindow::build() {
    // The flag is set before the test for listGift, so a layout without the list is still placed
    // just once per view.
    built_ = true;
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    if (!listGift)
        return;
    listGift->setInitValue(GeneralGoodsItemView::LAYOUT, orvane::rendererOf<GeneralGoodsItemView>());
    listGift->setDirection(orvane::DynamicList::H);
    listGift->rows = 1;
    listGift->columns = GIFT_COLUMNS;
    listGift->pageWidth = GIFT_PAGE_WIDTH;
    listGift->pageHeight = GIFT_PAGE_HEIGHT;
    listGift->itemXSpace = GIFT_SPACE;
    // The data goes in last, when the renderer, direction, page size and spacing are already set.
    listGift->setDataSource(giftShown());
}

void FirstRechargeWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    // Clicks that arrive when the window is no longer showing are dropped, so they cannot send a
    // claim.
    if (!isShow() || !bnGetReward || !ClickTarget::within(event, bnGetReward.get()))
        return;
    if (rt::Ref<OperationModel> model = operationModel.lock())
        model->requestFirstRechargeGifts();
}

void FirstRechargeWindow::releaseView() {
    // Clearing the flag makes the next show place the window and fill the list again for the new
    // view.
    built_ = false;
    // The list is disposed of before the base class releases the view it belongs to.
    if (listGift)
        listGift->dispose();
    GWindow::releaseView();
}

} // namespace game
