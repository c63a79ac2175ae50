/*
 * Turns one piece of equipment into the texts and pictures of a tip. Each content change runs
 * updateUI(), which clears the old icon, resolves the content to a piece, looks up its table
 * record by cid and then shows either the piece or the empty state. The piece supplies the rolled
 * values and the level, the record the name, icon and quality. The two static text builders depend
 * on no tip instance.
 */
#include "game/modules/role/views/EquipmentDetailUI.h"

#include "game/common/components/ComplexTipVO.h"
#include "game/common/components/GoodsItemIcon.h"
#include "game/common/language/Language.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/bag/utils/EquipmentTools.h"
#include "game/modules/role/views/RolePaneEqItem.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

constexpr const char* BASE_OPEN = "<font color='#FFFFFF'>";
// This opening tag and the next first close the font before them, so groups must follow one
// another within a single chain that CLOSE ends.
constexpr const char* ADVANCED_OPEN = "</font><font color='#00b7ff'>";
constexpr const char* SUPER_OPEN = "</font><font color='#ff7e00'>";
constexpr const char* CLOSE = "</font>";
constexpr const char* LINE_BREAK = "<br>";
constexpr const char* INDENT = "  ";
/// "LV" with a full-width colon, before the level the piece needs.
constexpr const char* LEVEL_PREFIX = "LV：";

/// "  +value name", the form of every property line.
std::string propertyLine(int value, const std::string& key, const char* unit = "") {
    // With value 5 and unit "%" this gives "  +5%" followed by the property's name.
    return std::string(INDENT) + "+" + std::to_string(value) + unit + EquipmentTools::GetValueTypeString(key);
}

} // namespace

void EquipmentDetailUI::declare(rt::Describer<EquipmentDetailUI>& d) {
    d.variable("txtName", &EquipmentDetailUI::txtName);
    d.variable("txtQuality", &EquipmentDetailUI::txtQuality);
    d.variable("txtDesc", &EquipmentDetailUI::txtDesc);
    d.variable("txtPrice", &EquipmentDetailUI::txtPrice);
    d.variable("ldIcon", &EquipmentDetailUI::ldIcon);
    d.variable("mcIconBG", &EquipmentDetailUI::mcIconBG);
    d.variable("mcGold", &EquipmentDetailUI::mcGold);
}

EquipmentDetailUI::EquipmentDetailUI() : ComplexTip(LAYOUT) {}

void EquipmentDetailUI::_initSkin() {
    ComplexTip::_initSkin();
    // Keeps the texts from becoming mouse targets within the tip.
    for (rt::TextField* text : {txtName.get(), txtQuality.get(), txtDesc.get(), txtPrice.get()})
        if (text)
            text->setMouseEnabled(false);
    if (mcGold)
        mcGold->gotoAndStop(COIN_FRAME);
}

void EquipmentDetailUI::updateUI() {
    ComplexTip::updateUI();
    // Clearing comes first so that a change to an empty slot leaves neither the old icon nor the
    // old record behind.
    clearIcon();
    cData_ = nullptr;
    equipment_ = equipmentOf(content());
    if (equipment_)
        cData_ = rt::cast<CEquipmentItemVo>(
            orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(equipment_->cid));
    // A piece whose cid has no table record is shown as no piece at all, since name, icon and
    // quality come from that record.
    if (!equipment_ || !cData_)
        showNothing();
    else
        showEquipment();
}

// Accepts two forms of content: a bare piece, or a tip record whose own content is a
// RolePaneEqItem. An empty slot, or a record holding something else, gives null and so the empty
// state.
rt::Ref<EquipmentVO> EquipmentDetailUI::equipmentOf(const rt::Value& content) {
    rt::Ref<ComplexTipVO> vo = content.as<ComplexTipVO>();
    if (!vo)
        return content.as<EquipmentVO>();
    rt::Ref<RolePaneEqItem> slot = vo->content.as<RolePaneEqItem>();
    return slot ? slot->data() : nullptr;
}

