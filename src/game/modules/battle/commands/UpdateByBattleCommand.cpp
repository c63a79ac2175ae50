/*
 * Applies the gains first, then the next campaign, then the next stage, updating the campaign
 * model before the view that shows it. A datum of another type changes nothing here.
 */
#include "game/modules/battle/commands/UpdateByBattleCommand.h"

#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/models/vo/StageItemVO.h"
#include "game/modules/campaign/views/CampaignStageItem.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "game/modules/main/commands/UpdateRoleFromGetThingsVOCommond.h"
#include "game/service/vo/BattleVOs.h"

namespace game {

void UpdateByBattleCommand::execute(const rt::Value& data) {
    if (rt::Ref<BattleFinishResultVO> answer = data.as<BattleFinishResultVO>()) {
        sendCommand<UpdateRoleFromGetThingsVOCommond>(rt::Value(answer->getThings));
        rt::Ref<CampaignModel> campaigns = mvcCharge().fetchModel<CampaignModel>();
        // An id of 0 or less means that nothing was opened. The window gets a new entry only if
        // openCampaign returns a campaign.
        if (answer->nextCampaignCid > 0)
            if (rt::Ref<CampaignItemVO> opened = campaigns->openCampaign(answer->nextCampaignCid))
                mvcCharge().fetchView<CampaignWindow>()->addCampaign(opened);
        if (answer->nextStageCid > 0) {
            // The state goes into the model before the marker refreshes. If the stage has no
            // marker, the model alone is updated.
            campaigns->refreshStageState(answer->nextStageCid, StageItemVO::STATE_NEW);
            if (rt::Ref<CampaignStageItem> marker = CampaignStageItem::getItem(answer->nextStageCid))
                marker->refreshState();
        }
    }
    SimpleCommand::execute(data);
}

} // namespace game
