/*
 * Draws one banner frame in layers: halo, rays, ribbon, then letters, so that the letters end up
 * on top. paint works out a single box and hands it to static helpers, which scale nearly all
 * their shapes to it. The box is centred on x = 0, and the helpers rely on that: they write 0 for
 * its middle and mirror left and right about it.
 */
#include "tools/content/anim/effects/BannerPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr Colour GOLD{0.98, 0.78, 0.25, 1};
/// Lines are kept this far inside the box, so that their outline stays in the picture.
constexpr double INSET = 2;
/// The letters' size as a share of the box's height.
constexpr double LETTER_SHARE = 0.62;
/// The share of the box's width that the tails of the ribbon take at either end.
constexpr double TAIL_SHARE = 0.1;
/// The light that the halo keeps at its edge, so that the picture reaches the whole box.
constexpr double HALO_EDGE = 0.1;

/// The count of characters in UTF-8 text.
int characters(const std::string& text) {
    // Bytes after the first of a UTF-8 character have the form 10xxxxxx, so counting the others
    // gives the characters: a three-byte one counts once.
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

BannerPainter::BannerPainter()
    : EffectPainter({{"text", Kind::Text},
                     {"colour", Kind::Colour},
                     {"face", Kind::Colour},
                     {"shade", Kind::Colour},
                     {"backing", Kind::Word, {"ribbon", "rays", "both", "none"}},
                     {"height", Kind::Number},
                     {"scale", Kind::Number},
                     {"alpha", Kind::Number},
                     {"left", Kind::Number},
                     {"top", Kind::Number}},
                    {}) {}

void BannerPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    Corner at = corner(frame, {-150, -40});
    clipToCorner(cr, at);
    // The width mirrors the corner about x = 0, so the corner's x must be negative: the default
    // -150 gives a box from -150 to 150.
    Box box{at.x, at.y, -2 * at.x, number(frame, "height", 80)};
    double alpha = number(frame, "alpha", 1);
    double scale = number(frame, "scale", 1);
    std::string backing = word(frame, "backing", "ribbon");
    paintHalo(cr, box, colour(frame, "face", GOLD), alpha);
    if (backing == "rays" || backing == "both")
        paintRays(cr, box, colour(frame, "face", GOLD), alpha, seed(frame));
    if (backing == "ribbon" || backing == "both")
        paintRibbon(cr, box, colour(frame, "colour", {0.75, 0.12, 0.1, 1}), alpha);
    std::string text = word(frame, "text", "");
    if (text.empty())
        return;
    // The smaller of two sizes wins, one for the height and one for the room between the tails. In
    // a 300 by 80 box these are 49.6 and 228 / characters, so four characters stay at 49.6 and six
    // shrink to 38. The max keeps the divisor above zero.
    double size = std::min(box.height * LETTER_SHARE,
                           box.width * (1 - 2 * TAIL_SHARE) * 0.95 / std::max(1, characters(text)));
    // Scaling comes after the fit, so a scale above 1 can push the letters past the room measured
    // for them.
    size *= scale;
    double top = box.y + (box.height - size) / 2 - size * 0.06;
    paintedText(cr, text, 0, top, size, colour(frame, "face", GOLD),
                colour(frame, "shade", {0.85, 0.35, 0.05, 1}), alpha);
}

void BannerPainter::paintHalo(cairo_t* cr, const Box& box, const Colour& colour, double alpha) {
    AddedLight light(cr);
    double cy = box.y + box.height / 2;
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_scale(cr, box.width / 2, box.height / 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(halo, 0, colour.r, colour.g, colour.b, 0.45 * alpha);
    // This stop leaves alpha out, so that even a frame faded to alpha 0 keeps the same extent.
    cairo_pattern_add_color_stop_rgba(halo, 1, colour.r, colour.g, colour.b, HALO_EDGE);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_restore(cr);
}

void BannerPainter::paintRibbon(cairo_t* cr, const Box& box, const Colour& colour, double alpha) {
    double left = box.x + INSET;
    double right = box.x + box.width - INSET;
    double tail = box.width * TAIL_SHARE;
    double top = box.y + box.height * 0.18;
    double bottom = box.y + box.height * 0.82;
    double middle = (top + bottom) / 2;
    Colour back = colour.darker(0.35).withAlpha(alpha);
    for (int side = -1; side <= 1; side += 2) {
        double outer = side < 0 ? left : right;
        // The tails reach under the band, which is painted after them: at a width of 300 the left
        // tail runs from -148 to -100, while the band starts at -118.
        double inner = outer - side * tail * 1.6;
        cairo_new_path(cr);
        cairo_move_to(cr, inner, top + box.height * 0.12);
        cairo_line_to(cr, outer, top + box.height * 0.12);
        cairo_line_to(cr, outer + side * -tail * 0.45, (middle + bottom) / 2 + box.height * 0.03);
        cairo_line_to(cr, outer, bottom + box.height * 0.1);
        cairo_line_to(cr, inner, bottom + box.height * 0.1);
        cairo_close_path(cr);
        fillShaded(cr, back);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left + tail, top);
    // Both long edges bow upwards by the same amount, so the band keeps its height. The control
    // points rise by a tenth of the box's height and the curve by three quarters of that, 6 in a
    // box 80 high.
    cairo_curve_to(cr, 0.3 * left, top - box.height * 0.1, 0.3 * right, top - box.height * 0.1, right - tail,
                   top);
    cairo_line_to(cr, right - tail, bottom);
    cairo_curve_to(cr, 0.3 * right, bottom - box.height * 0.1, 0.3 * left, bottom - box.height * 0.1,
                   left + tail, bottom);
    cairo_close_path(cr);
    fillShaded(cr, colour.withAlpha(alpha), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, left + tail + 4, top + 5);
    cairo_curve_to(cr, 0.3 * left, top - box.height * 0.1 + 5, 0.3 * right, top - box.height * 0.1 + 5,
                   right - tail - 4, top + 5);
    cairo_move_to(cr, left + tail + 4, bottom - 5);
    cairo_curve_to(cr, 0.3 * left, bottom - box.height * 0.1 - 5, 0.3 * right, bottom - box.height * 0.1 - 5,
                   right - tail - 4, bottom - 5);
    cairo_set_source_rgba(cr, GOLD.r, GOLD.g, GOLD.b, 0.9 * alpha);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void BannerPainter::paintRays(cairo_t* cr, const Box& box, const Colour& colour, double alpha, int seed) {
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    double cy = box.y + box.height / 2;
    {
        AddedLight light(cr);
        lightOval(cr, 0, cy, box.width * 0.5, box.height * 0.5, 0, {1, 1, 0.9, 1}, colour, 0.8 * alpha);
        cairo_translate(cr, 0, cy);
        // Squeezes the circle of rays into the box's proportions: in a 300 by 80 box a reach of
        // 150 across becomes 40 up and down.
        cairo_scale(cr, 1, box.height / box.width);
        rays(cr, seed, 18, 0, 0, box.width * 0.08, box.width * 0.5, box.width * 0.04, 0, colour, alpha);
    }
    cairo_restore(cr);
}

} // namespace tq::content::anim::effects
