/*
 * Paints one frame of a scorpion, working in layout units with the ground at y = 0 and scaling the
 * whole to the height asked for. The frame becomes a pose; the pose first tips or flips the
 * drawing when the scorpion is hurt or dead, then sets the legs, claws and tail. The far legs and
 * claw go down first, then the tail with its sting, the body over the tail's root, and last the
 * near legs, the near claw and the effects. The sting, its glow and the smear of its blow are
 * placed from the last points of the tail curve.
 */
#include "tools/content/anim/spirits/ScorpionPainter.h"

#include <cmath>
#include <vector>

#include "tools/content/anim/spirits/SpiritKit.h"

namespace tq::content::anim {
namespace {

// Parts of the body are measured from this line, while standing feet are set at -1, just above the
// ground, whatever its value.
constexpr double BODY_Y = -24;
/// Turned over, the body lies this far below its standing height, its tail resting on the ground.
constexpr double LYING_LIFT = 2;
// The legs on one side. The 1.5 in legsOf is the middle of 0 to 3 and has to change with this
// number, or the splay is no longer even.
constexpr int LEGS = 4;
/// The distance between the beads of the tail, which stays the same as the tail stretches out.
constexpr double BEAD_PITCH = 7.6;
constexpr double BEAD_ROOT = 11;
constexpr double BEAD_TAPER = 6.6;

struct ScorpionLook {
    Colour colour;
    Colour trim;
    Colour light;
};

using Pose = SpiritPose;

void legsOf(cairo_t* cr, const Pose& pose, const Colour& colour, double side) {
    // The legs splay out from under the body: the front pair reaching forward, the back pair back.
    for (int leg = 0; leg < LEGS; ++leg) {
        double x = 10 - leg * 10 + side * 2;
        double spread = (1.5 - leg) * 12;
        // Neighbouring legs are a quarter of a cycle apart. A foot is lifted, by up to 5, only in
        // the positive half of its step; in the other half it stays on the ground and slides.
        double step =
            pose.kind == UnitMotion::Run ? std::sin(2 * M_PI * pose.cycle + leg * M_PI / 2 + side * M_PI) : 0;
        Point root{x, BODY_Y + 4};
        Point knee{x + spread * 0.6 + step * 4, BODY_Y - 14 - std::max(0.0, step) * 3};
        Point foot{x + spread * 1.5 + step * 7, -1 - std::max(0.0, step) * 5};
        // From halfway through the fall the legs no longer reach for the ground but are drawn in
        // against the body.
        if (pose.fall > 0.5) {
            knee = {x + spread * 0.4, BODY_Y - 12};
            foot = {x + spread * 0.7, BODY_Y - 2};
        }
        limb(cr, root.x, root.y, knee.x, knee.y, 5.5, 4.5, colour);
        limb(cr, knee.x, knee.y, foot.x, foot.y, 4.5, 2, colour);
    }
}

std::vector<Point> tailOf(const Pose& pose) {
    // The comparison counts as 1 or 0, so the tail sways only when idle.
    double sway = std::sin(2 * M_PI * pose.cycle) * 4 * (pose.kind == UnitMotion::Idle);
    Point base{-30, BODY_Y - 4};
    Point top{-34, -96 + sway};
    Point tip{6 + sway, -92};
    if (pose.kind == UnitMotion::Attack) {
        double out = pose.lunge;
        // At a lunge of 1 the tip whips from (6, -92) to (56, -40) and the bend follows forward to
        // (-14, -90); a negative lunge draws both back.
        top = {-34 + out * 20, -100 + std::max(0.0, out) * 10 - std::min(0.0, out) * 10};
        tip = {6 + out * 50, -92 + std::max(0.0, out) * 52};
    } else if (pose.kind == UnitMotion::Skill) {
        top = {-30, -104 - pose.charge * 4};
        tip = {0, -104 - pose.charge * 4};
    } else if (pose.kind == UnitMotion::Dead) {
        top = {-50, BODY_Y - 10 - (1 - pose.fall) * 40};
        tip = {-62 + pose.fall * -6, BODY_Y - 2 - (1 - pose.fall) * 30};
    }
    return curvePointsApart(base, top, tip, BEAD_PITCH);
}

void clawOf(cairo_t* cr, const Colour& colour, Point shoulder, double reachOut, double open) {
    Point elbow{shoulder.x + 12 + reachOut * 8, shoulder.y - 10 - reachOut * 2};
    Point wrist{elbow.x + 14 + reachOut * 14, elbow.y + 2};
    limb(cr, shoulder.x, shoulder.y, elbow.x, elbow.y, 7, 6, colour);
    limb(cr, elbow.x, elbow.y, wrist.x, wrist.y, 6, 8, colour);
    ellipsePath(cr, wrist.x + 6, wrist.y, 10, 7, -0.1);
    fillShaded(cr, colour);
    cairo_save(cr);
    cairo_translate(cr, wrist.x + 12, wrist.y - 2);
    // The two pincers turn opposite ways, the lower half as far, so the gap is 1.5 times open, in
    // radians. Saving and restoring keeps the first turn out of the second.
    cairo_rotate(cr, -open);
    smoothClosedPath(cr, {{-2, -3}, {10, -6}, {18, -2}, {6, 1}});
    fillShaded(cr, colour.lighter(0.1), 1.8);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, wrist.x + 12, wrist.y + 2);
    cairo_rotate(cr, open * 0.5);
    smoothClosedPath(cr, {{-2, 0}, {14, 0}, {16, 3}, {-1, 4}});
    fillShaded(cr, colour.darker(0.05), 1.8);
    cairo_restore(cr);
}

} // namespace

