/*
 * Works out a beast's numbers from the static tables: its level cap, its worth in food, its rise
 * in level and its six fighting values. The functions are static and keep no state; what changes
 * is the BeastRow handed to addExperience. Levels are bounded by capLevel, which atCap, belowCap
 * and addExperience share, while statsOf takes its level as given.
 */
#include "tools/server/BeastRules.h"

#include <algorithm>
#include <cmath>

namespace practice {

namespace {

// The formula rows of beasts: 200 + series × 10 + property.
constexpr int formulaRowBase = 200;
constexpr int seriesStep = 10;
constexpr int attack = 1;
constexpr int defence = 2;
constexpr int agility = 3;
constexpr int crit = 4;
constexpr int hp = 5;
constexpr int mana = 6;
constexpr double basePercent = 50;
constexpr double initShareUnit = 10000;
// Food: the piece's level in tens (at least one), times its quality, and its strengthening.
constexpr double feedLevelStep = 10;
constexpr int feedQualityWeight = 10;
constexpr int feedStrengthenWeight = 5;

// Grows from a starting share of top at level 1 to top itself at maxLevel, bent by the exponent.
// With top 1000, initValue 1000, maxLevel 50 and exponent 1, the start is 100 and level 25 gives
// 900 × 25 / 50 + 100 = 550.
int curveValue(const rt::Value& ratio, double top, int level) {
    const int maxLevel = ratio["maxLevel"].toInt();
    if (level >= maxLevel)
        return rt::toInt(top);
    const int start = rt::toInt(std::ceil(top * ratio["initValue"].toNumber() / initShareUnit));
    // Level 1 has to leave early: the formula below would already add a step, 118 instead of 100
    // in that example.
    if (level == 1)
        return start;
    const double exponent = ratio["ratio"].toNumber();
    return rt::toInt(
        std::ceil((top - start) * std::pow(level, exponent) / std::pow(maxLevel, exponent) + start));
}

int propertyValue(const GameData& data, int series, int level, int property) {
    const rt::Value& ratio = data.attributeFormula(formulaRowBase + series * seriesStep + property);
    if (!ratio.isObject())
        return 0;
    double top = ratio["topLimit"].toNumber() * ratio["proportion"].toNumber() / 100;
    // A baseValue of 50 leaves top alone and each point away from it shifts top by one percent: 60
    // turns 1000 into 1100.
    top = top * (1 + (ratio["baseValue"].toNumber() - basePercent) / 100);
    const int curve = curveValue(ratio, top, level);
    return rt::toInt(
        std::ceil(double(curve) * ratio["beastBaseWeights"].toNumber() / ratio["beastWeights"].toNumber()));
}

} // namespace

// Quality 3 stops at level 30; a quality below 1 counts as 1, and one above 5 still stops at 50.
int BeastRules::capLevel(int quality) {
    return std::min(topLevel, levelsPerQuality * std::max(1, quality));
}

bool BeastRules::atCap(const BeastRow& beast) {
    return beast.level == capLevel(beast.quality);
}

bool BeastRules::belowCap(const BeastRow& beast) {
    return beast.level < capLevel(beast.quality);
}

int BeastRules::feedExperience(const GameData& data, const ItemRow& piece) {
    const rt::Value& record = data.itemRecord(piece.cid);
    const int useRoleLevel = record["useRoleLevel"].toInt();
    const int quality = record["quality"].toInt();
    // The level share keeps its fraction: useRoleLevel 35, quality 3 and strengthenLevel 4 give
    // 3.5 × 3 × 10 + 4 × 5 = 125.
    return rt::toInt(std::max(useRoleLevel / feedLevelStep, 1.0) * quality * feedQualityWeight +
                     piece.strengthenLevel * feedStrengthenWeight);
}

void BeastRules::addExperience(BeastRow& beast, const GameData& data, int experience) {
    // A level's row is the running total that ends it.
    const int cap = capLevel(beast.quality);
    // beast.exp counts within the level, so it is first lifted to a running total. With level ends
    // 100, 250 and 400, a level 2 beast with 30 that gains 150 has 280, rises to level 3 and keeps
    // 30.
    int total = data.beastLevelEndExperience(beast.level - 1) + beast.exp + experience;
    while (beast.level < cap && total >= data.beastLevelEndExperience(beast.level))
        ++beast.level;
    const int need =
        data.beastLevelEndExperience(beast.level) - data.beastLevelEndExperience(beast.level - 1);
    // At the cap the surplus is dropped here, so exp never exceeds the level's need.
    beast.exp = std::min(total - data.beastLevelEndExperience(beast.level - 1), need);
}

UnitStats BeastRules::statsOf(const GameData& data, int cunitId, int level) {
    const int series = data.unitRecord(cunitId)["series"].toInt();
    return UnitStats{propertyValue(data, series, level, attack),  propertyValue(data, series, level, defence),
                     propertyValue(data, series, level, agility), propertyValue(data, series, level, crit),
                     propertyValue(data, series, level, hp),      propertyValue(data, series, level, mana)};
}

} // namespace practice
