/*
 * Turns server answers into linked campaign and stage items and carries a campaign battle from
 * start request to final report. The id maps and the opened list share the same items, so a state
 * changed through one is seen through the others. A battle goes from requestStartCampaign, which
 * sets currentStage, through onStartAnswer to battleOver, which reads it, and ends in
 * onFinishAnswer. Plot lines are indexed on first demand.
 */
#include "game/modules/campaign/models/CampaignModel.h"

#include "game/modules/assets/vo/LoadingType.h"
#include "game/modules/battle/commands/BattleOverCommand.h"
#include "game/modules/battle/commands/ExitBattleCommand.h"
#include "game/modules/battle/commands/UpdateByBattleCommand.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/campaign/commands/StartCampaignCommand.h"
#include "game/modules/config/models/tables/CCampaign.h"
#include "game/modules/config/models/tables/CStage.h"
#include "game/modules/rookieGuide/commands/SaveGuideKeyPointsCommand.h"
#include "game/service/HTTPCommands.h"
#include "game/service/HTTPSevice.h"
#include "orvane/mvc/Declare.h"
#include "runtime/core/Log.h"

namespace game {

void CampaignModel::declare(rt::Describer<CampaignModel>& d) {
    orvane::inject(d, "cplotDB", &CampaignModel::cplotDB);
    orvane::inject(d, "stageDB", &CampaignModel::stageDB);
    orvane::inject(d, "campaignDB", &CampaignModel::campaignDB);
    orvane::inject(d, "battleModel", &CampaignModel::battleModel);
    // takeCampaigns announces its new list under this same name, so the two strings must change
    // together.
    d.accessor("campaignsOpened", &CampaignModel::campaignsOpened);
}

void CampaignModel::requestCampaignData() {
    HTTPSevice::Instance().send(HTTPCommands::requestGetCampaigns, nullptr,
                                HTTPSevice::CallBack::of(this, &CampaignModel::onCampaignsAnswer),
                                LoadingType::WAITTING);
}

void CampaignModel::onCampaignsAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    rt::Ref<ArrayVO> list = answer->data.as<ArrayVO>();
    if (!list || !list->value.isArray()) {
        // An answer without a list leaves the campaigns as they were.
        rt::log("CampaignModel: the campaigns' answer holds no list");
        return;
    }
    takeCampaigns(list->value);
}

void CampaignModel::takeCampaigns(const rt::Value& campaigns) {
    // From here on CampaignModule no longer asks again when it is opened.
    m_bCampaignsTaken = true;
    // The maps and the list are rebuilt together, so none keeps an item of the earlier answer.
    // currentStage is left alone, so a battle under way keeps its stage.
    m_objCampaigns.clear();
    m_objStages.clear();
    m_arCampaignsOpened.clear();
    const std::vector<rt::Value> none;
    for (const rt::Value& entry : campaigns.isArray() ? campaigns.asArray()->dense : none) {
        rt::Ref<CampaignVO> record = entry.as<CampaignVO>();
        if (!record)
            continue;
        rt::Ref<CampaignItemVO> campaign = makeCampaign(record);
        if (!campaign)
            continue;
        m_objCampaigns[record->cid] = campaign;
        if (campaign->opened())
            m_arCampaignsOpened.push_back(campaign);
    }
    uploadBinding("campaignsOpened");
}

