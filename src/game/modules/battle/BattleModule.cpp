/*
 * Start-up runs as a chain of steps around loadWhatIsMissing: doStartUp enters it once the layouts
 * are registered, and the handler of each load calls it again when that load ends. Two flags,
 * clipsLoaded_ and cityTried_, record which steps are over, so each pass moves on to the next step
 * until the battle is shown. A failed load is logged and still counts as over. Showing stores the
 * kind in the model before the view opens.
 */
#include "game/modules/battle/BattleModule.h"

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/battle/views/comps/BattlePlotDialogWindow.h"
#include "game/modules/city/CityModule.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/config/models/vo/ConfigFileVO.h"
#include "orvane/assets/bmpMC/BuiltInAnimations.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"
#include "runtime/load/PackageDomain.h"

#include "game/modules/battle/views/comps/BattleOverWindow.h"
#include "game/modules/battle/views/comps/WudishouxueMidRewardsWindow.h"

namespace game {

BattleModule::BattleModule() {
    setLoadingPanelType(std::string(LoadingType::DEFAULT));
}

void BattleModule::declare(rt::Describer<BattleModule>& d) {
    orvane::inject(d, "battleModel", &BattleModule::battleModel);
    orvane::inject(d, "battleWin", &BattleModule::battleWin);
    orvane::inject(d, "plotWin", &BattleModule::plotWin);
    orvane::inject(d, "overWin", &BattleModule::overWin);
    orvane::inject(d, "wudiMidWin", &BattleModule::wudiMidWin);
}

void BattleModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void BattleModule::doStartUp() {
    QModule::doStartUp();
    registerLayouts();
    loadWhatIsMissing();
}

// Takes one step per call. With nothing loaded, the first call requests the clips, the second the
// city's skins, and the third shows the battle; if the skins are already there, the second call
// shows it.
void BattleModule::loadWhatIsMissing() {
    if (!clipsLoaded_)
        loadBuiltInClips();
    else if (!cityTried_ && !citySkinsLoaded())
        loadCitySkins();
    else
        showFirstBattle();
}

void BattleModule::loadBuiltInClips() {
    // One listener serves every outcome, so the handler has to tell success from failure by the
    // event's type.
    rt::Listener done = rt::listener(this, &BattleModule::onBuiltInClips);
    clipsLoader_ =
        orvane::OrvaneFactory::LoadUI(orvane::BuiltInAnimations::PACKAGE_URL, done, {}, done, done);
}

void BattleModule::onBuiltInClips(rt::Event& event) {
    // Set before the type is checked: after a failure the chain must go on, not request the clips
    // again.
    clipsLoaded_ = true;
    if (event.type() != rt::Event::COMPLETE)
        rt::log("BattleModule: the built-in clips cannot be loaded", event.describe());
    clipsLoader_ = nullptr;
    loadWhatIsMissing();
}

bool BattleModule::citySkinsLoaded() const {
    return rt::PackageDomain::hasSymbol(CITY_SKIN);
}

void BattleModule::loadCitySkins() {
    // Set before the request. If the load fails, the skins are still absent when onCitySkins
    // re-enters the chain, and without this flag they would be requested endlessly.
    cityTried_ = true;
    rt::Ref<ConfigModel> config = configModel.lock();
    rt::Ref<ConfigFileVO> entry = config ? config->getFileVO(CityModule::FILE_ID) : nullptr;
    // Without a configuration entry there is no address to load from, so the battle is shown at
    // once.
    if (!entry) {
        showFirstBattle();
        return;
    }
    rt::Listener done = rt::listener(this, &BattleModule::onCitySkins);
    cityLoader_ = orvane::OrvaneFactory::LoadUI(entry->url, done, {}, done, done);
}

void BattleModule::onCitySkins(rt::Event& event) {
    if (event.type() != rt::Event::COMPLETE)
        rt::log("BattleModule: the city's skins cannot be loaded", event.describe());
    cityLoader_ = nullptr;
    loadWhatIsMissing();
}

void BattleModule::showFirstBattle() {
    showPrimaryWin(prevData());
}

void BattleModule::registerLayouts() {
    battleWin->registerKUI(BattleView::LAYOUT);
    plotWin->registerKUI(PLOT_LAYOUT);
    overWin->registerKUI(OVER_LAYOUT);
    wudiMidWin->registerKUI(WUDI_MID_LAYOUT);
}

void BattleModule::showPrimaryWin(const rt::Value& kind) {
    // The model gets the kind first, so that code run by the view's show can already read it.
    battleModel->setBattleType(kind.toInt());
    battleWin->show(false, rt::Value(kind.toInt()));
}

} // namespace game
