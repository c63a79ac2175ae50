/*
 * Gives the pop-ups their common set-up: weak references to the beast window and bag model, the
 * area that keeps them open, and their centring.
 */
#include "game/modules/beast/views/BeastDialogWindow.h"

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BeastDialogWindow::declare(rt::Describer<BeastDialogWindow>& d) {
    orvane::inject(d, "beastPane", &BeastDialogWindow::beastPane);
    orvane::inject(d, "bagModel", &BeastDialogWindow::bagModel);
}

BeastDialogWindow::BeastDialogWindow(const rt::Rectangle& keptArea) : IOSWindow(true) {
    autoHideClickOutArea = keptArea;
}

void BeastDialogWindow::onShow() {
    IOSWindow::onShow();
    // Follows the base's onShow, so that the centring decides the final position.
    center_ = true;
    toCenter();
}

} // namespace game
