#pragma once
// A skill: its kind, behaviour in battle, cool-down, unlock level and the value rules of its
// formula. The record of the table "CSkill" and its table model.

#include <string>

#include "game/modules/config/models/DBModel.h"

namespace game {

class CSkillVo : public ObjectVO {
    RT_CLASS(CSkillVo, ObjectVO, "game.modules.config.models.vo")

public:
    int beatFloat = 0;
    int type = 0;
    int valueType = 0;
    int description_lang_id = 0;
    int screenShakeDuration = 0;
    int name_lang_id = 0;
    int category = 0;
    rt::Value effectPropeties = nullptr;
    int unlockLevel = 0;
    int CDTime = 0;
    int id = 0;
    std::string icon;
    rt::Value ratios = nullptr;

    static void declare(rt::Describer<CSkillVo>& d);
};

class CSkillDBModel : public DBModel {
    RT_CLASS(CSkillDBModel, DBModel, "game.modules.config.models")

public:
    rt::Ref<CSkillVo> getCSkillVo(int id) const { return typedById<CSkillVo>(id); }

    static void declare(rt::Describer<CSkillDBModel>& d);

protected:
    void objToVO(const rt::Value& rawTable, const rt::ClassInfo& recordClass) override;
};

} // namespace game
