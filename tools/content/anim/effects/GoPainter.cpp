/*
 * Paints one frame of a pulsing arrow with a word on it. The frame's place in its phase sets both
 * the size of the arrow and the position of the shine, so one phase is one full cycle. The glow
 * goes down first, then the arrow, the shine clipped to it and last the letters.
 */
#include "tools/content/anim/effects/GoPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

/// Lines are kept this far inside the picture, so that their outline stays in it.
constexpr double GO_INSET = 3;
/// How much the arrow shrinks at the low point of its pulse.
constexpr double PULSE = 0.08;

// Only lays the path, so that the same outline can serve for the fill and for the clip. The shaft
// takes 56% of the height and the head the last 32% of the width.
void arrowPath(cairo_t* cr, double left, double top, double width, double height) {
    double shaft = height * 0.28;
    double head = width * 0.32;
    double middle = top + height / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, left, middle - shaft);
    cairo_line_to(cr, left + width - head, middle - shaft);
    cairo_line_to(cr, left + width - head, top);
    cairo_line_to(cr, left + width, middle);
    cairo_line_to(cr, left + width - head, top + height);
    cairo_line_to(cr, left + width - head, middle + shaft);
    cairo_line_to(cr, left, middle + shaft);
    cairo_close_path(cr);
}

} // namespace

GoPainter::GoPainter()
    : EffectPainter({{"text", Kind::Text},
                     {"colour", Kind::Colour},
                     {"face", Kind::Colour},
                     {"width", Kind::Number},
                     {"height", Kind::Number}},
                    {}) {}

void GoPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    Corner at = corner(frame, {-267, 7});
    clipToCorner(cr, at);
    double width = number(frame, "width", 380);
    double height = number(frame, "height", 120);
    Colour tone = colour(frame, "colour", {1, 0.62, 0.12, 1});
    Colour face = colour(frame, "face", {1, 0.97, 0.85, 1});
    EffectPhase phase = phaseOf(frame);
    // Divides by steps and not by steps - 1: four frames give 0, 0.25, 0.5 and 0.75, so a loop
    // does not show its first position twice.
    double cycle = static_cast<double>(phase.step) / phase.steps;
    // The arrow is smallest, 0.92, at the start of the cycle and reaches full size halfway through
    // it.
    double pulse = 1 - PULSE * (0.5 + 0.5 * std::cos(2 * M_PI * cycle));
    double w = (width - 2 * GO_INSET) * pulse;
    double h = (height - 2 * GO_INSET) * pulse;
    double left = at.x + GO_INSET;
    // Half the lost height goes above the arrow, which keeps it centred upright, while its left
    // edge stays put and the tip moves. At height 120 and pulse 0.92, h is 104.88 and the shift
    // 4.56.
    double top = at.y + GO_INSET + (height - 2 * GO_INSET - h) / 2;
    {
        AddedLight light(cr);
        lightOval(cr, left + w * 0.5, top + h / 2, w * 0.5, h * 0.5, 0, tone.lighter(0.5), tone,
                  0.35 + 0.25 * pulse);
    }
    arrowPath(cr, left + w * 0.04, top + h * 0.04, w * 0.96, h * 0.92);
    fillShaded(cr, tone, 4);
    cairo_save(cr);
    // These must be the same numbers as for the painted arrow, or the shine would spill over its
    // outline.
    arrowPath(cr, left + w * 0.04, top + h * 0.04, w * 0.96, h * 0.92);
    cairo_clip(cr);
    {
        AddedLight light(cr);
        // Starts a tenth of the width left of the arrow and heads for a tenth beyond its tip.
        double shine = left + w * (-0.1 + 1.2 * cycle);
        lightOval(cr, shine, top + h / 2, w * 0.08, h * 0.7, 0.3, {1, 1, 1, 1}, face, 0.8);
    }
    // Lifts the arrow's clip before the letters are drawn; the corner clip set at the start stays.
    cairo_restore(cr);
    std::string text = word(frame, "text", "GO");
    double size = h * 0.62;
    paintedText(cr, text, left + w * 0.36, top + (h - size) / 2 - size * 0.05, size, face,
                tone.mixed({0.85, 0.2, 0.05, 1}, 0.6), 1);
}

} // namespace tq::content::anim::effects
