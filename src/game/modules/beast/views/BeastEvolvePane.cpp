/*
 * On showing, the window takes the beast window's current beast into beast_ and draws its costs
 * and both pictures from the unit table. OK sends that beast's id to the bag model and hides the
 * window. Hiding drops beast_, so a closed window holds nothing to evolve. The answer is delivered
 * to the beast window, not to this one.
 */
#include "game/modules/beast/views/BeastEvolvePane.h"

#include <algorithm>
#include <vector>

#include "game/common/components/UnitIcon.h"
#include "game/common/language/Language.h"
#include "game/common/utils/ClickTarget.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/strengthen/views/ExpendListItem.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

// Frames are numbered like qualities from 1 up; a quality of 0 or less falls back to frame 1.
void showFrame(const rt::Ref<orvane::KUIBmpMC>& frame, int quality) {
    if (frame)
        frame->gotoAndStop(std::max(quality, 1));
}

} // namespace

void BeastEvolvePane::declare(rt::Describer<BeastEvolvePane>& d) {
    d.variable("listItem", &BeastEvolvePane::listItem);
    d.variable("txtGold", &BeastEvolvePane::txtGold);
    d.variable("ldOldIcon", &BeastEvolvePane::ldOldIcon);
    d.variable("mcOldBg", &BeastEvolvePane::mcOldBg);
    d.variable("ldNewIcon", &BeastEvolvePane::ldNewIcon);
    d.variable("mcNewBg", &BeastEvolvePane::mcNewBg);
    d.variable("bnOK", &BeastEvolvePane::bnOK);
    orvane::inject(d, "unitDB", &BeastEvolvePane::unitDB);
}

BeastEvolvePane::BeastEvolvePane()
    : BeastDialogWindow(rt::Rectangle{AREA_X, AREA_Y, AREA_WIDTH, AREA_HEIGHT}) {}

rt::Value BeastEvolvePane::costData(const rt::Value& evolveItems) {
    // Always three slots, so that a slot left over from another beast shows nothing.
    std::vector<rt::Value> slots(SLOT_COUNT, rt::Value(nullptr));
    // Two entries fill slots 0 and 1 and leave slot 2 null; of five entries the last two are
    // dropped. A value that is no array leaves all three slots null.
    const rt::ValueArray* entries = evolveItems.asArray();
    if (entries)
        for (std::size_t i = 0; i < std::min(entries->dense.size(), SLOT_COUNT); ++i)
            slots[i] = ExpendListItem::entryDatum(entries->dense[i].toString());
    return rt::Value::array(std::move(slots));
}

int BeastEvolvePane::nextQuality(int quality) {
    // Quality 4 gives 5, and 5 stays 5.
    return std::min(quality + 1, TOP_QUALITY);
}

void BeastEvolvePane::initView() {
    if (listItem)
        listItem->setInitValue(SLOTS, orvane::rendererOf<ExpendListItem>());
    BeastDialogWindow::initView();
}

void BeastEvolvePane::onShow() {
    BeastDialogWindow::onShow();
    rt::Ref<BeastPaneWindow> pane = beastPane.lock();
    beast_ = pane ? pane->getCurrentBeast() : nullptr;
    if (!beast_)
        return;
    if (beast_->level >= TOP_LEVEL) {
        alertTopLevel();
        // hide() sets beast_ to null, so the return after it also keeps the drawing calls below
        // from dereferencing a null beast.
        hide();
        return;
    }
    drawCosts(*beast_);
    drawPictures(*beast_);
}

void BeastEvolvePane::alertTopLevel() {
    orvane::MsgBox::alert(Language::getDisplayText(LANG_TOP_LEVEL), Language::getDisplayText(LANG_IMPORTANT));
}

void BeastEvolvePane::drawCosts(const UnitVO& beast) {
    rt::Ref<CUnitDBModel> units = unitDB.lock();
    rt::Ref<CUnitVo> record = units ? units->getCUnitVo(beast.cunitId) : nullptr;
    // Without a unit record the three slots are emptied and the coin cost reads 0.
    if (listItem)
        listItem->setDataSource(costData(record ? record->evolveItems : rt::Value(nullptr)));
    if (txtGold)
        txtGold->setText(
            Language::getDisplayText(LANG_COST_COINS, {rt::Value(record ? record->evolveCoins : 0)}));
}

void BeastEvolvePane::drawPictures(const UnitVO& beast) {
    rt::Ref<CUnitDBModel> units = unitDB.lock();
    rt::Ref<CUnitVo> record = units ? units->getCUnitVo(beast.cunitId) : nullptr;
    const std::string icon = record ? record->icon : std::string();
    // The present quality before, the one the evolution gives after.
    oldIcon_.show(ldOldIcon, icon.empty() ? nullptr : rt::make<UnitIcon>(icon));
    showFrame(mcOldBg, beast.quality);
    // The second holder gets a UnitIcon of its own, because a display object has only one parent
    // and each HeldIcon clears its icon separately. An empty icon path passes null instead.
    newIcon_.show(ldNewIcon, icon.empty() ? nullptr : rt::make<UnitIcon>(icon));
    showFrame(mcNewBg, nextQuality(beast.quality));
}

void BeastEvolvePane::clearPictures() {
    oldIcon_.clear();
    newIcon_.clear();
}

void BeastEvolvePane::onClick(rt::MouseEvent& event) {
    BeastDialogWindow::onClick(event);
    // The base handles the click first and may have closed the window, so isShow() is asked only
    // afterwards.
    if (isShow() && bnOK && ClickTarget::within(event, bnOK.get()))
        confirmEvolve();
}

void BeastEvolvePane::confirmEvolve() {
    rt::Ref<BagModel> bag = bagModel.lock();
    // The id has to be read before hide(), which drops beast_. With no beast or no bag model
    // nothing is sent, yet the window still closes.
    if (beast_ && bag) {
        auto request = rt::make<IntVO>();
        request->value = beast_->id;
        bag->requestEvolve(request);
    }
    hide();
}

void BeastEvolvePane::hide() {
    beast_ = nullptr;
    BeastDialogWindow::hide();
}

void BeastEvolvePane::releaseView() {
    // The icons are cleared before the base gives up the view that holds them.
    clearPictures();
    if (listItem)
        listItem->dispose();
    beast_ = nullptr;
    BeastDialogWindow::releaseView();
}

void BeastEvolvePane::dispose() {
    clearPictures();
    beast_ = nullptr;
    BeastDialogWindow::dispose();
}

} // namespace game
