#pragma once
// The skill sets of the three hero roles, held in the client rather than in the skills file: for
// each hero the kind and settings of its normal attack (four phases) and of its four express
// skills. A hero's AI makes its skills from here; every other unit takes them from the file.

#include <optional>
#include <vector>

#include "game/modules/battle/scripts/skill/SkillCfgVO.h"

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
    static constexpr int COMBO_PHASES = 4;

    /// The skill kinds that the sets name.
    enum class Kind {
        MultiPhaseNearHit,
        RushCollide,
        CurrentPlace,
        Whirlwind,
        ScalableHit,
        FlashRush,
        // Kinds of the flight and placed skills.
        MultiPhaseStraightFlight,
        TargetPlace,
        Ingulf,
        FlightCollide,
    };

    /// One skill of a set: its kind and its settings.
    struct Entry {
        Kind kind;
        rt::Ref<SkillCfgVO> settings;
        /// The joystick moves the caster while the skill runs.
        bool withMove = false;
    };
    struct Set {
        Entry attack;
        std::vector<Entry> expresses;
    };

    /// The set of a hero row; none for any other row.
    static std::optional<Set> of(int unitId);

    /// The skill of the entry for the pairing record, or null when this build lacks the kind
    /// (the caller then falls back on the row's category). Null without a static row.
    static rt::Ref<BaseSkill> create(BaseAI* ai, const rt::Ref<BattleUnitSkillVO>& skill, const Entry& entry);
    static const char* nameOf(Kind kind);

private:
    static Set swordsman();
    static Set magician();
    static Set monk();
};

} // namespace game
