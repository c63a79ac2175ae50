/*
 * Cairo helpers shared by the interface's pictures. The two paint functions centre a text by its
 * measured ink and restore the context's state afterwards. The path functions only add a closed
 * outline to the current path and leave filling or stroking to the caller. scatter stands apart as
 * a pure function that needs no context.
 */
#include "tools/content/anim/ui/UiKit.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace tq::content::anim::ui {
namespace {

constexpr const char* LETTERING_FONT = "WenQuanYi Micro Hei";
constexpr const char* EMOJI_FONT = "Noto Color Emoji";
constexpr double LETTERING_OUTLINE = 0.16;

} // namespace

void paintLettering(cairo_t* cr, std::string_view text, double size, const Colour& colour, double x,
                    double y) {
    // Cairo wants a null-terminated string, which a string_view doesn't promise.
    std::string written(text);
    cairo_save(cr);
    cairo_select_font_face(cr, LETTERING_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, written.c_str(), &extents);
    // The bearings lead from the pen to the ink's corner. With x 0, x_bearing 2 and width 20 the
    // pen starts at -12, so the ink runs from -10 to 10.
    cairo_move_to(cr, x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2);
    cairo_text_path(cr, written.c_str());
    OUTLINE.withAlpha(colour.a).use(cr);
    cairo_set_line_width(cr, size * LETTERING_OUTLINE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept for the fill, which must come second: it covers the inner half of the
    // stroke. At size 100 the line is 16 wide and 8 of it shows around the letters.
    cairo_stroke_preserve(cr);
    double top = y - extents.height / 2;
    double bottom = y + extents.height / 2;
    // The gradient spans the measured ink, so the lightest tone meets the top of the letters and
    // the darkest their foot, whatever the text.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, bottom);
    Colour lit = colour.lighter(0.55);
    Colour dark = colour.darker(0.25);
    cairo_pattern_add_color_stop_rgba(shade, 0, lit.r, lit.g, lit.b, colour.a);
    cairo_pattern_add_color_stop_rgba(shade, 0.5, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(shade, 1, dark.r, dark.g, dark.b, colour.a);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

void paintEmoji(cairo_t* cr, std::string_view glyph, double size, double x, double y, const Colour* tint) {
    std::string written(glyph);
    cairo_save(cr);
    cairo_select_font_face(cr, EMOJI_FONT, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, written.c_str(), &extents);
    // The glyph is caught as a picture because tinting needs it twice, first as the colours and
    // then as the mask.
    cairo_push_group(cr);
    cairo_move_to(cr, x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2);
    cairo_show_text(cr, written.c_str());
    cairo_pattern_t* picture = cairo_pop_group(cr);
    if (tint) {
        // A second group keeps the hue blend off whatever is already drawn beneath. Popping it
        // also brings back the operator from before the push.
        cairo_push_group(cr);
        cairo_set_source(cr, picture);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_HUE);
        tint->use(cr);
        cairo_paint(cr);
        // The hue blend also colours the empty ground; keep only the picture's own pixels.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr, picture);
        cairo_paint(cr);
        // The group's source holds its own reference, so this one can be released before the
        // variable is reused.
        cairo_pattern_destroy(picture);
        picture = cairo_pop_group(cr);
    }
    cairo_set_source(cr, picture);
    cairo_paint(cr);
    cairo_pattern_destroy(picture);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double x, double y, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    // Outer and inner corners alternate: five points make ten corners, 36 degrees apart. The first
    // lies at -90 degrees, which is up because y grows downwards.
    for (int i = 0; i < points * 2; ++i) {
        double radius = i % 2 ? inner : outer;
        double angle = -M_PI / 2 + i * M_PI / points;
        cairo_line_to(cr, x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void sparklePath(cairo_t* cr, double x, double y, double radius) {
    constexpr double WAIST = 0.22;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y - radius);
    // Both control points of an edge coincide near the centre and pull it inwards: with radius 10
    // they sit 2.2 across and 2.2 up from the middle.
    cairo_curve_to(cr, x + radius * WAIST, y - radius * WAIST, x + radius * WAIST, y - radius * WAIST,
                   x + radius, y);
    cairo_curve_to(cr, x + radius * WAIST, y + radius * WAIST, x + radius * WAIST, y + radius * WAIST, x,
                   y + radius);
    cairo_curve_to(cr, x - radius * WAIST, y + radius * WAIST, x - radius * WAIST, y + radius * WAIST,
                   x - radius, y);
    cairo_curve_to(cr, x - radius * WAIST, y - radius * WAIST, x - radius * WAIST, y - radius * WAIST, x,
                   y - radius);
    cairo_close_path(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius) {
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the one before with a straight line, which draws the sides. The
    // radius should not exceed half the shorter side, or the corners overlap.
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

double scatter(int seed, int index) {
    // The mixing is done unsigned, where overflow wraps by definition. The result takes steps of
    // 0.0001 from 0 to 0.9999 and never reaches 1.
    std::uint32_t value =
        static_cast<std::uint32_t>(seed) * 2654435761u ^ static_cast<std::uint32_t>(index) * 40503u;
    value ^= value >> 15;
    value *= 2246822519u;
    value ^= value >> 13;
    return (value % 10000) / 10000.0;
}

} // namespace tq::content::anim::ui
