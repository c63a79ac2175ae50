/*
 * Checks how a stage record is read from bytes and how names become file paths. The reading cases
 * build a value, write it with BattleDataFile and read it back with BattleStageVO, so writer and
 * reader are tested together. Bytes that hold no stage must raise a DataError, and names that do
 * not fit the expected form a SecurityError.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "runtime/bytes/DataError.h"
#include "runtime/load/ContentRoot.h"

namespace game {
namespace {

/// Frees the records at the end, so that the next test's count of live objects starts clean.
class BattleStageVOTest : public ::testing::Test {
protected:
    void TearDown() override { rt::Object::collect(); }
};

// The y of 600.5 has a fraction on purpose: reading it as a whole number would fail the
// comparison.
rt::Value unitEntry(int id, double x, bool boss = false) {
    rt::Value unit = rt::Value::object();
    unit.set("id", id);
    unit.set("x", x);
    unit.set("y", 600.5);
    unit.set("face", -1);
    unit.set("level", 7);
    unit.set("isBoss", boss);
    unit.set("isShowSymbol", false);
    unit.set("giftRule", 3);
    unit.set("giftTimesMin", 1);
    unit.set("giftTimesMax", 2);
    unit.set("name", "腐根树精");
    return unit;
}

TEST_F(BattleStageVOTest, ReadsTheStageByNameWhateverItsClassAfterTheHeader) {
    // Fields are found by their names, so a stage without a class name and one with an unrelated
    // class name must read alike.
    for (const char* className : {"", "some.other.StageRecord"}) {
        rt::Value stage = rt::Value::object(className);
        // The boss stands at 2048 + 1380 = 3428, the x expected below.
        stage.set("units", rt::Value::array({unitEntry(500001, 900), unitEntry(500006, 2048 + 1380, true)}));
        stage.set("mapName", "forest");
        // A field the reader does not know must not stop it.
        stage.set("unread", 1);
        rt::Ref<BattleStageVO> read = BattleStageVO::read(BattleDataFile::write("any header at all", stage));
        EXPECT_EQ(read->mapName, "forest");
        EXPECT_EQ(read->mapUrl(), "assets/res/map/forest.tq418BattleMap");
        ASSERT_EQ(read->units.size(), 2U);
        const BattleStageUnitVO& boss = *read->units[1];
        EXPECT_EQ(boss.id, 500006);
        EXPECT_EQ(boss.x, 3428);
        EXPECT_EQ(boss.y, 600.5);
        EXPECT_EQ(boss.face, BattleStageUnitVO::FACE_LEFT);
        EXPECT_EQ(boss.level, 7);
        EXPECT_TRUE(boss.isBoss);
        EXPECT_FALSE(boss.isShowSymbol);
        EXPECT_EQ(boss.giftRule, 3);
        EXPECT_EQ(boss.giftTimesMin, 1);
        EXPECT_EQ(boss.giftTimesMax, 2);
        EXPECT_EQ(boss.name, "腐根树精");
    }
}

TEST_F(BattleStageVOTest, RefusesBytesThatAreNoStage) {
    // A vector is a different kind of value from an array, so it is refused as the list of units
    // even though it is empty.
    rt::Value vector = rt::Value(std::make_shared<rt::ValueVector>());
    rt::Value stage = rt::Value::object();
    stage.set("mapName", "forest");
    stage.set("units", vector);
    rt::Value badUnit = rt::Value::object();
    // The list itself is an array here, but its one entry is a number where a unit's record
    // belongs.
    badUnit.set("units", rt::Value::array({rt::Value(3)}));
    // The inputs run from no bytes at all, through a few raw bytes and a bare number, to records
    // whose units are of the wrong kind. Each must end in the same type of error, so a caller can
    // handle them with one catch.
    for (const rt::Bytes& bytes :
         {rt::Bytes{}, rt::Bytes{0, 9, 'x'}, BattleDataFile::write("h", rt::Value(12)),
          BattleDataFile::write("h", stage), BattleDataFile::write("h", badUnit)})
        EXPECT_THROW(BattleStageVO::read(bytes), rt::DataError) << bytes.size();
}

TEST_F(BattleStageVOTest, NamesFromDataStayInTheirFolder) {
    EXPECT_EQ(BattleStageVO::campaignStageUrl("stage_900001"),
              "assets/res/campaigns/stage_900001.tq418BattleStage");
    // The two numbers are joined by an underscore to make the file's name.
    EXPECT_EQ(BattleStageVO::caveStageUrl(1300001, 10), "assets/res/wudishouxue/1300001_10.tq418BattleStage");
    // Slashes inside a name are allowed, so pictures may lie in subfolders.
    EXPECT_EQ(BattleDataFile::pictureUrl("ground/forest/ground.png"),
              "assets/res/battleMap/ground/forest/ground.png");
    // Refused are an empty name, steps to a parent or the same folder, a leading, doubled or
    // trailing slash, a backslash, a scheme, a query and percent signs. The error comes while the
    // path is being built, before there is a path to open.
    for (const char* name : {"", "../../config/config", "/etc/passwd", "a/../../b", "a\\b", "http://host/x",
                             "a//b", "./a", "a/", "x?version=1", "%2e%2e/x"})
        EXPECT_THROW(BattleDataFile::mapUrl(name), rt::SecurityError) << name;
}

} // namespace
} // namespace game
