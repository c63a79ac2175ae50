/*
 * Resolves the datum's unit id through the bag model and draws the icon and frame of the record
 * found.
 */
#include "game/modules/beast/views/SimpleCunitIconListItem.h"

#include "game/common/components/UnitIcon.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/SimpleIconListItem.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void SimpleCunitIconListItem::_updateUI() {
    clearIcon();
    cUnitVO_ = nullptr;
    if (m_objData.isNothing())
        return;
    const int cunitId = SimpleIconListItem::fieldOf(m_objData, "cunitId").toInt();
    cUnitVO_ =
        rt::cast<CUnitVo>(orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(cunitId));
    // An id that yields no unit record leaves the holder empty and the frame untouched, as without
    // a datum.
    if (!cUnitVO_)
        return;
    showIcon(rt::make<UnitIcon>(cUnitVO_->icon));
    showFrame(cUnitVO_->quality);
}

} // namespace game
