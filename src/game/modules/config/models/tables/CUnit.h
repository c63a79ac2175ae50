#pragma once
// A unit: the three hero roles and every monster and beast, with its look, speed, hit point and
// skills. The record of the table "CUnit" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CUnitVo : public ObjectVO {
    RT_CLASS(CUnitVo, ObjectVO, "game.modules.config.models.vo")

public:
    int moveSpeed = 0;
    int series = 0;
    std::string icon;
    int description_lang_id = 0;
    int hitX = 0;
    int maxLevel = 0;
    int baseBody = 0;
    int hitY = 0;
    rt::Value defenseSkills = nullptr;
    int attackSlot = 0;
    rt::Value evolveItems = nullptr;
    int quality = 0;
    int hpBarY = 0;
    int name_lang_id = 0;
    int evolveCoins = 0;
    rt::Value attatckSkills = nullptr;
    std::string show;
    int id = 0;
    std::string portrait;
    std::string resource;
    rt::Value children = nullptr;
    int attackSkill = 0;

    static void declare(rt::Describer<CUnitVo>& d);
};

class CUnitDBModel : public DBModel {
    RT_CLASS(CUnitDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CUnitVo> getCUnitVo(int id) const { return typedById<CUnitVo>(id); }

    static void declare(rt::Describer<CUnitDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
