/*
 * Sets up a sideways list of goods icons once its skin is there, and then only exchanges the
 * list's data: show() fills it and hide() empties it.
 */
#include "game/modules/wabao/views/WabaoRewardPaneBig.h"

#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "orvane/mvc/Declare.h"

namespace game {

void WabaoRewardPaneBig::declare(rt::Describer<WabaoRewardPaneBig>& d) {
    d.variable("listGifts", &WabaoRewardPaneBig::listGifts);
}

void WabaoRewardPaneBig::_initSkin() {
    BaseComponent::_initSkin();
    if (!listGifts)
        return;
    listGifts->setInitValue(GeneralGoodsItemView::LAYOUT, orvane::rendererOf<GeneralGoodsItemView>());
    listGifts->setDirection(orvane::DynamicList::H);
    listGifts->rows = 1;
    listGifts->columns = COLUMNS;
    // The page holds its seven columns exactly: 7 times 95 is 665, so these constants have to
    // change together.
    listGifts->pageWidth = PAGE_WIDTH;
    listGifts->pageHeight = PAGE_HEIGHT;
    listGifts->itemXSpace = ITEM_SPACE;
    listGifts->touchSlideBeginWithChildren = true;
}

// Anything but an array shows as an empty list, which also clears the finds of an earlier dig.
void WabaoRewardPaneBig::show(const rt::Value& items) {
    setVisible(true);
    if (listGifts)
        listGifts->setDataSource(items.isArray() ? items : rt::Value::array());
}

void WabaoRewardPaneBig::hide() {
    if (listGifts)
        listGifts->setDataSource(rt::Value::array());
    setVisible(false);
}

// The list is disposed of before the base class releases the skin.
void WabaoRewardPaneBig::_releaseSkin() {
    if (listGifts)
        listGifts->dispose();
    BaseComponent::_releaseSkin();
}

} // namespace game
