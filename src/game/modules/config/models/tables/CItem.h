#pragma once
// A prop item of the bag. The record of the table "CItem" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CItemVo : public ObjectVO {
    RT_CLASS(CItemVo, ObjectVO, "game.modules.config.models.vo")

public:
    int useRoleLevel = 0;
    int type = 0;
    int quality = 0;
    int useEnable = 0;
    std::string icon;
    int id = 0;
    int description_lang_id = 0;
    int name_lang_id = 0;
    int tip_lang_id = 0;
    int price = 0;

    static void declare(rt::Describer<CItemVo>& d);
};

class CItemDBModel : public DBModel {
    RT_CLASS(CItemDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CItemVo> getCItemVo(int id) const { return typedById<CItemVo>(id); }

    static void declare(rt::Describer<CItemDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
