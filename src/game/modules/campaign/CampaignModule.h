#pragma once
// The campaign feature: loads the skin library "CAMPAIGN_UI" on its first start, names the layouts
// of the campaign and stage windows, fetches the role's campaigns once a run and shows the
// campaign window; later openings show the window again.

#include "game/common/modules/QModule.h"

namespace game {

class CampaignModel;
class CampaignStagesWindow;
class CampaignWindow;

class CampaignModule : public QModule {
    RT_CLASS(CampaignModule, QModule, "game.modules.campaign")

public:
    static constexpr const char* FILE_ID = "CAMPAIGN_UI";

    rt::Weak<CampaignModel> campainModel;
    rt::Weak<CampaignWindow> campaignWin;
    rt::Weak<CampaignStagesWindow> stagesWin;

    /// Always with the campaign library, whatever is asked.
    void startUp(const std::string& fileId = {}) override;
    /// The campaign window where it stands; the parameter is not used.
    void showPrimaryWin(const rt::Value& param = nullptr) override;

    static void declare(rt::Describer<CampaignModule>& d);

protected:
    void doStartUp() override;
};

} // namespace game
