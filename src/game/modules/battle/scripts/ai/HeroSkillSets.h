#pragma once
// The skill sets of the three hero roles, held in the client rather than in the skills file: for
// each hero the kind and settings of its normal attack (four phases) and of its four express
// skills. A hero's AI makes its skills from here; every other unit takes them from the file.

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace game {

class BaseAI;
class BaseSkill;
class BattleUnitSkillVO;

class HeroSkillSets {
public:
    /// The unit rows of the heroes.
    static constexpr int SWORDSMAN = 999991;
    static constexpr int MAGICIAN = 999992;
    static constexpr int MONK = 999993;
    static constexpr int EXPRESS_COUNT = 4;

    /// One skill of a set: the kind by name, and its settings record.
    struct Entry {
        std::string kind;
        rt::Value settings;
    };
    struct Set {
        Entry attack;
        std::vector<Entry> expresses;
    };

    /// The set of a hero row; none for any other row.
    static std::optional<Set> of(int unitId);
    static bool isHero(int unitId);

    /// The skill object of the entry for the pairing record; a kind that this build does not have
    /// falls back on the category of the skill's row (and so on the skills file's settings), and
    /// the fallback is logged once per kind.
    static rt::Ref<BaseSkill> create(BaseAI* ai, const rt::Ref<BattleUnitSkillVO>& skill, const Entry& entry);
};

} // namespace game
