/*
 * Computes the game's numbers: unit and monster attributes, skill and state values, hit and crit
 * chances, and equipment gains. Attributes and skills depend on configuration tables, reached
 * through two weak references that init() must fill; without them the results are 0 or an empty
 * list. The other formulas work from their arguments and the constants below. Skill and state
 * rules arrive as text, are split into numbers and go through one shared formula, with NaN marking
 * a part that is absent or unreadable.
 */
#include "game/common/utils/Calculator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "game/modules/bag/utils/EquipmentTools.h"
#include "game/modules/config/models/IDType.h"
#include "orvane/mvc/MVCCharge.h"

namespace game {

// Weak, so the calculator does not keep the tables alive. Each use locks its reference and treats
// a vanished table like a missing row.
rt::Weak<CAttributeFormulaRatioDBModel> Calculator::ratios_;
rt::Weak<CSkillDBModel> Calculator::skills_;

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// The formula rows of roles and of beasts start at these keys; the series counts in tens.
constexpr int ROLE_ROW_BASE = 100;
constexpr int BEAST_ROW_BASE = 200;
constexpr int SERIES_STEP = 10;
// The accepted property range; anything outside gives 0 before a row key is built, so it cannot
// run into the row of another series.
constexpr int FIRST_PROPERTY = Calculator::ATTACK;
constexpr int LAST_PROPERTY = Calculator::MANA;
/// The base percentage around which roles and beasts are weighted.
constexpr double BASE_PERCENT = 50;
/// The share of initValue is counted in ten-thousandths.
constexpr double INIT_SHARE_UNIT = 10000;

/// The coefficients (A, B) of a wave monster's property, and the exponent that all share.
struct EnemyCurve {
    double a;
    double b;
};
constexpr double ENEMY_EXPONENT = 2.6;
constexpr double ENEMY_LEVEL_SCALE = 100;
constexpr double QUALITY_STEP = 10;

/// Below this level difference the level penalty is at its cap.
constexpr int PENALTY_FLOOR = -10;
// Equals what the penalty formula gives at a difference of -10, (100 - 10) / 2 / 100 = 0.45, so
// the curve meets its cap without a jump.
constexpr double PENALTY_CAP = 0.45;
constexpr double STAT_BONUS_CAP = 0.4;

/// A skill of this type takes its values from the attack.
constexpr int ACTIVE_SKILL = 1;
/// Skills of this value type give percentages.
constexpr int PERCENT_VALUES = 1;
/// The parts of a value rule of the level curve.
constexpr std::size_t CURVE_RULE_PARTS = 6;

// Equipment as beast food.
constexpr double FEED_LEVEL_STEP = 10;
constexpr double FEED_QUALITY_WEIGHT = 10;
constexpr int FEED_STRENGTHEN_WEIGHT = 5;

/// One strengthening step: gain = ceil((factor * L^2.6 + offset) / L / divisor) from the threshold
/// on, and `below` under it.
struct StrengthCurve {
    int threshold;
    int below;
    double factor;
    double offset;
    double divisor;
};
constexpr double STRENGTH_EXPONENT = 2.6;
constexpr StrengthCurve ATTACK_STRENGTH{6, 1, 0.03551658892079005, 14, 3};
constexpr StrengthCurve AGILITY_CRIT_STRENGTH{3, 1, 0.009811386706666998, 4, 2};
constexpr StrengthCurve DEFENSE_STRENGTH{2, 1, 0.012461407553483808, 5, 3};
constexpr StrengthCurve HP_STRENGTH{7, 7, 0.16477451051100234, 67, 2};

// Halves go up, towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would
// give -3.
double nearest(double x) {
    return std::floor(x + 0.5);
}

const EnemyCurve* enemyCurve(int property) {
    static constexpr EnemyCurve curves[] = {
        {64375, 32}, {23411, 18}, {29264, 38}, {29264, 23}, {614524, 850}};
    // The table is indexed by distance from ATTACK, so its rows must follow the numeric order of
    // the properties up to HP. Later properties have no curve.
    if (property < Calculator::ATTACK || property > Calculator::HP)
        return nullptr;
    return &curves[property - Calculator::ATTACK];
}

const StrengthCurve* strengthCurve(std::string_view type) {
    if (type == EquipmentTools::VT_ATTP)
        return &ATTACK_STRENGTH;
    if (type == EquipmentTools::VT_AGILITY || type == EquipmentTools::VT_CRIT)
        return &AGILITY_CRIT_STRENGTH;
    if (type == EquipmentTools::VT_DEFENSE)
        return &DEFENSE_STRENGTH;
    if (type == EquipmentTools::VT_HP)
        return &HP_STRENGTH;
    return nullptr;
}

/// The leading decimal number of the text, as a lenient reading of a real does; NaN without one.
double leadingNumber(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    std::size_t start = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    std::size_t digits = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at, ++digits;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
            ++digits;
    // Text such as "-", "." or "abc" has no digit and is not a number, which differs from a real
    // 0.
    if (digits == 0)
        return NOT_A_NUMBER;
    // An exponent counts only if a digit follows it: "2e" reads as 2, and "1.5e2x" as 150.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+'))
            ++exponent;
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent])))
            for (at = exponent; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));)
                ++at;
    }
    return std::strtod(text.substr(start, at - start).c_str(), nullptr);
}

