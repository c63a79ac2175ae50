#include "game/modules/bag/views/EquipmentsCompareTips.h"

#include "game/common/components/ComplexTipVO.h"
#include "game/modules/role/views/EquipmentDetailUI.h"

namespace game {

EquipmentsCompareTips::EquipmentsCompareTips() : ComplexTip(LAYOUT) {}

EquipmentsCompareTips::~EquipmentsCompareTips() = default;

// The content is the pair [the piece worn in the slot or null, the bag's piece].
void EquipmentsCompareTips::updateUI() {
    ComplexTip::updateUI();
    disposePanes();
    rt::Ref<ComplexTipVO> tip = content().as<ComplexTipVO>();
    const rt::ValueArray* pair = tip ? tip->content.asArray() : content().asArray();
    if (!pair || pair->dense.size() < 2)
        return;
    rt::Ref<EquipmentVO> worn = pair->dense[0].as<EquipmentVO>();
    rt::Ref<EquipmentVO> piece = pair->dense[1].as<EquipmentVO>();
    if (worn)
        mcTip1 = paneOf(worn, WORN_X);
    if (piece)
        mcTip2 = paneOf(piece, BAG_X);
}

rt::Ref<EquipmentDetailUI> EquipmentsCompareTips::paneOf(const rt::Ref<EquipmentVO>& piece, int x) {
    auto pane = rt::make<EquipmentDetailUI>();
    pane->setContent(rt::Value(piece));
    // Shown as a part of this tip: it neither follows the pointer nor hides by itself.
    pane->setVisible(true);
    pane->moveTo(x, PANE_Y);
    if (skin() && pane->skin())
        skin()->addChild(rt::Ref<rt::DisplayObject>(pane->skin()));
    return pane;
}

void EquipmentsCompareTips::disposePanes() {
    for (rt::Ref<EquipmentDetailUI>* pane : {&mcTip1, &mcTip2})
        if (*pane) {
            (*pane)->dispose();
            *pane = nullptr;
        }
}

void EquipmentsCompareTips::_releaseSkin() {
    disposePanes();
    ComplexTip::_releaseSkin();
}

void EquipmentsCompareTips::dispose() {
    if (disposed())
        return;
    disposePanes();
    ComplexTip::dispose();
}

} // namespace game
