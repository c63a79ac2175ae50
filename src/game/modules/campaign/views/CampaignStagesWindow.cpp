/*
 * Fills the stage panel from the stage handed to the window's show call and asks the model to
 * start its battle. onShow stores that stage, then showStage writes the texts and showRewards
 * fills the slots. A click on the start button passes the same stage to the model and closes the
 * window. A flag set in onShow ties the guide step opened there to the one submitted in start.
 */
#include "game/modules/campaign/views/CampaignStagesWindow.h"

#include "game/common/language/Language.h"
#include "game/common/utils/ClickTarget.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/views/StageRewardItem.h"
#include "game/modules/rookieGuide/commands/ActiveGuideCommand.h"
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"
#include "orvane/mvc/Declare.h"
#include "runtime/input/MouseEvent.h"

namespace game {

namespace {

/// The three reward slots of the layout.
constexpr const char* REWARD_SLOTS = "0-2";
constexpr std::size_t REWARD_SLOT_COUNT = 3;

} // namespace

void CampaignStagesWindow::declare(rt::Describer<CampaignStagesWindow>& d) {
    d.variable("txtName", &CampaignStagesWindow::txtName);
    d.variable("txtDesc", &CampaignStagesWindow::txtDesc);
    d.variable("txtCoin", &CampaignStagesWindow::txtCoin);
    d.variable("txtExp", &CampaignStagesWindow::txtExp);
    d.variable("txtIndex", &CampaignStagesWindow::txtIndex);
    d.variable("bnStart", &CampaignStagesWindow::bnStart);
    d.variable("listRewards", &CampaignStagesWindow::listRewards);
    orvane::inject(d, "campainModel", &CampaignStagesWindow::campainModel);
}

// Modal over the campaign map, standing alone, and built again at every show.
CampaignStagesWindow::CampaignStagesWindow() : GWindow(true, false) {
    setClearOnHide(true);
    autoHideClickOutArea = rt::Rectangle{PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT};
}

void CampaignStagesWindow::initView() {
    if (listRewards)
        listRewards->setInitValue(REWARD_SLOTS, orvane::rendererOf<StageRewardItem>(), true);
    GWindow::initView();
}

void CampaignStagesWindow::onShow() {
    GWindow::onShow();
    center_ = true;
    toCenter();
    m_stage = dataFromShow().as<StageItemVO>();
    m_bFirstBattleGuiding = false;
    // Without a stage or its cdata row nothing is filled in and no guide step starts; showStage
    // and showRewards rely on this check and use cdata untested.
    if (!m_stage || !m_stage->cdata)
        return;
    showStage();
    showRewards();
    // CampaignWindow::checkGuide leaves a key here while a guided battle is being led, so an empty
    // string means an ordinary battle.
    if (!campainModel->startCampainBattleGuideData.empty()) {
        sendCommand<ActiveGuideCommand>(std::string(GUIDE_START_BATTLE));
        m_bFirstBattleGuiding = true;
    }
}

void CampaignStagesWindow::showStage() {
    const CStageVo& row = *m_stage->cdata;
    if (txtDesc)
        txtDesc->setText(Language::getDisplayText(row.description_lang_id));
    if (txtName)
        txtName->setText(Language::getDisplayText(row.name_lang_id));
    if (txtCoin)
        txtCoin->setText(std::to_string(row.coins));
    if (txtExp)
        txtExp->setText(std::to_string(row.experience));
}

void CampaignStagesWindow::showRewards() {
    if (!listRewards)
        return;
    std::vector<rt::Value> slots;
    for (const rt::Ref<ObjectVO>& reward : campainModel->getStageProbableRewards(m_stage->cdata)) {
        // Rewards beyond the slots are dropped: of five, the first three are shown.
        if (slots.size() == REWARD_SLOT_COUNT)
            break;
        // A null reward still takes its slot, so later ones keep their places; StageRewardItem
        // hides the empty one.
        slots.emplace_back(reward ? rt::Value(reward) : rt::Value(nullptr));
    }
    listRewards->setDataSource(rt::Value::array(std::move(slots)));
}

void CampaignStagesWindow::onClick(rt::MouseEvent& event) {
    GWindow::onClick(event);
    if (bnStart && m_stage && ClickTarget::within(event, bnStart.get()))
        start();
}

void CampaignStagesWindow::start() {
    campainModel->requestStartCampaign(m_stage);
    // Submits only the step that this showing activated, and before hide.
    if (m_bFirstBattleGuiding)
        sendCommand<SubmitGuideCommand>(std::string(GUIDE_START_BATTLE));
    hide();
}

void CampaignStagesWindow::releaseView() {
    if (listRewards)
        listRewards->dispose();
    m_stage = nullptr;
    m_bFirstBattleGuiding = false;
    GWindow::releaseView();
}

} // namespace game
