/*
 * Runs a list of spirit looks through one common test and a list of faulty looks through another.
 * A look is a string of raw attributes that is pasted into a unit with a fixed set of segments.
 * For the common test each frame is painted once and its pixels are copied out, so that frames can
 * be measured alone and then compared with one another. The faulty looks are not painted: check
 * must refuse them with a message that names the unit and the attribute.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {
namespace {

constexpr int SPIRIT_CANVAS = 900;
/// Where the registration point stands on the test canvas.
constexpr int SPIRIT_ORIGIN_X = 450;
// Leaves 650 pixels above the registration point and 250 from its row downwards.
constexpr int SPIRIT_ORIGIN_Y = 650;
// Pixels with an alpha of 8 or less of 255 do not count for the edges, though they remain in the
// copied bytes and so in the comparison of frames.
constexpr int VISIBLE_ALPHA = 8;

// The segments fill the frames 1 to 21 without a gap, which must agree with the frame count in
// spiritOf and with the indices in the test below.
constexpr const char* SEGMENTS = R"(<segment label="idle_1" frames="1-4"/>
    <segment label="rush" frames="5-8"/>
    <segment label="attack" frames="9-13" action="11"/>
    <segment label="skill_1" frames="14-18" action="16"/>
    <segment label="dead_1" frames="19-21"/>)";

orvane::AnimationSource spiritOf(const std::string& look) {
    std::string xml = R"(<animations kind="unit" folder="assets/res/units"><animation name="BSTestSpirit" )"
                      R"(frames="21" slow="3" stem="Bmpd_1" )" +
                      look + ">" + SEGMENTS + "</animation></animations>";
    return orvane::AnimationSource::parse(xml).at(0);
}

// Here top is relative to the registration point, but bottom is a plain canvas row that serves to
// tell whether anything was drawn. A relative row would be negative for a spirit that hovers
// wholly above its point, and the picture would pass for empty.
struct Picture {
    std::vector<unsigned char> pixels;
    int top = SPIRIT_CANVAS;
    int bottom = -1;
    bool empty() const { return bottom < 0; }
};

Picture paint(const orvane::AnimationSource& animation, int frame) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SPIRIT_CANVAS, SPIRIT_CANVAS);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, SPIRIT_ORIGIN_X, SPIRIT_ORIGIN_Y);
    ArtCatalog::standard().painterFor(animation).paint(cr, FrameArt::of(animation, frame));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    Picture picture;
    // The bytes are copied because the surface, and its memory with it, is destroyed before the
    // function returns.
    picture.pixels.assign(data, data + stride * SPIRIT_CANVAS);
    for (int y = 0; y < SPIRIT_CANVAS; ++y)
        for (int x = 0; x < SPIRIT_CANVAS; ++x)
            if (data[y * stride + x * 4 + 3] > VISIBLE_ALPHA) {
                picture.top = std::min(picture.top, y - SPIRIT_ORIGIN_Y);
                picture.bottom = std::max(picture.bottom, y);
            }
    cairo_surface_destroy(surface);
    return picture;
}

// The parameter is the look of one spirit as raw attributes, beginning with its art word.
class SpiritBody : public ::testing::TestWithParam<const char*> {};

// Every kind of every spirit body: each move is drawn, stands above the ground point, moves
// within its loop, strikes on its action frame and lies lower when dead than when standing.
TEST_P(SpiritBody, DrawsEveryMoveAboveItsGroundPoint) {
    orvane::AnimationSource spirit = spiritOf(GetParam());
    const ArtPainter& painter = ArtCatalog::standard().painterFor(spirit);
    ASSERT_NO_THROW(painter.check(spirit));
    std::vector<Picture> frames;
    for (int frame = 1; frame <= 21; ++frame) {
        frames.push_back(paint(spirit, frame));
        // Fatal, since an empty picture keeps top at 900 and has nothing to compare.
        ASSERT_FALSE(frames.back().empty()) << "frame " << frame;
        EXPECT_LT(frames.back().top, 0) << "frame " << frame;
    }
    // Index 0 is frame 1, so this sets frame 1 against frame 3 of idle_1. The next lines do the
    // same for frames 5 and 7 of rush, and set the start of the attack (9) and of the skill (14)
    // against their action frames 11 and 16. A single differing byte is enough.
    EXPECT_NE(frames[0].pixels, frames[2].pixels) << "idle_1 does not breathe";
    EXPECT_NE(frames[4].pixels, frames[6].pixels) << "rush does not move";
    EXPECT_NE(frames[8].pixels, frames[10].pixels) << "the attack does not strike";
    EXPECT_NE(frames[13].pixels, frames[15].pixels) << "the skill does not cast";
    // Frame 21 ends dead_1. With y growing downwards, its greater top means that the highest point
    // has come down.
    EXPECT_GT(frames[20].top, frames[0].top) << "the dead do not lie lower than they stand";
}

// Each string becomes a test of its own, so one failing look does not hide the others. A new kind
// or element is covered by adding its look here.
INSTANTIATE_TEST_SUITE_P(
    Looks, SpiritBody,
    ::testing::Values(R"(art="birdlegged" kind="penguin")", R"(art="birdlegged" kind="raptor")",
                      R"(art="serpent")", R"(art="scorpion")", R"(art="elemental" element="air")",
                      R"(art="elemental" element="fire")", R"(art="elemental" element="fire" move="wall")",
                      R"(art="elemental" element="ice" grand="yes")",
                      R"(art="elemental" element="metal" grand="yes")", R"(art="elemental" element="stone")",
                      R"(art="elemental" element="wood" grand="yes")", R"(art="floater" kind="crystal")",
                      R"(art="floater" kind="ghost")", R"(art="floater" kind="plague")",
                      R"(art="flyer" shape="demon" horns="curled" weapon="claws")",
                      R"(art="flyer" shape="angel" wings="feather" weapon="sword")",
                      R"(art="flyer" shape="temptress" horns="straight" weapon="orb")",
                      R"(art="flyer" shape="dragon" wings="butterfly")",
                      R"(art="flyer" shape="dragon" wings="butterfly" move="scatter")",
                      R"(art="flyer" shape="locust" wings="insect")", R"(art="flyer" shape="bat")"));

struct Refusal {
    const char* look;
    const char* named;
};

TEST(SpiritPainters, RefuseAnAttributeTheyDoNotKnowOrCannotRead) {
    // Each row names an attribute whose value is at fault. A word may be good for one body and bad
    // for another: "scatter" is accepted as the move of a flyer above, but not as that of an
    // elemental.
    const Refusal refusals[] = {
        {R"(art="serpent" colour="#6a8a3a" hood="maybe")", "hood"},
        {R"(art="scorpion" colour="orange")", "colour"},
        {R"(art="elemental" element="lava")", "element"},
        {R"(art="elemental" move="scatter")", "move"},
        {R"(art="floater" height="tall")", "height"},
        {R"(art="flyer" wingspan="wide")", "wingspan"},
        {R"(art="birdlegged" kind="ostrich")", "kind"},
    };
    for (const Refusal& refusal : refusals) {
        orvane::AnimationSource spirit = spiritOf(refusal.look);
        try {
            ArtCatalog::standard().painterFor(spirit).check(spirit);
            ADD_FAILURE() << refusal.look << " was taken";
        } catch (const ArtError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("BSTestSpirit"), std::string::npos) << message;
            // Finding the attribute's name shows that the look was refused for the intended
            // reason; the serpent's colour, for instance, must not be what is complained of.
            EXPECT_NE(message.find(refusal.named), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace tq::content::anim
