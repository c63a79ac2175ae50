/*
 * Builds one small battle map from XML and SVG drawings, then reads the typed record back, or
 * reads the message with which the builder refused it. The fixture supplies three drawings of
 * known size, and the map helper writes the XML around them. The sizes are chosen to fit together
 * exactly, so a case breaks the map by changing a single number or element.
 */
#include <gmock/gmock.h>

#include "tests/tools/content/battle/BattleSourceFixture.h"
#include "tools/content/battle/BattleMapBuilder.h"

namespace tq::content::battle {
namespace {

using ::testing::HasSubstr;

class BattleMapBuilderTest : public test::BattleSourceFixture {
protected:
    // The base goes first, since it sets the folder that the drawings are written to. The tests
    // reckon with these sizes, so changing one changes the expected messages.
    void SetUp() override {
        BattleSourceFixture::SetUp();
        drawing("battle/maps/wood/ground.svg", 512, 400);
        drawing("battle/maps/wood/far.svg", 1024, 460);
        drawing("battle/maps/wood/tree.svg", 200, 300);
    }
    void map(const std::string& body,
             const std::string& ground = "<ground picture=\"ground\" count=\"4\" cellWidth=\"512\"/>",
             const std::string& widths = "groundWidth=\"2048\" bgWidth=\"1024\"") {
        write("battle/maps/wood.xml", "<battlemap skyColor=\"#8fc4e4\" " + widths + ">\n    " + ground +
                                          "\n" + body + "</battlemap>\n");
    }
    BattleMapBuilder::Report build(bool force = false) {
        return BattleMapBuilder::build(source(), output(), force);
    }
};

TEST_F(BattleMapBuilderTest, WritesTheTypedMapRecordAndItsPictures) {
    // The trees are 300 high and end at y 472 and 470, which the builder accepts; one that ends at
    // 500 is refused in the test below.
    map("    <back picture=\"far\" x=\"0\" y=\"0\"/>\n"
        "    <fore picture=\"tree\" x=\"100\" y=\"172\"/>\n"
        "    <fore picture=\"tree\" x=\"900\" y=\"170\"/>\n");
    BattleMapBuilder::Report report = build();
    ASSERT_EQ(report.built, std::vector<std::string>{"assets/res/map/wood.tq418BattleMap"});
    auto [header, map] = decode(read("assets/res/map/wood.tq418BattleMap"));
    EXPECT_EQ(header, BattleMapBuilder::HEADER);
    EXPECT_EQ(map.asObject()->className, BattleMapBuilder::CONFIG_ALIAS);
    // The colour text #8fc4e4 is stored as a plain number.
    EXPECT_EQ(map["skyColor"].toNumber(), 0x8fc4e4);
    EXPECT_EQ(map["groundAsset"].toString(), "wood/ground.png");
    EXPECT_EQ(map["groundAssetNum"].toInt(), 4);
    EXPECT_EQ(map["groundCellWidth"].toInt(), 512);
    EXPECT_EQ(map["groundWidth"].toInt(), 2048);
    EXPECT_EQ(map["bgWidth"].toInt(), 1024);
    // A list stored as an ordinary array would give null here, and the ASSERT stops before it is
    // dereferenced.
    const rt::ValueVector* fore = map["foreGround"].asVector();
    ASSERT_NE(fore, nullptr) << "the picture lists are object vectors";
    EXPECT_EQ(fore->typeName, BattleMapBuilder::ADORN_ALIAS);
    ASSERT_EQ(fore->items.size(), 2U);
    EXPECT_EQ(fore->items[1].asObject()->className, BattleMapBuilder::ADORN_ALIAS);
    // The list keeps the order of the XML, so index 1 is the second tree.
    EXPECT_EQ(fore->items[1]["x"].toInt(), 900);
    EXPECT_EQ(fore->items[1]["y"].toInt(), 170);
    EXPECT_EQ(fore->items[1]["asset"].toString(), "wood/tree.png");
    EXPECT_EQ(map["backGround"].asVector()->items.size(), 1U);
    // The ground tile is written under a ground folder, although groundAsset names it without one;
    // the other pictures lie where their asset says. The tree is placed twice but is one file.
    for (const char* picture : {"ground/wood/ground.png", "wood/far.png", "wood/tree.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(output() / "assets/res/battleMap" / picture)) << picture;

    // Nothing has changed since the first build, so an unforced one reports the map as up to date.
    EXPECT_EQ(build().upToDate, std::vector<std::string>{"assets/res/map/wood.tq418BattleMap"});
}

TEST_F(BattleMapBuilderTest, RefusesWhatWouldLeaveTheFieldBrokenWithTheFileAndLine) {
    const std::string back = "    <back picture=\"far\" x=\"0\" y=\"0\"/>\n";
    struct Case {
        std::string body, ground, widths, says;
    };
    const std::string tiles = "<ground picture=\"ground\" count=\"4\" cellWidth=\"512\"/>";
    const std::string widths = "groundWidth=\"2048\" bgWidth=\"1024\"";
    // The numbers follow from the drawings. A tree at y 200 ends at 200 + 300 = 500. Three tiles
    // reach 3 * 512 = 1536, short of 2048. One far picture ends at 1024, so a bgWidth of 1500 is
    // bare from there, and without any it is bare from 0.
    for (const Case& c : std::vector<Case>{
             {back + "    <fore picture=\"bush\" x=\"0\" y=\"100\"/>\n", tiles, widths,
              "wood.xml:4: no drawing"},
             {back + "    <fore picture=\"tree\" x=\"0\" y=\"200\"/>\n", tiles, widths,
              "wood.xml:4: the near picture reaches down to y 500"},
             {back, "<ground picture=\"ground\" count=\"4\" cellWidth=\"600\"/>", widths,
              "wood.xml:2: the ground tile is 512 px wide"},
             {back, "<ground picture=\"ground\" count=\"3\" cellWidth=\"512\"/>", widths,
              "wood.xml:2: the ground tiles end before"},
             {"", tiles, widths, "wood.xml:1: the far layer is bare from x 0"},
             {back, tiles, "groundWidth=\"2048\" bgWidth=\"1500\"", "the far layer is bare from x 1024"},
             {back + "    <river/>\n", tiles, widths, "wood.xml:4: a battle map holds"},
             {back, tiles, "groundWidth=\"2048\" bgWidth=\"wide\"", "bgWidth is not a whole number"},
         }) {
        map(c.body, c.ground, c.widths);
        EXPECT_THAT(failureOf([&] { build(true); }), HasSubstr(c.says)) << c.says;
    }
}

} // namespace
} // namespace tq::content::battle
