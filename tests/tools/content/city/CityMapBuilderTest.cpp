/*
 * Builds small city maps in a temporary folder and checks what the builder writes, what it reports
 * and how it words a refusal. The fixture puts two drawings in the source folder, and a test adds
 * the map file itself before it builds. The results are read back with the runtime's own AMF3 and
 * PNG readers, so the tests hold the written bytes to what those readers understand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/display/BitmapData.h"
#include "tools/content/ContentError.h"
#include "tools/content/city/CityMapBuilder.h"

namespace tq::content::city {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class CityMapBuilderTest : public ::testing::Test {
protected:
    // The folder carries the process id and the test's name, so tests running side by side do not
    // share files. No city.xml is written here: the test without a city source depends on that.
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("city-map-builder-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        drawing("far", 300, 768);
        drawing("street", 200, 768);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        // The decoded picture is freed here, not in whichever test comes next.
        rt::Object::collect();
    }

    // The stream is a temporary, so it is flushed and closed at the end of the statement and a
    // build that follows sees the whole text.
    void write(const std::string& file, const std::string& text) {
        fs::path path = folder_ / "source" / "city" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void drawing(const std::string& name, int width, int height) {
        write(name + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                                 "\" height=\"" + std::to_string(height) +
                                 "\"><rect width=\"10\" height=\"10\"/></svg>\n");
    }
    void map(const std::string& parts, const std::string& widths = "fgWidth=\"3600\" bgWidth=\"2400.5\"") {
        write("city.xml", "<citymap " + widths + ">\n" + parts + "</citymap>\n");
    }
    CityMapBuilder::Report build(bool force = false) {
        return CityMapBuilder::build(folder_ / "source", folder_ / "out", force);
    }
    // A file that cannot be opened gives empty bytes, not an error.
    rt::Bytes read(const std::string& file) const {
        std::ifstream in(folder_ / "out" / file, std::ios::binary);
        return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Returns an empty string when the build succeeds, which then fails the caller's substring
    // check. Exceptions of other types pass through to the test.
    std::string failure() {
        try {
            build(true);
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }

    fs::path folder_;
};

TEST_F(CityMapBuilderTest, WritesTheMapFileAndEachPartsPictureInTheOrderWritten) {
    map("<part picture=\"far\" x=\"0\" y=\"0\" layer=\"back\"/>\n"
        "<part picture=\"street\" x=\"300.5\" y=\"12\" layer=\"fore\"/>\n");
    // The report names only the map file, though the parts' pictures are written beside it.
    EXPECT_EQ(build().built, (std::vector<std::string>{CityMapBuilder::MAP_FILE}));
    rt::Value written = rt::Amf3Reader::decode(read(CityMapBuilder::MAP_FILE));
    EXPECT_EQ(written["fgWidth"].toNumber(), 3600);
    EXPECT_EQ(written["bgWidth"].toNumber(), 2400.5);
    ASSERT_EQ(written["group"].size(), 2U);
    const rt::Value& street = written["group"][1];
    EXPECT_EQ(street["fileId"].toString(), "street");
    EXPECT_EQ(street["x"].toNumber(), 300.5);
    EXPECT_EQ(street["y"].toNumber(), 12);
    EXPECT_EQ(street["type"].toInt(), CityMapBuilder::FORE_TYPE);
    EXPECT_EQ(written["group"][0]["type"].toInt(), CityMapBuilder::BACK_TYPE);
    rt::Ref<rt::BitmapData> picture =
        rt::BitmapData::decodePng(read((fs::path(CityMapBuilder::PICTURES) / "far.png").string()));
    // The picture takes its size from the far drawing that SetUp wrote, 300 by 768.
    EXPECT_EQ(picture->width(), 300);
    EXPECT_EQ(picture->height(), 768);

    EXPECT_EQ(build().upToDate, (std::vector<std::string>{CityMapBuilder::MAP_FILE}));
}

TEST_F(CityMapBuilderTest, RefusesAPartThatIsWrongWithItsLine) {
    struct Case {
        std::string part, message;
    };
    for (const Case& c :
         {Case{"<part picture=\"lost\" x=\"0\" y=\"0\" layer=\"back\"/>", "no drawing"},
          Case{"<part picture=\"far\" x=\"left\" y=\"0\" layer=\"back\"/>", "x is not a number"},
          Case{"<part picture=\"far\" x=\"0\" y=\"0\" layer=\"middle\"/>", "layer is"},
          Case{"<part picture=\"far\" x=\"0\" layer=\"back\"/>", "y"},
          Case{"<house picture=\"far\"/>", "not <house>"}}) {
        map("\n" + c.part + "\n");
        std::string message = failure();
        EXPECT_THAT(message, HasSubstr(c.message)) << c.part;
        EXPECT_THAT(message, HasSubstr("city.xml:3:")) << c.part;
    }
}

TEST_F(CityMapBuilderTest, WithoutACitySourceThereIsNothingToBuild) {
    // The two drawings are there, but without city.xml the build returns an empty report and does
    // not throw.
    EXPECT_TRUE(build().built.empty());
    EXPECT_FALSE(fs::exists(folder_ / "out" / CityMapBuilder::MAP_FILE));
}

} // namespace
} // namespace tq::content::city
