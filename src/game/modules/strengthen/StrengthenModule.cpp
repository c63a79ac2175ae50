/*
 * Replaces the library id passed to startUp() with its own; doStartUp() then registers the
 * window's layout before the first show, which is given the parameter kept by prevData().
 */
#include "game/modules/strengthen/StrengthenModule.h"

#include "game/modules/strengthen/views/StrengthenWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void StrengthenModule::declare(rt::Describer<StrengthenModule>& d) {
    orvane::inject(d, "strengthen", &StrengthenModule::strengthen);
}

void StrengthenModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void StrengthenModule::doStartUp() {
    QModule::doStartUp();
    strengthen->registerKUI(StrengthenWindow::LAYOUT);
    showPrimaryWin(prevData());
}

void StrengthenModule::showPrimaryWin(const rt::Value& param) {
    strengthen->show(false, param);
}

} // namespace game
