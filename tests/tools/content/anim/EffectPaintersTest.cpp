/*
 * Dresses the effect and built-in documents of the content in their looks, paints their frames
 * with cairo and checks what landed on the canvas. The documents and the looks come from separate
 * XML files and are joined by name; the result is built once and shared, unchanged, by the tests
 * that walk the whole content. Other tests write a small document in place to look at one
 * painter's behaviour or at its refusals. Painted frames pass through one measuring function,
 * which gives the edges around the registration point and a count of bright pixels.
 */
#include <cairo.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "runtime/text/XmlTree.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {
namespace {

using orvane::AnimationSource;

/// Large enough for the tallest effect and the widest banner around the registration point.
constexpr int EFFECT_CANVAS = 1024;
// The origin (512, 640) leaves 512 pixels to the left, 640 above and 384 from the ground line
// down. Whatever is painted outside the canvas is lost to the measurement.
constexpr int EFFECT_ORIGIN_X = 512;
constexpr int EFFECT_ORIGIN_Y = 640;
// A threshold for red plus green, a sum that runs from 0 to 510. Red 200 with green 120 gives 320
// and counts as lit; blue plays no part.
constexpr std::uint32_t BRIGHT = 300;

// The path is taken relative to the content sources. A file that cannot be opened gives an empty
// text here, not an exception.
std::string readFile(const std::filesystem::path& relative) {
    std::filesystem::path path = std::filesystem::path(TQ_CONTENT_SOURCES) / relative;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<AnimationSource> documentsOf(const std::string& relative) {
    return AnimationSource::parse(readFile(relative));
}

/// The frames that a look's `at` names.
std::pair<int, int> rangeOf(const std::string& at) {
    // Both ends are inclusive and count from 1: "5" gives 5 and 5, "3-7" gives 3 and 7. Text that
    // does not start with a number makes stoi throw.
    std::size_t dash = at.find('-');
    if (dash == std::string::npos)
        return {std::stoi(at), std::stoi(at)};
    return {std::stoi(at.substr(0, dash)), std::stoi(at.substr(dash + 1))};
}

/// Gives a document the art of its look: the look's attributes and those of its frames.
void dress(AnimationSource& animation, const rt::XmlNode& look) {
    // The name only ties the look to its document. It is left out because the painters would meet
    // it as an art attribute.
    for (const rt::XmlAttribute& attribute : look.attributes)
        if (attribute.name != "name")
            animation.art.items.push_back(attribute);
    for (const rt::XmlNode& child : look.children) {
        // A fatal assertion leaves this function only, so the caller goes on with a document that
        // is dressed in part. It also requires the function to return void.
        ASSERT_EQ(child.tag, "frame") << animation.name;
        auto [first, last] = rangeOf(*child.attribute("at"));
        // Frames count from 1 and frameArt from 0, so at="2-3" fills the entries 1 and 2. The
        // checked access throws if a look names a frame that the document does not have. As with
        // the animation's art, attributes are appended to those already there.
        for (int frame = first; frame <= last; ++frame)
            for (const rt::XmlAttribute& attribute : child.attributes)
                if (attribute.name != "at")
                    animation.frameArt.at(static_cast<std::size_t>(frame - 1)).items.push_back(attribute);
    }
}

struct EffectExtent {
    // The edges start crossed over, with left at 1024 and right at -1, so a frame without a
    // painted pixel reads as empty.
    int left = EFFECT_CANVAS;
    int top = EFFECT_CANVAS;
    int right = -1;
    int bottom = -1;
    long lit = 0;
    bool empty() const { return right < left; }
};

/// Paints one frame and measures its pixels, in coordinates of the registration point.
EffectExtent paintFrame(const AnimationSource& animation, int frame) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, EFFECT_CANVAS, EFFECT_CANVAS);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, EFFECT_ORIGIN_X, EFFECT_ORIGIN_Y);
    ArtCatalog::standard().painterFor(animation).paint(cr, FrameArt::of(animation, frame));
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory before it is read below.
    cairo_surface_flush(surface);
    EffectExtent extent;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < EFFECT_CANVAS; ++y) {
        // The stride is in bytes, so it is applied before the cast to whole pixels. Cairo keeps an
        // ARGB32 pixel as one native 32-bit number with alpha on top, which makes the shifts below
        // independent of byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < EFFECT_CANVAS; ++x) {
            std::uint32_t alpha = row[x] >> 24;
            if (alpha == 0)
                continue;
            extent.left = std::min(extent.left, x - EFFECT_ORIGIN_X);
            extent.right = std::max(extent.right, x - EFFECT_ORIGIN_X);
            extent.top = std::min(extent.top, y - EFFECT_ORIGIN_Y);
            extent.bottom = std::max(extent.bottom, y - EFFECT_ORIGIN_Y);
            // Premultiplied: a bright pixel has much red and green, a dark shade little.
            std::uint32_t red = (row[x] >> 16) & 0xFF;
            std::uint32_t green = (row[x] >> 8) & 0xFF;
            // Opaque yellow sums to 510 and is lit, while the same yellow at half opacity is
            // stored as about 128 + 128 = 256 and is not.
            if (red + green > BRIGHT)
                ++extent.lit;
        }
    }
    cairo_surface_destroy(surface);
    return extent;
}

