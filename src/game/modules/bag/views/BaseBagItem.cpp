/*
 * Draws one bag record into a list row from two sources: the record gives price, quantity, needed
 * level and worn state, and the static record found by its cid gives name, quality and icon.
 * _updateUI does the whole drawing and fetches the static record before the name, frame and icon,
 * which read it through cField. The icon is cleared both when the skin is released and on dispose.
 */
#include "game/modules/bag/views/BaseBagItem.h"

#include "game/common/language/Language.h"
#include "game/common/platform/Platform.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/SimpleIconListItem.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

// The tip stands left of the list, over the property window beside the bag.
constexpr int TIP_LEFT_OF_CENTRE = 446;
constexpr int TIP_ABOVE_CENTRE = 212;
/// What a text field keeps free around its text.
constexpr double NAME_MARGIN = 4;

} // namespace

std::optional<rt::Point> BaseBagItem::m_pntTip;

void BaseBagItem::declare(rt::Describer<BaseBagItem>& d) {
    d.variable("mcIconBG", &BaseBagItem::mcIconBG);
    d.variable("txtName", &BaseBagItem::txtName);
    d.variable("txtPrice", &BaseBagItem::txtPrice);
    d.variable("txtLevel", &BaseBagItem::txtLevel);
    d.variable("txtQTY", &BaseBagItem::txtQTY);
    d.variable("ldIcon", &BaseBagItem::ldIcon);
    d.variable("mcGold", &BaseBagItem::mcGold);
    d.variable("txtIsWear", &BaseBagItem::txtIsWear);
    d.variable("mcSelectedIcon", &BaseBagItem::mcSelectedIcon);
}

rt::Ref<BagItemVO> BaseBagItem::record() const {
    return m_objData.as<BagItemVO>();
}

std::string BaseBagItem::quantityText(int qty) {
    return "×" + std::to_string(qty < 1 ? 1 : qty);
}

int BaseBagItem::shownLevel(int useRoleLevel) {
    return useRoleLevel < LOWEST_LEVEL ? LOWEST_LEVEL : useRoleLevel;
}

rt::Point BaseBagItem::tipPlace() {
    // With a half width of 640 and a half height of 360 the place is (194, 148).
    if (!m_pntTip)
        m_pntTip = rt::Point{static_cast<double>(Platform::WIDTH_HALF() - TIP_LEFT_OF_CENTRE),
                             static_cast<double>(Platform::HEIGHT_HALF() - TIP_ABOVE_CENTRE)};
    return *m_pntTip;
}

rt::Value BaseBagItem::cField(std::string_view name) const {
    return cVO_ ? SimpleIconListItem::fieldOf(rt::Value(cVO_), name) : rt::Value();
}

void BaseBagItem::_updateUI() {
    rt::Ref<BagItemVO> shown = record();
    // Without a bag record the row keeps what was drawn before.
    if (!shown)
        return;
    // The mark must not carry over from the record shown before; a subclass that wants it sets it
    // after this drawing.
    if (mcSelectedIcon)
        mcSelectedIcon->setVisible(false);
    if (mcGold)
        mcGold->gotoAndStop(NEUTRAL_FRAME);
    cVO_ = orvane::MVCCharge::Instance().fetchModel<BagModel>()->GetCItemByCid(shown->cid);
    setNameText(Language::getDisplayText(cField("name_lang_id").toInt()));
    if (txtPrice)
        txtPrice->setText(std::to_string(shown->price));
    if (txtIsWear) {
        // The worn flag belongs to EquipmentVO, so for other records the cast gives null and the
        // mark is hidden.
        rt::Ref<EquipmentVO> piece = m_objData.as<EquipmentVO>();
        txtIsWear->setVisible(piece && piece->isWear);
    }
    if (txtLevel)
        txtLevel->setText(Language::getDisplayText(LANG_LEVEL, {rt::Value(shownLevel(shown->useRoleLevel))}));
    if (txtQTY)
        txtQTY->setText(quantityText(shown->qty));
    if (mcIconBG) {
        // A record without a quality (or of quality 0) stands on the neutral frame.
        const int quality = cField("quality").toInt();
        mcIconBG->gotoAndStop(quality < NEUTRAL_FRAME ? NEUTRAL_FRAME : quality);
    }
    showIcon(cField("icon").toString());
    cacheTexts();
}

void BaseBagItem::setNameText(const std::string& text) {
    if (!txtName)
        return;
    txtName->setText(text);
    fitName();
}

void BaseBagItem::setNameMarkup(const std::string& markup) {
    if (!txtName)
        return;
    txtName->setHtmlText(markup);
    fitName();
}

void BaseBagItem::fitName() {
    // Remembered at the first fitting, so that each later name starts from the layout's size,
    // however small the one before was drawn.
    if (!nameSize_)
        nameSize_ = txtName->defaultTextFormat().size;
    if (!nameSize_)
        return;
    rt::TextFormat format;
    // The width is measured again after each step down. In a field 100 wide the limit is 96: a
    // name 104 wide at size 18 and 95 wide at 17 stops at 17. A name still too wide at 14 stays at
    // 14.
    for (double size = *nameSize_;; --size) {
        format.size = size;
        txtName->setTextFormat(format);
        if (txtName->textWidth() <= txtName->width() - NAME_MARGIN || size <= MIN_NAME_SIZE)
            break;
    }
}

void BaseBagItem::showIcon(const std::string& icon) {
    icon_.show(ldIcon, icon.empty() ? nullptr : rt::make<GoodsItemIcon>(icon));
}

void BaseBagItem::clearIcon() {
    icon_.clear();
}

void BaseBagItem::cacheTexts() {
    for (const rt::Ref<rt::TextField>& text : {txtName, txtLevel, txtPrice})
        if (text)
            text->setCacheAsBitmap(true);
}

void BaseBagItem::_releaseSkin() {
    clearIcon();
    // The place is shared, so the next tipPlace() from whichever item computes it anew from the
    // platform's size.
    m_pntTip.reset();
    ListItem::_releaseSkin();
}

void BaseBagItem::dispose() {
    if (disposed())
        return;
    clearIcon();
    cVO_ = nullptr;
    ListItem::dispose();
}

} // namespace game
