#pragma once
// A beast food, carried whole. The record of the table "CFood" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CFoodVo : public ObjectVO {
    RT_CLASS(CFoodVo, ObjectVO, "game.modules.config.models.vo")

public:
    std::string icon;
    int expValue = 0;
    std::string name;
    int id = 0;
    std::string description;
    int price = 0;

    static void declare(rt::Describer<CFoodVo>& d);
};

class CFoodDBModel : public DBModel {
    RT_CLASS(CFoodDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CFoodVo> getCFoodVo(int id) const { return typedById<CFoodVo>(id); }

    static void declare(rt::Describer<CFoodDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
