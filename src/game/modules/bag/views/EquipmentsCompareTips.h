#pragma once
// The tip of a piece of equipment in the bag: the piece worn in its slot on the left and the bag's
// piece on the right, each in a detail pane; with the slot empty the left stays empty.

#include "game/common/components/ComplexTip.h"
#include "game/service/vo/ItemVOs.h"

namespace game {

class EquipmentDetailUI;

class EquipmentsCompareTips : public ComplexTip {
    RT_CLASS(EquipmentsCompareTips, ComplexTip, "game.modules.bag.views")

public:
    static constexpr const char* LAYOUT = "KUI_GoodsTipBgUI";
    // The panes' places in the tip.
    static constexpr int WORN_X = 0;
    static constexpr int BAG_X = 221;
    static constexpr int PANE_Y = 1;

    EquipmentsCompareTips();
    ~EquipmentsCompareTips() override;

    rt::Ref<EquipmentDetailUI> mcTip1;
    rt::Ref<EquipmentDetailUI> mcTip2;

    void updateUI() override;
    void dispose() override;

protected:
    void _releaseSkin() override;

private:
    void disposePanes();
    rt::Ref<EquipmentDetailUI> paneOf(const rt::Ref<EquipmentVO>& piece, int x);
};

} // namespace game
