/*
 * Shows what a sweep has gained and takes itself off again. _initSkin builds the backdrop and sets
 * up the list; show then only fills the fields, and a click on bnOK ends in close. The window puts
 * the pane back on its display list before the next show.
 */
#include "game/modules/wudishouxue/views/WudishouxueSweepPane.h"

#include "game/common/utils/ClickTarget.h"
#include "game/common/windows/IOSWindow.h"
#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void WudishouxueSweepPane::declare(rt::Describer<WudishouxueSweepPane>& d) {
    d.variable("listGifts", &WudishouxueSweepPane::listGifts);
    d.variable("txtExps", &WudishouxueSweepPane::txtExps);
    d.variable("txtCoins", &WudishouxueSweepPane::txtCoins);
    d.variable("bnOK", &WudishouxueSweepPane::bnOK);
}

void WudishouxueSweepPane::_initSkin() {
    BaseComponent::_initSkin();
    addBackdrop();
    setUpList();
}

// The backdrop lies under everything of the pane, which stands at the middle of the screen.
void WudishouxueSweepPane::addBackdrop() {
    rt::DisplayObjectContainer* body = skin();
    if (!body)
        return;
    backdrop_ = IOSWindow::makeModalCover();
    body->addChildAt(backdrop_, 0);
}

void WudishouxueSweepPane::setUpList() {
    if (!listGifts)
        return;
    listGifts->setInitValue(GeneralGoodsItemView::LAYOUT, orvane::rendererOf<GeneralGoodsItemView>());
    listGifts->setDirection(orvane::DynamicList::H);
    listGifts->rows = 1;
    listGifts->columns = GIFT_COLUMNS;
    listGifts->pageWidth = GIFT_PAGE_WIDTH;
    listGifts->itemXSpace = GIFT_X_SPACE;
    listGifts->touchSlideBeginWithChildren = true;
}

void WudishouxueSweepPane::show(const rt::Ref<GetThingsVO>& gains) {
    setVisible(true);
    // Null gains are shown as an empty row and 0 coins.
    if (listGifts)
        listGifts->setDataSource(gains ? gains->bagItemsList : rt::Value::array({}));
    if (txtCoins)
        txtCoins->setText(std::to_string(gains ? gains->roleCoins : 0));
    // No experience is shown: the field is blanked so that no text of the skin is left in it.
    if (txtExps)
        txtExps->setText({});
}

void WudishouxueSweepPane::_onMouseEvent(rt::MouseEvent& event) {
    BaseComponent::_onMouseEvent(event);
    if (event.type() == rt::MouseEvent::CLICK && bnOK && ClickTarget::within(event, bnOK.get()))
        close();
}

void WudishouxueSweepPane::close() {
    // Emptied on closing, so that the icons of this sweep are not kept until the next one.
    if (listGifts)
        listGifts->setDataSource(rt::Value::array({}));
    setVisible(false);
    // A pane that has no parent, as after an earlier close, is left alone.
    if (rt::DisplayObjectContainer* body = skin(); body && body->parent())
        body->parent()->removeChild(*body);
}

void WudishouxueSweepPane::_releaseSkin() {
    // Disposed ahead of the base class's release of the skin, while the list is still at hand.
    if (listGifts)
        listGifts->dispose();
    backdrop_ = nullptr;
    BaseComponent::_releaseSkin();
}

} // namespace game