/// The effect and built-in documents of the content, each dressed in its look.
const std::vector<AnimationSource>& dressedEffectDocuments() {
    // The lambda runs on the first call only. Later calls return the same vector, which callers
    // can read but not change.
    static const std::vector<AnimationSource> documents = [] {
        std::vector<AnimationSource> all = documentsOf("animations/effects/effects.xml");
        for (AnimationSource& builtin : documentsOf("animations/builtin/builtin.xml"))
            all.push_back(std::move(builtin));
        rt::XmlNode looks = rt::XmlTree::parse(readFile("animations/looks/effects.xml"));
        // The map points into the children of looks, so looks must stay alive and unmodified until
        // the loop below is done.
        std::map<std::string, const rt::XmlNode*> byName;
        // If two looks carry the same name, the later one wins.
        for (const rt::XmlNode& look : looks.children)
            byName[*look.attribute("name")] = &look;
        for (AnimationSource& animation : all) {
            // A document without a look is not reported here; it simply keeps the art it was read
            // with.
            auto found = byName.find(animation.name);
            if (found != byName.end())
                dress(animation, *found->second);
        }
        return all;
    }();
    return documents;
}

/// One document of a painter, its art written in place.
AnimationSource fixture(const std::string& attributes, int frames = 4) {
    // The attributes are pasted into the tag as raw XML, so they can carry the art word along with
    // its settings.
    return AnimationSource::parse(fmt::format(R"(<animations kind="effect" folder="assets/res/effects">)"
                                              R"(<animation name="BSTest" frames="{}" slow="1" )"
                                              R"(stem="Bmpd_1400000000000_12345" {}/></animations>)",
                                              frames, attributes))
        .at(0);
}

TEST(EffectPaintersTest, EveryEffectAndBannerHasALookThatPaintsEachFrame) {
    // The fixed count keeps the loop from passing on a list that has lost documents; it changes
    // whenever an effect or banner is added or removed.
    ASSERT_EQ(dressedEffectDocuments().size(), 48u);
    for (const AnimationSource& animation : dressedEffectDocuments()) {
        SCOPED_TRACE(animation.name);
        ASSERT_NO_THROW(ArtCatalog::standard().painterFor(animation).check(animation));
        for (int frame = 1; frame <= static_cast<int>(animation.frameArt.size()); ++frame)
            EXPECT_FALSE(paintFrame(animation, frame).empty()) << "frame " << frame;
    }
}

