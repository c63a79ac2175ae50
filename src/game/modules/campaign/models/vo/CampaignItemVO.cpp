/*
 * Pairs a campaign's server record with its table row; opened() reads the record each time, and an
 * item without a record counts as not opened.
 */
#include "game/modules/campaign/models/vo/CampaignItemVO.h"

namespace game {

void CampaignItemVO::declare(rt::Describer<CampaignItemVO>& d) {
    d.variable("data", &CampaignItemVO::data);
    d.variable("cdata", &CampaignItemVO::cdata);
}

CampaignItemVO::CampaignItemVO(rt::Ref<CampaignVO> record, rt::Ref<CCampaignVo> row)
    : data(std::move(record)), cdata(std::move(row)) {}

bool CampaignItemVO::opened() const {
    return data && data->state == STATE_OPENED;
}

} // namespace game
