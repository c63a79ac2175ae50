/*
 * Starts the rank library and opens its window once the base start-up has run.
 */
#include "game/modules/rank/RankListModule.h"

#include "game/modules/rank/views/RankListWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void RankListModule::declare(rt::Describer<RankListModule>& d) {
    orvane::inject(d, "rankListWindow", &RankListModule::rankListWindow);
}

void RankListModule::startUp(const std::string&) {
    // The caller's file id is dropped in favour of FILE_ID.
    QModule::startUp(FILE_ID);
}

void RankListModule::doStartUp() {
    QModule::doStartUp();
    // The layout must be registered before the window is first shown.
    rankListWindow->registerKUI(RankListWindow::LAYOUT);
    showPrimaryWin();
}

void RankListModule::showPrimaryWin(const rt::Value& param) {
    rankListWindow->show(false, param);
}

} // namespace game