/// The parts of a value rule, split at "|".
std::vector<double> ruleParts(const std::string& rule) {
    std::vector<double> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = rule.find('|', start);
        // Keeps empty pieces as NaN so that later parts hold their index: "1||3" gives 1, NaN, 3.
        // Empty text still gives one part. For the last piece the count is huge and substr() stops
        // at the end.
        parts.push_back(leadingNumber(rule.substr(start, bar - start)));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

// A part beyond the end reads as NaN, so a rule that is too short yields NaN instead of an
// out-of-range access.
double part(const std::vector<double>& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : NOT_A_NUMBER;
}

} // namespace

void Calculator::init() {
    auto& registry = orvane::MVCCharge::Instance();
    ratios_ =
        rt::Weak<CAttributeFormulaRatioDBModel>(registry.fetchSingleton<CAttributeFormulaRatioDBModel>());
    skills_ = rt::Weak<CSkillDBModel>(registry.fetchSingleton<CSkillDBModel>());
}

void Calculator::release() {
    ratios_ = nullptr;
    skills_ = nullptr;
}

int Calculator::calcAttributeValue(const UnitVO& unit, int property) {
    return calcAttributeValueOf(unit.cunitId, unit.series, unit.level, property);
}

int Calculator::calcAttributeValueOf(int cunitId, int series, int level, int property) {
    if (property < FIRST_PROPERTY || property > LAST_PROPERTY)
        return 0;
    rt::Ref<CAttributeFormulaRatioDBModel> ratios = ratios_.lock();
    if (!ratios)
        return 0;
    bool role = IDType::getType(cunitId) == IDType::ROLE;
    // Series 2 reads row 120 + property for a role and 220 + property for a beast.
    int key = (role ? ROLE_ROW_BASE : BEAST_ROW_BASE) + series * SERIES_STEP + property;
    rt::Ref<CAttributeFormulaRatioVo> ratio = ratios->getCAttributeFormulaRatioVo(key);
    if (!ratio)
        return 0;
    // A topLimit of 2000 with a proportion of 30 gives 600. For a beast the base percentage is
    // applied here, before the level curve: 60 raises 600 to 660. A role gets it after the curve,
    // in roleValue().
    double top = double(ratio->topLimit) * ratio->proportion / 100;
    if (!role)
        top = top * (1 + (ratio->baseValue - BASE_PERCENT) / 100);
    int curve = curveValue(*ratio, top, level);
    return rt::toInt(role ? roleValue(*ratio, curve) : beastValue(*ratio, curve));
}