ScorpionPainter::ScorpionPainter()
    : look_("scorpion", {{"colour", SpiritLook::ColourValue},
                         {"trim", SpiritLook::ColourValue},
                         {"light", SpiritLook::ColourValue},
                         {"height", SpiritLook::NumberValue}}) {}

void ScorpionPainter::check(const orvane::AnimationSource& animation) const {
    look_.check(animation);
}

void ScorpionPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    ScorpionLook look{look_.colour(frame, "colour", "#a0522d"), look_.colour(frame, "trim", "#e0a050"),
                      look_.colour(frame, "light", "#b0ff40")};
    Pose pose = SpiritPose::of(frame);
    double scale = look_.number(frame, "height", 190) / LAYOUT_HEIGHT;
    Colour back = look.colour.darker(0.25);

    cairo_save(cr);
    // The clip is set before the drawing is scaled or turned, so it stays with the ground while
    // the body tips over.
    clipBelowGround(cr);
    cairo_scale(cr, scale, scale);
    if (pose.kind == UnitMotion::Dead) {
        // A hurt scorpion rears back; a dead one lies on its back with its legs curled up.
        if (pose.fall == 0) {
            // Turning about (-20, 0), a point on the ground near the rear, lifts the front.
            cairo_translate(cr, -20, 0);
            cairo_rotate(cr, -10 * DEGREE);
            cairo_translate(cr, 20, 0);
        } else if (pose.fall < 1) {
            cairo_translate(cr, -10, BODY_Y);
            cairo_rotate(cr, -pose.fall * 60 * DEGREE);
            cairo_translate(cr, 10, -BODY_Y);
        } else {
            // The mirror sends y to -46 - y, so the body's line goes from -24 to -22. The head
            // still faces forward, which half a turn would not give.
            cairo_translate(cr, 0, 2 * BODY_Y + LYING_LIFT);
            cairo_scale(cr, 1, -1);
        }
    }
    cairo_translate(cr, 0, pose.breath * -1.2);
    // The claws lunge only in a skill; an attack moves the tail alone.
    double snap = pose.kind == UnitMotion::Skill ? pose.lunge : 0;
    // In a skill the claws gape until the lunge reaches 0.8 and then snap almost shut.
    double open = pose.kind == UnitMotion::Skill ? (snap < 0.8 ? 0.5 : 0.05) : 0.25 + pose.breath * 0.08;
    legsOf(cr, pose, back, -1);
    clawOf(cr, back, {14, BODY_Y - 2}, std::max(0.0, snap) * 0.8, open);
    std::vector<Point> tail = tailOf(pose);
    // The last point carries the sting and not a bead. The curve must have at least two points, as
    // the one before gives the sting's direction.
    std::size_t beads = tail.size() - 1;
    for (std::size_t bead = 0; bead < beads; ++bead) {
        double size = BEAD_ROOT - BEAD_TAPER * static_cast<double>(bead) / static_cast<double>(beads);
        ellipsePath(cr, tail[bead].x, tail[bead].y, size, size * 0.85);
        fillShaded(cr, bead % 2 ? look.colour : look.colour.lighter(0.08));
    }
    const Point& sting = tail.back();
    const Point& beforeSting = tail[beads - 1];
    double stingAngle = std::atan2(sting.y - beforeSting.y, sting.x - beforeSting.x);
    cairo_save(cr);
    cairo_translate(cr, sting.x, sting.y);
    cairo_rotate(cr, stingAngle + 40 * DEGREE);
    ellipsePath(cr, 0, 0, 8, 6);
    fillShaded(cr, look.trim);
    polygonPath(cr, {{5, -3}, {16, 4}, {4, 3}});
    fillShaded(cr, OUTLINE.lighter(0.2), 1.4);
    cairo_restore(cr);
    if (pose.kind == UnitMotion::Skill || pose.strike)
        glow(cr, sting.x, sting.y, 14 + pose.charge * 10, look.light.withAlpha(0.7));
    for (int plate = 0; plate < 5; ++plate) {
        double x = -26 + plate * 9;
        // The middle plate is the tallest, at 12, and the outer two fall to 9, which arches the
        // back.
        ellipsePath(cr, x, BODY_Y - plate * 0.5, 11, 12 - std::abs(plate - 2) * 1.5);
        fillShaded(cr, plate % 2 ? look.colour : look.colour.lighter(0.06));
    }
    ellipsePath(cr, 16, BODY_Y - 1, 14, 11);
    fillShaded(cr, look.colour.lighter(0.05));
    glowingEye(cr, 22, BODY_Y - 6, 1.8, pose.fall > 0.5 ? OUTLINE : look.light);
    glowingEye(cr, 18, BODY_Y - 7, 1.6, pose.fall > 0.5 ? OUTLINE : look.light);
    legsOf(cr, pose, look.colour, 1);
    clawOf(cr, look.colour, {18, BODY_Y + 2}, std::max(0.0, snap), open);
    if (pose.strike)
        for (int band = 0; band < 3; ++band) {
            cairo_set_source_rgba(cr, 1, 1, 0.95, 0.3 + band * 0.25);
            cairo_set_line_width(cr, 8 - band * 2.5);
            cairo_new_sub_path(cr);
            cairo_arc(cr, sting.x - 16, sting.y - 10, 26, -10 * DEGREE, 100 * DEGREE);
            cairo_stroke(cr);
        }
    // With the claws fully out their wrists are at about x = 58 and x = 66, so this fixed glow
    // sits between them. It has to be moved if the reach of the claws changes.
    if (pose.cast)
        glow(cr, 62, BODY_Y - 8, 22, look.light.withAlpha(0.85));
    cairo_restore(cr);
}

} // namespace tq::content::anim
