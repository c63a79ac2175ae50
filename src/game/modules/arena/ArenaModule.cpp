/*
 * Starts the arena module under its own file id, whatever id the caller gives, and then shows the
 * arena window with the parameter the base class has kept.
 */
#include "game/modules/arena/ArenaModule.h"

#include "game/modules/arena/views/ArenaWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void ArenaModule::declare(rt::Describer<ArenaModule>& d) {
    orvane::inject(d, "arenaWindow", &ArenaModule::arenaWindow);
}

void ArenaModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void ArenaModule::doStartUp() {
    QModule::doStartUp();
    // The layout is named before the window is shown.
    arenaWindow->registerKUI(ArenaWindow::LAYOUT);
    showPrimaryWin(prevData());
}

void ArenaModule::showPrimaryWin(const rt::Value& param) {
    arenaWindow->show(false, param);
}

} // namespace game
