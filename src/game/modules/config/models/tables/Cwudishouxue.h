#pragma once
// A level of the beast cave: its pictures, gains, music and the drop rule of each floor. The record
// of the table "Cwudishouxue" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CwudishouxueVo : public ObjectVO {
    RT_CLASS(CwudishouxueVo, ObjectVO, "game.modules.config.models.vo")

public:
    rt::Value giftTip = nullptr;
    int exp = 0;
    int diamond = 0;
    std::string icon;
    int id = 0;
    int order = 0;
    int coins = 0;
    int energy = 0;
    rt::Value giftRuls = nullptr;
    std::string bgm;

    static void declare(rt::Describer<CwudishouxueVo>& d);
};

class CwudishouxueDBModel : public DBModel {
    RT_CLASS(CwudishouxueDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CwudishouxueVo> getCwudishouxueVo(int id) const { return typedById<CwudishouxueVo>(id); }

    static void declare(rt::Describer<CwudishouxueDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
