/*
 * Follows the references between the sample tables, the stage sources, the maps and the unit
 * animations, and fails where one leads nowhere. The tables are read once for the suite and only
 * looked at afterwards, so the tests share them in any order. Stages and maps are built from their
 * sources by the same builders that the tools use, so a source that a builder refuses fails here
 * too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/content/battle/BattleMapBuilder.h"
#include "tools/content/battle/BattleStageBuilder.h"
#include "tools/content/tables/TableBuilder.h"

namespace tq::content::battle {
namespace {

namespace fs = std::filesystem;

const fs::path SOURCES = TQ_CONTENT_SOURCES;
constexpr int STAGES_PER_CAMPAIGN = 4;
constexpr int FEWEST_WAVES = 3;

/// The sample campaigns, checked against each other: tables, stage sources, maps and texts.
class BattleContentTest : public ::testing::Test {
protected:
    // The tables are loaded once into the static set_. The teardown puts an empty value in their
    // place, so they are let go before static destruction.
    static void SetUpTestSuite() { set_ = tables::TableBuilder::tableSet(SOURCES); }
    static void TearDownTestSuite() { set_ = rt::Value(); }

    // Rows are keyed by their id written as text, and the reference points into set_. Callers ask
    // isObject() before they rely on a row.
    static const rt::Value& row(const std::string& table, int id) { return set_[table][std::to_string(id)]; }
    // The ASSERT leaves only this function, so the calling test is marked as failed but goes on to
    // its next check.
    static void expectText(int id) {
        const rt::Value& text = row("CLanguage", id);
        ASSERT_TRUE(text.isObject()) << "no text " << id;
        EXPECT_FALSE(text["zh_cn"].toString().empty()) << id;
        EXPECT_FALSE(text["en_us"].toString().empty()) << id;
    }
    static std::vector<rt::Value> rows(const std::string& table) {
        std::vector<rt::Value> out;
        for (const auto& [key, record] : set_[table].asObject()->members)
            out.push_back(record);
        return out;
    }
    static std::vector<int> ids(const rt::Value& list) {
        std::vector<int> out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.push_back(list[i].toInt());
        return out;
    }
    /// Wave index to the stage's enemies of that wave.
    static std::map<int, std::vector<rt::Value>> waves(const rt::Value& stage) {
        // Enemies carry the x of the whole field, and whole-number division gives back the wave,
        // counted from 0. With a stretch of 2048, x 900 is wave 0 and x 2748 is wave 1. A wave
        // without enemies has no entry.
        std::map<int, std::vector<rt::Value>> out;
        for (std::size_t i = 0; i < stage["units"].size(); ++i)
            out[stage["units"][i]["x"].toInt() / BattleStageBuilder::STRETCH_WIDTH].push_back(
                stage["units"][i]);
        return out;
    }

    static inline rt::Value set_;
};

TEST_F(BattleContentTest, ThreeCampaignsOfFourStagesOnThreeMapsEachEndingWithABoss) {
    std::set<std::string> maps;
    std::vector<rt::Value> campaigns = rows("CCampaign");
    ASSERT_EQ(campaigns.size(), 3U);
    for (const rt::Value& campaign : campaigns) {
        std::vector<int> stages = ids(campaign["stages"]);
        // A wrong count ends the test here, because the boss check below takes the last of these
        // stages as the campaign's end.
        ASSERT_EQ(stages.size(), std::size_t(STAGES_PER_CAMPAIGN)) << campaign["id"].toInt();
        EXPECT_EQ(campaign["postions"].size(), stages.size()) << "one place on the map per stage";
        for (std::size_t s = 0; s < stages.size(); ++s) {
            const rt::Value& record = row("CStage", stages[s]);
            ASSERT_TRUE(record.isObject()) << stages[s];
            EXPECT_EQ(record["campaignId"].toInt(), campaign["id"].toInt());
            expectText(record["name_lang_id"].toInt());
            expectText(record["description_lang_id"].toInt());
            // The stage is built from its source file, which the row names in mapUrl; an exception
            // from the builder fails the test.
            rt::Value stage = BattleStageBuilder::stageOf(SOURCES, record["mapUrl"].toString());
            maps.insert(stage["mapName"].toString());
            std::map<int, std::vector<rt::Value>> byWave = waves(stage);
            EXPECT_GE(byWave.size(), std::size_t(FEWEST_WAVES)) << stages[s];
            int bosses = 0;
            for (const auto& [wave, enemies] : byWave)
                for (const rt::Value& enemy : enemies)
                    if (enemy["isBoss"].toBool()) {
                        ++bosses;
                        // The map is sorted by wave, so its last key is the stage's final wave.
                        EXPECT_EQ(wave, byWave.rbegin()->first) << "the boss comes last, in " << stages[s];
                    }
            // With four stages, s runs from 0 to 3: the stage at 3 must hold exactly one boss and
            // the others none.
            EXPECT_EQ(bosses, s + 1 == stages.size() ? 1 : 0) << stages[s];
        }
    }
    // The set keeps each name once over all the stages, so twelve stages must come down to three
    // maps in total.
    EXPECT_EQ(maps.size(), 3U);
    for (const std::string& map : maps)
        EXPECT_NO_THROW(BattleMapBuilder::mapOf(SOURCES, map)) << map;
}

TEST_F(BattleContentTest, EveryEnemyHasAnAnimationAnAIAndANameAndEveryPlotLineItsStageWaveAndText) {
    // The text of all the unit animation files is joined into one string, so a unit's animation
    // may stand in any of them.
    std::stringstream animations;
    for (const fs::directory_entry& entry : fs::directory_iterator(SOURCES / "animations" / "units"))
        animations << std::ifstream(entry.path()).rdbuf();
    for (const rt::Value& wave : rows("CWaveUnit")) {
        const rt::Value& unit = row("CUnit", wave["unitId"].toInt());
        ASSERT_TRUE(unit.isObject()) << wave["id"].toInt();
        EXPECT_TRUE(row("CAI", wave["aiId"].toInt()).isObject()) << wave["id"].toInt();
        expectText(unit["name_lang_id"].toInt());
        std::string resource = fs::path(unit["resource"].toString()).stem().string();
        // The closing quote is part of what is searched for, so a resource Wolf is not satisfied
        // by an animation named WolfKing.
        EXPECT_NE(animations.str().find("name=\"" + resource + "\""), std::string::npos) << resource;
    }
    for (const rt::Value& plot : rows("CPlotDialog")) {
        const rt::Value& stage = row("CStage", plot["stageId"].toInt());
        ASSERT_TRUE(stage.isObject()) << plot["id"].toInt();
        expectText(plot["content_lang_id"].toInt());
        // For a side other than 1, symbolUrl holds a unit's id as a number. Text that does not
        // start with one makes stoi throw, which fails the test.
        if (plot["side"].toInt() != 1) {
            EXPECT_TRUE(row("CUnit", std::stoi(plot["symbolUrl"].toString())).isObject())
                << "the other speaker's portrait is a unit's icon, in plot " << plot["id"].toInt();
        }
        // A stage with campaignId 0 belongs to no campaign, so its plot lines are checked for text
        // and speaker but not for their wave.
        if (stage["campaignId"].toInt() == 0)
            continue;
        rt::Value file = BattleStageBuilder::stageOf(SOURCES, stage["mapUrl"].toString());
        // waveIndex counts from 0, as the keys of waves() do: a stage of three waves with enemies
        // takes 0, 1 and 2.
        EXPECT_TRUE(waves(file).count(plot["waveIndex"].toInt())) << "plot " << plot["id"].toInt();
    }
}

} // namespace
} // namespace tq::content::battle
