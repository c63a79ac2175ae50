/*
 * Draws one entry of the beast list. _updateUI removes the old icon and then picks drawBeast or
 * drawEgg by the type of the datum, and both look up the picture through the bag model by table
 * id.
 */
#include "game/modules/beast/views/BeastListItem.h"

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/components/UnitIcon.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/config/models/tables/CEgg.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

constexpr const char* QTY_PREFIX = "×";

} // namespace

void BeastListItem::declare(rt::Describer<BeastListItem>& d) {
    d.variable("mcIsBattle", &BeastListItem::mcIsBattle);
    d.variable("txtQty", &BeastListItem::txtQty);
    d.variable("imgQtyPlate", &BeastListItem::imgQtyPlate);
}

void BeastListItem::refresh() {
    // Runs the same full redraw as a new datum does, so a changed quantity, quality or battle mark
    // shows without setting the datum again.
    _updateUI();
}

void BeastListItem::_updateUI() {
    // An entry without a datum returns before clearIcon and keeps its last drawing.
    if (m_objData.isNothing())
        return;
    clearIcon();
    if (rt::Ref<UnitVO> beast = m_objData.as<UnitVO>())
        drawBeast(*beast);
    else if (rt::Ref<BagItemVO> egg = m_objData.as<BagItemVO>())
        drawEgg(*egg);
}

void BeastListItem::drawBeast(const UnitVO& beast) {
    if (txtQty)
        txtQty->setText("");
    if (imgQtyPlate)
        imgQtyPlate->setVisible(false);
    if (mcIsBattle)
        mcIsBattle->setVisible(beast.inBattle);
    // The lookup serves units and eggs alike, so the cast picks out the expected kind. It gives
    // null for a missing record, and the entry then shows its frame without an icon.
    auto unit =
        rt::cast<CUnitVo>(orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(beast.cunitId));
    if (unit)
        showIcon(rt::make<UnitIcon>(unit->icon));
    // The frame follows the beast's own quality and not the table's, so it changes when
    // evolveResult raises that quality and refreshes the entry.
    showFrame(beast.quality);
}

void BeastListItem::drawEgg(const BagItemVO& egg) {
    if (txtQty)
        txtQty->setText(QTY_PREFIX + std::to_string(egg.qty));
    if (imgQtyPlate)
        imgQtyPlate->setVisible(true);
    if (mcIsBattle)
        mcIsBattle->setVisible(false);
    auto record =
        rt::cast<CEggVo>(orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(egg.cid));
    if (record)
        showIcon(rt::make<GoodsItemIcon>(record->icon));
    showFrame(NEUTRAL_FRAME);
}

} // namespace game
