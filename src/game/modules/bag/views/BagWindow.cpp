/*
 * Wraps GeneralBag in a window: showing, hiding and exchange results are passed on to it. Around
 * that the window places itself once per view, closes the role pane when it hides, and moves the
 * rookie guide on after an exchange. The bag and the guide model are held weakly, so each use
 * locks them first and skips its step when they are gone.
 */
#include "game/modules/bag/views/BagWindow.h"

#include "game/common/windows/ScreenCentrePlacement.h"
#include "game/modules/bag/views/GeneralBag.h"
#include "game/modules/role/commands/HideRolePaneCommand.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/mvc/Declare.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

namespace {

const std::string BAG_GUIDE(RookieGuideKeyPointDefine::BAG_GUIDE);
const std::string BAG_GUIDE_QUIT(RookieGuideKeyPointDefine::BAG_GUIDE_QUIT);

} // namespace

void BagWindow::declare(rt::Describer<BagWindow>& d) {
    orvane::inject(d, "mcBag", &BagWindow::mcBag);
    orvane::inject(d, "rookieModel", &BagWindow::rookieModel);
    d.variable("bnQuitWindow", &BagWindow::bnQuitWindow);
}

// Not modal and exclusive; the hub hides its main menus and avatar bar while it shows. The role
// property window beside it is no game window, so showing this one leaves it standing.
BagWindow::BagWindow() : GWindow(false, true, true, false, false, true) {}

void BagWindow::onShow() {
    GWindow::onShow();
    // Only the first show of a view places it; later shows leave the placement alone until
    // releaseView resets the flag.
    if (!laidOut_)
        layOut();
    if (rt::Ref<GeneralBag> bag = mcBag.lock())
        bag->show();
}

void BagWindow::layOut() {
    ScreenCentrePlacement::apply(*this, bnQuitWindow.get());
    laidOut_ = true;
}

void BagWindow::onExchangeResult(const rt::Ref<RoleVO>& role) {
    if (rt::Ref<GeneralBag> bag = mcBag.lock())
        bag->onExchangeResult(role);
    // The guide moves on after the bag has taken the result, and also when there is no bag to take
    // it.
    leadGuideBackToHub();
}

void BagWindow::leadGuideBackToHub() {
    rt::Ref<RookieGuideModel> guide = rookieModel.lock();
    // Goes on only between two key points: BAG_GUIDE completed and BAG_GUIDE_QUIT not yet. An
    // exchange outside the guide, or after it, sends nothing.
    if (!guide || !guide->isGuideKLeyPointCompleted(BAG_GUIDE) ||
        guide->isGuideKLeyPointCompleted(BAG_GUIDE_QUIT))
        return;
    orvane::MVCCharge& registry = orvane::MVCCharge::Instance();
    // This saves the very point tested above; once it counts as completed, further exchanges stop
    // at that test.
    registry.sendCommand<SaveGuideKeyPointsCommand>(BAG_GUIDE_QUIT);
    registry.sendCommand<ActiveGuideCommand>(std::string(GUIDE_BACK_MAIN_UI));
}

void BagWindow::hide() {
    if (rt::Ref<GeneralBag> bag = mcBag.lock())
        bag->hide();
    // The role pane is not a game window, so it needs its own command to close along with the bag.
    orvane::MVCCharge::Instance().sendCommand<HideRolePaneCommand>();
    GWindow::hide();
}

void BagWindow::releaseView() {
    // The next view starts unplaced, so the flag must fall with the old one or onShow would skip
    // its layout.
    laidOut_ = false;
    GWindow::releaseView();
}

} // namespace game
