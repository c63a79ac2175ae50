#pragma once
// One equipment slot of the role windows: the worn piece's icon in the frame of its quality, and
// on roll-over the piece's detail tip beside the slot. An empty slot shows the empty frame and no
// tip.

#include <optional>

#include "game/common/components/BmpMCIcon.h"
#include "game/common/components/HeldIcon.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/display/Point.h"

namespace game {

class RolePaneEqItem : public orvane::BaseComponent {
    RT_CLASS(RolePaneEqItem, orvane::BaseComponent, "game.modules.role.views")

public:
    /// The frame of the empty slot; frame q is the frame of quality q.
    static constexpr int EMPTY_FRAME = 1;
    /// The tip stands this far right of the slot's left edge, at this height in the slot's parent.
    static constexpr double TIP_OFFSET_X = 90;
    static constexpr double TIP_Y = -200;

    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcBg;

    /// Shows the piece, or empties the slot for none.
    void updateData(const rt::Ref<EquipmentVO>& equipment);
    /// The piece shown; none in an empty slot.
    const rt::Ref<EquipmentVO>& data() const { return equipment_; }
    /// The static record of the piece shown.
    const rt::Ref<CEquipmentItemVo>& cData() const { return cData_; }

    void dispose() override;

    static void declare(rt::Describer<RolePaneEqItem>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;

private:
    void clear();
    void showIcon(const std::string& label);
    /// Where the tip stands, in global coordinates; worked out once for the slot's life.
    rt::Point tipPlace();

    rt::Ref<EquipmentVO> equipment_;
    rt::Ref<CEquipmentItemVo> cData_;
    HeldIcon icon_;
    std::optional<rt::Point> tipPlace_;
};

} // namespace game
