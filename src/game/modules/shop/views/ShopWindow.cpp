#include "game/modules/shop/views/ShopWindow.h"

#include "game/common/language/Language.h"
#include "game/common/utils/ClickTarget.h"
#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/config/models/tables/CStoreGoods.h"
#include "game/modules/shop/ShopModule.h"
#include "game/modules/shop/models/ShopModel.h"
#include "game/modules/shop/views/ShopItem.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/assistant/ui/MsgBoxEvent.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void ShopWindow::declare(rt::Describer<ShopWindow>& d) {
    d.variable("mcList", &ShopWindow::mcList);
    d.variable("bnAll", &ShopWindow::bnAll);
    d.variable("bnScore", &ShopWindow::bnScore);
    d.variable("btnBuy", &ShopWindow::btnBuy);
    d.variable("bnQuitWindow", &ShopWindow::bnQuitWindow);
    d.variable("txtEmpty", &ShopWindow::txtEmpty);
    orvane::inject(d, "shopModel", &ShopWindow::shopModel);
}

// Modal and exclusive; the hub hides its main menus and avatar bar while it shows, and keeps the
// top bar with the currencies.
ShopWindow::ShopWindow() : GWindow(true, true, true, false, false, true) {}

void ShopWindow::onShow() {
    GWindow::onShow();
    if (!tabs_)
        build();
    showTabOfOpening();
}

void ShopWindow::build() {
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    setUpList();
    setUpTabs();
}

void ShopWindow::setUpList() {
    if (!mcList)
        return;
    mcList->setInitValue(ShopItem::LAYOUT, orvane::rendererOf<ShopItem>());
    mcList->setDirection(orvane::DynamicList::V);
    mcList->columns = LIST_COLUMNS;
    mcList->rows = LIST_ROWS;
    mcList->itemXSpace = LIST_COLUMN_SPACE;
    mcList->itemYSpace = LIST_ROW_SPACE;
    mcList->pageHeight = LIST_PAGE_HEIGHT;
    mcList->setNumItemsOnce(LIST_ROWS_A_FRAME);
    // A long list of goods flings and comes to rest at its ends, as the bag's does; settling on a
    // page start would leave the last page's empty rows on screen.
    mcList->forceArea = true;
    mcList->forceToPageIndex = false;
}

void ShopWindow::setUpTabs() {
    tabs_ = rt::make<orvane::TabCardGroup>();
    for (const rt::Ref<orvane::TabCard>& card : {bnAll, bnScore})
        if (card)
            tabs_->addCard(card);
    tabs_->addEventListener(rt::Event::CHANGE, rt::listener(this, &ShopWindow::onTabChange));
}

void ShopWindow::showTabOfOpening() {
    const rt::Value& param = dataFromShow();
    if (!param.isNothing())
        tabs_->setSelectedIndex(param.toInt());
    // The first opening without a tab, or with one that the window lacks, shows all goods.
    if (tabs_->selectedIndex() == orvane::TabCardGroup::NO_INDEX)
        tabs_->setSelectedIndex(ShopModule::TYPE_ALL);
}

void ShopWindow::onTabChange(rt::Event&) {
    rt::Ref<ShopModel> model = shopModel.lock();
    if (!mcList || !model)
        return;
    const rt::Value& goods =
        tabs_->selectedIndex() == ShopModule::TYPE_SCORE ? model->getArenaScore() : model->getAllItem();
    if (txtEmpty)
        txtEmpty->setVisible(goods.size() == 0);
    // Setting the data also clears the selection, so a buy needs a row tapped on this tab.
    mcList->setDataSource(goods);
}

void ShopWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    if (btnBuy && ClickTarget::within(event, btnBuy.get()))
        askBuy();
}

void ShopWindow::askBuy() {
    if (!mcList || !mcList->selectedData().as<CStoreGoodsVo>())
        return;
    orvane::MsgBox::ask(Language::getDisplayText(LANG_ASK_BUY), Language::getDisplayText(LANG_ASK_BUY_TITLE),
                        "", orvane::MsgBoxCallback::of(this, &ShopWindow::onBuyAnswer));
}

void ShopWindow::onBuyAnswer(orvane::MsgBoxEvent& event) {
    if (event.button() != orvane::MsgBox::YES || !mcList)
        return;
    rt::Ref<CStoreGoodsVo> goods = mcList->selectedData().as<CStoreGoodsVo>();
    rt::Ref<ShopModel> model = shopModel.lock();
    if (!goods || !model)
        return;
    auto goodsId = rt::make<IntVO>();
    goodsId->value = goods->id;
    model->requestBuy(goodsId);
}

void ShopWindow::releaseView() {
    if (tabs_) {
        tabs_->dispose();
        tabs_ = nullptr;
    }
    if (mcList)
        mcList->dispose();
    GWindow::releaseView();
}

} // namespace game
