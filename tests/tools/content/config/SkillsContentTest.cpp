#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/content/config/SkillsBuilder.h"

namespace tq::content::config {
namespace {

// The categories whose skills strike a box read from their settings, and the rushes among them.
const std::set<int> BOX_CATEGORIES = {1, 15, 17};
constexpr int RUSH_CATEGORY = 17;
constexpr int TANK_CATEGORY = 15;

/// The first columns of a table's rows, by the row's id.
std::map<int, std::vector<std::string>> rowsOf(const std::string& table) {
    std::ifstream in(std::filesystem::path(TQ_CONTENT_SOURCES) / "tables" / table);
    std::map<int, std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        for (std::string cell; std::getline(cellsOf, cell, ',');)
            cells.push_back(cell);
        rows[std::stoi(cells.at(0))] = cells;
    }
    return rows;
}

TEST(SkillsContentTest, EveryBoxSkillStrikesAtItsOwnDepthAndNamesStatesThatExist) {
    const auto skills = rowsOf("CSkill.csv");
    const auto states = rowsOf("CState.csv");
    const rt::Value settings = SkillsBuilder::settings(TQ_CONTENT_SOURCES);
    constexpr std::size_t CATEGORY = 5;
    int checked = 0;
    for (const auto& [id, cells] : skills) {
        const int category = std::stoi(cells.at(CATEGORY));
        if (!BOX_CATEGORIES.contains(category))
            continue;
        ++checked;
        const rt::Value& cfg = settings[std::to_string(id)];
        ASSERT_TRUE(cfg.isObject()) << "skill " << id << " has no settings";
        EXPECT_GT(cfg["left"].toInt() + cfg["right"].toInt(), 0) << "skill " << id;
        // The hit lifts the box by activeY, the range test does not: a box that leaves out its own
        // caster's depth would never strike a unit that the range test brought in reach.
        const int shift = cfg["activeY"].toInt();
        EXPECT_TRUE(shift - cfg["top"].toInt() <= 0 && shift + cfg["bottom"].toInt() >= 0)
            << "skill " << id << " strikes only above or below the depth it reaches";
        if (category == RUSH_CATEGORY) {
            EXPECT_GT(cfg["speed"].toInt(), 0) << "rush " << id;
            EXPECT_GT(cfg["rushDuration"].toInt(), 0) << "rush " << id;
        }
        if (category == TANK_CATEGORY) {
            EXPECT_TRUE(states.contains(cfg["buffId"].toInt()) && states.contains(cfg["stateId"].toInt()))
                << "tank hit " << id << " lacks its guard or its taunt";
        }
        for (const char* state : {"stateId", "buffId"}) {
            if (const int named = cfg[state].toInt(); named > 0) {
                EXPECT_TRUE(states.contains(named)) << "skill " << id << " names state " << named;
            }
        }
    }
    EXPECT_GT(checked, 10);
    EXPECT_TRUE(states.contains(180009)); // the ward of a revived unit
}

std::vector<int> idsOf(const std::string& list) {
    std::vector<int> ids;
    std::stringstream entries(list);
    for (std::string id; std::getline(entries, id, ';');)
        if (!id.empty())
            ids.push_back(std::stoi(id));
    return ids;
}

// A hero's attack skills fill the four skill buttons in their order, so each is one that is cast,
// and its plain attack is none of them; its passives stand among its defence skills.
TEST(SkillsContentTest, EveryHeroHasFourAttackSkillsToCastAndItsPassivesAmongItsDefences) {
    const auto units = rowsOf("CUnit.csv");
    const auto skills = rowsOf("CSkill.csv");
    constexpr std::size_t ATTACK = 12, ATTACK_SKILLS = 13, DEFENCE_SKILLS = 14;
    constexpr std::size_t TYPE = 4;
    for (int hero : {999991, 999992, 999993}) {
        const std::vector<std::string>& unit = units.at(hero);
        const std::vector<int> attacks = idsOf(unit.at(ATTACK_SKILLS));
        EXPECT_EQ(attacks.size(), 4u) << "hero " << hero;
        for (int skill : attacks) {
            ASSERT_TRUE(skills.contains(skill)) << "hero " << hero << " skill " << skill;
            EXPECT_EQ(skills.at(skill).at(TYPE), "1") << "hero " << hero << " casts skill " << skill;
            EXPECT_NE(std::to_string(skill), unit.at(ATTACK)) << "hero " << hero;
        }
        for (int skill : idsOf(unit.at(DEFENCE_SKILLS))) {
            ASSERT_TRUE(skills.contains(skill)) << "hero " << hero << " skill " << skill;
            EXPECT_EQ(skills.at(skill).at(TYPE), "2") << "hero " << hero << " skill " << skill;
        }
    }
}

} // namespace
} // namespace tq::content::config
