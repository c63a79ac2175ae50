/*
 * Gives the painters their shared tools: repeatable noise, easing curves, and shapes drawn through
 * cairo. The functions keep no state of their own besides what they set on the context. Lights,
 * stars, rays, rings and flames use whatever operator the context has, so a caller makes them glow
 * by holding an AddedLight around them; paintedRing and tintOval switch to plain painting
 * themselves.
 */
#include "tools/content/anim/effects/EffectKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tq::content::anim::effects {
namespace {

constexpr const char* LETTER_FACE = "WenQuanYi Micro Hei";
/// The outline of painted letters, as a share of their size.
constexpr double LETTER_OUTLINE = 0.16;
/// Stroked under the fill, so that half of it shows: a firm edge on any background.
constexpr double ARROW_OUTLINE = 6;

void addStop(cairo_pattern_t* pattern, double at, const Colour& colour, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b, colour.a * alpha);
}

} // namespace

// Hashes seed and index, so the same pair gives the same number in each frame and run. Unsigned
// arithmetic wraps by definition, so negative input is fine too. The low 24 bits over 2^24 give a
// value from 0 up to but not including 1; seed 0 with index 0 gives exactly 0.
double noise(int seed, int index) {
    std::uint32_t h =
        static_cast<std::uint32_t>(seed) * 0x9E3779B1u ^ static_cast<std::uint32_t>(index) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

double clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}

// Fast at first, then slowing: 0.5 gives 0.75, where easeIn gives 0.25.
double easeOut(double t) {
    t = clamp01(t);
    return 1 - (1 - t) * (1 - t);
}

double easeIn(double t) {
    t = clamp01(t);
    return t * t;
}

double bell(double t) {
    return std::sin(M_PI * clamp01(t));
}

// Adds light for as long as the object lives. The destructor's restore matches this save, so a
// save made within its scope must be restored before the scope ends. Early returns in a caller are
// covered as well.
AddedLight::AddedLight(cairo_t* cr) : cr_(cr) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_ADD);
}

AddedLight::~AddedLight() {
    cairo_restore(cr_);
}

void lightBall(cairo_t* cr, double x, double y, double radius, const Colour& core, const Colour& rim,
               double alpha) {
    lightOval(cr, x, y, radius, radius, 0, core, rim, alpha);
}

void lightOval(cairo_t* cr, double x, double y, double rx, double ry, double angle, const Colour& core,
               const Colour& rim, double alpha) {
    // Besides sparing work, this keeps a zero out of cairo_scale, which would put the context into
    // an error state and stop later drawing.
    if (rx <= 0 || ry <= 0 || alpha <= 0)
        return;
    cairo_save(cr);
    // The order matters: scaling last makes rx and ry run along the turned axes.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    addStop(light, 0, core, alpha);
    addStop(light, 0.25, core.mixed(rim, 0.5), alpha);
    addStop(light, 0.6, rim, alpha * 0.7);
    addStop(light, 1, rim, 0);
    cairo_set_source(cr, light);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
}

void starShape(cairo_t* cr, double x, double y, int points, double outer, double inner, double rotation,
               const Colour& core, const Colour& rim, double alpha) {
    if (outer <= 0 || alpha <= 0)
        return;
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 == 0 ? outer : inner;
        // Corners alternate between outer and inner: 4 points make 8 corners, 45 degrees apart.
        // M_PI * i is worked out first, so dividing by the int keeps the fraction.
        double a = rotation + M_PI * i / points;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_radial(x, y, 0, x, y, outer);
    addStop(fill, 0, core, alpha);
    addStop(fill, 0.35, core.mixed(rim, 0.6), alpha);
    addStop(fill, 1, rim, alpha * 0.2);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void rays(cairo_t* cr, int seed, int count, double x, double y, double from, double to, double width,
          double rotation, const Colour& colour, double alpha) {
    if (to <= from || alpha <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        // Each ray drifts by less than 0.4 of its own slot: with 18 rays a slot is 20 degrees and
        // the drift stays under 8, so no two swap places. The index offsets 100 and 200 keep
        // angle, length and width from sharing noise while count is at most 100.
        double a = rotation + 2 * M_PI * (i + 0.4 * noise(seed, i)) / count;
        double length = from + (to - from) * (0.55 + 0.45 * noise(seed, i + 100));
        double w = width * (0.6 + 0.6 * noise(seed, i + 200));
        double c = std::cos(a);
        double s = std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, x + from * c - w * s, y + from * s + w * c);
        cairo_line_to(cr, x + length * c, y + length * s);
        cairo_line_to(cr, x + from * c + w * s, y + from * s - w * c);
        cairo_close_path(cr);
        cairo_pattern_t* fill =
            cairo_pattern_create_linear(x + from * c, y + from * s, x + length * c, y + length * s);
        addStop(fill, 0, colour.lighter(0.6), alpha);
        addStop(fill, 1, colour, 0);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }
}

void ringLight(cairo_t* cr, double x, double y, double rx, double ry, double width, const Colour& colour,
               double alpha) {
    if (rx <= 0 || ry <= 0 || alpha <= 0)
        return;
    // Strokes the ring three times, widest and faintest first: a width of 9 gives 19.8, 9 and a
    // pale core of 3.15.
    for (int pass = 0; pass < 3; ++pass) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, ry / rx);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
        // Restored before the stroke: the path keeps its oval shape but the pen is no longer
        // squeezed, so the line is equally wide all round.
        cairo_restore(cr);
        Colour tone = pass == 2 ? colour.lighter(0.7) : colour;
        cairo_set_source_rgba(cr, tone.r, tone.g, tone.b, alpha * (pass == 0 ? 0.35 : 0.8));
        cairo_set_line_width(cr, width * (pass == 0 ? 2.2 : pass == 1 ? 1 : 0.35));
        cairo_stroke(cr);
    }
}

