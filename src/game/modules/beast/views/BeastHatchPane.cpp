/*
 * Shows the egg that the beast pane reports as current and sends the request to hatch it. onShow
 * stores the egg in egg_ and draws it from its table record, whose child entries childUnitIds cuts
 * down to unit ids for the slots. A click on OK leads to confirmHatch, which reads egg_ before
 * hide clears it. The hatched beast is not handled here; the window closes without waiting for the
 * answer.
 */
#include "game/modules/beast/views/BeastHatchPane.h"

#include "game/common/components/GoodsItemIcon.h"
#include "game/common/language/Language.h"
#include "game/common/utils/ClickTarget.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "game/modules/beast/views/SimpleCunitIconListItem.h"
#include "game/modules/config/models/tables/CEgg.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

void BeastHatchPane::declare(rt::Describer<BeastHatchPane>& d) {
    d.variable("txtName", &BeastHatchPane::txtName);
    d.variable("ldIcon", &BeastHatchPane::ldIcon);
    d.variable("mcBg", &BeastHatchPane::mcBg);
    d.variable("listBeast", &BeastHatchPane::listBeast);
    d.variable("bnOK", &BeastHatchPane::bnOK);
    orvane::inject(d, "eggDB", &BeastHatchPane::eggDB);
    orvane::inject(d, "rookieGuideModel", &BeastHatchPane::rookieGuideModel);
}

// The rectangle runs from -319 to 320 across and from -217 to 218 down, so it is centred but for
// one unit each way.
BeastHatchPane::BeastHatchPane()
    : BeastDialogWindow(rt::Rectangle{AREA_X, AREA_Y, AREA_WIDTH, AREA_HEIGHT}) {}

std::vector<int> BeastHatchPane::childUnitIds(const rt::Value& childrenBeast) {
    std::vector<int> ids;
    // A value that is not an array yields no ids, and entries past the fourth are ignored because
    // there is no slot for them. An entry such as 2010035 is cut to "201003" and becomes the id
    // 201003; a shorter entry is used whole.
    for (std::size_t i = 0; i < childrenBeast.size() && childrenBeast.isArray() && ids.size() < SLOT_COUNT;
         ++i)
        ids.push_back(rt::Value(childrenBeast[i].toString().substr(0, UNIT_ID_LENGTH)).toInt());
    return ids;
}

void BeastHatchPane::initView() {
    // The slots get their renderer before the base class goes on, and thus before showChildren
    // hands them data.
    if (listBeast)
        listBeast->setInitValue(SLOTS, orvane::rendererOf<SimpleCunitIconListItem>());
    BeastDialogWindow::initView();
}

void BeastHatchPane::onShow() {
    BeastDialogWindow::onShow();
    rt::Ref<BeastPaneWindow> pane = beastPane.lock();
    // With no pane or no current egg, nothing is drawn and confirmHatch sends no request.
    egg_ = pane ? pane->getCurrentEgg() : nullptr;
    if (egg_)
        showEgg(*egg_);
    rt::Ref<RookieGuideModel> guide = rookieGuideModel.lock();
    if (guide && !guide->isGuideKLeyPointCompleted(std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_1)))
        sendCommand<ActiveGuideCommand>(std::string(GUIDE_CONFIRM_HATCH));
}

void BeastHatchPane::showEgg(const BagItemVO& egg) {
    rt::Ref<CEggDBModel> eggs = eggDB.lock();
    rt::Ref<CEggVo> record = eggs ? eggs->getCEggVo(egg.cid) : nullptr;
    if (txtName)
        txtName->setText(record ? Language::getDisplayText(record->name_lang_id) : std::string());
    // A missing record passes null in place of an icon and empties the name, so nothing of the egg
    // shown before is left standing in for this one.
    icon_.show(ldIcon, record ? rt::make<GoodsItemIcon>(record->icon) : nullptr);
    if (mcBg)
        mcBg->gotoAndStop(EGG_FRAME);
    // The null value gives no ids, so the slots receive an empty array rather than keeping the
    // last egg's beasts.
    showChildren(record ? record->childrenBeast : rt::Value(nullptr));
}

void BeastHatchPane::showChildren(const rt::Value& childrenBeast) {
    if (!listBeast)
        return;
    std::vector<rt::Value> slots;
    for (int cunitId : childUnitIds(childrenBeast)) {
        // Each slot gets a small object with the unit id under "cunitId", the sole key set here.
        rt::Value child = rt::Value::object();
        child.asObject()->set("cunitId", cunitId);
        slots.push_back(std::move(child));
    }
    listBeast->setDataSource(rt::Value::array(std::move(slots)));
}

void BeastHatchPane::onClick(rt::MouseEvent& event) {
    BeastDialogWindow::onClick(event);
    // isShow is tested after the base class has had the click, since it may have closed the window
    // and cleared egg_.
    if (isShow() && bnOK && ClickTarget::within(event, bnOK.get()))
        confirmHatch();
}

void BeastHatchPane::confirmHatch() {
    rt::Ref<BagModel> bag = bagModel.lock();
    // The server is told the id of this bag entry, egg_->id; the table id, cid, is what showEgg
    // looks up.
    if (egg_ && bag) {
        auto request = rt::make<IntVO>();
        request->value = egg_->id;
        bag->requestHatchEgg(request);
    }
    // The pointer at OK goes with the window, so that it confines nothing once the window is gone.
    sendCommand<SubmitGuideCommand>(std::string(GUIDE_CONFIRM_HATCH));
    hide();
}

void BeastHatchPane::hide() {
    // confirmHatch has to build its request before this line runs.
    egg_ = nullptr;
    BeastDialogWindow::hide();
}

void BeastHatchPane::releaseView() {
    icon_.clear();
    if (listBeast)
        listBeast->dispose();
    egg_ = nullptr;
    BeastDialogWindow::releaseView();
}

void BeastHatchPane::dispose() {
    icon_.clear();
    egg_ = nullptr;
    BeastDialogWindow::dispose();
}

} // namespace game
