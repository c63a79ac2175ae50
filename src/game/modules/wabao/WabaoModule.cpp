/*
 * Starts the digging feature on its one skin library, whatever id the caller passes. The first
 * start registers the window's layout before showing it, and hands the window whatever prevData()
 * returns as its parameter.
 */
#include "game/modules/wabao/WabaoModule.h"

#include "game/modules/wabao/views/WabaoWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void WabaoModule::declare(rt::Describer<WabaoModule>& d) {
    orvane::inject(d, "wabaoWindow", &WabaoModule::wabaoWindow);
}

void WabaoModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void WabaoModule::doStartUp() {
    QModule::doStartUp();
    if (rt::Ref<WabaoWindow> window = wabaoWindow.lock())
        window->registerKUI(WabaoWindow::LAYOUT);
    showPrimaryWin(prevData());
}

void WabaoModule::showPrimaryWin(const rt::Value& param) {
    if (rt::Ref<WabaoWindow> window = wabaoWindow.lock())
        window->show(false, param);
}

} // namespace game
