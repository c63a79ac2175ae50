#pragma once
// A beast egg and the beasts that can hatch from it. The record of the table "CEgg" and its table
// model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CEggVo : public ObjectVO {
    RT_CLASS(CEggVo, ObjectVO, "game.modules.config.models.vo")

public:
    rt::Value childrenBeast = nullptr;
    int name_lang_id = 0;
    int tip_lang_id = 0;
    int quality = 0;
    std::string icon;
    int id = 0;
    int description_lang_id = 0;
    int price = 0;

    static void declare(rt::Describer<CEggVo>& d);
};

class CEggDBModel : public DBModel {
    RT_CLASS(CEggDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CEggVo> getCEggVo(int id) const { return typedById<CEggVo>(id); }

    static void declare(rt::Describer<CEggDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
