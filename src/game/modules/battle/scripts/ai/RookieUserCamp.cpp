/*
 * Sets up the player's side of the tutorial battle with fixed strength instead of the player's
 * own. The role is a copy of the real record with its values overwritten and its attack skills
 * raised or added, and the one beast is built from constants and its unit row. Both take their
 * skill ids from the static table, so without a row the role keeps its copied skills and the beast
 * has none. Calling a unit also reports a guide step.
 */
#include "game/modules/battle/scripts/ai/RookieUserCamp.h"

#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/battle/views/BattleView.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/rookieGuide/commands/SubmitGuideCommand.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/core/ClassAlias.h"
#include "runtime/host/Host.h"

namespace game {

namespace {

/// A skill record of a list, which a copy through the wire may hold in its plain form.
rt::Ref<SkillVO> skillOf(const rt::Value& skill) {
    // A typed record is returned as it is, a plain object is filled into a new SkillVO, and
    // anything else gives null, which skillsOf() leaves out.
    if (rt::Ref<SkillVO> record = skill.as<SkillVO>())
        return record;
    if (!skill.isObject())
        return nullptr;
    auto record = rt::make<SkillVO>();
    rt::fillFromPlain(*record, skill);
    return record;
}

/// The skill records of a unit record's list, in order.
std::vector<rt::Ref<SkillVO>> skillsOf(const UnitVO& unit) {
    std::vector<rt::Ref<SkillVO>> skills;
    if (rt::ValueArray* list = unit.skills.asArray())
        for (const rt::Value& skill : list->dense)
            if (rt::Ref<SkillVO> record = skillOf(skill))
                skills.push_back(record);
    return skills;
}

std::vector<int> campIdsOf(const rt::Value& list) {
    std::vector<int> ids;
    if (rt::ValueArray* items = list.asArray())
        for (const rt::Value& id : items->dense)
            ids.push_back(id.toInt());
    return ids;
}

} // namespace

RookieUserCamp::RookieUserCamp(rt::Ref<BattleView> battleView) : UserCamp(std::move(battleView)) {}

rt::Ref<RoleVO> RookieUserCamp::_getPrimaryRoleVO() {
    rt::Ref<RoleVO> real = UserCamp::_getPrimaryRoleVO();
    if (!real)
        return nullptr;
    // A copy through the wire's format, skills and all, so that the real record stays as it is.
    rt::Value wire = rt::Amf3Reader::decode(rt::Amf3Writer::encode(rt::toPlain(rt::Value(real))));
    rt::Ref<RoleVO> role = rt::fromPlain(wire).as<RoleVO>();
    // The decoded value may not be a RoleVO; then there is no role rather than a fall back on the
    // real record, which the lines below would overwrite.
    if (!role)
        return nullptr;
    role->attP = ROLE_ATT;
    role->defenseP = ROLE_DEFENSE;
    role->agility = ROLE_AGILITY;
    role->crit = ROLE_CRIT;
    role->hp = ROLE_HP;
    role->mp = ROLE_MP;
    role->level = ROLE_LEVEL;
    role->maxLevel = ROLE_LEVEL;
    raiseAttackSkills(*role);
    return role;
}

void RookieUserCamp::raiseAttackSkills(RoleVO& role) {
    BattleModel* model = battleModel();
    rt::Ref<CUnitVo> row = model ? model->getCUnit(role.cunitId) : nullptr;
    if (!row)
        return;
    std::vector<rt::Ref<SkillVO>> skills = skillsOf(role);
    // Built beside the records because plain entries were turned into new objects: raising those
    // would not show in the old list, so role.skills is replaced at the end.
    std::vector<rt::Value> list;
    for (const rt::Ref<SkillVO>& skill : skills)
        list.emplace_back(skill);
    for (int id : campIdsOf(row->attatckSkills)) {
        // The walk from the start up to the skill of that id raises every skill it passes.
        bool found = false;
        // With skills 1, 2, 3 and the wanted id 2, skills 1 and 2 are raised and 3 keeps its
        // level. With the wanted id 9, all three are raised and 9 is added below. Levels already
        // at or above SKILL_LEVEL stay.
        for (const rt::Ref<SkillVO>& skill : skills) {
            if (skill->level < SKILL_LEVEL) {
                skill->level = SKILL_LEVEL;
                skill->maxLevel = SKILL_LEVEL;
            }
            if (skill->cid == id) {
                found = true;
                break;
            }
        }
        if (found)
            continue;
        auto added = rt::make<SkillVO>();
        added->cid = id;
        added->id = rt::toInt(rt::Host::current().random() * SKILL_ID_RANGE);
        added->locked = 0;
        added->level = SKILL_LEVEL;
        added->maxLevel = SKILL_LEVEL;
        added->roleId = role.id;
        added->type = ACTIVE_SKILL_TYPE;
        // Added to both lists: the first lets a repeated id in the row find this skill instead of
        // adding it twice, the second carries it into the role.
        skills.push_back(added);
        list.emplace_back(added);
    }
    role.skills = rt::Value::array(std::move(list));
}

// Does not ask the base class, so the beasts the player really owns play no part here.
std::vector<rt::Ref<UnitVO>> RookieUserCamp::_getReinforcementsSource() {
    auto beast = rt::make<UnitVO>();
    // Drawn before the skills are made, since each of them stores it as its beastId.
    beast->id = rt::toInt(rt::Host::current().random() * BEAST_ID_RANGE);
    beast->cunitId = BEAST_CUNIT_ID;
    beast->name = BEAST_NAME;
    beast->attP = ROLE_ATT;
    beast->defenseP = ROLE_DEFENSE;
    beast->agility = ROLE_AGILITY;
    beast->crit = ROLE_CRIT;
    beast->hp = ROLE_HP;
    beast->mp = BEAST_MP;
    beast->body = BEAST_BODY;
    beast->level = ROLE_LEVEL;
    beast->maxLevel = ROLE_LEVEL;
    std::vector<rt::Value> skills;
    BattleModel* model = battleModel();
    if (rt::Ref<CUnitVo> row = model ? model->getCUnit(BEAST_CUNIT_ID) : nullptr) {
        std::vector<int> ids = campIdsOf(row->attatckSkills);
        std::vector<int> defence = campIdsOf(row->defenseSkills);
        // Attack skills come first and defence skills after them, each group in the row's order.
        ids.insert(ids.end(), defence.begin(), defence.end());
        for (int id : ids) {
            auto skill = rt::make<SkillVO>();
            skill->beastId = beast->id;
            skill->cid = id;
            skill->level = SKILL_LEVEL;
            skill->locked = 0;
            skill->maxLevel = SKILL_LEVEL;
            skills.emplace_back(skill);
        }
    }
    beast->skills = rt::Value::array(std::move(skills));
    return {beast};
}

// The usual call runs first. The guide step is then sent without looking at an outcome, and again
// on each further call.
void RookieUserCamp::callUnit(BattleUnitForCallItem* item) {
    UserCamp::callUnit(item);
    orvane::MVCCharge::Instance().sendCommand<SubmitGuideCommand>(rt::Value(CALL_GUIDE_STEP));
}

} // namespace game
