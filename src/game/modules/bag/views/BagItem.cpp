/*
 * Gives a bag record its name and its tip. The update picks the tip class by the kind of record
 * and stores a ComplexTipVO; for equipment its content stays unset until tipData fills in the pair
 * to compare. Other records carry their content from the update on.
 */
#include "game/modules/bag/views/BagItem.h"

#include "game/common/components/ComplexTipVO.h"
#include "game/common/language/Language.h"
#include "game/modules/bag/utils/EquipmentTools.h"
#include "game/modules/bag/views/BagCommonTipsUI.h"
#include "game/modules/bag/views/EquipmentsCompareTips.h"
#include "game/modules/main/model/MainModel.h"
#include "orvane/framework/assistant/components/GTip.h"
#include "orvane/framework/assistant/utils/Markup.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

std::string BagItem::equipmentName(const EquipmentVO& piece, const std::string& name) {
    // Only the name is escaped, before the level and the font tag are added, because the result is
    // set as markup. Level 4 appends " +4"; level 0 appends nothing.
    std::string text = orvane::Markup::escape(name);
    if (piece.strengthenLevel > 0)
        text += " +" + std::to_string(piece.strengthenLevel);
    std::string coloured = EquipmentTools::GetColorStringByQuality(piece.quality, text);
    // A quality outside 1 to 5 yields an empty string, so the escaped name is used without word or
    // colour.
    return coloured.empty() ? text : coloured;
}

void BagItem::_initSkin() {
    BaseBagItem::_initSkin();
    registerTip();
}

void BagItem::_updateUI() {
    BaseBagItem::_updateUI();
    rt::Ref<BagItemVO> shown = record();
    if (!shown)
        return;
    auto tip = rt::make<ComplexTipVO>();
    // A function is stored, not a position, so the place is worked out when it is called.
    tip->locationMethod = ComplexTipVO::Place([] { return tipPlace(); });
    if (rt::Ref<EquipmentVO> piece = m_objData.as<EquipmentVO>()) {
        setTipClass(orvane::GTip::kind<EquipmentsCompareTips>());
        setNameMarkup(equipmentName(*piece, Language::getDisplayText(cField("name_lang_id").toInt())));
    } else {
        setTipClass(orvane::GTip::kind<BagCommonTipsUI>());
        tip->content = rt::Value(shown);
    }
    setTipData(rt::Value(tip));
}

// The worn piece is looked up when the tip opens, so that a piece put on since shows.
rt::Value BagItem::tipData() const {
    rt::Value data = BaseBagItem::tipData();
    rt::Ref<ComplexTipVO> tip = data.as<ComplexTipVO>();
    rt::Ref<EquipmentVO> piece = m_objData.as<EquipmentVO>();
    if (!tip || !piece)
        return data;
    rt::Ref<EquipmentVO> worn =
        orvane::MVCCharge::Instance().fetchModel<MainModel>()->getEqByLocalType(piece->type);
    // The worn piece comes first and a null holds its place when the slot is empty, so the piece
    // itself is at index 1 either way. This writes into the stored tip object, replacing the pair
    // of the last reading.
    tip->content = rt::Value::array({worn ? rt::Value(worn) : rt::Value(nullptr), rt::Value(piece)});
    return data;
}

} // namespace game
