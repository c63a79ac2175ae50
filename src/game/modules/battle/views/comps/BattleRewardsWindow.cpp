/*
 * Sets up the gift row, places the window and answers whether a click hit a button. The derived
 * window gives the page's measures to the constructor, and initView() applies them to the list;
 * showGifts() then fills the row or shows the line for no gifts. The OK and cancel buttons are
 * only bound here, and hits() is the helper for telling which one was clicked.
 */
#include "game/modules/battle/views/comps/BattleRewardsWindow.h"

#include "game/common/platform/Platform.h"
#include "game/common/utils/ClickTarget.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/comps/BattleGiftItem.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void BattleRewardsWindow::declare(rt::Describer<BattleRewardsWindow>& d) {
    d.variable("bnOK", &BattleRewardsWindow::bnOK);
    d.variable("bnCancel", &BattleRewardsWindow::bnCancel);
    d.variable("listGifts", &BattleRewardsWindow::listGifts);
    d.variable("txtNoGifts", &BattleRewardsWindow::txtNoGifts);
    orvane::inject(d, "battleModel", &BattleRewardsWindow::battleModel);
}

// Modal, and built again from its layout at every show.
BattleRewardsWindow::BattleRewardsWindow(GiftPage page) : IOSWindow(true), m_giftPage(page) {
    setClearOnHide(true);
}

BattleRewardsWindow::~BattleRewardsWindow() = default;

void BattleRewardsWindow::initView() {
    // The list gets its cell layout, renderer and page measures before the base class runs its own
    // initView().
    setUpGiftList();
    IOSWindow::initView();
}

void BattleRewardsWindow::setUpGiftList() {
    if (!listGifts)
        return;
    listGifts->setInitValue(BattleGiftItem::LAYOUT, orvane::rendererOf<BattleGiftItem>());
    listGifts->setDirection(orvane::DynamicList::H);
    listGifts->rows = 1;
    // With a single row, the columns alone set how many gifts a page holds: 4 columns make pages
    // of 4, and a fifth gift goes to the next page.
    listGifts->columns = m_giftPage.columns;
    listGifts->pageWidth = m_giftPage.width;
    listGifts->itemXSpace = m_giftPage.xSpace;
    listGifts->forceToPageIndex = false;
    listGifts->forceArea = true;
    listGifts->touchSlideBeginWithChildren = true;
}

void BattleRewardsWindow::onShow() {
    IOSWindow::onShow();
    moveTo(Platform::WIDTH_HALF(), Platform::HEIGHT_HALF());
}

void BattleRewardsWindow::showGifts(const rt::Value& gifts) {
    // Anything but an array counts as no gifts, just as an empty array does. The list is then
    // given no data at all, and only the text line tells the player.
    const bool none = !gifts.isArray() || gifts.size() == 0;
    if (listGifts && !none)
        listGifts->setDataSource(gifts);
    if (txtNoGifts)
        txtNoGifts->setVisible(none);
}

bool BattleRewardsWindow::hits(const rt::Ref<orvane::KUIButton>& button, rt::MouseEvent& event) {
    // The null check comes first, as a layout may lack the button; a hidden button is never hit,
    // even when the click falls within its bounds.
    return button && button->visible() && ClickTarget::within(event, button.get());
}

void BattleRewardsWindow::releaseView() {
    // The list is disposed of while the window still holds its view, before the base class
    // releases it.
    if (listGifts)
        listGifts->dispose();
    IOSWindow::releaseView();
}

} // namespace game
