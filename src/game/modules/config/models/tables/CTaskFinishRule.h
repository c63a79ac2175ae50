#pragma once
// A finish rule of tasks, carried whole. The record of the table "CTaskFinishRule" and its table
// model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CTaskFinishRuleVo : public ObjectVO {
    RT_CLASS(CTaskFinishRuleVo, ObjectVO, "game.modules.config.models.vo")

public:
    int id = 0;

    static void declare(rt::Describer<CTaskFinishRuleVo>& d);
};

class CTaskFinishRuleDBModel : public DBModel {
    RT_CLASS(CTaskFinishRuleDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CTaskFinishRuleVo> getCTaskFinishRuleVo(int id) const { return typedById<CTaskFinishRuleVo>(id); }

    static void declare(rt::Describer<CTaskFinishRuleDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
