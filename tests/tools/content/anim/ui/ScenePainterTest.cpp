/*
 * Checks the scene painter from both sides: which scene descriptions its check refuses or accepts,
 * and where its paint leaves pixels. Each scene is a small piece of XML parsed by sceneOf, and
 * paintFrame turns one of its frames into bounds measured from the registration point. The drawing
 * tests compare those bounds, not colours or exact shapes, so they leave room for soft edges.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/anim/ui/ScenePainter.h"

namespace tq::content::anim::ui {
namespace {

/// A document "BSTestScene" of so many frames, with the scene's attributes and children.
orvane::AnimationSource sceneOf(int frames, const std::string& attributes, const std::string& children = "") {
    // The attributes and children go into the XML as they are written, so they must already be
    // well formed. Frames are numbered from 1, as in at="2" of a scene of three.
    std::string xml =
        R"(<animations kind="ui" folder="assets/ui/mcs"><animation name="BSTestScene" frames=")" +
        std::to_string(frames) + R"(" slow="0" stem="Bmpd_1400000000000_1234567" art="ui-scene" )" +
        attributes + ">" + children + "</animation></animations>";
    return orvane::AnimationSource::parse(xml).at(0);
}

// Bounds that include their last pixel: left 0 and right 0 is one column. The default right of -1
// lies before left 0 and so means that nothing was drawn.
struct Drawn {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left; }
};

/// What a frame covers, in pixels from the registration point.
Drawn paintFrame(const orvane::AnimationSource& scene, int frame) {
    // With the origin in the middle, pixels from -120 to 119 are seen on both axes; whatever a
    // scene paints beyond that is cut off.
    constexpr int SIZE = 240;
    constexpr int ORIGIN = SIZE / 2;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIZE, SIZE);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, ORIGIN, ORIGIN);
    ScenePainter().paint(cr, FrameArt::of(scene, frame));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // A blank frame leaves these values as they are, and 240 to -1 reads as empty.
    Drawn drawn{SIZE, SIZE, -1, -1};
    // Cairo keeps an ARGB32 pixel as one native 32-bit word, so on a little-endian machine its
    // alpha is the byte at offset 3. Any alpha above zero counts as drawn.
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            if (data[y * stride + x * 4 + 3]) {
                drawn.left = std::min(drawn.left, x - ORIGIN);
                drawn.top = std::min(drawn.top, y - ORIGIN);
                drawn.right = std::max(drawn.right, x - ORIGIN);
                drawn.bottom = std::max(drawn.bottom, y - ORIGIN);
            }
    cairo_surface_destroy(surface);
    return drawn;
}

TEST(ScenePainterTest, RefusesALookThatNamesWhatNoLayerKnows) {
    struct Case {
        const char* what;
        std::string attributes;
        std::string children;
    };
    // Each row stacks a valid glow and adds one mistake. The last row's mistake stands on frame 2
    // alone, so the check has to look at the frames' own attributes as well as the scene's.
    const Case cases[] = {
        {"a kind of layer that does not exist", R"(layers="glow halo")", ""},
        {"an attribute of a layer that the scene does not stack", R"(layers="glow" ring-radius="4")", ""},
        {"an attribute that its layer does not have", R"(layers="glow" glow-size="4")", ""},
        {"an attribute without a layer", R"(layers="glow" radius="4")", ""},
        {"a colour that is not one", R"(layers="glow" glow-colour="gold")", ""},
        {"a number that is not one", R"(layers="glow" glow-radius="big")", ""},
        {"a misspelt attribute on one frame", R"(layers="glow")", R"(<frame at="2" glow-raduis="9"/>)"},
    };
    ScenePainter painter;
    for (const Case& c : cases)
        EXPECT_THROW(painter.check(sceneOf(3, c.attributes, c.children)), ArtError) << c.what;
}

// The scene itself names no layers, yet its ring-radius and ring2-colour are accepted because
// frame 1 stacks ring and ring2. The same ring-radius is refused above, where no ring is stacked.
TEST(ScenePainterTest, AcceptsLayersNamedOnTheirFramesAndNumberedTwins) {
    auto scene =
        sceneOf(2, R"(loop="yes" origin="38 38" ring-radius="20>30" ring2-colour="#ffd23a")",
                R"(<frame at="1" layers="ring ring2"/><frame at="2" layers="coin" coin-radius="9"/>)");
    EXPECT_NO_THROW(ScenePainter().check(scene));
}

// Radius 10 and radius 30 put the left edges near -10 and -30. Asking for 15 of the 20 pixels
// between them leaves room for the edge's drawing.
TEST(ScenePainterTest, DrawsEachFrameOfAPickerFromItsOwnLayers) {
    auto scene = sceneOf(2, "",
                         R"(<frame at="1" layers="badge" badge-radius="10"/>)"
                         R"(<frame at="2" layers="badge" badge-radius="30"/>)");
    Drawn small = paintFrame(scene, 1);
    Drawn large = paintFrame(scene, 2);
    EXPECT_LT(large.left, small.left - 15);
    EXPECT_GT(large.bottom, small.bottom + 15);
}

// The five frames stand at 0, 1/4, 2/4, 3/4 and 1 of the pass, so x runs from 0 on frame 1 to 40
// on frame 5, while the origin moves everything down by 50. A shape from -10 to 10 covers pixels
// -10 to 9 with its middle at -0.5, hence the tolerance.
TEST(ScenePainterTest, MovesNumbersOverThePassAndTheWholeSceneByItsOrigin) {
    auto scene = sceneOf(5, R"(layers="badge" badge-radius="10" badge-x="0>40" origin="0 50")");
    Drawn first = paintFrame(scene, 1);
    Drawn last = paintFrame(scene, 5);
    EXPECT_NEAR((first.left + first.right) / 2.0, 0, 1.5);
    EXPECT_NEAR((last.left + last.right) / 2.0, 40, 1.5);
    EXPECT_NEAR((first.top + first.bottom) / 2.0, 50, 1.5);
}

// Frames 1 and 2 are at 0 and 0.25, before the span. Frame 3 at 0.5 and frame 5 at 1 lie exactly
// on its ends, and both ends belong to it.
TEST(ScenePainterTest, ShowsALayerOnlyWithinItsSpan) {
    auto scene = sceneOf(5, R"(layers="badge" badge-span="0.5 1")");
    EXPECT_TRUE(paintFrame(scene, 1).empty());
    EXPECT_TRUE(paintFrame(scene, 2).empty());
    EXPECT_FALSE(paintFrame(scene, 3).empty());
    EXPECT_FALSE(paintFrame(scene, 5).empty());
}

// Three values over three frames give one to each: frame 2 at 0.5 reads 1, and frame 3 at 1 reads
// 0.
TEST(ScenePainterTest, DrawsNothingForALayerFadedOut) {
    auto scene = sceneOf(3, R"(layers="badge" badge-alpha="1 1 0")");
    EXPECT_FALSE(paintFrame(scene, 2).empty());
    EXPECT_TRUE(paintFrame(scene, 3).empty());
}

} // namespace
} // namespace tq::content::anim::ui
