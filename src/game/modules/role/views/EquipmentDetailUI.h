#pragma once
// The detail tip of one piece of equipment: its coloured name with the strengthen level, icon and
// quality frame, the role level it needs, its price, and its properties in three groups (base,
// advanced, super), each under its heading and only with the values it has. The content is the
// piece itself, or the tip record of a slot that shows one.

#include "game/common/components/BmpMCIcon.h"
#include "game/common/components/ComplexTip.h"
#include "game/common/components/HeldIcon.h"
#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"

namespace game {

class EquipmentDetailUI : public ComplexTip {
    RT_CLASS(EquipmentDetailUI, ComplexTip, "game.modules.role.views")

public:
    static constexpr const char* LAYOUT = "KUI_EquipmentDetailUI";
    /// The name shown without a piece.
    static constexpr int NO_EQUIPMENT_TEXT = 890909;
    /// The headings of the three groups of properties.
    static constexpr int BASE_HEADING = 890910;
    static constexpr int ADVANCED_HEADING = 890911;
    static constexpr int SUPER_HEADING = 890912;
    /// The frame of no quality.
    static constexpr int EMPTY_FRAME = 1;
    /// The coin among the currency pictures.
    static constexpr int COIN_FRAME = 1;

    EquipmentDetailUI();

    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtQuality;
    rt::Ref<rt::TextField> txtDesc;
    rt::Ref<rt::TextField> txtPrice;
    rt::Ref<rt::DisplayObjectContainer> ldIcon;
    rt::Ref<orvane::KUIBmpMC> mcIconBG;
    rt::Ref<orvane::KUIBmpMC> mcGold;

    /// Fills the tip from its content; runs on every change of the content.
    void updateUI() override;
    /// Makes the tip invisible.
    void hide();
    /// The piece shown, none without one.
    const rt::Ref<EquipmentVO>& equipment() const { return equipment_; }

    /// The property lines of a piece, as the tip shows them (rich text).
    static std::string propertiesText(const EquipmentVO& equipment);
    /// The piece's name in its quality's colour, with " +" and the strengthen level above 0.
    static std::string nameOf(const EquipmentVO& equipment, const CEquipmentItemVo& record);

    void dispose() override;

    static void declare(rt::Describer<EquipmentDetailUI>& d);

protected:
    void _initSkin() override;

private:
    /// The piece itself, or the piece of the slot whose tip record the content is.
    static rt::Ref<EquipmentVO> equipmentOf(const rt::Value& content);
    void showNothing();
    void showEquipment();
    void clearIcon();

    rt::Ref<EquipmentVO> equipment_;
    rt::Ref<CEquipmentItemVo> cData_;
    HeldIcon icon_;
};

} // namespace game
