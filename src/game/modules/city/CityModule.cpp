/*
 * Starts the city in two steps: startUp asks QModule for the library under FILE_ID, and doStartUp
 * takes the skin from it and shows the city. The city is held weakly, so both uses lock it first
 * and do nothing if it is gone.
 */
#include "game/modules/city/CityModule.h"

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "orvane/framework/kui/KUIManager.h"
#include "orvane/framework/kui/KUISprite.h"
#include "orvane/mvc/Declare.h"

namespace game {

CityModule::CityModule() {
    setLoadingPanelType(std::string(LoadingType::COVER_WAITING));
}

void CityModule::declare(rt::Describer<CityModule>& d) {
    orvane::inject(d, "primaryCity", &CityModule::primaryCity);
}

void CityModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void CityModule::doStartUp() {
    QModule::doStartUp();
    // The skin must be set before showPrimaryWin, which does no more than call show.
    if (rt::Ref<PrimaryCity> city = primaryCity.lock())
        city->setSkin(orvane::KUIManager::Instance().getSprite(PrimaryCity::SKIN_LAYOUT));
    showPrimaryWin(prevData());
}

void CityModule::showPrimaryWin(const rt::Value&) {
    if (rt::Ref<PrimaryCity> city = primaryCity.lock())
        city->show();
}

} // namespace game
