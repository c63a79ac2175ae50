/*
 * Keeps a picked flag in the row itself: a click flips it, updates the mark and adds or removes
 * the piece's id in the feed window. A redraw clears the flag without reporting to the window.
 */
#include "game/modules/beast/views/BeastFeedEqItem.h"

#include "game/modules/bag/utils/EquipmentTools.h"
#include "game/modules/beast/views/BeastFeedWindow.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

constexpr const char* FEED_LEVEL_MARK = " +";

} // namespace

void BeastFeedEqItem::declare(rt::Describer<BeastFeedEqItem>&) {}

int BeastFeedEqItem::id() const {
    rt::Ref<BagItemVO> shown = record();
    return shown ? shown->id : 0;
}

std::string BeastFeedEqItem::nameOf(const EquipmentVO& piece) {
    std::string name = EquipmentTools::GetQualityString(piece.quality) + piece.name;
    // Level 3 appends " +3"; level 0 appends nothing.
    if (piece.strengthenLevel > 0)
        name += FEED_LEVEL_MARK + std::to_string(piece.strengthenLevel);
    return name;
}

void BeastFeedEqItem::_updateUI() {
    // A row that shows another piece starts unpicked; the base hides the mark.
    selected_ = false;
    BaseBagItem::_updateUI();
    // Follows the base's update, so that this name is the one left showing.
    if (rt::Ref<EquipmentVO> piece = m_objData.as<EquipmentVO>())
        setNameText(nameOf(*piece));
}

void BeastFeedEqItem::_onMouseEvent(rt::MouseEvent& event) {
    // Calls BaseComponent directly, passing over BaseBagItem's handling of the event.
    orvane::BaseComponent::_onMouseEvent(event);
    // An empty row cannot be picked, so a click never reports id 0 for it.
    if (event.type() == rt::MouseEvent::CLICK && !disposed() && record())
        updataSelect();
}

void BeastFeedEqItem::updataSelect() {
    selected_ = !selected_;
    showMark();
    // Rows are made by the list, not the registry; the window is the registry's singleton.
    rt::Ref<BeastFeedWindow> window = orvane::MVCCharge::Instance().fetchView<BeastFeedWindow>();
    // Without a window only the report is skipped; flag and mark have already changed.
    if (!window)
        return;
    if (selected_)
        window->addEqID(id());
    else
        window->removeEqID(id());
}

void BeastFeedEqItem::showMark() {
    if (mcSelectedIcon)
        mcSelectedIcon->setVisible(selected_);
}

} // namespace game
