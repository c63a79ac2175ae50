/*
 * Shows the items gained from a release as a row centred according to its length, and takes the
 * pane away on OK. The skin starts hidden; show fills the list, then reveals the skin and hands it
 * to the message-box layer, and close undoes this. The gift count is shared state: the list's
 * location function reads it to place each item.
 */
#include "game/modules/beast/views/BeastReleasePane.h"

#include <array>

#include "game/common/utils/ClickTarget.h"
#include "game/modules/beast/views/GeneralGoodsItemView.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

// The places of a centred row of one, two or three gifts; longer rows start at 0.
constexpr double ONE_GIFT_X = 163;
constexpr std::array<double, 2> TWO_GIFTS_X{108, 228};
constexpr std::array<double, 3> THREE_GIFTS_X{50, 163, 276};
constexpr double LONG_ROW_PITCH = 105;
constexpr int GIFT_PAGE_HEIGHT = 100;

} // namespace

void BeastReleasePane::declare(rt::Describer<BeastReleasePane>& d) {
    d.variable("txtName", &BeastReleasePane::txtName);
    d.variable("listGift", &BeastReleasePane::listGift);
    d.variable("bnOK", &BeastReleasePane::bnOK);
}

// Gives the x of a gift from fixed tables for short rows and from an even pitch otherwise: index 1
// of 2 stands at 228, index 3 of 4 at 105 * 3 = 315. For a count of 2 or 3 the index must be below
// the count, since at() throws beyond it.
double BeastReleasePane::giftX(int index, int count) {
    switch (count) {
    case 1: return ONE_GIFT_X;
    case 2: return TWO_GIFTS_X.at(static_cast<std::size_t>(index));
    case 3: return THREE_GIFTS_X.at(static_cast<std::size_t>(index));
    default: return LONG_ROW_PITCH * index;
    }
}

void BeastReleasePane::_initSkin() {
    BaseComponent::_initSkin();
    setUpList();
    // The pane stands in the window's layout until a release shows it on the message-box layer.
    if (skin())
        skin()->setVisible(false);
}

void BeastReleasePane::setUpList() {
    if (!listGift)
        return;
    listGift->setInitValue(GeneralGoodsItemView::LAYOUT, orvane::rendererOf<GeneralGoodsItemView>());
    listGift->setDirection(orvane::DynamicList::H);
    listGift->rows = 1;
    listGift->columns = GIFT_COLUMNS;
    listGift->pageWidth = GIFT_PAGE_WIDTH;
    listGift->pageHeight = GIFT_PAGE_HEIGHT;
    listGift->itemXSpace = GIFT_SPACE;
    // The lambda reads giftCount_ when it is called, not when it is set here, so one function
    // serves rows of different lengths.
    listGift->setItemLocationFun([this](int index) { return rt::Point{giftX(index, giftCount_), 0}; });
}

void BeastReleasePane::show(const rt::Ref<BeastReleaseResultVO>& result) {
    if (!skin() || !result)
        return;
    // An answer without gains, or whose list is not an array, still opens the pane, with an empty
    // row.
    rt::Value gifts = result->getThings ? result->getThings->bagItemsList : rt::Value(nullptr);
    if (!gifts.isArray())
        gifts = rt::Value::array();
    // The count must be set before the data source, because placing the items depends on it: with
    // a stale 0, two gifts would stand at 0 and 105 instead of 108 and 228.
    giftCount_ = static_cast<int>(gifts.size());
    if (listGift)
        listGift->setDataSource(gifts);
    skin()->setVisible(true);
    orvane::MsgBox::add(rt::Ref<rt::DisplayObject>(skin()), true);
}

void BeastReleasePane::close() {
    giftCount_ = 0;
    if (listGift)
        listGift->setDataSource(rt::Value::array());
    if (!skin())
        return;
    skin()->setVisible(false);
    orvane::MsgBox::remove(*skin());
}

void BeastReleasePane::_onMouseEvent(rt::MouseEvent& event) {
    BaseComponent::_onMouseEvent(event);
    if (event.type() == rt::MouseEvent::CLICK && bnOK && ClickTarget::within(event, bnOK.get()))
        close();
}

void BeastReleasePane::_releaseSkin() {
    if (listGift)
        listGift->dispose();
    giftCount_ = 0;
    BaseComponent::_releaseSkin();
}

} // namespace game
