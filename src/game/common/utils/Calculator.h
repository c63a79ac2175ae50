#pragma once
// The game's arithmetic: how a beast's or hero role's properties grow with its level, the
// properties of wave monsters, the values of skills, the chances to hit and to crit, the damage
// of a hit, the experience of equipment as beast food and the gain of one strengthening step.
// Two operations read tables and need init() first; the others are pure.

#include <string_view>
#include <vector>

#include "game/modules/config/models/tables/CAttributeFormulaRatio.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CState.h"
#include "game/service/vo/ItemVOs.h"
#include "game/service/vo/UnitVOs.h"

namespace game {

class Calculator {
public:
    Calculator() = delete;

    // Property numbers of the attribute formulas.
    static constexpr int ATTACK = 1;
    static constexpr int DEFENCE = 2;
    static constexpr int AGILITY = 3;
    static constexpr int CRIT = 4;
    static constexpr int HP = 5;
    static constexpr int MANA = 6;

    static constexpr double HIT_BASE = 0.9;
    static constexpr double CRIT_BASE = 0.88;

    /// Takes the formula and skill tables from the registry.
    static void init();
    /// Lets go of both tables.
    static void release();

    /// The property of a hero role or beast at the unit's level.
    static int calcAttributeValue(const UnitVO& unit, int property);
    /// The property of a hero role or beast of that unit id and series at the level; 0 for a
    /// property outside 1 to 6 or one the formula table has no row for.
    static int calcAttributeValueOf(int cunitId, int series, int level, int property);
    /// A property of a battle-wave monster.
    static int calcEnimyAttribute(int property, int level, int quality);
    /// One value per value rule of the skill; empty for a skill the table does not hold.
    static std::vector<double> calcSkillActiveValue(int attack, int skillId, int level);
    /// The value of a state from the first rule of its row's `ratios`, by the rule of a skill's
    /// value: "a|b|c" gives round(attack × a) + int(level × b) × c, six parts the level curve;
    /// 0 for a row without a rule or one that gives no number.
    static int calcStateValue(int attack, const CStateVo& state, int level);
    /// The damage of a hit before passives and crit.
    static int calcHurtValue(int value, int defence, int attackerLevel, int targetLevel);
    static double calcHitRatio(int attackerLevel, int targetLevel, int attackerAgility, int targetAgility,
                               double base = HIT_BASE);
    static double calcCritRatio(int attackerLevel, int targetLevel, int attackerCrit, int targetCrit,
                                double base = CRIT_BASE);
    /// The experience that a piece of equipment gives as beast food.
    static int calcFeedExp(const EquipmentVO& equipment);
    static int calcFeedExpOf(int useRoleLevel, int quality, int strengthenLevel);
    /// The gain of one more strengthening step of a property at the strengthen level.
    static int calcStrengthValue(std::string_view valueType, int level);

private:
    static double levelPenalty(int levelDifference);
    static double statBonus(int own, int other);
    static double chance(int attackerLevel, int targetLevel, int own, int other, double base);
    static double roleValue(const CAttributeFormulaRatioVo& ratio, int curve);
    static double beastValue(const CAttributeFormulaRatioVo& ratio, int curve);
    static int curveValue(const CAttributeFormulaRatioVo& ratio, double top, int level);
    /// One value rule: the linear form for an active skill or a rule of other than six parts, the
    /// level curve otherwise (in hundredths when `percent`).
    static double ruleValue(const std::vector<double>& parts, bool active, bool percent, int attack,
                            int level);

    static rt::Weak<CAttributeFormulaRatioDBModel> ratios_;
    static rt::Weak<CSkillDBModel> skills_;
};

} // namespace game
