/*
 * Runs the start of the cave: QModule loads the library, the window then learns its layout, and
 * the first show goes through showPrimaryWin with prevData() as its parameter.
 */
#include "game/modules/wudishouxue/WudishouxueModule.h"

#include "game/modules/wudishouxue/views/WudishouxueWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void WudishouxueModule::declare(rt::Describer<WudishouxueModule>& d) {
    orvane::inject(d, "wudiWindow", &WudishouxueModule::wudiWindow);
}

void WudishouxueModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void WudishouxueModule::doStartUp() {
    QModule::doStartUp();
    wudiWindow->registerKUI(WudishouxueWindow::LAYOUT);
    showPrimaryWin(prevData());
}

void WudishouxueModule::showPrimaryWin(const rt::Value& param) {
    wudiWindow->show(false, param);
}

} // namespace game
