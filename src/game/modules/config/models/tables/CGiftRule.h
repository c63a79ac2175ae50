#pragma once
// A drop rule: up to fifteen entries of pool, lowest and highest count and odds weight. The record
// of the table "CGiftRule" and its table model.

#include "game/modules/config/models/DBModel.h"

namespace game {

class CGiftRuleVo : public ObjectVO {
    RT_CLASS(CGiftRuleVo, ObjectVO, "game.modules.config.models.vo")

public:
    rt::Value item12 = nullptr;
    rt::Value item9 = nullptr;
    rt::Value item6 = nullptr;
    rt::Value item3 = nullptr;
    rt::Value item13 = nullptr;
    rt::Value item10 = nullptr;
    rt::Value item7 = nullptr;
    rt::Value item4 = nullptr;
    rt::Value item1 = nullptr;
    rt::Value item11 = nullptr;
    rt::Value item8 = nullptr;
    rt::Value item5 = nullptr;
    rt::Value item2 = nullptr;
    int id = 0;
    rt::Value item14 = nullptr;
    rt::Value item15 = nullptr;

    static void declare(rt::Describer<CGiftRuleVo>& d);
};

class CGiftRuleDBModel : public DBModel {
    RT_CLASS(CGiftRuleDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CGiftRuleVo> getCGiftRuleVo(int id) const { return typedById<CGiftRuleVo>(id); }

    static void declare(rt::Describer<CGiftRuleDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
