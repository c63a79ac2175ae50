/*
 * Starts the event windows and picks the one to show. startUp() asks for this module's own skin
 * library, doStartUp() gives both windows their layouts, and showPrimaryWin() then opens one of
 * them.
 */
#include "game/modules/operation/OperationModule.h"

#include "game/modules/operation/views/FirstRechargeWindow.h"
#include "game/modules/operation/views/SuperVIPWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void OperationModule::declare(rt::Describer<OperationModule>& d) {
    orvane::inject(d, "firstRechargeWindow", &OperationModule::firstRechargeWindow);
    orvane::inject(d, "superVIPWindow", &OperationModule::superVIPWindow);
}

// The caller's file id is ignored in favour of FILE_ID.
void OperationModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void OperationModule::doStartUp() {
    QModule::doStartUp();
    if (rt::Ref<FirstRechargeWindow> window = firstRechargeWindow.lock())
        window->registerKUI(FirstRechargeWindow::LAYOUT);
    if (rt::Ref<SuperVIPWindow> window = superVIPWindow.lock())
        window->registerKUI(SuperVIPWindow::LAYOUT);
    // Comes last, since a window needs its layout registered before it is shown.
    showPrimaryWin(prevData());
}

// With no parameter the first-recharge window opens, and so it does for an unknown id: 5 opens it
// with FIRST as its data. SUPER_VIP never falls back to it, even when its window is gone.
void OperationModule::showPrimaryWin(const rt::Value& param) {
    const int id = param.isNothing() ? FIRST : param.toInt();
    if (id == SUPER_VIP) {
        if (rt::Ref<SuperVIPWindow> window = superVIPWindow.lock())
            window->show(false, rt::Value(id));
    } else if (rt::Ref<FirstRechargeWindow> window = firstRechargeWindow.lock()) {
        window->show(false, rt::Value(FIRST));
    }
}

} // namespace game
