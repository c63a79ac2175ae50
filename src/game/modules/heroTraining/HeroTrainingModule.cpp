/*
 * Routes each start of the feature to one library and, once the base class's start has run, gives
 * the window its layout before showing it.
 */
#include "game/modules/heroTraining/HeroTrainingModule.h"

#include "game/modules/heroTraining/views/HeroTrainingWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void HeroTrainingModule::declare(rt::Describer<HeroTrainingModule>& d) {
    orvane::inject(d, "trainingWin", &HeroTrainingModule::trainingWin);
}

void HeroTrainingModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void HeroTrainingModule::doStartUp() {
    QModule::doStartUp();
    trainingWin->registerKUI(HeroTrainingWindow::LAYOUT);
    showPrimaryWin(prevData());
}

void HeroTrainingModule::showPrimaryWin(const rt::Value&) {
    trainingWin->show(false);
}

} // namespace game
