/*
 * Connects the four beast windows to their layouts and opens the one asked for by number. The
 * windows are injected through declare() and held weakly, and they must be in place before
 * doStartUp() uses them.
 */
#include "game/modules/beast/BeastModule.h"

#include "game/modules/beast/views/BeastEvolvePane.h"
#include "game/modules/beast/views/BeastFeedWindow.h"
#include "game/modules/beast/views/BeastHatchPane.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "orvane/mvc/Declare.h"

namespace game {

void BeastModule::declare(rt::Describer<BeastModule>& d) {
    orvane::inject(d, "beastPane", &BeastModule::beastPane);
    orvane::inject(d, "feedWindow", &BeastModule::feedWindow);
    orvane::inject(d, "evolvePane", &BeastModule::evolvePane);
    orvane::inject(d, "hatchPane", &BeastModule::hatchPane);
}

void BeastModule::startUp(const std::string&) {
    // The argument is ignored, so a caller cannot start the module with another library.
    QModule::startUp(FILE_ID);
}

void BeastModule::doStartUp() {
    QModule::doStartUp();
    beastPane->registerKUI(BeastPaneWindow::LAYOUT);
    feedWindow->registerKUI(BeastFeedWindow::LAYOUT);
    evolvePane->registerKUI(BeastEvolvePane::LAYOUT);
    hatchPane->registerKUI(BeastHatchPane::LAYOUT);
    // Comes last so that each window has its layout registered before it can be shown.
    showPrimaryWin(prevData());
}

void BeastModule::showPrimaryWin(const rt::Value& param) {
    // A start without a numeric parameter opens no window; 12, for example, opens the feed window.
    if (!param.isNumber())
        return;
    switch (param.toInt()) {
    case BEAST_PANE: beastPane->show(false); break;
    case FEED_WIN: feedWindow->show(false); break;
    case EVOLVE_WIN: evolvePane->show(false); break;
    case HATCH_WIN: hatchPane->show(false); break;
    default: break;
    }
}

} // namespace game
