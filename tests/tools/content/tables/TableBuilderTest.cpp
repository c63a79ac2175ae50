/*
 * Drives TableBuilder over a throwaway content folder and checks both what it writes and what it
 * refuses. The fixture lays down a complete, valid set of sources, and a test then overwrites the
 * tables it cares about and builds. Successful builds are judged by inflating and decoding the
 * output file, refused ones by the file, line and message of the ContentError. Because the rest of
 * the set is valid, a refusal can be traced to the one table the test changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Zlib.h"
#include "tools/content/ContentError.h"
#include "tools/content/tables/TableBuilder.h"

namespace tq::content::tables {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// A content folder whose every table has a header and no rows, unless a test writes one, and
/// whose one icon sheet knows the labels "10" and "11".
class TableBuilderTest : public ::testing::Test {
protected:
    // The order matters: leftovers of an earlier run go first, then every table gets its header
    // because a missing one is refused, and CLanguage is written after the loop, which would
    // otherwise replace it with an empty table.
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        folder_ =
            fs::temp_directory_path() / ("table-builder-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        for (const std::string& key : TableBuilder::tableKeys())
            table(key, "id:int\n");
        table("CLanguage", "id:int,zh_cn:String,en_us:String\n890001,网络错误,Network error\n");
        write("animations/icons/icons.xml", "<animations kind=\"icons\" folder=\"assets/res/icons\">\n"
                                            "  <animation name=\"Sheet\" frames=\"2\">\n"
                                            "    <frame at=\"1\" label=\"10\"/>\n"
                                            "    <frame at=\"2\" label=\"11\"/>\n"
                                            "  </animation>\n"
                                            "</animations>\n");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before a build reads it.
    fs::path write(const std::string& file, const std::string& text) {
        fs::path path = folder_ / "source" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Replaces the whole table, including the one that SetUp wrote under the same key.
    fs::path table(const std::string& key, const std::string& text) {
        return write("tables/" + key + ".csv", text);
    }

    TableBuilder::Report build(bool force = false) {
        return TableBuilder::build(folder_ / "source", folder_ / "out", force);
    }
    /// The built file, read back as the client reads it.
    rt::Value decoded() {
        std::ifstream in(TableBuilder::dataBasePath(folder_ / "out"), std::ios::binary);
        rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return rt::Amf3Reader::decode(rt::Zlib::inflate(bytes));
    }
    /// The refusal of the table's source, as "file:line: message", with the file checked.
    std::string refusal(const std::string& key, const std::string& text) {
        // The bad table stays in the folder afterwards, so a later call in the same test should
        // use the same key or the first refusal may come up again. If the build succeeds, the
        // failure is recorded and the empty string returned makes the caller's match fail as well.
        fs::path file = table(key, text);
        try {
            build();
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), file);
            return std::to_string(e.line()) + ": " + e.what();
        }
        ADD_FAILURE() << "built " << text;
        return {};
    }

    fs::path folder_;
};

TEST_F(TableBuilderTest, WritesOneZlibStreamOfTablesOfRecordsTypedAsDeclared) {
    // The first row covers a list split at semicolons and a quoted cell that holds a comma and
    // doubled quotes; the second leaves its last two cells empty.
    table("CUnit", "id:int,speed:Number,icon:String,skills:Array@CSkill,note:String\n"
                   "# a comment line is skipped\n"
                   "999991,1.5,10,200001;200002,\"says \"\"hi\"\", twice\"\n"
                   "100001,2,11,,\n");
    table("CSkill", "id:int\n200001\n200002\n");
    table("CRoleExperienceLevelRule", "key,maxEnergy:int\n1,62\n2,64\n");
    // One output for the whole set, however many tables there are.
    ASSERT_EQ(build().built.size(), 1u);

    rt::Value set = decoded();
    ASSERT_TRUE(set.isObject());
    // Tables without rows are written too, so a reader finds every key.
    EXPECT_EQ(set.size(), TableBuilder::tableKeys().size());
    EXPECT_TRUE(set.asObject()->className.empty()) << "the table set is an anonymous object";

    const rt::Value& hero = set["CUnit"]["999991"];
    // The stored type follows the header and not the look of the cell.
    EXPECT_EQ(hero["id"].type(), rt::Value::Type::Int);
    EXPECT_EQ(hero["id"].toInt(), 999991);
    EXPECT_EQ(hero["speed"].type(), rt::Value::Type::Double);
    EXPECT_EQ(hero["icon"].toString(), "10");
    ASSERT_TRUE(hero["skills"].isArray());
    EXPECT_EQ(hero["skills"].size(), 2u);
    EXPECT_EQ(hero["skills"][1].toString(), "200002");
    EXPECT_EQ(hero["note"].toString(), "says \"hi\", twice");
    // An empty cell leaves the column out, so the field keeps its default.
    EXPECT_TRUE(set["CUnit"]["100001"]["skills"].isUndefined());
    EXPECT_EQ(set["CUnit"]["100001"]["speed"].toNumber(), 2);
    // Records stand in the order of their rows.
    EXPECT_EQ(set["CUnit"].asObject()->members.front().first, "999991");
    // A key column of its own names the record and is no column of it.
    EXPECT_EQ(set["CRoleExperienceLevelRule"]["2"]["maxEnergy"].toInt(), 64);
    EXPECT_TRUE(set["CRoleExperienceLevelRule"]["2"]["key"].isUndefined());
    EXPECT_EQ(set["CLanguage"]["890001"]["zh_cn"].toString(), "网络错误");
}

// Three builds in a row: the first writes, the second finds nothing newer, and the third follows a
// change to one table and must write the set again.
TEST_F(TableBuilderTest, WritesAgainOnlyWhenATableChanged) {
    ASSERT_EQ(build().built.size(), 1u);
    EXPECT_EQ(build().upToDate.size(), 1u);
    fs::path file = table("CSkill", "id:int\n200001\n");
    // Puts the source a full second after the output. Written within the same tick of the file
    // system's clock, the two could carry equal times and the change would go unnoticed.
    fs::last_write_time(file, fs::last_write_time(TableBuilder::dataBasePath(folder_ / "out")) +
                                  std::chrono::seconds(1));
    EXPECT_EQ(build().built.size(), 1u);
    EXPECT_TRUE(decoded()["CSkill"]["200001"].isObject());
}

TEST_F(TableBuilderTest, RefusesAReferenceThatNamesNothingWithItsFileLineAndColumn) {
    // Gives CSkill and CItem one row each, so that a reference next to an existing id, such as
    // 200003 in a list after 200001, is refused for itself and not because the table is empty.
    table("CSkill", "id:int\n200001\n");
    table("CItem", "id:int\n110001\n");
    // A column named name_lang_id is checked against CLanguage without an @ in its header. In an
    // item list the id before the colon picks the table: 110002 is looked up in CItem, while
    // 880001 belongs to no kind. The thirteen digits of the last case do not fit a 32-bit int and
    // count as no id.
    struct Case {
        std::string header;
        std::string row;
        std::string says;
    } cases[] = {
        {"id:int,attackSkill:int@CSkill", "1,200009",
         "column 2 (attackSkill): the id 200009 is no row of CSkill"},
        {"id:int,skills:Array@CSkill", "1,200001;200003", "the id 200003 is no row of CSkill"},
        {"id:int,name_lang_id:int", "1,890002",
         "column 2 (name_lang_id): the id 890002 is no row of CLanguage"},
        {"id:int,icon:String@Sheet", "1,12", "the icon \"12\" is no label of the sheet Sheet"},
        {"id:int,cost:Array@item", "1,110002:3", "the id 110002 is no row of CItem"},
        {"id:int,cost:Array@item", "1,880001:3", "the id 880001 is of no kind of item"},
        {"id:int,other:int@CNowhere", "1,5", "names the table CNowhere, which has no source"},
        {"id:int,cost:Array@item", "1,x:3", "\"x:3\" does not begin with an id"},
        {"id:int,cost:Array@item", "1,1234567890123:3", "does not begin with an id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // Comment lines count towards the line number: header 1, comment 2, row 3. The second call
        // leaves the comment out and checks the message.
        EXPECT_THAT(refusal("CUnit", c.header + "\n# one row\n" + c.row + "\n"), HasSubstr("3: "));
        EXPECT_THAT(refusal("CUnit", c.header + "\n" + c.row + "\n"), HasSubstr(c.says));
    }
    // Nothing was written meanwhile.
    EXPECT_FALSE(fs::exists(TableBuilder::dataBasePath(folder_ / "out")));
}

TEST_F(TableBuilderTest, AcceptsZeroAndEmptyCellsAsNamingNothing) {
    // CSkill has no rows here, so any of these cells taken for an id would be refused. The first
    // row tries zeros, the second empty cells, in a single reference and in a list.
    table("CUnit", "id:int,attackSkill:int@CSkill,name_lang_id:int,skills:Array@CSkill\n1,0,0,0\n2,,,\n");
    EXPECT_NO_THROW(build());
}

TEST_F(TableBuilderTest, RefusesASourceThatDoesNotReadAsItsTable) {
    struct Case {
        std::string text;
        std::string says;
    } cases[] = {
        {"id:int,speed:Number\n1,fast\n", "2: "},
        {"id:int,speed:Number\n1,fast\n", "column 2 (speed): \"fast\" is not a value of its type"},
        {"id:int,level:int\n1,2.5\n", "\"2.5\" is not a value of its type"},
        {"id:int,level:int\n1,2,3\n", "the row has 3 cells where the header has 2"},
        {"id:int\n7\n7\n", "3: "},
        {"id:int\n7\n7\n", "the record key 7 stands already on line 2"},
        {"id:int,when:Date\n", "the column type Date is none of int, Number, String and Array"},
        {"name:String,id:int\n", "the first column holds the record key"},
        {"id:int,name\n", "the header cell \"name\" is not name:type"},
        {"id:int,text:String\n1,\"open\n", "a quoted cell is not closed on its line"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(refusal("CUnit", c.text), HasSubstr(c.says)) << c.text;
}

TEST_F(TableBuilderTest, RefusesAMissingTableAndAFileThatIsNoTable) {
    fs::remove(folder_ / "source" / "tables" / "CStage.csv");
    // The inner catch inspects the message and throws again, because EXPECT_THROW has to see the
    // exception itself to pass.
    EXPECT_THROW(
        {
            try {
                build();
            } catch (const ContentError& e) {
                EXPECT_THAT(e.what(), HasSubstr("CStage.csv"));
                EXPECT_THAT(e.what(), HasSubstr("is missing"));
                throw;
            }
        },
        ContentError);
    // Puts the missing table back first, so that the next refusal can come from the unknown name
    // CUnits alone.
    table("CStage", "id:int\n");
    EXPECT_THAT(refusal("CUnits", "id:int\n"), HasSubstr("is no table of the game"));
}

} // namespace
} // namespace tq::content::tables
