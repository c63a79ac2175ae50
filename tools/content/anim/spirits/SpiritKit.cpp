/*
 * Turns point lists into Cairo paths and shaded shapes, and turns a frame's place in its motion
 * into the numbers that bend a figure. The path builders only add to the current path and leave
 * filling to the caller, while the tube, the eyes, the wind and the shadow paint at once. A tube
 * is built as an outline and handed to the smooth path builder. The timing curves are pure
 * functions, and SpiritPose::of picks the ones that fit the frame's motion and leaves the other
 * fields at zero.
 */
#include "tools/content/anim/spirits/SpiritKit.h"

#include <cmath>

namespace tq::content::anim {
namespace {

/// How far the rounding between two points reaches towards the next ones.
constexpr double SMOOTHING = 1.0 / 6.0;
// Height of the shadow as a share of its width.
constexpr double SHADOW_DEPTH = 0.22;
constexpr double SHADOW_LIFT = 3;
constexpr double CYCLE_OFFSET = 0.25;
/// Further than any figure reaches from its ground point, in pixels.
constexpr double GROUND_REACH = 4000;

// The remainder of a negative index is negative in C++, so count is added and the remainder taken
// again: with 5 points, -1 gives -1 + 5 = 4, the last point. The list must not be empty.
const Point& wrapped(const std::vector<Point>& points, int index) {
    int count = static_cast<int>(points.size());
    return points[static_cast<std::size_t>((index % count + count) % count)];
}

} // namespace

void smoothClosedPath(cairo_t* cr, const std::vector<Point>& points) {
    int count = static_cast<int>(points.size());
    // Two points or fewer enclose no area to round.
    if (count < 3) {
        polygonPath(cr, points);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].x, points[0].y);
    for (int i = 0; i < count; ++i) {
        const Point& p0 = wrapped(points, i - 1);
        const Point& p1 = wrapped(points, i);
        const Point& p2 = wrapped(points, i + 1);
        const Point& p3 = wrapped(points, i + 2);
        // The two controls lie along the line between each point's neighbours, so the curve passes
        // through the points without a corner. With neighbours 12 units apart the control sits 2
        // units from the point.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * SMOOTHING, p1.y + (p2.y - p0.y) * SMOOTHING,
                       p2.x - (p3.x - p1.x) * SMOOTHING, p2.y - (p3.y - p1.y) * SMOOTHING, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points) {
    // Leaves no current point, so the first line_to below acts as a move_to and no edge runs in
    // from an earlier shape.
    cairo_new_sub_path(cr);
    for (const Point& point : points)
        cairo_line_to(cr, point.x, point.y);
    cairo_close_path(cr);
}

// Walks the spine once to build both sides, then joins them into one closed outline. Fewer than
// two points paint nothing. If widths is shorter than the spine its last entry is repeated, so it
// needs at least one.
void tube(cairo_t* cr, const std::vector<Point>& spine, const std::vector<double>& widths,
          const Colour& colour) {
    std::size_t count = spine.size();
    if (count < 2)
        return;
    std::vector<Point> left, right;
    for (std::size_t i = 0; i < count; ++i) {
        // The direction at a point is taken from its two neighbours, or from the one there is at
        // either end.
        const Point& before = spine[i == 0 ? 0 : i - 1];
        const Point& after = spine[i + 1 == count ? i : i + 1];
        double dx = after.x - before.x, dy = after.y - before.y;
        double length = std::hypot(dx, dy);
        // Where the neighbours coincide this avoids a division by zero; both sides then fall on
        // the spine point itself.
        if (length == 0)
            length = 1;
        double half = widths[std::min(i, widths.size() - 1)] / 2;
        // The direction turned a quarter and scaled to half the width: a spine going right with
        // width 8 gets its sides 4 below and 4 above.
        double nx = -dy / length * half, ny = dx / length * half;
        left.push_back({spine[i].x + nx, spine[i].y + ny});
        right.push_back({spine[i].x - nx, spine[i].y - ny});
    }
    std::vector<Point> outline(left.begin(), left.end());
    // A rounded cap at the last point, then back along the other side.
    const Point& end = spine.back();
    const Point& beforeEnd = spine[count - 2];
    double ex = end.x - beforeEnd.x, ey = end.y - beforeEnd.y;
    double el = std::hypot(ex, ey);
    if (el == 0)
        el = 1;
    double capReach = widths[std::min(count - 1, widths.size() - 1)] / 2;
    outline.push_back({end.x + ex / el * capReach, end.y + ey / el * capReach});
    // Reversed, so that the outline goes round the tube instead of crossing back to its start.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const Point& start = spine.front();
    const Point& second = spine[1];
    double sx = start.x - second.x, sy = start.y - second.y;
    double sl = std::hypot(sx, sy);
    if (sl == 0)
        sl = 1;
    outline.push_back({start.x + sx / sl * widths[0] / 2, start.y + sy / sl * widths[0] / 2});
    smoothClosedPath(cr, outline);
    fillShaded(cr, colour);
}

// The control is the second argument and the end the third. Both ends are included and hit
// exactly; a count of 1 gives only a, and 0 gives an empty list.
std::vector<Point> curvePoints(Point a, Point c, Point b, int count) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        double u = 1 - t;
        points.push_back(
            {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
    return points;
}

// Walks a fine polyline and drops a bead whenever enough length has gathered. With beads 10 apart,
// a curve 34 long leaves a rest of 4, so the bead at 30 moves to the end; 36 leaves 6 and gains a
// bead. The starting bead is never moved.
std::vector<Point> curvePointsApart(Point a, Point c, Point b, double apart) {
    constexpr int SAMPLES = 240;
    std::vector<Point> fine = curvePoints(a, c, b, SAMPLES);
    std::vector<Point> points{a};
    double travelled = 0;
    for (std::size_t i = 1; i < fine.size(); ++i) {
        double step = std::hypot(fine[i].x - fine[i - 1].x, fine[i].y - fine[i - 1].y);
        travelled += step;
        // A bead lands on the first sample at or past the distance, so a gap can exceed it by up
        // to one sample step.
        if (travelled >= apart) {
            points.push_back(fine[i]);
            travelled = 0;
        }
    }
    // The last bead sits on the end; a short remainder would crowd it onto the one before.
    if (travelled < apart / 2 && points.size() > 1)
        points.back() = b;
    else
        points.push_back(b);
    return points;
}

void eye(cairo_t* cr, double x, double y, double radius, const Colour& iris) {
    ellipsePath(cr, x, y, radius, radius * 1.1);
    fillShaded(cr, {1, 0.98, 0.92, 1}, radius * 0.35);
    // Iris and pupil are shifted to the right by shares of the radius; the iris ends at 0.9 of it
    // and so stays inside the white.
    ellipsePath(cr, x + radius * 0.3, y, radius * 0.6, radius * 0.7);
    fillShaded(cr, iris, 0);
    ellipsePath(cr, x + radius * 0.4, y, radius * 0.3, radius * 0.4);
    OUTLINE.use(cr);
    cairo_fill(cr);
    ellipsePath(cr, x + radius * 0.1, y - radius * 0.35, radius * 0.2, radius * 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

void glowingEye(cairo_t* cr, double x, double y, double radius, const Colour& colour) {
    glow(cr, x, y, radius * 2.6, colour.withAlpha(0.55));
    ellipsePath(cr, x, y, radius, radius * 0.75);
    colour.lighter(0.6).use(cr);
    cairo_fill(cr);
}

// Cairo intersects this with the clip already in force, and only a restore widens it again, so the
// caller saves first. It also uses up the current path, so none should be open.
void clipBelowGround(cairo_t* cr) {
    cairo_rectangle(cr, -GROUND_REACH, -GROUND_REACH, 2 * GROUND_REACH, GROUND_REACH);
    cairo_clip(cr);
}

void windStreaks(cairo_t* cr, double cycle, double x, double y) {
    constexpr int STREAKS = 3;
    constexpr double DRIFT = 14;
    constexpr double LENGTH = 22;
    constexpr double GAP = 14;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    for (int streak = 0; streak < STREAKS; ++streak) {
        // Each streak runs a third of a cycle ahead of the one before and wraps round: at cycle
        // 0.5 the third stands at about 0.17 and has drifted 2.3 units.
        double drift = std::fmod(cycle + streak / static_cast<double>(STREAKS), 1.0) * DRIFT;
        double at = y + streak * GAP;
        cairo_move_to(cr, x - drift, at);
        cairo_line_to(cr, x - LENGTH - drift, at);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double width, double strength) {
    cairo_save(cr);
    // The lift is applied before the squash and so stays at full size. For a width of 100 the
    // centre is at -3 - 11 = -14 and the lower edge at -3, just above the ground line.
    cairo_translate(cr, 0, -SHADOW_LIFT - width / 2 * SHADOW_DEPTH);
    cairo_scale(cr, 1, SHADOW_DEPTH);
    glow(cr, 0, 0, width / 2, OUTLINE.withAlpha(strength));
    cairo_restore(cr);
}

namespace pose {

// Four steps give 0.0625, 0.3125, 0.5625 and 0.8125. A frame without steps counts as the start.
double cycle(const FrameArt& frame) {
    // A quarter step in, so that the two halves of a short loop never fall on the same pose: with
    // four frames, steps 0 and 2 would otherwise both stand where a swing crosses its middle.
    return frame.steps > 0 ? (frame.step + CYCLE_OFFSET) / frame.steps : 0.0;
}

double breath(const FrameArt& frame) {
    return std::sin(2 * M_PI * cycle(frame));
}

// Takes -1 at the start, 0 on the action frame and 1 at the end. Squaring makes the way forward
// slow at first, then fast: at -0.5 it is still -0.125. Both branches meet at 1.
double lunge(double strike) {
    if (strike <= 0) {
        double gather = strike + 1;
        return -0.5 + 1.5 * gather * gather;
    }
    return 1 - strike;
}

// The root makes the power rise early: at -0.75 it is already 0.5. It fades only to 0.4 by the
// end. A strike below -1 would take the root of a negative number.
double charge(double strike) {
    if (strike <= 0)
        return std::sqrt(strike + 1);
    return 1 - 0.6 * strike;
}

double fall(const UnitMotion& motion) {
    return motion.kind == UnitMotion::Dead ? motion.t : 0.0;
}

} // namespace pose

SpiritPose SpiritPose::of(const FrameArt& frame) {
    // A strike or a cast lands on the action frame, where the strike's place is 0.
    constexpr double ON_ACTION = 0.01;
    UnitMotion motion = UnitMotion::of(frame);
    SpiritPose pose;
    pose.kind = motion.kind;
    pose.cycle = pose::cycle(frame);
    if (motion.kind == UnitMotion::Idle)
        pose.breath = pose::breath(frame);
    if (motion.kind == UnitMotion::Attack || motion.kind == UnitMotion::Skill) {
        pose.lunge = pose::lunge(motion.strike);
        pose.charge = pose::charge(motion.strike);
        // Strike is a computed fraction, so a small band round 0 stands in for an exact
        // comparison.
        pose.strike = motion.kind == UnitMotion::Attack && std::abs(motion.strike) < ON_ACTION;
        pose.cast = motion.kind == UnitMotion::Skill && std::abs(motion.strike) < ON_ACTION;
    }
    pose.fall = pose::fall(motion);
    return pose;
}

} // namespace tq::content::anim
