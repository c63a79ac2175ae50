/*
 * Fills the tip from one bag record: the price comes from the record itself, the texts and the
 * icon from the static row that BagModel finds by the record's cid. Each update overwrites what
 * the last record left. The icon is held apart from the text fields and is cleared both when the
 * skin goes and on disposal.
 */
#include "game/modules/bag/views/BagCommonTipsUI.h"

#include "game/common/components/ComplexTipVO.h"
#include "game/common/language/Language.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/SimpleIconListItem.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

constexpr int NEUTRAL_FRAME = 1;

} // namespace

void BagCommonTipsUI::declare(rt::Describer<BagCommonTipsUI>& d) {
    d.variable("txtPrice", &BagCommonTipsUI::txtPrice);
    d.variable("txtName", &BagCommonTipsUI::txtName);
    d.variable("txtTip", &BagCommonTipsUI::txtTip);
    d.variable("txtDesc", &BagCommonTipsUI::txtDesc);
    d.variable("mcIconBg", &BagCommonTipsUI::mcIconBg);
    d.variable("ldIcon", &BagCommonTipsUI::ldIcon);
}

BagCommonTipsUI::BagCommonTipsUI() : ComplexTip(LAYOUT) {}

void BagCommonTipsUI::updateUI() {
    ComplexTip::updateUI();
    rt::Ref<ComplexTipVO> tip = content().as<ComplexTipVO>();
    // The content may be a ComplexTipVO around the record, as BagItem sends it, or the bare
    // record. A wrapper holding anything else gives null; the bare form is then not tried.
    rt::Ref<BagItemVO> record = tip ? tip->content.as<BagItemVO>() : content().as<BagItemVO>();
    if (!record)
        return;
    // The row is null for an id without a static record. The price still shows then, while the
    // texts become empty and the icon is taken away.
    rt::Ref<ObjectVO> row = orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(record->cid);
    const rt::Value rowValue(row);
    // A column of 0 names no text.
    auto text = [&](std::string_view column) {
        const int id = SimpleIconListItem::fieldOf(rowValue, column).toInt();
        return id == 0 ? std::string() : Language::getDisplayText(id);
    };
    if (txtPrice)
        txtPrice->setText(Language::getDisplayText(LANG_PRICE, {rt::Value(record->price)}));
    if (txtName)
        txtName->setText(row ? text("name_lang_id") : std::string());
    if (txtTip)
        txtTip->setText(row ? text("tip_lang_id") : std::string());
    if (txtDesc)
        txtDesc->setText(row ? text("description_lang_id") : std::string());
    if (mcIconBg)
        mcIconBg->gotoAndStop(NEUTRAL_FRAME);
    icon_.show(ldIcon, row ? rt::make<GoodsItemIcon>(SimpleIconListItem::fieldOf(rowValue, "icon").toString())
                           : nullptr);
}

void BagCommonTipsUI::clearIcon() {
    icon_.clear();
}

void BagCommonTipsUI::_releaseSkin() {
    // The icon is cleared before the base lets go of the skin, since it was shown in the skin's
    // ldIcon.
    clearIcon();
    ComplexTip::_releaseSkin();
}

void BagCommonTipsUI::dispose() {
    // A second call ends here, so the icon and the base are torn down once.
    if (disposed())
        return;
    clearIcon();
    ComplexTip::dispose();
}

} // namespace game
