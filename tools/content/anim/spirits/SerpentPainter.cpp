/*
 * Draws one frame of a snake from a single list of spine points that runs from the tail tip to the
 * back of the head. The frame is first turned into a pose, the pose into points and widths, and
 * then body, hood, head, venom and strike flash are painted in that order, each over the one
 * before. The later parts place themselves by the last points of the same spine, so a change to
 * the neck moves them too. Coordinates are layout units about the ground point with y growing
 * downwards, so heights above the ground are negative.
 */
#include "tools/content/anim/spirits/SerpentPainter.h"

#include <cmath>
#include <vector>

#include "tools/content/anim/spirits/SpiritKit.h"

namespace tq::content::anim {
namespace {

// Coil and neck share one point, so the whole spine has 22 + 12 - 1 = 33 points.
constexpr int COIL_POINTS = 22;
constexpr int NECK_POINTS = 12;
/// Spine points drawn together, so that a later stretch of the body overlaps an earlier one
/// with its own outline.
constexpr int STRETCH = 5;

// Filled by position in paint: four colours stand in a row, so swapping two fields here would
// still compile and exchange them on the snake.
struct SerpentLook {
    Colour colour;
    Colour belly;
    Colour pattern;
    Colour light;
    bool hood;
};

using Pose = SpiritPose;

/// The body from the tip of the tail to the back of the head.
struct Spine {
    std::vector<Point> points;
    // Runs parallel to points, one width for each.
    std::vector<double> widths;
};

// Takes 0 at the tail tip to 1 at the head. Both branches meet at 18 where along is 0.35, so the
// body has no step there; the ends are 3 at the tail and 18 - 0.65 * 9 = 12.15 at the head.
double widthAt(double along) {
    // Thin at the tail, thickest a third along, narrowing a little to the neck.
    if (along < 0.35)
        return 3 + along / 0.35 * 15;
    return 18 - (along - 0.35) * 9;
}

// Lays the coil first, then a neck curve from the coil's last point through a bend to the head.
// Each motion only chooses where head and bend go, and the fall blends whatever was chosen towards
// a lying pose.
Spine spineOf(const Pose& pose) {
    Spine spine;
    double fall = pose.fall;
    bool slither = pose.kind == UnitMotion::Run;
    // The coil: a loop about a point behind the ground point, or an S along the ground.
    for (int i = 0; i < COIL_POINTS; ++i) {
        double along = static_cast<double>(i) / (COIL_POINTS - 1);
        Point point;
        if (slither) {
            // One full wave over 80 units. The cycle adds a whole turn of phase over a loop, so
            // the wave runs towards the tail and joins up with itself when the loop restarts.
            double x = -70 + along * 80;
            point = {x, -14 - std::sin(along * 2 * M_PI + pose.cycle * 2 * M_PI) * 8};
        } else {
            // Sweeps 342 degrees, not quite a full ring, while the sideways radius shrinks from 34
            // to 27.2, so the end of the loop does not lie on its start.
            double angle = M_PI * 0.9 + along * 2 * M_PI * 0.95;
            point = {-14 + std::cos(angle) * 34 * (1 - along * 0.2), -13 + std::sin(angle) * 9};
            if (fall > 0) {
                // Each coil point moves in a straight line to its place in a stretched body: at
                // fall 0.5 it is half way, at 1 it has arrived.
                Point stretched{-90 + along * 80, -8 + std::sin(along * 9) * 3};
                point = {point.x + (stretched.x - point.x) * fall, point.y + (stretched.y - point.y) * fall};
            }
        }
        spine.points.push_back(point);
    }
    // The neck rears from the front of the coil to the head.
    Point base = spine.points.back();
    // The comparison counts as 0 or 1, so motions other than idle get no sway.
    double sway = std::sin(2 * M_PI * pose.cycle) * 6 * (pose.kind == UnitMotion::Idle);
    Point head{28 + sway, -92 - pose.breath * 2};
    Point bend{-30 - sway, -62};
    if (slither) {
        head = {38, -44};
        bend = {22, -18};
    } else if (pose.kind == UnitMotion::Attack) {
        // The lunge is negative on the wind-up, and the min and max terms split the two phases so
        // that only one acts at a time. At -0.5 the head draws back to x = 1; at 1 it reaches x =
        // 82 and drops to y = -50.
        double out = pose.lunge;
        head = {28 + out * 54, -92 + std::max(0.0, out) * 42 - std::min(0.0, out) * 2};
        bend = {-30 - std::min(0.0, out) * 20 + std::max(0.0, out) * 40, -62 + std::max(0.0, out) * 14};
    } else if (pose.kind == UnitMotion::Skill) {
        head = {18 - pose.charge * 6, -98 - pose.charge * 6};
        bend = {-36, -62};
    }
    // Must come before the fall blend below, which starts from this pose: with fall 0 the head
    // stays here, with fall 1 nothing of it is left.
    if (pose.kind == UnitMotion::Dead) {
        // The hurt recoil: the head thrown back and up, mouth agape.
        head = {6, -98};
        bend = {-30, -60};
    }
    if (fall > 0) {
        Point lying{26, -12};
        head = {head.x + (lying.x - head.x) * fall, head.y + (lying.y - head.y) * fall};
        bend = {bend.x + (0 - bend.x) * fall, bend.y + (-9 - bend.y) * fall};
    }
    std::vector<Point> neck = curvePoints(base, bend, head, NECK_POINTS);
    // The first neck point equals the coil's last one and is skipped, as a repeat would add a
    // segment of no length.
    spine.points.insert(spine.points.end(), neck.begin() + 1, neck.end());
    std::size_t count = spine.points.size();
    // Widths follow the point's index, not the distance along the body, so changing either point
    // count shifts where the snake is thickest.
    for (std::size_t i = 0; i < count; ++i)
        spine.widths.push_back(widthAt(static_cast<double>(i) / (count - 1)));
    return spine;
}

// Strokes segments from up to, but not including, to; segment i joins points i and i + 1, so the
// line ends on point to. Each segment is a stroke of its own because Cairo keeps one width per
// stroke, and the round caps close the joints.
void strokeSpine(cairo_t* cr, const Spine& spine, std::size_t from, std::size_t to, double extra,
                 const Colour& colour, double offset = 0) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    colour.use(cr);
    for (std::size_t i = from; i < to && i + 1 < spine.points.size(); ++i) {
        // A nonzero offset makes a stripe: 0.35 of the body width, shifted straight down or up by
        // that share of the width. At width 18 an offset of 0.28 gives a stripe 6.3 wide, 5.04
        // lower.
        cairo_set_line_width(cr, std::max(1.0, spine.widths[i] * (offset ? 0.35 : 1) + extra));
        cairo_move_to(cr, spine.points[i].x, spine.points[i].y + offset * spine.widths[i]);
        cairo_line_to(cr, spine.points[i + 1].x, spine.points[i + 1].y + offset * spine.widths[i + 1]);
        cairo_stroke(cr);
    }
}

void bodyOf(cairo_t* cr, const SerpentLook& look, const Spine& spine) {
    std::size_t count = spine.points.size();
    for (std::size_t from = 0; from + 1 < count; from += STRETCH) {
        // Neighbouring stretches share a point, so no gap opens between them; the last one is cut
        // short, here from 30 to 32.
        std::size_t to = std::min(count - 1, from + STRETCH);
        strokeSpine(cr, spine, from, to, OUTLINE_WIDTH * 2, OUTLINE);
        strokeSpine(cr, spine, from, to, 0, look.colour);
        strokeSpine(cr, spine, from, to, 0, look.belly, 0.28);
        strokeSpine(cr, spine, from, to, 0, look.colour.lighter(0.3), -0.22);
    }
    // A row of diamonds along the back.
    for (std::size_t i = 2; i + 2 < count; i += 3) {
        const Point& p = spine.points[i];
        double half = spine.widths[i] * 0.22;
        polygonPath(cr,
                    {{p.x - half, p.y}, {p.x, p.y - half * 1.2}, {p.x + half, p.y}, {p.x, p.y + half * 1.2}});
        fillShaded(cr, look.pattern, 1);
    }
}

// Painted after the body and before the head, so it covers the neck but not the face. Needs at
// least four spine points. At the resting spread of 0.3 the outer ellipse has radii 11.4 and 17.8,
// at full spread 17 and 22.
void hoodOf(cairo_t* cr, const SerpentLook& look, const Spine& spine, double spread) {
    if (!look.hood || spread <= 0)
        return;
    std::size_t count = spine.points.size();
    const Point& neck = spine.points[count - 4];
    ellipsePath(cr, neck.x - 2, neck.y + 2, 9 + spread * 8, 16 + spread * 6, 0.15);
    fillShaded(cr, look.colour.darker(0.1));
    ellipsePath(cr, neck.x, neck.y + 2, 5 + spread * 4, 10 + spread * 3, 0.15);
    fillShaded(cr, look.belly, 1.2);
}

// Works in the head's own space, with the origin at the end of the spine and x towards the snout.
// An open mouth is painted from the back forwards: lower jaw, fangs, then the upper head, which
// hides the fang roots.
void headOf(cairo_t* cr, const SerpentLook& look, const Pose& pose, Point at, double angle) {
    double open = pose.strike                                       ? 30 * DEGREE
                  : pose.kind == UnitMotion::Skill                  ? pose.charge * 35 * DEGREE
                  : pose.kind == UnitMotion::Dead && pose.fall == 0 ? 25 * DEGREE
                                                                    : 0;
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    if (open > 0) {
        cairo_save(cr);
        // A positive angle turns clockwise on screen, so the jaw swings down.
        cairo_rotate(cr, open);
        smoothClosedPath(cr, {{-4, 1}, {18, 2}, {20, 5}, {-4, 7}});
        fillShaded(cr, look.colour.darker(0.15), 1.8);
        cairo_restore(cr);
        for (double x : {14.0, 9.0}) {
            polygonPath(cr, {{x, 0}, {x + 1.5, 6}, {x + 3, 0}});
            fillShaded(cr, {1, 1, 0.95, 1}, 0.8);
        }
    } else if (pose.kind == UnitMotion::Idle && static_cast<int>(pose.cycle * 8) % 3 == 0) {
        // The tongue shows while the cycle is in its eighths 0, 3 or 6: a cycle of 0.4 gives 3.2,
        // cut to 3, and shows it.
        OUTLINE.use(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, 18, 2);
        cairo_line_to(cr, 27, 2);
        cairo_line_to(cr, 31, -1);
        cairo_move_to(cr, 27, 2);
        cairo_line_to(cr, 31, 5);
        Colour{0.85, 0.2, 0.25, 1}.use(cr);
        cairo_stroke(cr);
    }
    smoothClosedPath(cr, {{-8, -6}, {6, -10}, {20, -4}, {22, 1}, {-6, 5}, {-10, 0}});
    fillShaded(cr, look.colour);
    // Past half of the fall the eye becomes a cross; until then it still glows.
    if (pose.fall > 0.5) {
        OUTLINE.use(cr);
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, 4, -6);
        cairo_line_to(cr, 9, -1);
        cairo_move_to(cr, 9, -6);
        cairo_line_to(cr, 4, -1);
        cairo_stroke(cr);
    } else {
        glowingEye(cr, 7, -4, 2.4, look.light);
        ellipsePath(cr, 7.5, -4, 0.7, 1.8);
        OUTLINE.use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void venomOf(cairo_t* cr, const SerpentLook& look, const Pose& pose, Point mouth) {
    // For a skill the lunge passes 0.3 shortly before the action frame and drops below it again
    // late in the recovery, which bounds when venom is seen.
    if (pose.kind != UnitMotion::Skill || pose.lunge < 0.3)
        return;
    for (int drop = 0; drop < 5; ++drop) {
        // The first drop stays 14 ahead of the mouth; the others spread with the lunge, the last
        // reaching 14 + 48 = 62 when it is 1.
        double out = 14 + drop * 12 * pose.lunge;
        glow(cr, mouth.x + out, mouth.y + drop * 4 * pose.lunge, 10 + drop * 2, look.light.withAlpha(0.85));
    }
}

} // namespace

// The names must match those read in paint, since check refuses an attribute that is not listed
// here.
SerpentPainter::SerpentPainter()
    : look_("serpent", {{"colour", SpiritLook::ColourValue},
                        {"belly", SpiritLook::ColourValue},
                        {"pattern", SpiritLook::ColourValue},
                        {"light", SpiritLook::ColourValue},
                        {"height", SpiritLook::NumberValue},
                        {"hood", SpiritLook::ChoiceValue, {"yes", "no"}}}) {}

void SerpentPainter::check(const orvane::AnimationSource& animation) const {
    look_.check(animation);
}

void SerpentPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    SerpentLook look{look_.colour(frame, "colour", "#6a8a3a"), look_.colour(frame, "belly", "#e8d890"),
                     look_.colour(frame, "pattern", "#3a4a1a"), look_.colour(frame, "light", "#ffd03a"),
                     look_.choice(frame, "hood", "no") == "yes"};
    Pose pose = SpiritPose::of(frame);
    // The default height of 200 over a layout of 100 doubles every coordinate and line width.
    double scale = look_.number(frame, "height", 200) / LAYOUT_HEIGHT;