void twinkle(cairo_t* cr, double x, double y, double size, const Colour& colour, double alpha) {
    starShape(cr, x, y, 4, size, size * 0.22, -M_PI / 2, {1, 1, 1, 1}, colour, alpha);
    lightBall(cr, x, y, size * 0.6, colour.lighter(0.5), colour, alpha * 0.6);
}

void flameTongue(cairo_t* cr, double x, double y, double w, double h, double sway, const Colour& core,
                 const Colour& rim, double alpha) {
    if (h <= 0 || alpha <= 0)
        return;
    // The foot of the flame is at y and the tip h above it; a sway of 1 moves the tip sideways by
    // 0.8 of the width.
    double tipX = x + sway * w * 0.8;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w * 0.6, y - h * 0.45, tipX - w * 0.3, y - h * 0.7, tipX, y - h);
    cairo_curve_to(cr, tipX + w * 0.25, y - h * 0.65, x + w * 0.65, y - h * 0.4, x + w / 2, y);
    cairo_curve_to(cr, x + w * 0.4, y + w * 0.3, x - w * 0.4, y + w * 0.3, x - w / 2, y);
    cairo_close_path(cr);
    // The foot bulges 0.225 w below y, three quarters of its control points' 0.3 w, so a gradient
    // that starts at 0.25 w covers it.
    cairo_pattern_t* fill = cairo_pattern_create_linear(x, y + w * 0.25, tipX, y - h);
    addStop(fill, 0, core, alpha * 0.3);
    addStop(fill, 0.12, core, alpha);
    addStop(fill, 0.45, rim, alpha * 0.9);
    addStop(fill, 1, rim, 0);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

void paintedRing(cairo_t* cr, double x, double y, double rx, double ry, double width, const Colour& colour,
                 double alpha) {
    if (alpha <= 0)
        return;
    Colour edge = colour.darker(0.6);
    Colour body = colour.darker(0.15);
    cairo_save(cr);
    // Set explicitly, since a caller may hold an AddedLight, under which the dark edge could not
    // darken anything.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    ellipsePath(cr, x, y, rx, ry);
    cairo_set_line_width(cr, width + 3);
    cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.75 * alpha);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, body.r, body.g, body.b, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void tintOval(cairo_t* cr, double x, double y, double rx, double ry, const Colour& colour, double alpha) {
    if (alpha <= 0)
        return;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_pattern_t* fill = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fill, 0, colour.r, colour.g, colour.b, 0.55 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 0.6, colour.r, colour.g, colour.b, 0.35 * alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
}

void arrowDown(cairo_t* cr, double x, double y, double size, const Colour& colour, double alpha) {
    if (alpha <= 0)
        return;
    double s = size;
    // The arrow's middle is at y, not its tip: at size 40 it runs from y - 20 to y + 20 and is
    // 38.4 wide, before the outline.
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.22, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.22, y - s * 0.5);
    cairo_line_to(cr, x + s * 0.22, y);
    cairo_line_to(cr, x + s * 0.48, y);
    cairo_line_to(cr, x, y + s * 0.5);
    cairo_line_to(cr, x - s * 0.48, y);
    cairo_line_to(cr, x - s * 0.22, y);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, OUTLINE.r, OUTLINE.g, OUTLINE.b, alpha);
    cairo_set_line_width(cr, ARROW_OUTLINE);
    // The path must survive this stroke, because fillShaded needs it next to cover the inner half
    // of the outline.
    cairo_stroke_preserve(cr);
    fillShaded(cr, colour.withAlpha(alpha), 0);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.1, y - s * 0.42);
    cairo_line_to(cr, x - s * 0.1, y + s * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55 * alpha);
    cairo_stroke(cr);
}

double paintedText(cairo_t* cr, std::string_view text, double cx, double top, double size, const Colour& face,
                   const Colour& shade, double alpha) {
    // cairo needs text that ends in a zero byte, which a string_view does not promise.
    std::string owned(text);
    cairo_save(cr);
    cairo_select_font_face(cr, LETTER_FACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, owned.c_str(), &extents);
    // Centres the ink itself: with a width of 100 and an x_bearing of 4, cx = 0 gives -54 and the
    // ink runs from -50 to 50. y_bearing is negative for ink above the baseline, so subtracting it
    // puts the baseline below top.
    double left = cx - extents.width / 2 - extents.x_bearing;
    double baseline = top - extents.y_bearing;
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, owned.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, OUTLINE.r, OUTLINE.g, OUTLINE.b, alpha);
    // The outline reaches 0.08 of the size past the measured ink, 4 at size 50; neither the
    // placing nor the returned width counts it.
    cairo_set_line_width(cr, size * LETTER_OUTLINE);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, top + extents.height);
    addStop(fill, 0, face.lighter(0.5), alpha);
    addStop(fill, 0.45, face, alpha);
    addStop(fill, 1, shade, alpha);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
    return extents.width;
}

} // namespace tq::content::anim::effects
