/*
 * Paints a looping hint in layers: glow and ripple first, then the arrow, then the words if there
 * are any. The corner is found and set as the clip before any painting, and the heights are
 * stacked downwards from it.
 */
#include "tools/content/anim/effects/HintPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr double HINT_INSET = 3;

} // namespace

HintPainter::HintPainter()
    : EffectPainter({{"text", Kind::Text},
                     {"colour", Kind::Colour},
                     {"face", Kind::Colour},
                     {"width", Kind::Number},
                     {"size", Kind::Number}},
                    {}) {}

void HintPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    Corner at = corner(frame, {-31, -92});
    clipToCorner(cr, at);
    double width = number(frame, "width", 62);
    double letters = number(frame, "size", 17);
    Colour tone = colour(frame, "colour", {1, 0.78, 0.25, 1});
    Colour face = colour(frame, "face", {1, 0.97, 0.88, 1});
    EffectPhase phase = phaseOf(frame);
    double cycle = static_cast<double>(phase.step) / phase.steps;
    double cx = at.x + width / 2;
    // With the default width of 62 the arrow's size is 62 - 6 - 14 = 42, which puts the ripple
    // 48.3 below arrowTop.
    double arrow = width - 2 * HINT_INSET - 14;
    double arrowTop = at.y + HINT_INSET + 4;
    double ripple = arrowTop + arrow * 1.15;
    {
        AddedLight light(cr);
        lightBall(cr, cx, arrowTop + arrow * 0.5, width * 0.42, tone.lighter(0.4), tone, 0.45);
        double k = cycle;
        // The ring widens from 0.2 to 0.45 of the width as its alpha falls towards 0, which hides
        // the jump back when the cycle restarts.
        ringLight(cr, cx, ripple, width * (0.2 + 0.25 * k), width * (0.2 + 0.25 * k) * 0.35, 2.5, tone,
                  1 - k);
    }
    arrowDown(cr, cx, arrowTop + arrow * 0.5, arrow, tone, 1);
    std::string text = word(frame, "text", "");
    if (!text.empty())
        paintedText(cr, text, cx + letters, ripple + 8, letters, face, tone.darker(0.1), 1);
}

} // namespace tq::content::anim::effects
