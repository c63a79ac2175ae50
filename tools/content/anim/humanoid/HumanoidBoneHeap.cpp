/*
 * Draws the remains of a humanoid as a low heap on the ground line y = 0, with negative y upwards.
 * The draw method lays the parts from back to front, cloth, bones, ribs and skull, so their order
 * decides what covers what. Measures are shares of the height that pass through unit, and colours
 * come from the shared look, so the heap matches its figure.
 */
#include "tools/content/anim/humanoid/HumanoidBoneHeap.h"

#include <cmath>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/humanoid/HumanoidHead.h"
#include "tools/content/anim/humanoid/HumanoidShapes.h"

namespace tq::content::anim {
namespace {

using humanoid::Point;

/// A bone of the heap: its middle, the direction it lies in and its length, as shares of the
/// height (directions as a pose's: a quarter turn lies flat).
struct LyingBone {
    double x, y, angle, length;
};

// Listed from the ground up, which is also the drawing order, so higher bones cover lower ones.
// The first is nearly flat and reaches from about x = -0.29 to -0.05.
constexpr LyingBone BONES[] = {
    {-0.17, -0.035, 1.6, 0.24}, {0.13, -0.04, 1.5, 0.24},  {-0.06, -0.09, 1.2, 0.23}, {0.08, -0.1, 2.0, 0.22},
    {-0.13, -0.12, 2.3, 0.18},  {0.16, -0.13, 0.95, 0.17}, {0.0, -0.16, 1.7, 0.2},
};
constexpr double HEAP_BONE_WIDTH = 0.022;
constexpr double KNOB = 0.017;
constexpr double HEAP_HEAD = 0.092;
constexpr double SKULL_TILT = 0.45;
constexpr int RIBS = 3;

} // namespace

void HumanoidBoneHeap::draw(cairo_t* cr) const {
    drawCloth(cr);
    drawBones(cr);
    drawRibs(cr);
    drawSkull(cr);
}

void HumanoidBoneHeap::drawCloth(cairo_t* cr) const {
    // A cape, if the look has one, gives the heap its colour; otherwise the clothes do.
    Colour cloth = look_.cape ? *look_.cape : look_.cloth;
    cairo_new_path(cr);
    cairo_move_to(cr, unit(-0.3), 0);
    cairo_curve_to(cr, unit(-0.25), unit(-0.06), unit(0.15), unit(-0.08), unit(0.27), unit(-0.01));
    cairo_line_to(cr, unit(0.22), 0);
    cairo_line_to(cr, unit(0.05), unit(-0.015));
    cairo_line_to(cr, unit(-0.1), 0);
    cairo_close_path(cr);
    fillShaded(cr, cloth);
}

void HumanoidBoneHeap::drawBones(cairo_t* cr) const {
    for (const LyingBone& bone : BONES) {
        Point along = humanoid::dir(bone.angle) * unit(bone.length / 2);
        Point centre{unit(bone.x), unit(bone.y)};
        Point a = centre - along, b = centre + along;
        limb(cr, a.x, a.y, b.x, b.y, unit(HEAP_BONE_WIDTH), unit(HEAP_BONE_WIDTH), look_.skin);
        for (Point end : {a, b})
            humanoid::circle(cr, end, unit(KNOB), look_.skin);
    }
}

void HumanoidBoneHeap::drawRibs(cairo_t* cr) const {
    // The rib cage lies on its side, its arches standing up out of the heap.
    for (int i = 0; i < RIBS; ++i) {
        double x = unit(-0.08 + 0.05 * i);
        double r = unit(0.075 - 0.01 * i);
        cairo_new_path(cr);
        // With y downwards these angles trace the upper arch, a little short of a half circle.
        cairo_arc(cr, x, unit(-0.15), r, M_PI * 1.05, M_PI * 1.95);
        OUTLINE.use(cr);
        cairo_set_line_width(cr, unit(0.022));
        // The path is kept for a second, narrower stroke in bone colour, which leaves 0.005 of
        // outline on either side.
        cairo_stroke_preserve(cr);
        look_.skin.use(cr);
        cairo_set_line_width(cr, unit(0.012));
        cairo_stroke(cr);
    }
}

void HumanoidBoneHeap::drawSkull(cairo_t* cr) const {
    double r = unit(HEAP_HEAD) * look_.headSize;
    cairo_save(cr);
    // Raising the centre by 0.8 of the radius lets a head of any size sink by the same share of
    // itself into the heap. Moving before turning makes the skull tilt about its own centre.
    cairo_translate(cr, unit(0.07), unit(-0.19) - r * 0.8);
    cairo_rotate(cr, SKULL_TILT);
    HumanoidHead(look_).draw(cr, r);
    cairo_restore(cr);
}

} // namespace tq::content::anim
