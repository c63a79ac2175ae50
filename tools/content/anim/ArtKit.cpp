/*
 * Parses colours and draws the basic shapes with cairo. The limb builds a path and passes it to
 * fillShaded, which uses it up; ellipsePath only adds a path for its caller to fill, and glow
 * paints by itself.
 */
#include "tools/content/anim/ArtKit.h"

#include <cmath>
#include <string>

#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {
namespace {

constexpr double LIGHT = 0.35;
constexpr double SHADE = 0.30;

int hexPair(std::string_view text, std::size_t at) {
    return std::stoi(std::string(text.substr(at, 2)), nullptr, 16);
}

} // namespace

Colour Colour::parse(std::string_view text) {
    // The digits are checked before hexPair runs, because std::stoi would accept a sign or a space
    // and throw an error of its own for other text. "#ff8000" gives r 1, g 128 / 255 or about 0.5,
    // b 0 and a 1.
    bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                  text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    if (!shaped)
        throw ArtError("\"" + std::string(text) + "\" is not a colour of the form #rrggbb");
    Colour colour{hexPair(text, 1) / 255.0, hexPair(text, 3) / 255.0, hexPair(text, 5) / 255.0, 1};
    if (text.size() == 9)
        colour.a = hexPair(text, 7) / 255.0;
    return colour;
}

Colour Colour::mixed(const Colour& other, double amount) const {
    // The alpha stays this colour's own. Mixing r 0.4 towards 1 by 0.35 gives 0.4 + 0.6 * 0.35 =
    // 0.61.
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount, a};
}

void fillShaded(cairo_t* cr, const Colour& colour, double outline) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // The gradient runs along the diagonal of the path's box, from upper left to lower right when
    // y grows downwards.
    cairo_pattern_t* shade = cairo_pattern_create_linear(x1, y1, x2, y2);
    Colour lit = colour.lighter(LIGHT);
    Colour dark = colour.darker(SHADE);
    cairo_pattern_add_color_stop_rgba(shade, 0, lit.r, lit.g, lit.b, colour.a);
    cairo_pattern_add_color_stop_rgba(shade, 0.45, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(shade, 1, dark.r, dark.g, dark.b, colour.a);
    cairo_set_source(cr, shade);
    // The fill keeps the path for the stroke below; without an outline, cairo_new_path clears it
    // instead. The source holds its own reference to the pattern, so ours can be dropped.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    if (outline > 0) {
        OUTLINE.withAlpha(colour.a).use(cr);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    // Starts a separate outline, as cairo_arc would otherwise draw a line from the current point.
    // Points are stored already transformed, so the shape survives the restore and a later stroke
    // keeps an even width. Neither radius may be 0, since cairo rejects such a scale.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void limb(cairo_t* cr, double x1, double y1, double x2, double y2, double w1, double w2,
          const Colour& colour) {
    double angle = std::atan2(y2 - y1, x2 - x1);
    double r1 = w1 / 2;
    double r2 = w2 / 2;
    cairo_new_sub_path(cr);
    // Each arc is the half circle that faces away from the other end, and cairo joins the two with
    // straight sides. For a level limb, the first runs from 90 to 270 degrees and the second from
    // -90 to 90.
    cairo_arc(cr, x1, y1, r1, angle + M_PI / 2, angle + 3 * M_PI / 2);
    cairo_arc(cr, x2, y2, r2, angle - M_PI / 2, angle + M_PI / 2);
    cairo_close_path(cr);
    fillShaded(cr, colour);
}

void glow(cairo_t* cr, double x, double y, double radius, const Colour& colour) {
    cairo_pattern_t* light = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(light, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(light, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, light);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

} // namespace tq::content::anim
