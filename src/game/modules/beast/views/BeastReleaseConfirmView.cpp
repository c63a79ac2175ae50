/*
 * Draws a unit's icon and quality frame inside a Yes/No message box. The base show runs first,
 * then the record is kept and drawn; dispose drops both before the base tears the box down.
 */
#include "game/modules/beast/views/BeastReleaseConfirmView.h"

#include "game/common/components/UnitIcon.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BeastReleaseConfirmView::declare(rt::Describer<BeastReleaseConfirmView>& d) {
    d.variable("ldIcon", &BeastReleaseConfirmView::ldIcon);
    d.variable("mcBG", &BeastReleaseConfirmView::mcBG);
}

BeastReleaseConfirmView::BeastReleaseConfirmView(const std::string& skinName)
    : KUIMsgBoxUI(skinName.empty() ? LAYOUT : skinName, orvane::MsgBox::YES | orvane::MsgBox::NO) {}

void BeastReleaseConfirmView::show(bool center, const rt::Value& data) {
    KUIMsgBoxUI::show(center, data);
    unit_ = data.as<CUnitVo>();
    drawUnit();
}

void BeastReleaseConfirmView::drawUnit() {
    // Clearing comes before the null check, so showing data that is not a CUnitVo leaves an empty
    // holder instead of the previous icon.
    icon_.clear();
    if (!unit_)
        return;
    icon_.show(ldIcon, rt::make<UnitIcon>(unit_->icon));
    if (mcBG)
        mcBG->gotoAndStop(unit_->quality);
}

void BeastReleaseConfirmView::dispose() {
    icon_.clear();
    unit_ = nullptr;
    KUIMsgBoxUI::dispose();
}

} // namespace game
