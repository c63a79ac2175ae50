/*
 * Redraws a slot from a beast record by resetting icon, frame, record and tip first, then filling
 * in what can be resolved.
 */
#include "game/modules/beast/views/SimpleBeastIconListItem.h"

#include "game/common/components/UnitIcon.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/utils/Markup.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void SimpleBeastIconListItem::_updateUI() {
    clearIcon();
    showFrame(NEUTRAL_FRAME);
    cUnitVO_ = nullptr;
    setTipText({});
    rt::Ref<UnitVO> beast = m_objData.as<UnitVO>();
    if (!beast)
        return;
    // The name is the player's own and may hold anything; the tip reads markup.
    setTipText(orvane::Markup::escape(beast->name));
    cUnitVO_ = rt::cast<CUnitVo>(
        orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(beast->cunitId));
    // Without a static unit record the tip already set stays, over an empty slot in the neutral
    // frame.
    if (!cUnitVO_)
        return;
    showIcon(rt::make<UnitIcon>(cUnitVO_->icon));
    showFrame(cUnitVO_->quality);
}

} // namespace game
