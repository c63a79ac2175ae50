/*
 * Resolves a datum's cid to a static record through the bag model and draws its icon, frame and
 * tip. Each update resets the slot first, so a cid without a record leaves it empty on the neutral
 * frame. Both the datum and the static record are read by field name, which lets one path serve
 * different record types.
 */
#include "game/modules/beast/views/SimpleIconListItem.h"

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/language/Language.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/bag/utils/EquipmentTools.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

rt::Value SimpleIconListItem::fieldOf(const rt::Value& datum, std::string_view name) {
    if (datum.isObject()) {
        const rt::Value* found = datum.asObject()->find(name);
        return found ? *found : rt::Value();
    }
    rt::Ref<rt::Object> record = datum.asReference();
    if (!record)
        return {};
    // A record is read through its class's member table; an unknown or unreadable member gives
    // undefined, like a key that a plain object lacks.
    const rt::Member* member = record->classInfo().member(name);
    if (!member || !member->readable())
        return {};
    return member->get(*record);
}

void SimpleIconListItem::_updateUI() {
    clearIcon();
    showFrame(NEUTRAL_FRAME);
    cData_ = nullptr;
    setTipText({});
    if (m_objData.isNothing())
        return;
    showRecord(m_objData);
    if (skin())
        skin()->setCacheAsBitmap(true);
}

void SimpleIconListItem::showRecord(const rt::Value& datum) {
    const int cid = fieldOf(datum, "cid").toInt();
    cData_ = orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(cid);
    if (!cData_)
        return;
    showIcon(rt::make<GoodsItemIcon>(fieldOf(rt::Value(cData_), "icon").toString()));
    setTipText(tipTextOf(datum));
    // A static record without a quality field keeps the neutral frame that _updateUI has set.
    const rt::Value quality = fieldOf(rt::Value(cData_), "quality");
    if (!quality.isUndefined())
        showFrame(quality.toInt());
}

std::string SimpleIconListItem::tipTextOf(const rt::Value& datum) const {
    std::string name = Language::getDisplayText(fieldOf(rt::Value(cData_), "name_lang_id").toInt());
    // Equipment is named with the quality of the piece itself, which strengthening may raise.
    if (rt::Ref<EquipmentVO> piece = datum.as<EquipmentVO>())
        return EquipmentTools::GetQualityString(piece->quality) + name;
    return name;
}

} // namespace game
