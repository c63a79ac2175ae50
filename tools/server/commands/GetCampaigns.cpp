/*
 * Walks the stages once and opens a new campaign record whenever the campaign id changes. The
 * stages of one campaign must therefore stand next to each other, or it would be listed twice. A
 * campaign that is not open is still listed, with the closed state.
 */
#include "tools/server/commands/GetCampaigns.h"

#include "tools/server/CampaignRules.h"
#include "tools/server/Wire.h"

namespace practice {

Reply GetCampaigns::handleRole(InPlay& play) const {
    CampaignRules rules(play.context.gameData());
    const std::unordered_map<int, int> stars = CampaignStore(play.context.store()).starsOf(play.role.id);
    rt::Value campaigns = rt::Value::array();
    rt::Value stages = nullptr;
    int campaignCid = 0;
    for (const StagePlace& place : rules.stages()) {
        if (place.campaignCid != campaignCid) {
            campaignCid = place.campaignCid;
            // The array enters the campaign's record while still empty and is filled by the later
            // pushes, which relies on copies of an rt::Value array sharing their elements.
            stages = rt::Value::array();
            const int state = rules.campaignOpen(campaignCid, stars) ? CampaignRules::campaignOpened
                                                                     : CampaignRules::campaignClosed;
            campaigns.push(
                Wire::record("CampaignVO", {{"cid", campaignCid}, {"state", state}, {"stages", stages}}));
        }
        stages.push(Wire::record("StageVO",
                                 {{"cid", place.stageCid}, {"state", rules.stateOf(place.stageCid, stars)}}));
    }
    return Reply::of(RoleRecords::arrayVO(campaigns));
}

} // namespace practice
