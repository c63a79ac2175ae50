/*
 * Starts with its own skin library whatever id is passed, and registers the window's layout before
 * the first show, which gets the parameter kept by prevData().
 */
#include "game/modules/shop/ShopModule.h"

#include "game/modules/shop/views/ShopWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void ShopModule::declare(rt::Describer<ShopModule>& d) {
    orvane::inject(d, "shopWindow", &ShopModule::shopWindow);
}

void ShopModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void ShopModule::doStartUp() {
    QModule::doStartUp();
    shopWindow->registerKUI(ShopWindow::LAYOUT);
    showPrimaryWin(prevData());
}

void ShopModule::showPrimaryWin(const rt::Value& param) {
    shopWindow->show(false, param);
}

} // namespace game
