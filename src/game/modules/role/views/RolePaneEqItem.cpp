/*
 * Fills one equipment slot from a worn piece and its static record, and hands the slot itself to
 * the tip as its data. updateData() runs clear() first, so its early returns leave the empty look
 * behind without tidying of their own. _releaseSkin() and dispose() go through the same clear(),
 * which also drops the tip data and with it the reference to the slot.
 */
#include "game/modules/role/views/RolePaneEqItem.h"

#include "game/common/components/ComplexTipVO.h"
#include "game/common/components/GoodsItemIcon.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/role/views/EquipmentDetailUI.h"
#include "orvane/framework/assistant/components/GTip.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

void RolePaneEqItem::declare(rt::Describer<RolePaneEqItem>& d) {
    d.variable("ldIcon", &RolePaneEqItem::ldIcon);
    d.variable("mcBg", &RolePaneEqItem::mcBg);
}

void RolePaneEqItem::_initSkin() {
    BaseComponent::_initSkin();
    // The slot as a whole takes the pointer, so that its tip shows wherever the pointer rests.
    setMouseChildren(false);
    registerTip();
    if (mcBg)
        mcBg->gotoAndStop(EMPTY_FRAME);
    if (ldIcon)
        ldIcon->removeChildren();
}

void RolePaneEqItem::updateData(const rt::Ref<EquipmentVO>& equipment) {
    clear();
    if (!equipment)
        return;
    equipment_ = equipment;
    cData_ = rt::cast<CEquipmentItemVo>(
        orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(equipment->cid));
    if (!cData_)
        return;
    showIcon(cData_->icon);
    // Quality 3 shows frame 3; quality 1 shares frame 1 with the empty slot.
    if (mcBg)
        mcBg->gotoAndStop(cData_->quality);
    setTipClass(orvane::GTip::kind<EquipmentDetailUI>());
    // The place is passed as a callback, so it is worked out when asked for and not here. The
    // callback holds a bare this and must not outlive the slot.
    setTipData(rt::Value(rt::make<ComplexTipVO>(rt::Value(rt::Ref<RolePaneEqItem>(this)),
                                                ComplexTipVO::Place([this] { return tipPlace(); }))));
}

void RolePaneEqItem::clear() {
    icon_.clear();
    equipment_ = nullptr;
    cData_ = nullptr;
    setTipData(nullptr);
    setTipClass(nullptr);
    if (mcBg)
        mcBg->gotoAndStop(EMPTY_FRAME);
}

void RolePaneEqItem::showIcon(const std::string& label) {
    icon_.show(ldIcon, rt::make<GoodsItemIcon>(label));
}

rt::Point RolePaneEqItem::tipPlace() {
    if (!tipPlace_) {
        rt::DisplayObjectContainer* holder = parent();
        // A slot at x 40 gives (130, -200) in its parent; the slot's own y plays no part.
        const rt::Point local{x() + TIP_OFFSET_X, TIP_Y};
        tipPlace_ = holder ? holder->localToGlobal(local) : local;
    }
    return *tipPlace_;
}

void RolePaneEqItem::_releaseSkin() {
    clear();
    BaseComponent::_releaseSkin();
}

void RolePaneEqItem::dispose() {
    clear();
    BaseComponent::dispose();
}

} // namespace game
