#pragma once
// The reward of one day of the login reward row. The record of the table "CLoginGifts" and its
// table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CLoginGiftsVo : public ObjectVO {
    RT_CLASS(CLoginGiftsVo, ObjectVO, "game.modules.config.models.vo")

public:
    int name_lang_id = 0;
    int qty = 0;
    std::string icon;
    int description_lang_id = 0;
    int id = 0;
    int cid = 0;

    static void declare(rt::Describer<CLoginGiftsVo>& d);
};

class CLoginGiftsDBModel : public DBModel {
    RT_CLASS(CLoginGiftsDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CLoginGiftsVo> getCLoginGiftsVo(int id) const { return typedById<CLoginGiftsVo>(id); }

    static void declare(rt::Describer<CLoginGiftsDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
