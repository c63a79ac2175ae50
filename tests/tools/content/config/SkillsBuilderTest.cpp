/*
 * Builds a skills settings file from a small XML source and a two-row skill table, then reads it
 * back through the runtime's byte array. The tests cover the type each setting gets, the skipping
 * of an unchanged source and the refusals with their line. The table is written for every test,
 * while a test that wants settings writes skills.xml itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "runtime/bytes/ByteArray.h"
#include "tools/content/ContentError.h"
#include "tools/content/config/SkillsBuilder.h"

namespace tq::content::config {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Only these two ids exist for the builder, so 200018 can serve as the unknown skill in the
// refusals.
const char* const SKILL_TABLE = "id:int,name_lang_id:int\n200017,891216\n200029,891219\n";

class SkillsBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("skills-builder-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        write("source/tables/CSkill.csv", SKILL_TABLE);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        // The byte arrays of the encoding are freed here, not in a later test's count.
        rt::Object::collect();
    }
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((folder_ / file).parent_path());
        std::ofstream(folder_ / file, std::ios::binary) << text;
    }
    void skills(const std::string& body) {
        write("source/config/skills.xml", "<skills header=\"tq418Skill 1\">\n" + body + "</skills>\n");
    }
    SkillsBuilder::Report build() { return SkillsBuilder::build(folder_ / "source", folder_ / "out", false); }
    /// The header and the settings of the built file, read as the game reads them.
    std::pair<std::string, rt::Value> built() {
        std::ifstream in(folder_ / "out" / SkillsBuilder::OUTPUT, std::ios::binary);
        rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto file = rt::make<rt::ByteArray>(bytes);
        // The header must be read before the object, since both reads move on through the same
        // byte array.
        std::string header = file->readUTF();
        return {header, file->readObject()};
    }
    // The word returned on success is part of no expected message, so a source that is wrongly
    // accepted fails the check.
    std::string failure() {
        try {
            build();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "built";
    }

    fs::path folder_;
};

TEST_F(SkillsBuilderTest, WritesTheHeaderAndTypedSettingsBySkillIdOnlyWhenTheSourceChanged) {
    skills("<skill id=\"200017\" activeX=\"30\" activeY=\"-40\"/>\n"
           "<skill id=\"200029\" speed=\"12.5\" through=\"true\" flyItem=\"BSPigFaceFly.bin\"/>\n");
    EXPECT_EQ(build().built.size(), 1u);
    auto [header, settings] = built();
    EXPECT_EQ(header, "tq418Skill 1");
    // The text of the attribute decides the type: 30 becomes an Int, 12.5 a fractional number and
    // true a Bool.
    EXPECT_EQ(settings["200017"]["activeX"].type(), rt::Value::Type::Int);
    EXPECT_EQ(settings["200017"]["activeY"].toInt(), -40);
    EXPECT_EQ(settings["200029"]["speed"].toNumber(), 12.5);
    EXPECT_EQ(settings["200029"]["through"].type(), rt::Value::Type::Bool);
    EXPECT_EQ(settings["200029"]["flyItem"].toString(), "BSPigFaceFly.bin");
    // A setting that the source leaves out stays undefined and is not filled in with zero.
    EXPECT_TRUE(settings["200029"]["activeX"].isUndefined());
    EXPECT_EQ(build().upToDate.size(), 1u);
}

TEST_F(SkillsBuilderTest, RefusesWhatNoSkillCouldReadWithItsLine) {
    struct Case {
        const char* body;
        const char* message;
    };
    for (const Case& c :
         {Case{"<skill id=\"200018\" activeX=\"1\"/>\n", "skills.xml:2: the skill table has no skill 200018"},
          Case{"<skill id=\"200017\"/>\n<skill id=\"200017\"/>\n",
               "skills.xml:3: the skill 200017 stands twice"},
          Case{"<skill id=\"200017\" activeZ=\"1\"/>\n",
               "skills.xml:2: no skill reads a setting \"activeZ\""},
          Case{"<skil id=\"200017\"/>\n", "skills.xml:2: a skill is a <skill> element, not <skil>"}}) {
        SCOPED_TRACE(c.body);
        skills(c.body);
        EXPECT_THAT(failure(), HasSubstr(c.message));
        // The cases share one folder, so a file written for any earlier case would show up here
        // too.
        EXPECT_FALSE(fs::exists(folder_ / "out" / SkillsBuilder::OUTPUT));
    }
}

TEST_F(SkillsBuilderTest, ASourceWithoutASkillsFileBuildsNothing) {
    // The skill table is present, but without skills.xml the build neither throws nor reports a
    // file.
    EXPECT_TRUE(build().built.empty());
    EXPECT_TRUE(build().upToDate.empty());
}

} // namespace
} // namespace tq::content::config
