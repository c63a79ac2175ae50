/*
 * Ties the bag window to the start of the module and shows it with the data of the request.
 */
#include "game/modules/bag/BagModule.h"

#include "game/modules/bag/views/BagWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BagModule::declare(rt::Describer<BagModule>& d) {
    orvane::inject(d, "bagWindow", &BagModule::bagWindow);
}

void BagModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void BagModule::doStartUp() {
    QModule::doStartUp();
    // The window has to know its layout before it is shown.
    bagWindow->registerKUI(BagWindow::LAYOUT);
    showPrimaryWin(prevData());
}

void BagModule::showPrimaryWin(const rt::Value& param) {
    bagWindow->show(false, param);
}

} // namespace game
