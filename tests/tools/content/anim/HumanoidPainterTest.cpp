/*
 * Paints a made-up humanoid unit in many looks and judges the figure by its pixels. One XML
 * template supplies the segments, and each test adds its look or extra elements before the unit is
 * parsed. A frame is painted on an off-screen surface that the caller owns, then either reduced to
 * a box around the ground point or compared byte by byte with another frame. The tests cover what
 * the painter refuses, how the figure stands and falls, and how an attack of several phases picks
 * its moves.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {
namespace {

// With the ground point at (450, 700) the canvas has 700 pixels above the ground line and 200 from
// it downwards, so a foot or blade that sinks too deep is still seen and measured.
constexpr int HUMANOID_CANVAS = 900;
constexpr int HUMANOID_ORIGIN_X = 450;
constexpr int HUMANOID_ORIGIN_Y = 700;
// Alpha up to 8 of 255 is ignored, so that the faintest smoothed edges and glows do not widen the
// box.
constexpr int SOLID = 8;
/// How far a standing or lying figure may sit from the ground line, in pixels.
constexpr int ON_GROUND = 5;
/// How far ahead of its ground point a fallen figure may lie, in pixels.
constexpr int LYING_REACH = 150;

/// A unit of every base segment and one skill: idle 1-4, attack 5-9 (blow 7), skill 10-14
/// (blow 12), dead 15-17, rush 18-21.
std::string unitXml(const std::string& look, const std::string& extra = "") {
    // The look lands among the attributes of the animation, the extra text after the segments as
    // child elements. The frame numbers used in the tests below rely on these segments, so moving
    // one means changing the tests as well.
    return R"(<animations kind="unit" folder="assets/res/units">)"
           R"(<animation name="BSTestGuard" frames="21" slow="3" stem="Bmpd_1_2" x="-300 0" y="-400 -10" )"
           R"(art="humanoid" )" +
           look +
           R"(>)"
           R"(<segment label="idle_1" frames="1-4"/>)"
           R"(<segment label="attack" frames="5-9" action="7"/>)"
           R"(<segment label="skill_1" frames="10-14" action="12"/>)"
           R"(<segment label="dead_1" frames="15-17"/>)"
           R"(<segment label="rush" frames="18-21"/>)" +
           extra + R"(</animation></animations>)";
}

orvane::AnimationSource unitOf(const std::string& look, const std::string& extra = "") {
    return orvane::AnimationSource::parse(unitXml(look, extra)).at(0);
}

struct Box {
    // The edges start crossed over, which makes an untouched box empty. The first solid pixel sets
    // all four.
    int left = HUMANOID_CANVAS, top = HUMANOID_CANVAS, right = -HUMANOID_CANVAS, bottom = -HUMANOID_CANVAS;
    bool empty() const { return right < left; }
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface painted(const orvane::AnimationSource& animation, int frame) {
    // The surface frees itself through its deleter, also when painting throws, and moves to the
    // caller on return.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, HUMANOID_CANVAS, HUMANOID_CANVAS),
                    cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_translate(cr, HUMANOID_ORIGIN_X, HUMANOID_ORIGIN_Y);
    const ArtPainter& painter = ArtCatalog::standard().painterFor(animation);
    painter.paint(cr, FrameArt::of(animation, frame));
    // The context goes first and the flush follows, so that the pixels are complete when a caller
    // reads them.
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

/// The extent of what was drawn, relative to the ground point.
Box boxOf(cairo_surface_t* surface) {
    // The pixels still belong to the surface, which must outlive this loop; the box that is
    // returned holds plain numbers.
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    Box box;
    for (int y = 0; y < HUMANOID_CANVAS; ++y)
        for (int x = 0; x < HUMANOID_CANVAS; ++x)
            if (pixels[y * stride + x * 4 + 3] > SOLID) {
                box.left = std::min(box.left, x - HUMANOID_ORIGIN_X);
                box.right = std::max(box.right, x - HUMANOID_ORIGIN_X);
                box.top = std::min(box.top, y - HUMANOID_ORIGIN_Y);
                box.bottom = std::max(box.bottom, y - HUMANOID_ORIGIN_Y);
            }
    return box;
}

Box figureBox(const orvane::AnimationSource& animation, int frame) {
    // The temporary surface lives until the end of the whole expression, hence until boxOf has
    // finished reading it.
    return boxOf(painted(animation, frame).get());
}

// Compares all rows, byte for byte. The length comes from the first surface alone, so both must
// have the same size and format, as two results of painted have.
bool samePicture(cairo_surface_t* a, cairo_surface_t* b) {
    int stride = cairo_image_surface_get_stride(a);
    return std::equal(cairo_image_surface_get_data(a),
                      cairo_image_surface_get_data(a) + stride * HUMANOID_CANVAS,
                      cairo_image_surface_get_data(b));
}

TEST(HumanoidPainterTest, RefusesWhatTheBodyCannotDrawNamingTheDocument) {
    struct Case {
        const char* what;
        std::string look;
        std::string extra;
    };
    // Each row has one fault, either in the look of the whole animation or in an extra frame
    // element. The first column only labels a failure.
    const std::vector<Case> cases = {
        {"an attribute of no body", R"(hooves="4")", ""},
        {"an animation attribute on a segment", "", R"(<frame at="3" cloth="#aa0000"/>)"},
        {"a move of no body", "", R"(<frame at="5-9" move="moonwalk"/>)"},
        {"a colour that is no colour", R"(cloth="#12")", ""},
        {"a weapon the body does not hold", R"(weapon="bow")", ""},
        {"a size out of range", R"(height="5")", ""},
        {"a band too large", R"(band="9")", ""},
    };
    for (const Case& c : cases) {
        orvane::AnimationSource animation = unitOf(c.look, c.extra);
        const ArtPainter& painter = ArtCatalog::standard().painterFor(animation);
        try {
            painter.check(animation);
            ADD_FAILURE() << c.what << " was not refused";
        } catch (const ArtError& error) {
            // The test asks for the document's name in the message, not for a particular wording
            // of the fault.
            EXPECT_NE(std::string(error.what()).find("BSTestGuard"), std::string::npos) << c.what;
        }
    }
}

TEST(HumanoidPainterTest, EveryFigureStandsOnTheGroundAndEndsLyingOnIt) {
    const std::vector<std::string> looks = {
        R"(weapon="sword" cape="#aa2020" armour="#8090a0")",
        R"(weapon="staff" robe="#503080" hat="hood")",
        R"(weapon="fists" face="bald" beads="#602010")",
        R"(weapon="halberd" hat="crest" falls="forward")",
        R"(weapon="scimitar" face="lizard" tail="#40a040")",
        R"(weapon="spear" face="dog" band="3" falls="forward")",
        R"(weapon="club" face="puppet" limbs="wood" hat="helm")",
        R"(weapon="greatsword" face="demon" horns="#e0d0b0" wings="#401020" aura="#ff4010")",
        R"(weapon="sword" face="skull" limbs="bone" falls="forward")",
        R"(weapon="staff" face="mask" hat="wizard")",
    };
    for (const std::string& look : looks) {
        orvane::AnimationSource animation = unitOf(look);
        // Called without an assertion around it: a look that is refused throws and ends the test
        // here.
        ArtCatalog::standard().painterFor(animation).check(animation);
        for (int frame = 1; frame <= 21; ++frame) {
            Box box = figureBox(animation, frame);
            ASSERT_FALSE(box.empty()) << look << " frame " << frame;
            EXPECT_LT(box.top, 0) << look << " frame " << frame;
            // No blade, spark or foot goes into the ground.
            EXPECT_LE(box.bottom, ON_GROUND) << look << " frame " << frame;
        }
        // Two frames of idle_1. The lowest solid pixel may lie at most 5 pixels above or below the
        // ground line, so a figure that floats fails as well as one that sinks.
        for (int frame : {1, 3}) {
            Box standing = figureBox(animation, frame);
            EXPECT_NEAR(standing.bottom, 0, ON_GROUND) << look << " stands on frame " << frame;
        }
        // Frame 17 is the last of dead_1, when the fall is over. Lying is read from the box: a
        // figure 200 wide and 60 high passes, one 60 wide and 200 high does not. The reach is
        // limited to the right only.
        Box lying = figureBox(animation, 17);
        EXPECT_NEAR(lying.bottom, 0, ON_GROUND) << look << " lies on the ground";
        EXPECT_GT(lying.right - lying.left, lying.bottom - lying.top) << look << " lies down";
        EXPECT_LE(lying.right, LYING_REACH) << look << " lies by its ground point";
    }
}

TEST(HumanoidPainterTest, EachPhaseOfAHeroAttackPlaysItsOwnMove) {
    // Four phases of three frames each, the blow on the middle frame of each.
    auto hero = [] {
        // The attack covers frames 3 to 14. Its phases begin at 3, 6, 9 and 12, where the later
        // three are marked by the else labels, and the blows fall on 4, 7, 10 and 13.
        return orvane::AnimationSource::parse(
                   R"(<animations kind="unit" folder="assets/res/units">)"
                   R"(<animation name="BSTestHero" frames="18" slow="1" stem="Bmpd_1_2" art="humanoid">)"
                   R"(<segment label="idle_1" frames="1-2"/><segment label="attack" frames="3-14"/>)"
                   R"(<frame at="4" label="attack_action1"/><frame at="6" label="else_1"/>)"
                   R"(<frame at="7" label="attack_action2"/><frame at="9" label="else_2"/>)"
                   R"(<frame at="10" label="attack_action3"/><frame at="12" label="else_3"/>)"
                   R"(<frame at="13" label="attack_action4"/>)"
                   R"(<segment label="dead_1" frames="15-16"/><segment label="rush" frames="17-18"/>)"
                   R"(</animation></animations>)")
            .at(0);
    };
    // A look gives its moves to the attack segment's art.
    orvane::AnimationSource combo = hero();
    // One move attribute holds four words, and the test expects the n-th word to be played in the
    // n-th phase.
    for (orvane::AnimationSegment& segment : combo.segments)
        if (segment.label == "attack")
            segment.art.items.push_back({"move", "slash upswing thrust chop"});
    const char* moves[] = {"slash", "upswing", "thrust", "chop"};
    for (int phase = 0; phase < 4; ++phase) {
        // A new unit for each phase, because push_back adds to the art and the moves of earlier
        // rounds would pile up.
        orvane::AnimationSource single = unitOf("", "");
        for (orvane::AnimationSegment& segment : single.segments)
            if (segment.label == "attack")
                segment.art.items.push_back({"move", moves[phase]});
        // A one-phase attack of five frames strikes on its middle one, as each phase does.
        Surface blow = painted(combo, 4 + 3 * phase);
        Surface alone = painted(single, 7);
        // The two documents differ in frame count, slowness and bounds, so equal bytes mean that
        // the picture of a blow follows from the move and its moment alone. Phase 2, for instance,
        // sets frame 10 of the combo against frame 7 of the single attack.
        EXPECT_TRUE(samePicture(blow.get(), alone.get())) << "phase " << phase + 1;
    }
}

} // namespace
} // namespace tq::content::anim
