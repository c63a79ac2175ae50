#pragma once
// A battle state, buff or debuff: its effect, what it does, and which states it replaces or is
// blocked by. The record of the table "CState" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CStateVo : public ObjectVO {
    RT_CLASS(CStateVo, ObjectVO, "game.modules.config.models.vo")

public:
    std::string effectUrl;
    int position = 0;
    int type = 0;
    int duration = 0;
    rt::Value compatible = nullptr;
    rt::Value replaceable = nullptr;
    int id = 0;
    int tip_lang_id = 0;
    rt::Value incompatible = nullptr;
    int series = 0;
    rt::Value ratios = nullptr;

    static void declare(rt::Describer<CStateVo>& d);
};

class CStateDBModel : public DBModel {
    RT_CLASS(CStateDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CStateVo> getCStateVo(int id) const { return typedById<CStateVo>(id); }

    static void declare(rt::Describer<CStateDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
