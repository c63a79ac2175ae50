/*
 * Draws one material of a cost by resetting the cell to a neutral, empty state and then looking
 * the material up in the bag model by its static id. The record gives the name and quality, the
 * stack gives the count held, and either may be missing.
 */
#include "game/modules/strengthen/views/ExpendListItem.h"

#include <fmt/format.h>

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/language/Language.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/SimpleIconListItem.h"
#include "game/service/vo/ItemVOs.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

constexpr char ENTRY_SEPARATOR = ':';

} // namespace

void ExpendListItem::declare(rt::Describer<ExpendListItem>& d) {
    d.variable("txtQty", &ExpendListItem::txtQty);
}

// Holding exactly the need is enough: 3 of 5 gives a red 3/5, 5 of 5 a green 5/5.
std::string ExpendListItem::quantityMarkup(int held, int needed) {
    const char* colour = held < needed ? SHORT_COLOR : ENOUGH_COLOR;
    return fmt::format("<font color=\"{}\">{}/{}</font>", colour, held, needed);
}

// Cuts at the first separator and keeps both parts as texts: "1203:5" gives cid "1203" and qty
// "5". They become numbers in _updateUI().
rt::Value ExpendListItem::entryDatum(const std::string& entry) {
    const std::size_t cut = entry.find(ENTRY_SEPARATOR);
    if (cut == std::string::npos)
        return nullptr;
    rt::Value datum = rt::Value::object();
    datum.asObject()->set("cid", rt::Value(entry.substr(0, cut)));
    datum.asObject()->set("qty", rt::Value(entry.substr(cut + 1)));
    return datum;
}

void ExpendListItem::_updateUI() {
    clearIcon();
    showFrame(NEUTRAL_FRAME);
    setTipText({});
    if (txtQty)
        txtQty->setText({});
    if (m_objData.isNothing())
        return;
    showMaterial(SimpleIconListItem::fieldOf(m_objData, "cid").toInt(),
                 SimpleIconListItem::fieldOf(m_objData, "qty").toInt());
}

void ExpendListItem::showMaterial(int cid, int needed) {
    rt::Ref<BagModel> bag = orvane::MVCCharge::Instance().fetchModel<BagModel>();
    rt::Ref<ObjectVO> record = bag->GetCItemByCid(cid);
    const rt::Ref<BagItemVO> stack = bag->getBagItemVOByCID(cid);
    // A material without a record keeps the neutral frame and the empty tip, but its icon and
    // count are still shown.
    if (record) {
        setTipText(
            Language::getDisplayText(SimpleIconListItem::fieldOf(rt::Value(record), "name_lang_id").toInt()));
        const rt::Value quality = SimpleIconListItem::fieldOf(rt::Value(record), "quality");
        if (!quality.isUndefined())
            showFrame(quality.toInt());
    }
    // Named by the material's own id, which is also its picture's label on the icon sheet.
    showIcon(rt::make<GoodsItemIcon>(std::to_string(cid)));
    // No stack in the bag counts as 0 held.
    if (txtQty)
        txtQty->setHtmlText(quantityMarkup(stack ? stack->qty : 0, needed));
}

} // namespace game
