#pragma once
// One skill of one battle unit: the skill's static row paired with the unit's skill record. The
// battle model makes them; the unit keeps them in its lists and the AI makes one skill object each.

#include "game/modules/config/models/tables/CSkill.h"
#include "game/service/vo/UnitVOs.h"

namespace game {

class BattleUnitSkillVO : public rt::Object {
    RT_CLASS(BattleUnitSkillVO, rt::Object, "game.modules.battle.models.vo")

public:
    BattleUnitSkillVO() = default;
    BattleUnitSkillVO(rt::Ref<CSkillVo> row, rt::Ref<SkillVO> record)
        : cdata(std::move(row)), data(std::move(record)) {}

    /// The skill's static row.
    rt::Ref<CSkillVo> cdata;
    /// The unit's skill record: cid, level, ...
    rt::Ref<SkillVO> data;

    const rt::Ref<CSkillVo>& cskill() const { return cdata; }
    const rt::Ref<SkillVO>& skillVo() const { return data; }
};

} // namespace game