// Joins the record to its table row by cid and hangs the stages on it. Each stage is also filed in
// m_objStages, so stageOf finds it without its campaign; when the campaign has no row, its stages
// are not filed either.
rt::Ref<CampaignItemVO> CampaignModel::makeCampaign(const rt::Ref<CampaignVO>& record) {
    rt::Ref<CCampaignVo> row = campaignDB->getCCampaignVo(record->cid);
    if (!row) {
        rt::log("CampaignModel: the campaign", record->cid, "has no row and is left out");
        return nullptr;
    }
    auto campaign = rt::make<CampaignItemVO>(record, row);
    if (!record->stages.isArray())
        return campaign;
    for (const rt::Value& entry : record->stages.asArray()->dense) {
        rt::Ref<StageVO> stageRecord = entry.as<StageVO>();
        if (!stageRecord)
            continue;
        rt::Ref<CStageVo> stageRow = stageDB->getCStageVo(stageRecord->cid);
        if (!stageRow) {
            rt::log("CampaignModel: the stage", stageRecord->cid, "has no row and is left out");
            // An unknown stage costs only itself; the rest of the campaign is still built.
            continue;
        }
        auto stage = rt::make<StageItemVO>(stageRecord, stageRow);
        campaign->stages.add(stageRecord->cid, stage);
        m_objStages[stageRecord->cid] = stage;
    }
    return campaign;
}

void CampaignModel::requestStartCampaign(const rt::Ref<StageItemVO>& stage) {
    if (!stage || !stage->data)
        return;
    // Set before the request goes out, because battleOver later takes the campaign and stage ids
    // from it.
    currentStage = stage;
    HTTPSevice::Instance().send(HTTPCommands::requestCampaignStart, rt::Value(stage->data),
                                HTTPSevice::CallBack::of(this, &CampaignModel::onStartAnswer),
                                LoadingType::WAITTING);
}

// The answer's arrival is what starts the battle; its content is not read.
void CampaignModel::onStartAnswer(const rt::Ref<HTTPResponseVO>&) {
    sendCommand<StartCampaignCommand>();
}

rt::Ref<CampaignItemVO> CampaignModel::openCampaign(int cid) {
    rt::Ref<CampaignItemVO> campaign = campaignOf(cid);
    if (!campaign || !campaign->data)
        return nullptr;
    // Written before the search, so the state is set even when the campaign is already listed. A
    // second call with the same cid therefore finds it in the list and returns none.
    campaign->data->state = CampaignItemVO::STATE_OPENED;
    for (const rt::Ref<CampaignItemVO>& listed : m_arCampaignsOpened)
        if (listed == campaign)
            return nullptr;
    m_arCampaignsOpened.push_back(campaign);
    return campaign;
}

// Changes the record that the stage item shares with its holders; an unknown cid is ignored.
// Nothing is redrawn here: a marker shows the new state at its next refreshState.
void CampaignModel::refreshStageState(int cid, int state) {
    if (rt::Ref<StageItemVO> stage = stageOf(cid); stage && stage->data)
        stage->data->state = state;
}

std::vector<rt::Ref<ObjectVO>> CampaignModel::getStageProbableRewards(const rt::Ref<CStageVo>& stage) const {
    std::vector<rt::Ref<ObjectVO>> rewards;
    if (!stage || !stage->gifts.isArray())
        return rewards;
    for (const rt::Value& id : stage->gifts.asArray()->dense)
        rewards.push_back(battleModel->getDropItemById(id.toInt()));
    return rewards;
}

// The dashes keep the numbers apart: stage 1, wave 12, phase 1 gives "1-12-1" and stage 11, wave
// 2, phase 1 gives "11-2-1", while both would read "1121" without them.
std::string CampaignModel::plotKey(int stageId, int waveIndex, int phase) {
    return std::to_string(stageId) + "-" + std::to_string(waveIndex) + "-" + std::to_string(phase);
}

// Groups the whole table in one pass, so that getPlots needs a single lookup; rows of another type
// are skipped.
void CampaignModel::buildPlotIndex() {
    m_objPlots.clear();
    for (const rt::Ref<ObjectVO>& row : cplotDB->getCollection())
        if (rt::Ref<CPlotDialogVo> line = rt::cast<CPlotDialogVo>(row))
            m_objPlots[plotKey(line->stageId, line->waveIndex, line->phase)].push_back(line);
    m_bPlotsIndexed = true;
}

std::vector<rt::Ref<CPlotDialogVo>> CampaignModel::getPlots(int stageId, int waveIndex, int phase) {
    // The flag is tested and not the map, so a table without lines is not walked again at each
    // call.
    if (!m_bPlotsIndexed)
        buildPlotIndex();
    auto found = m_objPlots.find(plotKey(stageId, waveIndex, phase));
    return found == m_objPlots.end() ? std::vector<rt::Ref<CPlotDialogVo>>{} : found->second;
}

