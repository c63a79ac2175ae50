#pragma once
// A utility item or currency (coins, experience). The record of the table "CUtilityItem" and its
// table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CUtilityItemVo : public ObjectVO {
    RT_CLASS(CUtilityItemVo, ObjectVO, "game.modules.config.models.vo")

public:
    int id = 0;
    int name_lang_id = 0;
    int description_lang_id = 0;
    std::string icon;

    static void declare(rt::Describer<CUtilityItemVo>& d);
};

class CUtilityItemDBModel : public DBModel {
    RT_CLASS(CUtilityItemDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CUtilityItemVo> getCUtilityItemVo(int id) const { return typedById<CUtilityItemVo>(id); }

    static void declare(rt::Describer<CUtilityItemDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
