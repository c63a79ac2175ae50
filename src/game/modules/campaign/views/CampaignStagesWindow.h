#pragma once
// The stage window: a stage's name, description, coins, experience and up to three probable
// rewards, with the button that starts its battle. It is built again at every show.

#include "game/common/windows/GWindow.h"
#include "game/modules/campaign/models/vo/StageItemVO.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "runtime/text/TextField.h"

namespace game {

class CampaignModel;

class CampaignStagesWindow : public GWindow {
    RT_CLASS(CampaignStagesWindow, GWindow, "game.modules.campaign.views")

public:
    static constexpr const char* LAYOUT = "KUI_CampaignStageUI";
    /// The guide step on the start button of a guided battle.
    static constexpr const char* GUIDE_START_BATTLE = "startCampainBattle";
    /// The window's panel, from its centre; a click outside it closes the window.
    static constexpr double PANEL_LEFT = -352;
    static constexpr double PANEL_TOP = -209;
    static constexpr double PANEL_WIDTH = 705;
    static constexpr double PANEL_HEIGHT = 418;

    CampaignStagesWindow();

    rt::Ref<rt::TextField> txtName;
    rt::Ref<rt::TextField> txtDesc;
    rt::Ref<rt::TextField> txtCoin;
    rt::Ref<rt::TextField> txtExp;
    rt::Ref<rt::DisplayObject> txtIndex;
    rt::Ref<rt::DisplayObject> bnStart;
    rt::Ref<orvane::BaseList> listRewards;
    rt::Weak<CampaignModel> campainModel;

    /// The stage shown.
    const rt::Ref<StageItemVO>& stage() const { return m_stage; }

    static void declare(rt::Describer<CampaignStagesWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void showStage();
    void showRewards();
    void start();

    rt::Ref<StageItemVO> m_stage;
    bool m_bFirstBattleGuiding = false;
};

} // namespace game