    cairo_save(cr);
    clipBelowGround(cr);
    cairo_scale(cr, scale, scale);
    Spine spine = spineOf(pose);
    double spread = pose.kind == UnitMotion::Skill ? pose.charge : pose.kind == UnitMotion::Dead ? 0 : 0.3;
    bodyOf(cr, look, spine);
    hoodOf(cr, look, spine, spread);
    std::size_t count = spine.points.size();
    const Point& head = spine.points[count - 1];
    // The direction is taken over the last two segments of the neck.
    const Point& before = spine.points[count - 3];
    double angle = std::atan2(head.y - before.y, head.x - before.x);
    // The head looks ahead, whatever the neck does.
    angle = angle * 0.35 + (pose.kind == UnitMotion::Attack ? std::max(0.0, pose.lunge) * 20 * DEGREE : 0);
    headOf(cr, look, pose, head, angle);
    venomOf(cr, look, pose, {head.x + 18, head.y + 2});
    if (pose.strike) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // From wide and faint to narrow and bright: widths 8, 5.5 and 3 with alpha 0.3, 0.55 and
        // 0.8, so the arc fades out at its edges.
        for (int band = 0; band < 3; ++band) {
            cairo_set_source_rgba(cr, 1, 1, 0.95, 0.3 + band * 0.25);
            cairo_set_line_width(cr, 8 - band * 2.5);
            cairo_new_sub_path(cr);
            cairo_arc(cr, head.x + 6, head.y, 24, -70 * DEGREE, 60 * DEGREE);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

} // namespace tq::content::anim
