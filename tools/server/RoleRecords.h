#pragma once
// The wire records that show a role and what it holds, built from the store's rows and the static
// data: RoleVO, UnitVO of beasts, SkillVO, the bag's records, EmailVO, TaskVO and the small
// carriers (IntVO, ArrayVO, DateVO).

#include <vector>

#include "runtime/core/Value.h"
#include "tools/server/GameData.h"
#include "tools/server/Role.h"
#include "tools/server/RoleRules.h"

namespace practice {

class RoleStore;

class RoleRecords {
public:
    RoleRecords(const RoleStore& roles, const GameData& data, double now)
        : roles_(roles), data_(data), now_(now) {}

    rt::Value role(const Role& role) const;
    /// The role's beasts, UnitVO each.
    rt::Value beasts(const Role& role) const;
    rt::Value beast(const BeastRow& beast) const;
    rt::Value skill(const SkillRow& skill, int ownerLevel) const;
    /// A BagDataVO of the whole bag, worn pieces included.
    rt::Value bag(const Role& role) const;
    /// An EquipmentVO, ItemVO or EggVO by the kind of its cid.
    rt::Value bagItem(const ItemRow& item) const;
    rt::Value mail(const MailRow& mail) const;
    /// The role's tasks, TaskVO each.
    rt::Value tasks(const Role& role) const;
    rt::Value roleAndBeasts(const Role& role) const;
    rt::Value itemChange(const ItemRow& item) const;

    static rt::Value intVO(int value);
    static rt::Value arrayVO(rt::Value list);
    static rt::Value stringVO(std::string value);
    static rt::Value dateVO(double millis);
    static rt::Value date(double millis) { return rt::Value(rt::Date{millis}); }

private:
    rt::Value unit(std::string_view className, int id, int ownerId, int cunitId, const std::string& name,
                   int quality, int level, bool inBattle, rt::Value skills, const UnitStats& stats) const;
    rt::Value equipment(const ItemRow& item) const;
    rt::Value skillsOf(std::int64_t roleId, std::int64_t beastId, int ownerLevel) const;

    const RoleStore& roles_;
    const GameData& data_;
    double now_;
};

} // namespace practice
