#pragma once
// The cost of the next strengthening of one slot at one strengthen level, keyed by slot type * 100
// + level. The record of the table "CEquipmentStrengthenRule" and its table model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CEquipmentStrengthenRuleVo : public ObjectVO {
    RT_CLASS(CEquipmentStrengthenRuleVo, ObjectVO, "game.modules.config.models.vo")

public:
    int type = 0;
    int level = 0;
    int coins = 0;
    int id = 0;
    int hp = 0;
    rt::Value items = nullptr;
    int crit = 0;
    int attp = 0;
    int defense = 0;
    int agility = 0;

    static void declare(rt::Describer<CEquipmentStrengthenRuleVo>& d);
};

class CEquipmentStrengthenRuleDBModel : public DBModel {
    RT_CLASS(CEquipmentStrengthenRuleDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CEquipmentStrengthenRuleVo> getCEquipmentStrengthenRuleVo(int id) const {
        return typedById<CEquipmentStrengthenRuleVo>(id);
    }

    static void declare(rt::Describer<CEquipmentStrengthenRuleDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
