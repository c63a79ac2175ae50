/*
 * Builds stage files from XML and checks the enemies they hold, the folder they go to, and the
 * messages for sources that are refused. A stage refers to a battle map, to wave units and to gift
 * rules, so the fixture writes a minimal one of each for the references to find. The first two
 * tests read the built files back, and the last gives the builder one broken stage after another.
 */
#include <gmock/gmock.h>

#include "tests/tools/content/battle/BattleSourceFixture.h"
#include "tools/content/battle/BattleStageBuilder.h"

namespace tq::content::battle {
namespace {

using ::testing::HasSubstr;

class BattleStageBuilderTest : public test::BattleSourceFixture {
protected:
    void SetUp() override {
        BattleSourceFixture::SetUp();
        // An empty map element is enough, because these tests build stages and never the map
        // itself. The tables hold wave units 500001 and 500006 and gift rule 3; any other id in a
        // test is meant to be missing.
        write("battle/maps/wood.xml", "<battlemap/>\n");
        write("tables/CWaveUnit.csv", "id:int,unitId:int\n500001,100064\n500006,100056\n");
        write("tables/CGiftRule.csv", "id:int,item1:Array\n3,1:1:2:100\n");
    }
    void stage(const std::string& waves, const std::string& map = "wood") {
        write("battle/stages/stage_1.xml", "<stage map=\"" + map + "\">\n" + waves + "</stage>\n");
    }
    BattleStageBuilder::Report build(bool force = false) {
        return BattleStageBuilder::build(source(), output(), force);
    }
};

TEST_F(BattleStageBuilderTest, WritesTheEnemiesWithTheirFieldPlaceWaveByWave) {
    // The first unit gives only what it must, to show the defaults. The second sets the optional
    // attributes, and the third is a boss that does not ask for its symbol.
    stage("    <wave>\n"
          "        <unit id=\"500001\" x=\"900\" y=\"620\" level=\"3\"/>\n"
          "    </wave>\n"
          "    <wave>\n"
          "        <unit id=\"500001\" x=\"700\" y=\"500\" face=\"right\" level=\"4\" symbol=\"true\" "
          "name=\"头目\" gifts=\"none\"/>\n"
          "        <unit id=\"500006\" x=\"1380\" y=\"768\" level=\"6\" boss=\"true\" name=\"腐根树精\" "
          "gifts=\"3:1:2\"/>\n"
          "    </wave>\n");
    ASSERT_EQ(build().built, std::vector<std::string>{"assets/res/campaigns/stage_1.tq418BattleStage"});
    auto [header, stage] = decode(read("assets/res/campaigns/stage_1.tq418BattleStage"));
    EXPECT_EQ(header, BattleStageBuilder::HEADER);
    EXPECT_EQ(stage["mapName"].toString(), "wood");
    // The near pictures of a battle map are a typed vector, but the units must be a plain array.
    ASSERT_TRUE(stage["units"].isArray()) << "an array, not a vector";
    ASSERT_EQ(stage["units"].size(), 3U);
    const rt::Value& first = stage["units"][0];
    EXPECT_EQ(first["x"].toInt(), 900);
    EXPECT_EQ(first["face"].toInt(), -1) << "enemies face left unless told";
    EXPECT_EQ(first["giftRule"].toInt(), 0) << "the stage's own rule unless told";
    EXPECT_FALSE(first["isBoss"].toBool());
    EXPECT_EQ(first["name"].toString(), "");
    const rt::Value& elite = stage["units"][1];
    // In the XML x is counted from the start of the wave, in the built file from the start of the
    // field. The second wave begins at 2048, so 700 becomes 2748 and the boss's 1380 becomes 3428.
    // The first wave's 900 stays as it is.
    EXPECT_EQ(elite["x"].toInt(), 2048 + 700);
    EXPECT_EQ(elite["face"].toInt(), 1);
    EXPECT_TRUE(elite["isShowSymbol"].toBool());
    // giftRule tells three cases apart: 0 when gifts is left out, -1 for "none", and the rule's id
    // when one is named.
    EXPECT_EQ(elite["giftRule"].toInt(), -1);
    const rt::Value& boss = stage["units"][2];
    EXPECT_EQ(boss["id"].toInt(), 500006);
    EXPECT_EQ(boss["x"].toInt(), 2048 + 1380);
    EXPECT_EQ(boss["y"].toInt(), 768);
    EXPECT_EQ(boss["level"].toInt(), 6);
    EXPECT_TRUE(boss["isBoss"].toBool());
    EXPECT_TRUE(boss["isShowSymbol"].toBool()) << "a boss always shows its symbol";
    // The text 3:1:2 is rule 3, given at least once and at most twice.
    EXPECT_EQ(boss["giftRule"].toInt(), 3);
    EXPECT_EQ(boss["giftTimesMin"].toInt(), 1);
    EXPECT_EQ(boss["giftTimesMax"].toInt(), 2);
    EXPECT_EQ(boss["name"].toString(), "腐根树精");

    EXPECT_EQ(build().upToDate.size(), 1U);
}

// A source in the wudishouxue folder is built to assets/res/wudishouxue, beside the campaigns
// folder and not inside it. One build covers both folders, and the campaign stage comes first in
// the report.
TEST_F(BattleStageBuilderTest, TheCavesWavesGoToAFolderOfTheirOwn) {
    stage("    <wave>\n        <unit id=\"500001\" x=\"900\" y=\"620\" level=\"3\"/>\n    </wave>\n");
    write("battle/stages/wudishouxue/1300001_2.xml",
          "<stage map=\"wood\">\n    <wave>\n        <unit id=\"500006\" x=\"1200\" y=\"600\" level=\"7\" "
          "boss=\"true\" name=\"兽穴之主\"/>\n    </wave>\n</stage>\n");
    EXPECT_EQ(build().built, (std::vector<std::string>{"assets/res/campaigns/stage_1.tq418BattleStage",
                                                       "assets/res/wudishouxue/1300001_2.tq418BattleStage"}));
    auto [header, wave] = decode(read("assets/res/wudishouxue/1300001_2.tq418BattleStage"));
    EXPECT_EQ(header, BattleStageBuilder::HEADER);
    ASSERT_EQ(wave["units"].size(), 1U);
    EXPECT_EQ(wave["units"][0]["x"].toInt(), 1200) << "a wave of its own stands at the field's start";
    EXPECT_EQ(build().upToDate.size(), 2U);
}

TEST_F(BattleStageBuilderTest, RefusesBrokenReferencesAndEnemiesOffTheirGroundWithTheFileAndLine) {
    auto unit = [](const std::string& attributes) {
        return "    <wave>\n        <unit " + attributes + "/>\n    </wave>\n";
    };
    struct Case {
        std::string waves, map, says;
    };
    // Each row has one fault. Unit 500009 and rule 4 are not in the tables, and cave has no map
    // file. In 3:2:1 the fewest, 2, is above the most, 1. An x of 1536 and a y of 467 are refused,
    // while the first test's 1380 and 500 are accepted. A wave without units is reported on its
    // own line, 2.
    for (const Case& c : std::vector<Case>{
             {unit("id=\"500009\" x=\"900\" y=\"600\" level=\"1\""), "wood",
              "stage_1.xml:3: no wave unit 500009"},
             {unit("id=\"500001\" x=\"900\" y=\"600\" level=\"1\" gifts=\"4:1:1\""), "wood",
              "stage_1.xml:3: no gift rule 4"},
             {unit("id=\"500001\" x=\"900\" y=\"600\" level=\"1\" gifts=\"3:2:1\""), "wood",
              "from fewest to most"},
             {unit("id=\"500001\" x=\"900\" y=\"600\" level=\"1\" gifts=\"lots\""), "wood",
              "rule:fewest:most"},
             {unit("id=\"500001\" x=\"1536\" y=\"600\" level=\"1\""), "wood",
              "x lies within the wave's battle area"},
             {unit("id=\"500001\" x=\"900\" y=\"467\" level=\"1\""), "wood", "y lies on the road"},
             {unit("id=\"500001\" x=\"900\" y=\"600\" level=\"1\" face=\"up\""), "wood", "face is"},
             {unit("id=\"500001\" x=\"900\" y=\"600\" level=\"1\" boss=\"true\""), "wood",
              "a boss needs the name"},
             {unit("id=\"500001\" x=\"900\" y=\"600\" level=\"0\""), "wood", "level is 1 or more"},
             {unit("id=\"500001\" x=\"900\" y=\"600\" level=\"1\""), "cave",
              "stage_1.xml:1: no battle map cave"},
             {"    <wave>\n    </wave>\n", "wood", "stage_1.xml:2: a wave places at least one enemy"},
             {"", "wood", "at least one wave"},
         }) {
        stage(c.waves, c.map);
        // A build that wrongly succeeds gives an empty message, which holds none of the expected
        // texts, so the row fails and prints what it looked for.
        EXPECT_THAT(failureOf([&] { build(true); }), HasSubstr(c.says)) << c.says;
    }
}

} // namespace
} // namespace tq::content::battle
