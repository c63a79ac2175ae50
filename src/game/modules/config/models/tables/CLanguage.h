#pragma once
// One display text per language id, one column per language. The record of the table "CLanguage"
// and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CLanguageVo : public ObjectVO {
    RT_CLASS(CLanguageVo, ObjectVO, "game.modules.config.models.vo")

public:
    int id = 0;
    std::string en_us;
    std::string zh_cn;

    static void declare(rt::Describer<CLanguageVo>& d);
};

class CLanguageDBModel : public DBModel {
    RT_CLASS(CLanguageDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CLanguageVo> getCLanguageVo(int id) const { return typedById<CLanguageVo>(id); }

    static void declare(rt::Describer<CLanguageDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