int CampaignModel::starsFor(int deadUserUnits) {
    if (deadUserUnits == 0)
        return STARS_NO_LOSS;
    return deadUserUnits == 1 ? STARS_ONE_LOSS : STARS_MORE_LOSSES;
}

// Builds the finish report from the current stage's row and the battle's ledgers. Kills are
// reported for a victory and a defeat alike, rewards only for a victory; a defeat sends an empty
// array.
void CampaignModel::battleOver(bool win, int deadUserUnits) {
    rt::Ref<CStageVo> stage = currentStage ? currentStage->cdata : nullptr;
    if (!stage) {
        rt::log("CampaignModel: a battle ended without a current stage");
        return;
    }
    auto finish = rt::make<BattleFinishVO>();
    finish->campaignCid = stage->campaignId;
    finish->stageCid = stage->id;
    rt::Value kills = rt::Value::array();
    for (const rt::Ref<RewardVO>& kill : battleModel->kills())
        kills.push(rt::Value(kill));
    finish->killWaves = kills;
    rt::Value rewards = rt::Value::array();
    if (win) {
        m_nWinStars = starsFor(deadUserUnits);
        // The win field carries the stars: with one dead unit starsFor gives 2 and 2 is sent,
        // while a defeat sends WIN_LOST, -1. A defeat leaves m_nWinStars as it was.
        finish->win = m_nWinStars;
        // Taken now, before the result window takes the ledger.
        for (const rt::Ref<RewardVO>& reward : battleModel->getCurrentRewards())
            rewards.push(rt::Value(reward));
    } else {
        finish->win = WIN_LOST;
    }
    finish->rewards = rewards;
    HTTPSevice::Instance().send(HTTPCommands::requestBattleFinish, rt::Value(finish),
                                HTTPSevice::CallBack::of(this, &CampaignModel::onFinishAnswer),
                                LoadingType::WAITTING);
}

void CampaignModel::onFinishAnswer(const rt::Ref<HTTPResponseVO>& answer) {
    m_objPlots.clear();
    m_bPlotsIndexed = false;
    rt::Ref<BattleFinishResultVO> result = answer->data.as<BattleFinishResultVO>();
    // A negative win, such as the -1 of a defeat, takes the same way out as a missing record: the
    // battle is left with no update, no guide point saved and no BattleOverCommand.
    if (!result || result->win < 0) {
        if (!result)
            rt::log("CampaignModel: the battle's result holds no record; the battle is left");
        sendCommand<ExitBattleCommand>();
        return;
    }
    sendCommand<UpdateByBattleCommand>(answer->data);
    // Reached only when the result's win is not negative, so a lost tutorial battle does not
    // complete its key point.
    if (!startCampainBattleGuideData.empty())
        sendCommand<SaveGuideKeyPointsCommand>(rt::Value(startCampainBattleGuideData));
    sendCommand<BattleOverCommand>(true);
}

rt::Ref<CampaignItemVO> CampaignModel::campaignOf(int cid) const {
    // Looked up with find, since operator[] would add an empty entry for an unknown cid.
    auto found = m_objCampaigns.find(cid);
    return found == m_objCampaigns.end() ? nullptr : found->second;
}

rt::Ref<StageItemVO> CampaignModel::stageOf(int cid) const {
    auto found = m_objStages.find(cid);
    return found == m_objStages.end() ? nullptr : found->second;
}

void CampaignModel::dispose() {
    currentStage = nullptr;
    // Lets the campaigns be asked for again at the next opening.
    m_bCampaignsTaken = false;
    m_objCampaigns.clear();
    m_objStages.clear();
    m_arCampaignsOpened.clear();
    m_objPlots.clear();
    m_bPlotsIndexed = false;
    BaseModel::dispose();
}

} // namespace game
