/*
 * Redraws a shop row in two passes: it blanks the icon, tip, labels and texts, then fills them
 * again if the row has a goods record. Children are tested before use, so a layout may leave some
 * out.
 */
#include "game/modules/shop/views/ShopItem.h"

#include <string>

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/language/Language.h"

namespace game {

void ShopItem::declare(rt::Describer<ShopItem>& d) {
    d.variable("txtName", &ShopItem::txtName);
    d.variable("txtPrice", &ShopItem::txtPrice);
    d.variable("mcCoin", &ShopItem::mcCoin);
    d.variable("mcHot", &ShopItem::mcHot);
    d.variable("mcNew", &ShopItem::mcNew);
    d.variable("mcOff", &ShopItem::mcOff);
}

void ShopItem::_updateUI() {
    clearIcon();
    setTipText({});
    rt::Ref<CStoreGoodsVo> row = goods();
    // An empty row shows nothing of the goods it showed before.
    showLabel(LABEL_NONE);
    if (txtName)
        txtName->setText({});
    if (txtPrice)
        txtPrice->setText({});
    if (!row)
        return;
    showTexts(*row);
    showIcon(rt::make<GoodsItemIcon>(row->icon));
    if (mcCoin)
        mcCoin->gotoAndStop(row->currency);
    showFrame(row->quality);
    showLabel(row->labelType);
    setTipText(Language::getDisplayText(row->description_lang_id));
    if (skin())
        skin()->setCacheAsBitmap(true);
}

void ShopItem::showTexts(const CStoreGoodsVo& row) {
    if (txtName)
        txtName->setText(Language::getDisplayText(row.name_lang_id));
    if (txtPrice)
        txtPrice->setText(std::to_string(row.price));
}

void ShopItem::showLabel(int labelType) {
    // The label equal to labelType becomes visible and the others are hidden: 2 shows mcNew and
    // hides mcHot and mcOff. LABEL_NONE matches no entry, so it hides all three.
    for (auto [label, picture] : {std::pair{LABEL_HOT, mcHot.get()}, std::pair{LABEL_NEW, mcNew.get()},
                                  std::pair{LABEL_OFF, mcOff.get()}})
        if (picture)
            picture->setVisible(label == labelType);
}

} // namespace game
