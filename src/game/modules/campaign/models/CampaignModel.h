#pragma once
// The player's campaigns and their stages as the server reports them. The model starts the battle
// of a chosen stage, reports its end with the stars won and the rewards rolled in the fight, and
// while a campaign battle runs it answers which stage is fought and which plot lines open and
// close each wave. It keeps nothing on the device.

#include <string>
#include <unordered_map>
#include <vector>

#include "game/modules/campaign/models/vo/CampaignItemVO.h"
#include "game/modules/config/models/tables/CPlotDialog.h"
#include "game/service/vo/Envelopes.h"
#include "orvane/mvc/BaseModel.h"

namespace game {

class BattleModel;
class CCampaignDBModel;
class CStageDBModel;

class CampaignModel : public orvane::BaseModel {
    RT_CLASS(CampaignModel, orvane::BaseModel, "game.modules.campaign.models")

public:
    /// Stars by the number of called beasts that died: none 3, one 2, more 1.
    static constexpr int STARS_NO_LOSS = 3;
    static constexpr int STARS_ONE_LOSS = 2;
    static constexpr int STARS_MORE_LOSSES = 1;
    /// The result of a lost battle on the wire.
    static constexpr int WIN_LOST = -1;
    /// The phases of a wave's plot.
    static constexpr int PHASE_BEFORE = 1;
    static constexpr int PHASE_AFTER = 2;

    rt::Weak<CPlotDialogDBModel> cplotDB;
    rt::Weak<CStageDBModel> stageDB;
    rt::Weak<CCampaignDBModel> campaignDB;
    rt::Weak<BattleModel> battleModel;

    /// The stage being (or last) fought.
    rt::Ref<StageItemVO> currentStage;
    /// The tutorial key point that the running campaign battle completes, or empty. Only the
    /// campaign window writes it.
    std::string startCampainBattleGuideData;

    /// Asks the server for the role's campaigns.
    void requestCampaignData();
    /// The campaigns of an answer (CampaignVO records) in place of the ones held, then pushed to
    /// the campaign window. Campaigns and stages without a table row are logged and left out.
    void takeCampaigns(const rt::Value& campaigns);
    /// The opened campaigns, in answer order; the campaign window is bound to it.
    const std::vector<rt::Ref<CampaignItemVO>>& campaignsOpened() const { return m_arCampaignsOpened; }
    /// Keeps the stage as the current one and asks the server to start it.
    void requestStartCampaign(const rt::Ref<StageItemVO>& stage);
    /// Marks the campaign opened; answers it when it was not listed yet, else none.
    rt::Ref<CampaignItemVO> openCampaign(int cid);
    /// Sets the state of a stage the model holds.
    void refreshStageState(int cid, int state);
    /// The item records of the stage's gift ids, in order; none for an id without a record.
    std::vector<rt::Ref<ObjectVO>> getStageProbableRewards(const rt::Ref<CStageVo>& stage) const;
    /// The lines of a wave's plot in the table's order, or empty when there are none.
    std::vector<rt::Ref<CPlotDialogVo>> getPlots(int stageId, int waveIndex, int phase);
    /// Whether the plot index is built; every "BattleFinish" answer drops it.
    bool plotsIndexed() const { return m_bPlotsIndexed; }
    /// Whether campaigns came, an empty list included; not after a refused or lost answer.
    bool campaignsTaken() const { return m_bCampaignsTaken; }
    /// Reports the end of the current stage's battle.
    void battleOver(bool win, int deadUserUnits = 0);
    /// The stars of the last won battle.
    int winStars() const { return m_nWinStars; }
    /// The stars that a victory with that many dead called beasts earns.
    static int starsFor(int deadUserUnits);

    /// The campaign or stage of that id, none when the model does not hold it.
    rt::Ref<CampaignItemVO> campaignOf(int cid) const;
    rt::Ref<StageItemVO> stageOf(int cid) const;

    void dispose() override;

    static void declare(rt::Describer<CampaignModel>& d);

private:
    void onCampaignsAnswer(const rt::Ref<HTTPResponseVO>& answer);
    rt::Ref<CampaignItemVO> makeCampaign(const rt::Ref<CampaignVO>& record);
    void onStartAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void onFinishAnswer(const rt::Ref<HTTPResponseVO>& answer);
    void buildPlotIndex();
    static std::string plotKey(int stageId, int waveIndex, int phase);

    std::unordered_map<std::string, std::vector<rt::Ref<CPlotDialogVo>>> m_objPlots;
    bool m_bPlotsIndexed = false;
    bool m_bCampaignsTaken = false;
    std::unordered_map<int, rt::Ref<CampaignItemVO>> m_objCampaigns;
    std::vector<rt::Ref<CampaignItemVO>> m_arCampaignsOpened;
    std::unordered_map<int, rt::Ref<StageItemVO>> m_objStages;
    int m_nWinStars = 0;
};

} // namespace game
