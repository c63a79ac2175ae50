#pragma once
// One campaign as the client holds it: the server's record, the campaign table's row and the
// campaign's stages by stage id, in the order of the record.

#include <vector>

#include "game/modules/campaign/models/vo/StageItemVO.h"
#include "game/modules/config/models/tables/CCampaign.h"
#include "orvane/framework/assistant/collection/HashMap.h"

namespace game {

class CampaignItemVO : public rt::Object {
    RT_CLASS(CampaignItemVO, rt::Object, "game.modules.campaign.models.vo")

public:
    /// The campaign state that lists it.
    static constexpr int STATE_OPENED = 1;

    CampaignItemVO(rt::Ref<CampaignVO> record = nullptr, rt::Ref<CCampaignVo> row = nullptr);

    rt::Ref<CampaignVO> data;
    /// None when the campaign table has no row of that id.
    rt::Ref<CCampaignVo> cdata;
    orvane::HashMap<int, rt::Ref<StageItemVO>> stages;

    /// The stages in the order of the record.
    std::vector<rt::Ref<StageItemVO>> stageList() const { return stages.values(); }
    bool opened() const;

    static void declare(rt::Describer<CampaignItemVO>& d);
};

} // namespace game
