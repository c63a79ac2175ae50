#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "runtime/text/XmlTree.h"
#include "tools/content/anim/ArtPainter.h"

// The brute and quadruped painters: what they refuse in a look, and that every beast of the game
// stands on its origin inside the offsets its document allows and falls when it dies.

namespace tq::content::anim {
namespace {

using orvane::AnimationSource;
using ::testing::HasSubstr;

std::string textOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::filesystem::path animations() {
    return std::filesystem::path(TQ_CONTENT_SOURCES) / "animations";
}

void addArt(orvane::ArtAttributes& art, const rt::XmlNode& node, std::string_view skip) {
    for (const rt::XmlAttribute& item : node.attributes)
        if (item.name != skip)
            art.items.push_back(item);
}

/// Every unit of the catalogue that the beasts' looks name, with its look merged into its art.
std::map<std::string, AnimationSource> beasts() {
    std::map<std::string, AnimationSource> units;
    for (const auto& entry : std::filesystem::directory_iterator(animations() / "units"))
        for (AnimationSource& unit : AnimationSource::parse(textOf(entry.path())))
            units.emplace(unit.name, std::move(unit));
    std::map<std::string, AnimationSource> looked;
    rt::XmlNode looks = rt::XmlTree::parse(textOf(animations() / "looks" / "beasts.xml"));
    for (const rt::XmlNode& look : looks.children) {
        auto found = units.find(*look.attribute("name"));
        EXPECT_NE(found, units.end()) << "a look for no unit: " << *look.attribute("name");
        if (found == units.end())
            continue;
        AnimationSource unit = found->second;
        addArt(unit.art, look, "name");
        for (const rt::XmlNode& segment : look.children)
            for (orvane::AnimationSegment& own : unit.segments)
                if (own.label == *segment.attribute("label"))
                    addArt(own.art, segment, "label");
        EXPECT_TRUE(looked.emplace(unit.name, std::move(unit)).second) << "two looks for one unit";
    }
    return looked;
}

/// Where a painted frame's pixels lie, relative to the registration point.
struct Extent {
    int left = INT_MAX;
    int top = INT_MAX;
    bool empty() const { return left == INT_MAX; }
};

constexpr int CANVAS_WIDTH = 1400;
constexpr int CANVAS_HEIGHT = 1000;
constexpr int ORIGIN_X = 800;
constexpr int ORIGIN_Y = 800;

Extent paintedExtent(const ArtPainter& painter, const AnimationSource& unit, int frame) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CANVAS_WIDTH, CANVAS_HEIGHT);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, ORIGIN_X, ORIGIN_Y);
    painter.paint(cr, FrameArt::of(unit, frame));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    Extent extent;
    for (int y = 0; y < CANVAS_HEIGHT; ++y)
        for (int x = 0; x < CANVAS_WIDTH; ++x)
            if (data[y * stride + x * 4 + 3] != 0) {
                extent.left = std::min(extent.left, x - ORIGIN_X);
                extent.top = std::min(extent.top, y - ORIGIN_Y);
            }
    cairo_surface_destroy(surface);
    return extent;
}

TEST(BeastPaintersTest, EveryBeastHasOneLookOnItsBody) {
    const std::set<std::string> brutes = {"BS6EarsBoss", "BSFireGiant", "BSMecha", "BSRockMan",
                                          "BSSnowApe",   "BSTreant",    "BSTroll", "BSTuskArgApeAni"};
    std::map<std::string, AnimationSource> units = beasts();
    EXPECT_EQ(units.size(), 17u);
    for (const auto& [name, unit] : units)
        EXPECT_EQ(*unit.art.find("art"), brutes.count(name) ? "brute" : "quadruped") << name;
}

// A figure that stood outside its bounds would be shrunk or padded by the builder; one below its
// origin would sink into the ground. The tallest frame should reach most of the allowed height.
TEST(BeastPaintersTest, EveryFrameStandsAboveItsOriginWithinItsBounds) {
    constexpr double FILLED_HEIGHT = 0.65;
    for (const auto& [name, unit] : beasts()) {
        const ArtPainter& painter = ArtCatalog::standard().painterFor(unit);
        ASSERT_NO_THROW(painter.check(unit)) << name;
        int tallest = 0;
        for (int frame = 1; frame <= static_cast<int>(unit.document.arFrames.size()); ++frame) {
            Extent extent = paintedExtent(painter, unit, frame);
            ASSERT_FALSE(extent.empty()) << name << " frame " << frame;
            EXPECT_LT(extent.top, 0) << name << " frame " << frame;
            EXPECT_GE(extent.left, unit.xBounds->first) << name << " frame " << frame;
            EXPECT_GE(extent.top, unit.yBounds->first) << name << " frame " << frame;
            tallest = std::min(tallest, extent.top);
        }
        EXPECT_LE(tallest, unit.yBounds->first * FILLED_HEIGHT) << name;
    }
}

TEST(BeastPaintersTest, TheLyingPoseIsLowerThanTheHitPose) {
    for (const auto& [name, unit] : beasts()) {
        const ArtPainter& painter = ArtCatalog::standard().painterFor(unit);
        for (const orvane::AnimationSegment& segment : unit.segments) {
            if (segment.label != "dead_1")
                continue;
            EXPECT_GT(paintedExtent(painter, unit, segment.last).top,
                      paintedExtent(painter, unit, segment.first).top)
                << name;
        }
    }
}

AnimationSource unitWith(const std::string& art, const std::string& segmentArt = "") {
    std::string xml = R"(<animations kind="unit" folder="assets/res/units">
        <animation name="BSTestBeast" frames="10" slow="3" stem="Bmpd_1" )" +
                      art + R"(>
          <segment label="idle_1" frames="1-2"/><segment label="rush" frames="3-4"/>
          <segment label="skill_1" frames="5-6" )" +
                      segmentArt + R"(/><segment label="attack" frames="7-8"/>
          <segment label="dead_1" frames="9-10"/>
        </animation></animations>)";
    return AnimationSource::parse(xml).at(0);
}

TEST(BeastPaintersTest, ALookIsRefusedForWhatItsPainterCannotRead) {
    struct Case {
        std::string art;
        std::string segmentArt;
        std::string named;
    };
    const Case cases[] = {
        {R"(art="brute" wings="2")", "", "wings"},         {R"(art="brute" skin="green")", "", "green"},
        {R"(art="brute" head="fish")", "", "fish"},        {R"(art="brute" height="tall")", "", "height"},
        {R"(art="brute")", R"(move="fly")", "fly"},        {R"(art="quadruped" horns="2")", "", "horns"},
        {R"(art="quadruped" shell="glass")", "", "glass"}, {R"(art="quadruped")", R"(move="slam")", "slam"},
    };
    for (const Case& test : cases) {
        AnimationSource unit = unitWith(test.art, test.segmentArt);
        const ArtPainter& painter = ArtCatalog::standard().painterFor(unit);
        try {
            painter.check(unit);
            ADD_FAILURE() << "accepted " << test.art << " " << test.segmentArt;
        } catch (const ArtError& error) {
            EXPECT_THAT(error.what(), HasSubstr("BSTestBeast")) << test.art;
            EXPECT_THAT(error.what(), HasSubstr(test.named)) << test.art;
        }
    }
}

} // namespace
} // namespace tq::content::anim
