#include "game/modules/campaign/CampaignModule.h"

#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/views/CampaignStagesWindow.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/mvc/Declare.h"

namespace game {

void CampaignModule::declare(rt::Describer<CampaignModule>& d) {
    orvane::inject(d, "campainModel", &CampaignModule::campainModel);
    orvane::inject(d, "campaignWin", &CampaignModule::campaignWin);
    orvane::inject(d, "stagesWin", &CampaignModule::stagesWin);
}

void CampaignModule::startUp(const std::string&) {
    QModule::startUp(FILE_ID);
}

void CampaignModule::doStartUp() {
    QModule::doStartUp();
    campaignWin->registerKUI(CampaignWindow::LAYOUT);
    stagesWin->registerKUI(CampaignStagesWindow::LAYOUT);
    campainModel->requestCampaignData();
    showPrimaryWin(prevData());
}

void CampaignModule::showPrimaryWin(const rt::Value&) {
    // The campaigns are asked for as the module starts; when that answer never brought them (a
    // refusal, a lost answer), each later opening asks again.
    if (!campainModel->campaignsTaken() &&
        !HTTPSevice::Instance().isAwaiting(HTTPCommands::requestGetCampaigns))
        campainModel->requestCampaignData();
    campaignWin->show(false);
}

} // namespace game