TEST(EffectPaintersTest, BannerPicturesStartAtTheirOffsetsOrWithinTheirBounds) {
    for (const AnimationSource& animation : dressedEffectDocuments()) {
        if (animation.kind != "builtin")
            continue;
        for (int frame = 1; frame <= static_cast<int>(animation.frameArt.size()); ++frame) {
            SCOPED_TRACE(fmt::format("{} frame {}", animation.name, frame));
            EffectExtent extent = paintFrame(animation, frame);
            std::size_t index = static_cast<std::size_t>(frame - 1);
            // Each frame follows one of two rules, depending on whether its offset is written down
            // or left to be found within the bounds.
            if (animation.fixedOffset[index]) {
                // What lies left of or above a fixed offset would be cut away.
                const auto& record = animation.document.arFrames[index];
                // With an offset of (-120, -50) the leftmost pixel must lie from -120 to -112 and
                // the topmost from -50 to -26, so the picture neither loses an edge nor starts far
                // inside.
                EXPECT_GE(extent.left, record.x);
                EXPECT_GE(extent.top, record.y);
                EXPECT_LE(extent.left, record.x + 8);
                EXPECT_LE(extent.top, record.y + 24);
                continue;
            }
            // The bounds are optional, and both must be present before they are read below.
            ASSERT_TRUE(animation.xBounds && animation.yBounds);
            EXPECT_GE(extent.left, animation.xBounds->first);
            EXPECT_LE(extent.left, animation.xBounds->second);
            EXPECT_GE(extent.top, animation.yBounds->first);
            EXPECT_LE(extent.top, animation.yBounds->second);
        }
    }
}

TEST(EffectPaintersTest, TheDialLightsMoreOfItsRingFrameByFrame) {
    AnimationSource dial = fixture(R"(art="effect-dial" size="40")", 40);
    long before = paintFrame(dial, 1).lit;
    // Each sample is compared with the one before it, so frame 10 must be brighter than frame 2.
    // The comparison is strict: a ring that stood still between two samples would fail.
    for (int frame : {2, 10, 20, 30, 40}) {
        long lit = paintFrame(dial, frame).lit;
        EXPECT_GT(lit, before) << "frame " << frame;
        before = lit;
    }
}

TEST(EffectPaintersTest, APhaseOfTheLookChangesWhatIsDrawn) {
    // A ball flies in frames 1 and 2, then streams out as a jet in 3 and 4, far ahead of it.
    AnimationSource ball = fixture(R"(art="effect-projectile" shape="ball" size="20")");
    // Phases are given per frame: the entries 0 and 1 are the frames 1 and 2, which fly, and the
    // entries 2 and 3 are the jet.
    for (std::size_t index = 0; index < 4; ++index)
        ball.frameArt[index].items.push_back({"phase", index < 2 ? "fly" : "jet"});
    EffectExtent flying = paintFrame(ball, 2);
    EffectExtent streaming = paintFrame(ball, 4);
    // If the flying ball ends at 30, the jet must reach at least 61.
    EXPECT_GT(streaming.right, 2 * flying.right);
}

TEST(EffectPaintersTest, PaintersRefuseArtTheyDoNotKnow) {
    struct Case {
        const char* attributes;
        const char* message;
    };
    // Each message is a fragment to be found in the full text. The rows cover an unknown
    // attribute, an unreadable colour, an unreadable number and words outside a painter's list.
    const Case cases[] = {
        {R"(art="effect-spark" glitter="3")", "knows no art attribute glitter"},
        {R"(art="effect-spark" colour="red")", "is not a colour"},
        {R"(art="effect-burst" size="big")", "is not a number"},
        {R"(art="effect-aura" style="sleepy")", "none of the known words"},
        {R"(art="effect-projectile" phase="hover")", "none of the known words"},
    };
    for (const Case& c : cases) {
        AnimationSource animation = fixture(c.attributes);
        try {
            ArtCatalog::standard().painterFor(animation).check(animation);
            ADD_FAILURE() << c.attributes << " was taken";
        } catch (const ArtError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace tq::content::anim
