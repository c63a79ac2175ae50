#include "game/modules/battle/BattleModule.h"

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"
#include "orvane/mvc/Declare.h"

// The result windows come with the drops of the battle; until they are part of the game the module
// binds only the battle view and the plot window.
#if __has_include("game/modules/battle/views/comps/BattleOverWindow.h")
#define BATTLE_HAS_RESULT_WINDOWS 1
#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"
#else
#define BATTLE_HAS_RESULT_WINDOWS 0
#endif

namespace game {

BattleModule::BattleModule() {
    setLoadingPanelType(std::string(LoadingType::DEFAULT));
}

void BattleModule::declare(rt::Describer<BattleModule>& d) {
    orvane::inject(d, "battleModel", &BattleModule::battleModel);
    orvane::inject(d, "battleWin", &BattleModule::battleWin);
    orvane::inject(d, "plotWin", &BattleModule::plotWin);
#if BATTLE_HAS_RESULT_WINDOWS
    orvane::inject(d, "overWin", &BattleModule::overWin);
    orvane::inject(d, "wudiMidWin", &BattleModule::wudiMidWin);
#endif
}

void BattleModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void BattleModule::doStartUp() {
    QModule::doStartUp();
    registerLayouts();
    showPrimaryWin(prevData());
}

void BattleModule::registerLayouts() {
    battleWin->registerKUI(BattleView::LAYOUT);
    plotWin->registerKUI(PLOT_LAYOUT);
#if BATTLE_HAS_RESULT_WINDOWS
    overWin->registerKUI(OVER_LAYOUT);
    wudiMidWin->registerKUI(WUDI_MID_LAYOUT);
#endif
}

void BattleModule::showPrimaryWin(const rt::Value& kind) {
    battleModel->setBattleType(kind.toInt());
    battleWin->show(false, rt::Value(kind.toInt()));
}

} // namespace game
