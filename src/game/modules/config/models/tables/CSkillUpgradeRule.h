#pragma once
// The cost of upgrading a skill from one level to the next, keyed by the current level. The record
// of the table "CSkillUpgradeRule" and its table model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CSkillUpgradeRuleVo : public ObjectVO {
    RT_CLASS(CSkillUpgradeRuleVo, ObjectVO, "game.modules.config.models.vo")

public:
    int coins = 0;
    int id = 0;
    rt::Value items = nullptr;

    static void declare(rt::Describer<CSkillUpgradeRuleVo>& d);
};

class CSkillUpgradeRuleDBModel : public DBModel {
    RT_CLASS(CSkillUpgradeRuleDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CSkillUpgradeRuleVo> getCSkillUpgradeRuleVo(int id) const {
        return typedById<CSkillUpgradeRuleVo>(id);
    }

    static void declare(rt::Describer<CSkillUpgradeRuleDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