// Grows from a starting share at level 1 to top at maxLevel and stays there. With top 1000,
// initValue 1000, ratio 2 and maxLevel 10 the start is 100, and level 5 gives 900 * 25 / 100 + 100
// = 325. Level 1 is returned directly because the formula would already give 109.
int Calculator::curveValue(const CAttributeFormulaRatioVo& ratio, double top, int level) {
    if (level >= ratio.maxLevel)
        return rt::toInt(top);
    int start = rt::toInt(std::ceil(top * ratio.initValue / INIT_SHARE_UNIT));
    if (level == 1)
        return start;
    return rt::toInt(std::ceil(
        (top - start) * std::pow(level, ratio.ratio) / std::pow(ratio.maxLevel, ratio.ratio) + start));
}

double Calculator::roleValue(const CAttributeFormulaRatioVo& ratio, int curve) {
    // Rounded twice, up after the base percentage and to nearest after the level weight: curve
    // 100, baseValue 55 and levelWeights 50 give 105, then 52.5, then 53.
    return nearest(std::ceil(curve * (BASE_PERCENT + ratio.baseValue) / 100) * ratio.levelWeights / 100);
}

double Calculator::beastValue(const CAttributeFormulaRatioVo& ratio, int curve) {
    // The cast makes the division real, so ceil has a fraction to act on: 101 * 3 / 4 = 75.75
    // gives 76.
    return std::ceil(double(curve) * ratio.beastBaseWeights / ratio.beastWeights);
}

// At level 100 the power terms cancel and the base is a + b, for attack 64375 + 32 = 64407.
// Quality adds a tenth per step, so quality 10 doubles it.
int Calculator::calcEnimyAttribute(int property, int level, int quality) {
    const EnemyCurve* curve = enemyCurve(property);
    if (!curve)
        return 0;
    double base = nearest(
        curve->a / std::pow(ENEMY_LEVEL_SCALE, ENEMY_EXPONENT) * std::pow(level, ENEMY_EXPONENT) + curve->b);
    return rt::toInt(base * (1 + quality / QUALITY_STEP));
}

// One value per rule, in the order of the rules. An unknown skill, an absent table or ratios that
// are not an array give an empty list.
std::vector<double> Calculator::calcSkillActiveValue(int attack, int skillId, int level) {
    std::vector<double> values;
    rt::Ref<CSkillDBModel> skills = skills_.lock();
    rt::Ref<CSkillVo> skill = skills ? skills->getCSkillVo(skillId) : nullptr;
    if (!skill)
        return values;
    if (const rt::ValueArray* rules = skill->ratios.asArray())
        for (const rt::Value& rule : rules->dense)
            values.push_back(ruleValue(ruleParts(rule.toString()), skill->type == ACTIVE_SKILL,
                                       skill->valueType == PERCENT_VALUES, attack, level));
    return values;
}

double Calculator::ruleValue(const std::vector<double>& parts, bool active, bool percent, int attack,
                             int level) {
    double a = part(parts, 0), b = part(parts, 1), c = part(parts, 2);
    // The linear form: "1.5|2|3" with attack 100 at level 4 gives 150 + 8 * 3 = 174. Active skills
    // use it whatever their part count, passive ones unless they have exactly six parts. level * b
    // becomes an integer before c scales it.
    if (active || parts.size() != CURVE_RULE_PARTS)
        return nearest(attack * a) + rt::toInt(level * b) * c;
    double d = part(parts, 3), e = part(parts, 4), f = part(parts, 5);
    // The level curve, which ignores attack: "100|10|2|0|3|5" at level 5 gives 100 / 100 * 25 * 3
    // + 5 = 80, or 0.8 for a percentage skill.
    double value = nearest(a / std::pow(b, c) * std::pow(level - d, c) * e + f);
    return percent ? value / 100 : value;
}

