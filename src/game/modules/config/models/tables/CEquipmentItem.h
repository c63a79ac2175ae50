#pragma once
// A piece of equipment: who wears it, its slot, quality and properties. The record of the table
// "CEquipmentItem" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CEquipmentItemVo : public ObjectVO {
    RT_CLASS(CEquipmentItemVo, ObjectVO, "game.modules.config.models.vo")

public:
    int useRoleType = 0;
    std::string icon;
    int quality = 0;
    std::string avatar;
    int useRoleLevel = 0;
    int maxLevel = 0;
    rt::Value advanceProp2 = nullptr;
    int type = 0;
    std::string avatarShow;
    int name_lang_id = 0;
    rt::Value superProp = nullptr;
    std::string baseProp1;
    int id = 0;
    rt::Value advanceProp1 = nullptr;
    std::string baseProp2;
    int price = 0;

    static void declare(rt::Describer<CEquipmentItemVo>& d);
};

class CEquipmentItemDBModel : public DBModel {
    RT_CLASS(CEquipmentItemDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CEquipmentItemVo> getCEquipmentItemVo(int id) const { return typedById<CEquipmentItemVo>(id); }

    static void declare(rt::Describer<CEquipmentItemDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
