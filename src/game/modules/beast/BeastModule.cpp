#include "game/modules/beast/BeastModule.h"

#include "game/modules/beast/views/BeastHatchPane.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BeastModule::declare(rt::Describer<BeastModule>& d) {
    orvane::inject(d, "beastPane", &BeastModule::beastPane);
    orvane::inject(d, "hatchPane", &BeastModule::hatchPane);
}

void BeastModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void BeastModule::doStartUp() {
    QModule::doStartUp();
    beastPane->registerKUI(BeastPaneWindow::LAYOUT);
    // The feed window registers FEED_LAYOUT here, and the evolve window EVOLVE_LAYOUT.
    hatchPane->registerKUI(BeastHatchPane::LAYOUT);
    showPrimaryWin(prevData());
}

void BeastModule::showPrimaryWin(const rt::Value& param) {
    if (!param.isNumber())
        return;
    switch (param.toInt()) {
    case BEAST_PANE: beastPane->show(false); break;
    case FEED_WIN:
        // The feed window shows here.
        break;
    case EVOLVE_WIN:
        // The evolve window shows here.
        break;
    case HATCH_WIN: hatchPane->show(false); break;
    default: break;
    }
}

} // namespace game
