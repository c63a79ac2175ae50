#pragma once
// A task: its texts, reward and finish conditions. The record of the table "CTask" and its table
// model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CTaskVo : public ObjectVO {
    RT_CLASS(CTaskVo, ObjectVO, "game.modules.config.models.vo")

public:
    rt::Value openRule = nullptr;
    int name_lang_id = 0;
    int description_lang_id = 0;
    int finishDescription_lang_id = 0;
    int type = 0;
    int id = 0;
    rt::Value reward = nullptr;
    std::string icon;
    rt::Value finishRule = nullptr;

    static void declare(rt::Describer<CTaskVo>& d);
};

class CTaskDBModel : public DBModel {
    RT_CLASS(CTaskDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CTaskVo> getCTaskVo(int id) const { return typedById<CTaskVo>(id); }

    static void declare(rt::Describer<CTaskDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