int Calculator::calcStateValue(int attack, const CStateVo& state, int level) {
    const rt::ValueArray* rules = state.ratios.asArray();
    if (!rules || rules->dense.empty())
        return 0;
    // A state has no value type of its own: its rule reads as a passive skill's in whole numbers.
    const double value = ruleValue(ruleParts(rules->dense.front().toString()), false, false, attack, level);
    // A rule with missing or unreadable parts can give NaN, which is turned into 0 before the
    // integer conversion. Only the first rule of a state is read.
    return std::isfinite(value) ? rt::toInt(value) : 0;
}

int Calculator::calcHurtValue(int value, int defence, int, int) {
    // There is no lower bound: 50 against a defence of 80 gives -30.
    return value - defence;
}

// Takes attacker level minus target level. A difference of -4 costs (16 - 4) / 2 / 100 = 0.06 and
// -1 costs nothing yet; an attacker of equal or higher level pays no penalty and gains no bonus.
double Calculator::levelPenalty(int levelDifference) {
    if (levelDifference < PENALTY_FLOOR)
        return PENALTY_CAP;
    if (levelDifference < 0)
        return double(levelDifference * levelDifference + levelDifference) / 2 / 100;
    return 0;
}

// The lead as a share of both stats, held within 0.4 either way: 120 against 80 gives 0.2, and 300
// against 100 gives 0.5, cut to 0.4.
double Calculator::statBonus(int own, int other) {
    double bonus = double(own - other) / double(own + other);
    // Written so that not-a-number passes through: both stats 0 give no chance at all.
    if (bonus > STAT_BONUS_CAP)
        return STAT_BONUS_CAP;
    if (bonus < -STAT_BONUS_CAP)
        return -STAT_BONUS_CAP;
    return bonus;
}

// Levels 10 against 14, stats 120 against 80 and base 0.5 give 0.5 - 0.06 + 0.2 = 0.64. The sum is
// not held within 0 to 1: base 0.9 with the full bonus gives 1.3.
double Calculator::chance(int attackerLevel, int targetLevel, int own, int other, double base) {
    return base - levelPenalty(attackerLevel - targetLevel) + statBonus(own, other);
}

double Calculator::calcHitRatio(int attackerLevel, int targetLevel, int attackerAgility, int targetAgility,
                                double base) {
    return chance(attackerLevel, targetLevel, attackerAgility, targetAgility, base);
}

double Calculator::calcCritRatio(int attackerLevel, int targetLevel, int attackerCrit, int targetCrit,
                                 double base) {
    return chance(attackerLevel, targetLevel, attackerCrit, targetCrit, base);
}

int Calculator::calcFeedExp(const EquipmentVO& equipment) {
    return calcFeedExpOf(equipment.useRoleLevel, equipment.quality, equipment.strengthenLevel);
}

int Calculator::calcFeedExpOf(int useRoleLevel, int quality, int strengthenLevel) {
    // Levels below 10 count as 10. Level 35, quality 3 and strengthening 2 give 3.5 * 3 * 10 + 2 *
    // 5 = 115.
    return rt::toInt(std::max(useRoleLevel / FEED_LEVEL_STEP, 1.0) * quality * FEED_QUALITY_WEIGHT +
                     strengthenLevel * FEED_STRENGTHEN_WEIGHT);
}

int Calculator::calcStrengthValue(std::string_view valueType, int level) {
    const StrengthCurve* curve = strengthCurve(valueType);
    if (!curve)
        return 0;
    // Low levels take the fixed gain. As each threshold is at least 2, this also keeps level 0 out
    // of the division below.
    if (level < curve->threshold)
        return curve->below;
    // For attack at level 100 this is about (5629 + 14) / 100 / 3 = 18.81, rounded up to 19.
    return rt::toInt(std::ceil((curve->factor * std::pow(level, STRENGTH_EXPONENT) + curve->offset) / level /
                               curve->divisor));
}

} // namespace game
