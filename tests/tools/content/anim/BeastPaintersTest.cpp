/*
 * Checks the painters behind the art words "brute" and "quadruped" from two sides: with the real
 * units of the content sources, and with a small unit written in place whose look holds one fault.
 * The real units are read anew by each test that needs them, painted frame by frame on an
 * off-screen cairo canvas, and measured by scanning the alpha channel for the topmost and leftmost
 * painted pixel. Those edges are held against the bounds in the unit's own document or against
 * another frame. The small unit goes through check alone, which must throw an ArtError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <map>
#include <set>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/anim/AnimationBuilder.h"
#include "tools/content/anim/ArtPainter.h"

// The brute and quadruped painters: what they refuse in a look, and that every beast of the game
// stands on its origin inside the offsets its document allows and falls when it dies.

namespace tq::content::anim {
namespace {

using orvane::AnimationSource;
using ::testing::HasSubstr;

/// Every unit whose look puts it on a beast's body, as the content build reads it: its look
/// merged into its art. The sources must read without a fault.
std::map<std::string, AnimationSource> beasts() {
    AnimationBuilder::Sources sources = AnimationBuilder().read(TQ_CONTENT_SOURCES);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so does not
    // compile in a function that returns a map.
    EXPECT_THAT(sources.problems, ::testing::IsEmpty());
    std::map<std::string, AnimationSource> units;
    for (AnimationEntry& entry : sources.entries) {
        // The pointer is null for a unit without an art attribute, and such a unit is passed over.
        // The key is copied before the source is moved from, since a pair builds its first member
        // first. A second unit of the same name would be dropped by emplace.
        const std::string* art = entry.source.art.find("art");
        if (art && (*art == "brute" || *art == "quadruped"))
            units.emplace(entry.source.name, std::move(entry.source));
    }
    return units;
}

/// Where a painted frame's pixels lie, relative to the registration point.
struct BeastExtent {
    // INT_MAX means that no pixel has been seen. The first one lowers both edges at once, so
    // testing left is enough.
    int left = INT_MAX;
    int top = INT_MAX;
    bool empty() const { return left == INT_MAX; }
};

constexpr int CANVAS_WIDTH = 1400;
constexpr int CANVAS_HEIGHT = 1000;
// With the origin at (800, 800) there are 800 pixels of room to the left and above, 600 to the
// right and 200 below. Paint beyond the canvas is not measured, so an edge never reads less than
// -800.
constexpr int BEAST_ORIGIN_X = 800;
constexpr int BEAST_ORIGIN_Y = 800;

BeastExtent paintedExtent(const ArtPainter& painter, const AnimationSource& unit, int frame) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, CANVAS_WIDTH, CANVAS_HEIGHT);
    cairo_t* cr = cairo_create(surface);
    // Moves the registration point to the origin, so that the painter can draw in its own
    // coordinates with y growing downwards.
    cairo_translate(cr, BEAST_ORIGIN_X, BEAST_ORIGIN_Y);
    painter.paint(cr, FrameArt::of(unit, frame));
    cairo_destroy(cr);
    // Cairo may still hold drawing back; the flush must come before the pixel data is read.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    BeastExtent extent;
    // Byte 3 of a four-byte pixel is its alpha on a little-endian machine. Any alpha above zero
    // counts, so faint smoothed edges widen the extent too.
    for (int y = 0; y < CANVAS_HEIGHT; ++y)
        for (int x = 0; x < CANVAS_WIDTH; ++x)
            if (data[y * stride + x * 4 + 3] != 0) {
                // Canvas column 700 becomes 700 - 800 = -100, which is the same scale as the
                // bounds of the document.
                extent.left = std::min(extent.left, x - BEAST_ORIGIN_X);
                extent.top = std::min(extent.top, y - BEAST_ORIGIN_Y);
            }
    cairo_surface_destroy(surface);
    return extent;
}

TEST(BeastPaintersTest, EveryBeastHasItsLookOnItsBody) {
    const std::set<std::string> brutes = {"BS6EarsBoss", "BSFireGiant", "BSMecha", "BSRockMan",
                                          "BSSnowApe",   "BSTreant",    "BSTroll", "BSTuskArgApeAni"};
    const std::set<std::string> quadrupeds = {
        "BS3HeadsDog",  "BSArmadillo",      "BSFireFox",     "BSNoFaceLion",        "BSRedBloodWeaselAni",
        "BSRockTurtle", "BSSavannaLionAni", "BSSnowLeopard", "BSStoneRhinocerosAni"};
    std::map<std::string, AnimationSource> units = beasts();
    // The equal count and the lookup of each listed name below together prove that the units are
    // exactly these 17, so a new beast in the content must be added to one of the sets.
    EXPECT_EQ(units.size(), brutes.size() + quadrupeds.size());
    for (const auto& [name, unit] : units)
        EXPECT_EQ(*unit.art.find("art"), brutes.count(name) ? "brute" : "quadruped") << name;
    for (const std::set<std::string>* body : {&brutes, &quadrupeds})
        for (const std::string& name : *body)
            EXPECT_EQ(units.count(name), 1u) << "no beast's look for " << name;
}

// A figure that stood outside its bounds would be shrunk or padded by the builder; one below its
// origin would sink into the ground. The tallest frame should reach most of the allowed height.
TEST(BeastPaintersTest, EveryFrameStandsAboveItsOriginWithinItsBounds) {
    // The share of the upper y bound that the tallest frame must reach: with a bound of -400 its
    // top must lie at -260 or higher up.
    constexpr double FILLED_HEIGHT = 0.65;
    for (const auto& [name, unit] : beasts()) {
        const ArtPainter& painter = ArtCatalog::standard().painterFor(unit);
        ASSERT_NO_THROW(painter.check(unit)) << name;
        int tallest = 0;
        for (int frame = 1; frame <= static_cast<int>(unit.document.arFrames.size()); ++frame) {
            BeastExtent extent = paintedExtent(painter, unit, frame);
            // Fatal, because an empty extent still holds INT_MAX and the comparisons below would
            // report nonsense.
            ASSERT_FALSE(extent.empty()) << name << " frame " << frame;
            EXPECT_LT(extent.top, 0) << name << " frame " << frame;
            EXPECT_GE(extent.left, unit.xBounds->first) << name << " frame " << frame;
            EXPECT_GE(extent.top, unit.yBounds->first) << name << " frame " << frame;
            // Heights are negative, so the tallest frame is the one with the smallest top.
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
            // The segment's first frame is the hit and its last the lying pose. As y grows
            // downwards, the greater top is the lower figure.
            EXPECT_GT(paintedExtent(painter, unit, segment.last).top,
                      paintedExtent(painter, unit, segment.first).top)
                << name;
        }
    }
}

// The art goes into the opening tag of the animation, the segment art into that of skill_1, both
// as raw attributes.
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
    // The last column is the word the message must contain: the attribute if the painter does not
    // know it, otherwise mostly the bad value. For height="tall" it is the attribute, although the
    // value is at fault.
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
            // A return from check means that the look was accepted, and the next line records the
            // failure. An exception of another type is not caught here, and the test framework
            // reports it.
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
