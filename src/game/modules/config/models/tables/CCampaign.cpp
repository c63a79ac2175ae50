/*
 * Describes the columns of the campaign record by name and makes its table model build CCampaignVo
 * records.
 */
#include "game/modules/config/models/tables/CCampaign.h"

namespace game {

void CCampaignVo::declare(rt::Describer<CCampaignVo>& d) {
    d.variable("postions", &CCampaignVo::postions);
    d.variable("stages", &CCampaignVo::stages);
    d.variable("icon", &CCampaignVo::icon);
    d.variable("id", &CCampaignVo::id);
    d.variable("order", &CCampaignVo::order);
}

void CCampaignDBModel::declare(rt::Describer<CCampaignDBModel>&) {}

// Replaces the ObjectVO class that parse passes, so getCCampaignVo can cast what it finds.
void CCampaignDBModel::objToVO(const rt::Value& rawTable, const rt::ClassInfo&) {
    DBModel::objToVO(rawTable, rt::classInfo<CCampaignVo>());
}

} // namespace game
