#pragma once
// The energy cap and the cumulative experience of one role level, keyed by the level. The record of
// the table "CRoleExperienceLevelRule" and its table model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CRoleExperienceLevelRuleVo : public ObjectVO {
    RT_CLASS(CRoleExperienceLevelRuleVo, ObjectVO, "game.modules.config.models.vo")

public:
    int maxEnergy = 0;
    int expLevel = 0;
    int maxExperience = 0;

    static void declare(rt::Describer<CRoleExperienceLevelRuleVo>& d);
};

class CRoleExperienceLevelRuleDBModel : public DBModel {
    RT_CLASS(CRoleExperienceLevelRuleDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CRoleExperienceLevelRuleVo> getCRoleExperienceLevelRuleVo(int id) const {
        return typedById<CRoleExperienceLevelRuleVo>(id);
    }

    static void declare(rt::Describer<CRoleExperienceLevelRuleDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