void EquipmentDetailUI::showNothing() {
    if (mcIconBG)
        mcIconBG->gotoAndStop(EMPTY_FRAME);
    if (txtName)
        txtName->setText(Language::getDisplayText(NO_EQUIPMENT_TEXT));
    for (rt::TextField* text : {txtQuality.get(), txtDesc.get(), txtPrice.get()})
        if (text)
            text->setText({});
}

// Requires both equipment_ and cData_, which updateUI() checks before calling; they are
// dereferenced here without another test.
void EquipmentDetailUI::showEquipment() {
    if (txtName)
        txtName->setHtmlText(nameOf(*equipment_, *cData_));
    icon_.show(ldIcon, rt::make<GoodsItemIcon>(cData_->icon));
    // The quality serves directly as the frame number, so quality 3 stops at frame 3.
    if (mcIconBG)
        mcIconBG->gotoAndStop(cData_->quality);
    if (txtQuality)
        txtQuality->setText(LEVEL_PREFIX + std::to_string(equipment_->useRoleLevel));
    if (txtPrice)
        txtPrice->setText(std::to_string(equipment_->price));
    if (txtDesc)
        txtDesc->setHtmlText(propertiesText(*equipment_));
}

std::string EquipmentDetailUI::nameOf(const EquipmentVO& equipment, const CEquipmentItemVo& record) {
    std::string name = Language::getDisplayText(record.name_lang_id);
    // The level is added before colouring, so it takes the quality's colour too: a name "Sword" at
    // level 3 becomes "Sword +3", and at level 0 stays "Sword".
    if (equipment.strengthenLevel > 0)
        name += " +" + std::to_string(equipment.strengthenLevel);
    return EquipmentTools::GetColorStringByQuality(record.quality, name);
}

// Builds one rich text string, group by group. Base values 12 and 0 with advanced values 5 and 0
// and no super value give the base heading, one "+12" line, the advanced heading and one "+5"
// line. The base heading stands even when no base value is above 0.
std::string EquipmentDetailUI::propertiesText(const EquipmentVO& piece) {
    std::string text = BASE_OPEN + Language::getDisplayText(BASE_HEADING) + LINE_BREAK;
    auto addLine = [&text](int value, const std::string& key) {
        if (value > 0)
            text += propertyLine(value, key) + LINE_BREAK;
    };
    addLine(piece.basic_property1_value, piece.basic_property1_name);
    addLine(piece.basic_property2_value, piece.basic_property2_name);
    // The first advanced value decides for the whole group, heading included; the second is looked
    // at only inside it.
    if (piece.advance_property1_value > 0) {
        text += ADVANCED_OPEN + Language::getDisplayText(ADVANCED_HEADING) + LINE_BREAK;
        addLine(piece.advance_property1_value, piece.advance_property1_name);
        addLine(piece.advance_property2_value, piece.advance_property2_name);
    }
    // The super value is the only one written as a percentage, and as the last line it gets no
    // line break.
    if (piece.super_property_value > 0)
        text += SUPER_OPEN + Language::getDisplayText(SUPER_HEADING) + LINE_BREAK +
                propertyLine(piece.super_property_value, piece.super_property_name, "%");
    return text + CLOSE;
}

void EquipmentDetailUI::hide() {
    // Only the visibility changes; the piece, its record and the icon stay until the next
    // updateUI() or dispose().
    setVisible(false);
}

void EquipmentDetailUI::clearIcon() {
    icon_.clear();
}

void EquipmentDetailUI::dispose() {
    // The skin is taken off its parent before the base class disposes, while skin() can still be
    // asked for.
    if (rt::DisplayObjectContainer* skinHolder = parent(); skinHolder && skin())
        skinHolder->removeChild(*skin());
    clearIcon();
    equipment_ = nullptr;
    cData_ = nullptr;
    ComplexTip::dispose();
}

} // namespace game
