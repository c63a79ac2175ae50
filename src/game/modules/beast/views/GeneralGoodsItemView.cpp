/*
 * Adds a quantity text after the base item has drawn. A qty of 0 reads x0, as only an undefined
 * one falls back to 1.
 */
#include "game/modules/beast/views/GeneralGoodsItemView.h"

namespace game {

void GeneralGoodsItemView::declare(rt::Describer<GeneralGoodsItemView>& d) {
    d.variable("txtQty", &GeneralGoodsItemView::txtQty);
}

void GeneralGoodsItemView::_updateUI() {
    SimpleIconListItem::_updateUI();
    if (m_objData.isNothing() || !txtQty)
        return;
    const rt::Value qty = fieldOf(m_objData, "qty");
    txtQty->setText(QUANTITY_MARK + (qty.isUndefined() ? std::string("1") : qty.toString()));
}

} // namespace game
