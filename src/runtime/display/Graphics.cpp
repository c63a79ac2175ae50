/*
 * Records drawing calls as groups of path commands and replays them through cairo when asked to
 * render. The drawing methods all end in Impl::add(), which gives a command to the open fill, to
 * the latest stroke, or to both, and then moves a shared pen. Ending a fill opens a new group, so
 * paint order follows call order. The queries (empty, bounds, hitTestShape) read the same lists as
 * render() and skip a path that holds only moves. Each drawing call that adds to a path goes
 * through changed(), which drops the cached bounds and invalidates the owner.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/detail/CairoAccess.h"

namespace rt {
namespace {

// Circles and corners are drawn with one quadratic curve for each eighth of a turn.
constexpr int CURVES_PER_QUARTER = 2;
// Curves are cut into this many straight pieces to test a point against them.
constexpr int PIECES_PER_CURVE = 12;
using detail::CHANNEL_MAX;

enum class OpKind { Move, Line, Curve };

// One command, without its starting point: that is the `to` of the command before it, so a list
// has to open with a Move. `control` is read for a Curve only.
struct PathOp {
    OpKind kind;
    Point control;
    Point to;
};

struct FillStyle {
    std::uint32_t color = 0;
    double alpha = 1;
    Ref<BitmapData> bitmap;
    Matrix matrix;
    bool repeat = true;
    bool smooth = false;
};

struct LineStyle {
    double thickness = 0;
    std::uint32_t color = 0;
    double alpha = 1;
};

struct Stroke {
    LineStyle style;
    std::vector<PathOp> ops;
};

// A fill and the strokes painted over it. `fill` is empty for strokes drawn outside any fill, and
// `fillOps` is then empty too.
struct Group {
    std::optional<FillStyle> fill;
    std::vector<PathOp> fillOps;
    std::vector<Stroke> strokes;
};

void appendOps(cairo_t* cr, const std::vector<PathOp>& ops) {
    Point pen;
    for (const PathOp& op : ops) {
        switch (op.kind) {
        case OpKind::Move: cairo_move_to(cr, op.to.x, op.to.y); break;
        case OpKind::Line: cairo_line_to(cr, op.to.x, op.to.y); break;
        case OpKind::Curve: {
            // A quadratic curve as the cubic that draws the same.
            constexpr double TWO_THIRDS = 2.0 / 3.0;
            // Each inner control point lies two thirds of the way from an end to the quadratic's
            // control. With x values 0, 3 and 6 for pen, control and end, c1.x is 2 and c2.x is 6
            // - 2 = 4.
            Point c1{pen.x + TWO_THIRDS * (op.control.x - pen.x),
                     pen.y + TWO_THIRDS * (op.control.y - pen.y)};
            Point c2{op.to.x + TWO_THIRDS * (op.control.x - op.to.x),
                     op.to.y + TWO_THIRDS * (op.control.y - op.to.y)};
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, op.to.x, op.to.y);
            break;
        }
        }
        pen = op.to;
    }
}

Point quadraticAt(const Point& from, const Point& control, const Point& to, double t) {
    double u = 1 - t;
    return {u * u * from.x + 2 * u * t * control.x + t * t * to.x,
            u * u * from.y + 2 * u * t * control.y + t * t * to.y};
}

// Calls f(from, to) for every straight piece of the path; a move starts a new piece run.
template <class F>
void forEachPiece(const std::vector<PathOp>& ops, F&& f, bool closeRuns) {
    // With `closeRuns`, a run that ends away from its start gets one more piece back to it, as
    // filling closes an open outline. Strokes pass false, since an open line has no such edge.
    Point pen, runStart;
    bool inRun = false;
    auto closeRun = [&] {
        if (closeRuns && inRun && !(pen == runStart))
            f(pen, runStart);
    };
    for (const PathOp& op : ops) {
        if (op.kind == OpKind::Move) {
            // The old run is closed before `runStart` is overwritten, as the closing piece needs
            // the old start.
            closeRun();
            runStart = op.to;
            inRun = false;
        } else if (op.kind == OpKind::Line) {
            f(pen, op.to);
            inRun = true;
        } else {
            Point prev = pen;
            for (int i = 1; i <= PIECES_PER_CURVE; ++i) {
                // The last step has t = 1, which gives `op.to` itself, so the next command's piece
                // joins on without a gap.
                Point next = quadraticAt(pen, op.control, op.to, static_cast<double>(i) / PIECES_PER_CURVE);
                f(prev, next);
                prev = next;
            }
            inRun = true;
        }
        pen = op.to;
    }
    closeRun();
}

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    Point ab = b - a;
    double len2 = ab.x * ab.x + ab.y * ab.y;
    // t is the place along the segment nearest to p, held to its ends. For a = (0,0), b = (10,0)
    // and p = (13,4), t is 130/100, clamped to 1, and the distance is taken to b: 5. A segment of
    // no length would divide by zero, so it counts as the point a.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0, 1.0) : 0;
    return Point::distance(p, {a.x + t * ab.x, a.y + t * ab.y});
}

// The bounds of a path's points and curve extremes.
struct BoundsBuilder {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    void add(const Point& p) {
        if (!any) {
            l = r = p.x;
            t = b = p.y;
            any = true;
            return;
        }
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    void addOps(const std::vector<PathOp>& ops) {
        Point pen;
        for (const PathOp& op : ops) {
            // A move alone draws nothing; only the pieces count.
            if (op.kind != OpKind::Move) {
                // The pen is added here because the Move that put it there was skipped.
                add(pen);
                add(op.to);
                if (op.kind == OpKind::Curve)
                    addCurveExtremes(pen, op.control, op.to);
            }
            pen = op.to;
        }
    }
    // A curve can bulge past its ends without reaching its control point, so adding the control
    // would make the bounds too large. The turning point on each axis is added instead. For 0, 10,
    // 0 the denominator is -20 and t is -10 / -20 = 0.5, where the curve stands at 5.
    void addCurveExtremes(const Point& from, const Point& control, const Point& to) {
        auto extreme = [](double p0, double p1, double p2) -> std::optional<double> {
            double denom = p0 - 2 * p1 + p2;
            // The control is then midway between the ends on this axis, so the movement is even
            // and never turns.
            if (denom == 0)
                return std::nullopt;
            double t = (p0 - p1) / denom;
            if (t > 0 && t < 1)
                return t;
            return std::nullopt;
        };
        if (auto tx = extreme(from.x, control.x, to.x))
            add(quadraticAt(from, control, to, *tx));
        if (auto ty = extreme(from.y, control.y, to.y))
            add(quadraticAt(from, control, to, *ty));
    }
    std::optional<Rectangle> result(double pad) const {
        if (!any)
            return std::nullopt;
        return Rectangle::fromEdges(l - pad, t - pad, r + pad, b + pad);
    }
};

bool hasDrawing(const std::vector<PathOp>& ops) {
    return std::any_of(ops.begin(), ops.end(), [](const PathOp& op) { return op.kind != OpKind::Move; });
}

} // namespace

// While `filling` is true the last group holds the open fill, so current() serves fill and stroke
// alike. `line` outlives a single fill and applies until lineStyle() or clear() replaces it.
struct Graphics::Impl {
    std::vector<Group> groups;
    std::optional<LineStyle> line;
    Point pen;
    bool filling = false;
    // The outer optional tells whether the bounds have been worked out, the inner one whether
    // there are any. An empty drawing is therefore cached too. They are mutable because bounds()
    // is const.
    mutable std::optional<std::optional<Rectangle>> boundsWith;
    mutable std::optional<std::optional<Rectangle>> boundsWithout;

    Group& current() {
        if (groups.empty())
            groups.emplace_back();
        return groups.back();
    }
    // Opens a stroke with the current style at the pen, so the next line carries on from there.
    // Without a line style it does nothing, which lets callers use it unconditionally.
    void startStroke() {
        if (line)
            current().strokes.push_back({*line, {{OpKind::Move, {}, pen}}});
    }
    void add(const PathOp& op) {
        Group& g = current();
        if (filling)
            g.fillOps.push_back(op);
        if (line) {
            if (g.strokes.empty())
                startStroke();
            current().strokes.back().ops.push_back(op);
        }
        // The pen moves last: a stroke opened above must start where the pen stood before this
        // command.
        pen = op.to;
    }
};

Graphics::Graphics(DisplayObject& owner) : owner_(owner), impl_(std::make_unique<Impl>()) {}
Graphics::~Graphics() = default;

// The caches are dropped before the owner is told, so bounds asked for during invalidate() are
// worked out afresh.
void Graphics::changed() {
    impl_->boundsWith.reset();
    impl_->boundsWithout.reset();
    owner_.invalidate();
}

// Each addUser() made by a bitmap fill is matched by one removeUser() before the groups go; a
// bitmap used in two fills is released twice. The new Impl also forgets the line style, the open
// fill and the pen's place.
void Graphics::clear() {
    for (Group& g : impl_->groups)
        if (g.fill && g.fill->bitmap)
            g.fill->bitmap->removeUser(&owner_);
    impl_ = std::make_unique<Impl>();
    changed();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    endFill();
    FillStyle fill;
    fill.color = color & 0xFFFFFF;
    fill.alpha = std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0);
    // The fill's path opens at the pen, so a lineTo() straight after beginFill() starts there. A
    // lone move draws nothing, so the bounds do not change yet.
    impl_->groups.push_back({fill, {{OpKind::Move, {}, impl_->pen}}, {}});
    impl_->filling = true;
    impl_->startStroke();
}

void Graphics::beginBitmapFill(Ref<BitmapData> bitmap, const std::optional<Matrix>& matrix, bool repeat,
                               bool smooth) {
    // The fill before is ended even when the bitmap is null; later commands then go to strokes
    // only.
    endFill();
    if (!bitmap)
        return;
    // The owner is registered before the move below, which leaves `bitmap` empty.
    bitmap->addUser(&owner_);
    FillStyle fill;
    fill.bitmap = std::move(bitmap);
    fill.matrix = matrix.value_or(Matrix{});
    fill.repeat = repeat;
    fill.smooth = smooth;
    impl_->groups.push_back({fill, {{OpKind::Move, {}, impl_->pen}}, {}});
    impl_->filling = true;
    impl_->startStroke();
}

void Graphics::endFill() {
    if (!impl_->filling)
        return;
    impl_->filling = false;
    // Strokes drawn from here on belong to a group of their own, above this fill.
    impl_->groups.emplace_back();
    // A line style still in force goes on in the new group from the same point.
    impl_->startStroke();
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    if (std::isnan(thickness)) {
        impl_->line.reset();
        return;
    }
    constexpr double MAX_THICKNESS = 255;
    // The style is copied into each stroke as it starts, so a change here affects only what is
    // drawn afterwards.
    impl_->line = LineStyle{std::clamp(thickness, 0.0, MAX_THICKNESS), color & 0xFFFFFF,
                            std::isnan(alpha) ? 1 : std::clamp(alpha, 0.0, 1.0)};
    impl_->startStroke();
}

void Graphics::moveTo(double x, double y) {
    // A point that is not finite is dropped whole: the pen stays, and the next line starts from
    // the last good point.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    impl_->add({OpKind::Move, {}, {x, y}});
    changed();
}

void Graphics::lineTo(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    impl_->add({OpKind::Line, {}, {x, y}});
    changed();
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    if (!std::isfinite(controlX) || !std::isfinite(controlY) || !std::isfinite(anchorX) ||
        !std::isfinite(anchorY))
        return;
    impl_->add({OpKind::Curve, {controlX, controlY}, {anchorX, anchorY}});
    changed();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    // The last edge is drawn explicitly, because a stroke does not close itself as a fill does.
    lineTo(x, y);
}

namespace {
// Appends an elliptic arc as quadratic curves, from angle `start` turning by `sweep` (radians).
void arc(Graphics& g, double cx, double cy, double rx, double ry, double start, double sweep) {
    // A quarter turn gives 2 curves and a full turn 8. At least one is made, so the division below
    // is never by zero. The pen must already stand at the arc's start, as only controls and ends
    // are sent.
    int pieces = std::max(
        1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2) * CURVES_PER_QUARTER)));
    double step = sweep / pieces;
    for (int i = 0; i < pieces; ++i) {
        double a0 = start + i * step;
        double a1 = a0 + step;
        double mid = (a0 + a1) / 2;
        // The control sits where the tangents at both ends meet, a little outside the ellipse. For
        // a step of 45 degrees that is 1 / cos(22.5°), about 1.082 radii from the centre.
        double reach = 1 / std::cos(step / 2);
        g.curveTo(cx + rx * reach * std::cos(mid), cy + ry * reach * std::sin(mid), cx + rx * std::cos(a1),
                  cy + ry * std::sin(a1));
    }
}
} // namespace

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight))
        ellipseHeight = ellipseWidth;
    // Corners take at most half of each side, so that opposite ones meet but do not overlap: an
    // ellipseWidth of 20 gives a radius of 10, but only 6 on a width of 12.
    double rx = std::min(std::fabs(ellipseWidth) / 2, std::fabs(width) / 2);
    double ry = std::min(std::fabs(ellipseHeight) / 2, std::fabs(height) / 2);
    // Written as a negation so that a radius that is not a number also falls back to a plain
    // rectangle.
    if (!(rx > 0) || !(ry > 0)) {
        drawRect(x, y, width, height);
        return;
    }
    constexpr double QUARTER = std::numbers::pi / 2;
    double r = x + width, b = y + height;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    // y grows downward, so -QUARTER is the top of the ellipse and a positive sweep turns clockwise
    // on screen. The four corners follow in that order, each starting where the line before it
    // ended.
    arc(*this, r - rx, y + ry, rx, ry, -QUARTER, QUARTER);
    lineTo(r, b - ry);
    arc(*this, r - rx, b - ry, rx, ry, 0, QUARTER);
    lineTo(x + rx, b);
    arc(*this, x + rx, b - ry, rx, ry, QUARTER, QUARTER);
    lineTo(x, y + ry);
    arc(*this, x + rx, y + ry, rx, ry, 2 * QUARTER, QUARTER);
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    double rx = width / 2, ry = height / 2;
    // Angle 0 is the rightmost point, so the pen goes there before the arc begins.
    moveTo(x + width, y + ry);
    arc(*this, x + rx, y + ry, rx, ry, 0, 2 * std::numbers::pi);
}

bool Graphics::empty() const {
    for (const Group& g : impl_->groups) {
        if (g.fill && hasDrawing(g.fillOps))
            return false;
        for (const Stroke& s : g.strokes)
            if (hasDrawing(s.ops))
                return false;
    }
    return true;
}

std::optional<Rectangle> Graphics::bounds(bool withStrokes) const {
    auto& cached = withStrokes ? impl_->boundsWith : impl_->boundsWithout;
    if (cached)
        return *cached;
    std::optional<Rectangle> result;
    auto unite = [&](std::optional<Rectangle> r) {
        if (!r)
            return;
        result = result ? Rectangle::fromEdges(std::min(result->x, r->x), std::min(result->y, r->y),
                                               std::max(result->right(), r->right()),
                                               std::max(result->bottom(), r->bottom()))
                        : r;
    };
    for (const Group& g : impl_->groups) {
        if (g.fill && hasDrawing(g.fillOps)) {
            BoundsBuilder b;
            b.addOps(g.fillOps);
            unite(b.result(0));
        }
        for (const Stroke& s : g.strokes) {
            if (!hasDrawing(s.ops))
                continue;
            BoundsBuilder b;
            b.addOps(s.ops);
            // Without strokes only the thickness is left out; the path of each stroke still
            // counts. Half the thickness is enough on every side because render() uses round caps
            // and joins, which have no spikes. A hairline adds nothing.
            unite(b.result(withStrokes ? s.style.thickness / 2 : 0));
        }
    }
    cached = result;
    return result;
}

// Only geometry decides: a fill with an opacity of 0 is still hit, and so is a clear part of a
// bitmap.
bool Graphics::hitTestShape(const Point& p) const {
    for (const Group& g : impl_->groups) {
        if (g.fill && hasDrawing(g.fillOps)) {
            bool inside = false;
            forEachPiece(
                g.fillOps,
                [&](const Point& a, const Point& b) {
                    // Counts the edges crossed by a ray going right from p; an odd number means
                    // inside. Treating one end as strict and the other not counts a corner shared
                    // by two edges once, and leaves out level edges, for which the division would
                    // be by zero.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                        inside = !inside;
                },
                true);
            if (inside)
                return true;
        }
        for (const Stroke& s : g.strokes) {
            // A thin line can be hit within half a unit on either side, so that even a hairline
            // can be touched.
            double reach = std::max(s.style.thickness, 1.0) / 2;
            bool near = false;
            forEachPiece(
                s.ops,
                [&](const Point& a, const Point& b) { near = near || distanceToSegment(p, a, b) <= reach; },
                false);
            if (near)
                return true;
        }
    }
    return false;
}

void Graphics::render(RenderContext& context) const {
    cairo_t* cr = cairoOf(context);
    double alpha = context.alpha();
    // Painted over what is there, a colour that cannot be seen changes no pixel: a fill laid only
    // to be touched (a control's touch band) is not drawn.
    bool over = cairo_get_operator(cr) == CAIRO_OPERATOR_OVER;
    // The negated test also treats an opacity that is not a number as unseen. With another
    // operator a clear colour may still change pixels, so nothing is skipped then.
    auto unseen = [&](double opacity) { return over && !(opacity * alpha > 0); };
    for (const Group& g : impl_->groups) {
        if (g.fill && hasDrawing(g.fillOps)) {
            const FillStyle& fill = *g.fill;
            cairo_new_path(cr);
            appendOps(cr, g.fillOps);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (fill.bitmap) {
                cairo_surface_t* surface = surfaceOf(*fill.bitmap);
                if (surface) {
                    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
                    // Cairo's pattern matrix leads from the drawing's space to the bitmap's, the
                    // opposite way to `fill.matrix`.
                    Matrix inverse = fill.matrix.inverted();
                    cairo_matrix_t pm{inverse.a, inverse.b, inverse.c, inverse.d, inverse.tx, inverse.ty};
                    cairo_pattern_set_matrix(pattern, &pm);
                    cairo_pattern_set_extend(pattern, fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                    cairo_pattern_set_filter(pattern, fill.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                    cairo_set_source(cr, pattern);
                    // The context holds its own reference to the pattern, so this gives up only
                    // ours.
                    cairo_pattern_destroy(pattern);
                    if (alpha < 1) {
                        // cairo_fill() takes no opacity, so the shape becomes a clip and the
                        // bitmap is painted through it. The restore removes the clip, which would
                        // otherwise cut everything drawn after it.
                        cairo_save(cr);
                        cairo_clip(cr);
                        cairo_paint_with_alpha(cr, alpha);
                        cairo_restore(cr);
                    } else {
                        cairo_fill(cr);
                    }
                }
            } else if (!unseen(fill.alpha)) {
                setCairoColor(cr, fill.color, fill.alpha * alpha);
                cairo_fill(cr);
            }
        }
        for (const Stroke& s : g.strokes) {
            if (!hasDrawing(s.ops) || unseen(s.style.alpha))
                continue;
            cairo_new_path(cr);
            appendOps(cr, s.ops);
            double width = s.style.thickness;
            if (width <= 0) {
                // A hairline is one pixel wide whatever the scale.
                double scale = std::sqrt(std::fabs(context.matrix().determinant()));
                width = scale > 0 ? 1 / scale : 1;
            }
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            setCairoColor(cr, s.style.color, s.style.alpha * alpha);
            cairo_stroke(cr);
        }
    }
    // A bitmap fill without a surface leaves its path behind; clearing it keeps it out of whatever
    // is drawn next.
    cairo_new_path(cr);
}

// The context's path is added to, not restarted, and the fill rule is left to the caller. Each
// fill begins with a Move, so it does not join onto what is already there. Strokes and opacity
// play no part.
void Graphics::appendFillPath(RenderContext& context) const {
    cairo_t* cr = cairoOf(context);
    for (const Group& g : impl_->groups)
        if (g.fill && hasDrawing(g.fillOps))
            appendOps(cr, g.fillOps);
}

} // namespace rt
