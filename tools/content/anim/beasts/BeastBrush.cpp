/*
 * Draws the beasts' basic shapes with cairo, in figure units rather than pixels. Most methods
 * trace a closed path and pass it to fill(), which shades and outlines it, while line, flame and
 * smear set up their own fill or stroke. The cairo context is the one state they share: source,
 * line width and caps stay as the last call left them, so each method sets what it needs before it
 * paints.
 */
#include "tools/content/anim/beasts/BeastBrush.h"

#include <cmath>

namespace tq::content::anim::beasts {
namespace {

// The share of the opacity that a smear starts from; the remaining 0.85 is added in step with its
// progress.
constexpr double SMEAR_FADE = 0.15;
constexpr int TAPER_STEPS = 16;

// A cubic Bézier point: t = 0 gives a and t = 1 gives d, while b and c only pull the curve.
Point cubic(Point a, Point b, Point c, Point d, double t) {
    double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

} // namespace

// Sine goes to x and cosine to y because the angle is measured from straight down and y grows
// downwards: angle 0 adds the length to y, a quarter turn adds it to x.
Point along(Point from, double length, double angle) {
    return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

// Both angles are measured from straight down, so the second is not added to the first. From (0,
// 0) with bones of 10, angles 0 and a quarter turn put the knee at (0, 10) and the end at (10,
// 10).
Joint Joint::of(Point root, double upper, double lower, double first, double second) {
    Joint limb{root, along(root, upper, first), {}};
    limb.end = along(limb.knee, lower, second);
    return limb;
}

void BeastBrush::fill(const Colour& colour) const {
    fillShaded(cr_, colour, outline());
}

void BeastBrush::fillFlat(const Colour& colour) const {
    colour.use(cr_);
    cairo_fill(cr_);
}

void BeastBrush::oval(Point centre, double rx, double ry, double angle, const Colour& colour) const {
    ellipsePath(cr_, centre.x, centre.y, rx, ry, angle);
    fill(colour);
}

// Two half circles, one around each end and facing away from the other; cairo_arc joins them with
// the straight sides. Different widths make the bone taper.
void BeastBrush::bone(Point from, Point to, double w1, double w2, const Colour& colour) const {
    double angle = std::atan2(to.y - from.y, to.x - from.x);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, from.x, from.y, w1 / 2, angle + M_PI / 2, angle + 3 * M_PI / 2);
    cairo_arc(cr_, to.x, to.y, w2 / 2, angle - M_PI / 2, angle + M_PI / 2);
    cairo_close_path(cr_);
    fill(colour);
}

void BeastBrush::joint(const Joint& limb, double w1, double w2, double w3, const Colour& colour) const {
    // The lower bone goes first so that the upper one covers its rounded top at the knee. Both are
    // w2 wide there, which keeps the joint even.
    bone(limb.knee, limb.end, w2, w3, colour);
    bone(limb.root, limb.knee, w1, w2, colour);
}

void BeastBrush::shape(std::initializer_list<Point> points, const Colour& colour) const {
    cairo_new_sub_path(cr_);
    for (const Point& point : points)
        cairo_line_to(cr_, point.x, point.y);
    cairo_close_path(cr_);
    fill(colour);
}

// Runs from the middle of one edge to the middle of the next and uses the corner between them as
// both control points, so the outline bends towards each corner without touching it. Needs at
// least one point, since the indices wrap by the count.
void BeastBrush::blob(std::initializer_list<Point> points, const Colour& colour) const {
    const Point* p = points.begin();
    std::size_t n = points.size();
    auto mid = [&](std::size_t i) {
        const Point& a = p[i % n];
        const Point& b = p[(i + 1) % n];
        return Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    cairo_new_sub_path(cr_);
    Point start = mid(0);
    cairo_move_to(cr_, start.x, start.y);
    // Going up to n itself brings in corner 0 and ends on mid(n), which is mid(0), the starting
    // point.
    for (std::size_t i = 1; i <= n; ++i) {
        const Point& corner = p[i % n];
        Point to = mid(i);
        cairo_curve_to(cr_, corner.x, corner.y, corner.x, corner.y, to.x, to.y);
    }
    cairo_close_path(cr_);
    fill(colour);
}

void BeastBrush::line(std::initializer_list<Point> points, double width, const Colour& colour) const {
    // Drops any path left over, so that only these points are stroked; the first cairo_line_to
    // then acts as a move.
    cairo_new_path(cr_);
    for (const Point& point : points)
        cairo_line_to(cr_, point.x, point.y);
    colour.use(cr_);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
}

void BeastBrush::eye(Point at, double radius, const Colour& iris, bool closed) const {
    // A closed eye is a single stroke that dips slightly towards +x, and the iris colour goes
    // unused.
    if (closed) {
        line({{at.x - radius, at.y}, {at.x + radius, at.y + radius * 0.3}}, outline(), OUTLINE);
        return;
    }
    ellipsePath(cr_, at.x, at.y, radius, radius * 0.8);
    fill(iris);
    // The pupil sits off centre towards +x, the way the figure faces, and the highlight goes on
    // last so that it lies on top.
    ellipsePath(cr_, at.x + radius * 0.25, at.y, radius * 0.35, radius * 0.55);
    fillFlat(OUTLINE);
    ellipsePath(cr_, at.x - radius * 0.2, at.y - radius * 0.3, radius * 0.22, radius * 0.22);
    fillFlat({1, 1, 1, 0.9});
}

void BeastBrush::flame(Point base, double width, double height, double lean, double phase,
                       const Colour& colour) const {
    // The phase moves the tip sideways by up to 0.3 of the width, on top of the lean; the base
    // stays where it is.
    double sway = std::sin(phase) * width * 0.3 + lean;
    Point tip{base.x + sway, base.y - height};
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, base.x - width / 2, base.y);
    cairo_curve_to(cr_, base.x - width / 2, base.y - height * 0.5, tip.x - width * 0.2, tip.y + height * 0.3,
                   tip.x, tip.y);
    cairo_curve_to(cr_, tip.x + width * 0.25, tip.y + height * 0.35, base.x + width / 2,
                   base.y - height * 0.45, base.x + width / 2, base.y);
    // Half a turn from 0 passes through +y, so it rounds the flame off below its base.
    cairo_arc(cr_, base.x, base.y, width / 2, 0, M_PI);
    cairo_close_path(cr_);
    cairo_pattern_t* heat = cairo_pattern_create_linear(base.x, base.y, tip.x, tip.y);
    Colour core = colour.lighter(0.6);
    cairo_pattern_add_color_stop_rgba(heat, 0, core.r, core.g, core.b, colour.a);
    cairo_pattern_add_color_stop_rgba(heat, 0.5, colour.r, colour.g, colour.b, colour.a);
    Colour edge = colour.mixed({0.8, 0.1, 0.05, 1}, 0.5);
    cairo_pattern_add_color_stop_rgba(heat, 1, edge.r, edge.g, edge.b, colour.a * 0.8);
    cairo_set_source(cr_, heat);
    // Keeps the path for the outline stroked below. The context holds its own reference to the
    // pattern, so ours can be released straight after.
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(heat);
    colour.darker(0.5).withAlpha(0.6 * colour.a).use(cr_);
    cairo_set_line_width(cr_, outline() * 0.6);
    cairo_stroke(cr_);
}

void BeastBrush::glow(Point at, double radius, const Colour& colour) const {
    // The qualifier is needed: inside the class, plain glow would find this method instead of the
    // free function.
    anim::glow(cr_, at.x, at.y, radius, colour);
}

// Splits the arc into six strokes that grow wider and more opaque from `from` to `to`, so the
// strong end lies at the fist. The first has a sixth of the width and about 0.29 of the opacity,
// the last has all of both.
void BeastBrush::smear(Point centre, double radius, double from, double to, double width,
                       const Colour& colour) const {
    int steps = 6;
    for (int i = 0; i < steps; ++i) {
        double a1 = from + (to - from) * i / steps;
        double a2 = from + (to - from) * (i + 1) / steps;
        cairo_new_path(cr_);
        // cairo_arc runs towards growing angles and would add a full turn if the second were
        // smaller, so the two are sorted to let a smear sweep either way.
        cairo_arc(cr_, centre.x, centre.y, radius, std::min(a1, a2), std::max(a1, a2));
        double share = static_cast<double>(i + 1) / steps;
        colour.withAlpha(colour.a * (SMEAR_FADE + (1 - SMEAR_FADE) * share)).use(cr_);
        cairo_set_line_width(cr_, width * share);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr_);
    }
}

void BeastBrush::taper(Point a, Point b, Point c, Point d, double w1, double w2, const Colour& colour) const {
    Point left[TAPER_STEPS + 1];
    Point right[TAPER_STEPS + 1];
    for (int i = 0; i <= TAPER_STEPS; ++i) {
        double t = static_cast<double>(i) / TAPER_STEPS;
        Point here = cubic(a, b, c, d, t);
        // The direction comes from two points just before and after t, clamped so that neither
        // leaves the curve at its ends.
        Point ahead = cubic(a, b, c, d, std::min(1.0, t + 0.01));
        Point behind = cubic(a, b, c, d, std::max(0.0, t - 0.01));
        double dx = ahead.x - behind.x, dy = ahead.y - behind.y;
        // The floor avoids a division by zero where the points coincide; the two sides then meet
        // on the curve.
        double length = std::max(1e-6, std::hypot(dx, dy));
        // The width changes evenly with t: from 10 to 2 it is 6 at the middle, 3 to each side.
        double half = (w1 + (w2 - w1) * t) / 2;
        left[i] = {here.x - dy / length * half, here.y + dx / length * half};
        right[i] = {here.x + dy / length * half, here.y - dx / length * half};
    }
    cairo_new_sub_path(cr_);
    for (const Point& point : left)
        cairo_line_to(cr_, point.x, point.y);
    double angle = std::atan2(d.y - c.y, d.x - c.x);
    cairo_arc(cr_, d.x, d.y, w2 / 2, angle + M_PI / 2, angle + M_PI / 2 + M_PI);
    // Walks back along the other side, so that the outline closes without crossing itself.
    for (int i = TAPER_STEPS; i >= 0; --i)
        cairo_line_to(cr_, right[i].x, right[i].y);
    cairo_close_path(cr_);
    fill(colour);
}

void BeastBrush::fang(Point root, Point tip, double width, const Colour& colour) const {
    double dx = tip.x - root.x;
    double dy = tip.y - root.y;
    double length = std::hypot(dx, dy);
    // Without a length there is no direction to set the width across, so nothing is drawn.
    if (length <= 0)
        return;
    double nx = -dy / length * width / 2;
    double ny = dx / length * width / 2;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, root.x + nx, root.y + ny);
    // One side bows out towards the tip and the other runs back straight, which gives the tooth
    // its hook.
    cairo_curve_to(cr_, root.x + nx + dx * 0.5, root.y + ny + dy * 0.5, tip.x + nx * 0.3, tip.y + ny * 0.3,
                   tip.x, tip.y);
    cairo_line_to(cr_, root.x - nx, root.y - ny);
    cairo_close_path(cr_);
    fill(colour);
}

} // namespace tq::content::anim::beasts
