/*
 * Checks the shipped table sources for the rows that other parts of the game look up: texts in
 * both languages, server states, hero units and growth curves. The table set is made in memory
 * once and shared by the tests, which just read it. Checks on built files apply when their output
 * folder exists, so the suite also runs before the content is built.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/content/tables/TableBuilder.h"

namespace tq::content::tables {
namespace {

namespace fs = std::filesystem;

const fs::path SOURCES = TQ_CONTENT_SOURCES;
const fs::path BUILT = TQ_BUILT_CONTENT;

// The kind of a unit is its id divided by 10000 without remainder: 999991 gives 99, a hero.
constexpr int HERO_KIND = 99;
constexpr int KIND_DIVISOR = 10000;
constexpr int HERO_RATIOS = 100;
constexpr int BEAST_RATIOS = 200;
constexpr int PROPERTIES = 6;

/// The sample data base, checked as the builder checks it.
class DataBaseContentTest : public ::testing::Test {
protected:
    // Made once for the whole suite, as reading every table for each test would be wasted work.
    static void SetUpTestSuite() { set_ = TableBuilder::tableSet(SOURCES); }
    static void TearDownTestSuite() { set_ = rt::Value(); }

    static const rt::Value& table(const std::string& key) { return set_[key]; }
    // A failed assertion leaves this helper but not its caller, so the remaining ids are still
    // checked.
    static void expectText(int id) {
        const rt::Value& row = table("CLanguage")[std::to_string(id)];
        ASSERT_TRUE(row.isObject()) << "no text " << id;
        EXPECT_FALSE(row["zh_cn"].toString().empty()) << id;
        EXPECT_FALSE(row["en_us"].toString().empty()) << id;
    }

    static inline rt::Value set_;
};

TEST_F(DataBaseContentTest, HoldsEveryTextThatTheFoundationShowsInBothLanguages) {
    for (int id = 890001; id <= 890034; ++id)
        expectText(id);
    for (int id :
         {890255, 890256, 890257, 890258, 890259, 890755, 890758, 890759, 890760, 890761, 890944, 890945})
        expectText(id);
}

TEST_F(DataBaseContentTest, AnswersEveryStateThatThePracticeServerSendsWithAText) {
    for (int state : {0, 1, 2, 4, 11, 19, 64, -1025, -1026}) {
        const rt::Value& row = table("CServerResponseState")[std::to_string(state)];
        ASSERT_TRUE(row.isObject()) << state;
        // The record key and the row's own stateID are separate cells and must agree.
        EXPECT_EQ(row["stateID"].toInt(), state);
        expectText(row["name_lang_id"].toInt());
    }
}

TEST_F(DataBaseContentTest, GivesTheThreeHeroesTheirBuiltAnimationsAndEveryUnitItsGrowthCurves) {
    for (const char* hero : {"999991", "999992", "999993"})
        EXPECT_TRUE(table("CUnit")[hero].isObject()) << hero;
    for (const auto& [key, unit] : table("CUnit").asObject()->members) {
        SCOPED_TRACE(key);
        std::string resource = unit["resource"].toString();
        if (fs::is_directory(BUILT / "assets" / "res" / "units")) {
            EXPECT_TRUE(fs::is_regular_file(BUILT / resource)) << resource << " is not built";
        }
        // A hero of series 1 needs the ratios 111 to 116, a beast of series 1 those from 211 to
        // 216.
        int base = unit["id"].toInt() / KIND_DIVISOR == HERO_KIND ? HERO_RATIOS : BEAST_RATIOS;
        for (int property = 1; property <= PROPERTIES; ++property) {
            int ratio = base + unit["series"].toInt() * 10 + property;
            EXPECT_TRUE(table("CAttributeFormulaRatio")[std::to_string(ratio)].isObject()) << ratio;
        }
    }
}

TEST_F(DataBaseContentTest, BuildsIntoTheFileThatTheConfigurationNames) {
    rt::Bytes bytes = TableBuilder::encode(set_);
    // The limit is 262144 bytes. It stands before the skip so that it is checked without built
    // content too.
    EXPECT_LT(bytes.size(), 256u << 10) << "the sample data base stays small";
    if (!fs::is_directory(BUILT / "gameres"))
        GTEST_SKIP() << "the content is not built yet";
    EXPECT_TRUE(fs::is_regular_file(TableBuilder::dataBasePath(BUILT)));
}

} // namespace
} // namespace tq::content::tables
