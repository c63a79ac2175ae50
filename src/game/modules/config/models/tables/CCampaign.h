#pragma once
// A campaign: its map picture and the positions of its stage buttons. The record of the table
// "CCampaign" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CCampaignVo : public ObjectVO {
    RT_CLASS(CCampaignVo, ObjectVO, "game.modules.config.models.vo")

public:
    rt::Value postions = nullptr;
    rt::Value stages = nullptr;
    std::string icon;
    int id = 0;
    int order = 0;

    static void declare(rt::Describer<CCampaignVo>& d);
};

class CCampaignDBModel : public DBModel {
    RT_CLASS(CCampaignDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CCampaignVo> getCCampaignVo(int id) const { return typedById<CCampaignVo>(id); }

    static void declare(rt::Describer<CCampaignDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
