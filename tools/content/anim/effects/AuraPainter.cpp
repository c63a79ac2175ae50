#include "tools/content/anim/effects/AuraPainter.h"

#include <cmath>

#include "tools/content/anim/effects/EffectKit.h"

namespace tq::content::anim::effects {
namespace {

constexpr int BURN_TONGUES = 7;
constexpr int POISON_BUBBLES = 9;
constexpr int CLOCK_TICKS = 12;
constexpr int CHAIN_LINKS = 13;
constexpr int FALLING_ARROWS = 3;
constexpr int WARD_RUNES = 6;
constexpr int RUNE_GLYPHS = 3;
constexpr int AEGIS_RAYS = 12;
constexpr int AEGIS_STARS = 5;
/// Falling arrows never fade below this, so that they keep their colour as they loop.
constexpr double ARROW_LEAST = 0.55;

double wave(double cycle, double shift) {
    return std::sin(2 * M_PI * (cycle + shift));
}

void bubble(cairo_t* cr, double x, double y, double r, const Colour& colour, double alpha) {
    ellipsePath(cr, x, y, r, r);
    fillShaded(cr, colour.withAlpha(alpha * 0.85), 1.5);
    ellipsePath(cr, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.18, -0.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8 * alpha);
    cairo_fill(cr);
}

void swordSign(cairo_t* cr, double s, const Colour& metal) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -s);
    cairo_line_to(cr, s * 0.13, -s * 0.8);
    cairo_line_to(cr, s * 0.13, s * 0.25);
    cairo_line_to(cr, -s * 0.13, s * 0.25);
    cairo_line_to(cr, -s * 0.13, -s * 0.8);
    cairo_close_path(cr);
    fillShaded(cr, metal);
    cairo_new_path(cr);
    cairo_rectangle(cr, -s * 0.4, s * 0.25, s * 0.8, s * 0.13);
    fillShaded(cr, {0.85, 0.6, 0.2, 1});
    cairo_new_path(cr);
    cairo_rectangle(cr, -s * 0.08, s * 0.38, s * 0.16, s * 0.4);
    fillShaded(cr, {0.45, 0.25, 0.15, 1});
}

void shieldSign(cairo_t* cr, double s, const Colour& metal) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -s * 0.8);
    cairo_curve_to(cr, s * 0.35, -s * 0.6, s * 0.6, -s * 0.7, s * 0.7, -s * 0.65);
    cairo_curve_to(cr, s * 0.7, 0, s * 0.4, s * 0.55, 0, s * 0.85);
    cairo_curve_to(cr, -s * 0.4, s * 0.55, -s * 0.7, 0, -s * 0.7, -s * 0.65);
    cairo_curve_to(cr, -s * 0.6, -s * 0.7, -s * 0.35, -s * 0.6, 0, -s * 0.8);
    cairo_close_path(cr);
    fillShaded(cr, metal);
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.05, -s * 0.75);
    cairo_line_to(cr, -s * 0.12, -s * 0.2);
    cairo_line_to(cr, s * 0.12, s * 0.1);
    cairo_line_to(cr, -s * 0.05, s * 0.75);
    cairo_set_line_width(cr, 3);
    OUTLINE.use(cr);
    cairo_stroke(cr);
}

void starSign(cairo_t* cr, double s, const Colour& gold) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 == 0 ? s * 0.8 : s * 0.35;
        double a = -M_PI / 2 + M_PI * i / 5;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    fillShaded(cr, gold);
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.1, -s * 0.7);
    cairo_line_to(cr, s * 0.1, -s * 0.1);
    cairo_line_to(cr, -s * 0.15, s * 0.2);
    cairo_line_to(cr, s * 0.05, s * 0.6);
    cairo_set_line_width(cr, 3);
    OUTLINE.use(cr);
    cairo_stroke(cr);
}

void wingSign(cairo_t* cr, double s, const Colour& feather) {
    for (int i = 0; i < 4; ++i) {
        double a = -0.9 + i * 0.38;
        cairo_save(cr);
        cairo_translate(cr, -s * 0.3, s * 0.3);
        cairo_rotate(cr, a);
        ellipsePath(cr, s * 0.5, 0, s * (0.6 - 0.08 * i), s * 0.16);
        fillShaded(cr, feather.lighter(0.1 * i), 2);
        cairo_restore(cr);
    }
}

/// One of a few angular letters of the ward, drawn as a path around (x, y) of half-height g.
void runeGlyph(cairo_t* cr, int glyph, double x, double y, double g) {
    cairo_new_path(cr);
    if (glyph == 0) {
        cairo_move_to(cr, x, y - g * 1.4);
        cairo_line_to(cr, x, y + g * 1.4);
        cairo_move_to(cr, x - g, y - g * 1.2);
        cairo_line_to(cr, x, y - g * 0.2);
        cairo_line_to(cr, x + g, y - g * 1.2);
    } else if (glyph == 1) {
        cairo_move_to(cr, x, y - g * 1.4);
        cairo_line_to(cr, x + g, y);
        cairo_line_to(cr, x, y + g * 1.4);
        cairo_line_to(cr, x - g, y);
        cairo_close_path(cr);
        cairo_move_to(cr, x, y - g * 0.5);
        cairo_line_to(cr, x, y + g * 0.5);
    } else {
        cairo_move_to(cr, x - g * 0.6, y + g * 1.4);
        cairo_line_to(cr, x - g * 0.6, y - g * 1.4);
        cairo_line_to(cr, x + g * 0.8, y - g * 0.5);
        cairo_line_to(cr, x - g * 0.6, y + g * 0.3);
        cairo_line_to(cr, x + g * 0.8, y + g * 1.4);
    }
}

} // namespace

AuraPainter::AuraPainter()
    : EffectPainter({{"style",
                      Kind::Word,
                      {"burn", "poison", "frozen", "slow", "chains", "bubble", "aegis", "attack", "defence",
                       "crit", "agility"}},
                     {"colour", Kind::Colour},
                     {"core", Kind::Colour},
                     {"stars", Kind::Number},
                     {"size", Kind::Number}},
                    {}) {}

void AuraPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    EffectPhase phase = phaseOf(frame);
    double cycle = static_cast<double>(phase.step) / phase.steps;
    std::string style = word(frame, "style", "burn");
    if (style == "burn")
        paintBurn(cr, frame, cycle);
    else if (style == "poison")
        paintPoison(cr, frame, cycle);
    else if (style == "frozen")
        paintFrozen(cr, frame, cycle);
    else if (style == "slow")
        paintSlow(cr, frame, cycle);
    else if (style == "chains")
        paintChains(cr, frame, cycle);
    else if (style == "bubble")
        paintBubble(cr, frame, cycle);
    else if (style == "aegis")
        paintAegis(cr, frame, cycle);
    else
        paintLowered(cr, frame, cycle, style);
}

void AuraPainter::paintBurn(cairo_t* cr, const FrameArt& frame, double cycle) const {
    double size = number(frame, "size", 80);
    Colour flame = colour(frame, "colour", {1, 0.42, 0.08, 1});
    Colour core = colour(frame, "core", {1, 0.9, 0.45, 1});
    int s = seed(frame);
    AddedLight light(cr);
    lightOval(cr, 0, size * 0.2, size * 0.9, size * 0.7, 0, flame, flame.darker(0.3), 0.5);
    for (int i = 0; i < BURN_TONGUES; ++i) {
        double k = (i / double(BURN_TONGUES - 1)) * 2 - 1;
        double w = wave(cycle, noise(s, i));
        double h = size * (1.1 - 0.4 * k * k) * (0.8 + 0.25 * w);
        flameTongue(cr, k * size * 0.7, size * (0.75 - 0.25 * (1 - k * k)), size * 0.38, h, 0.3 * w, core,
                    flame, 0.9);
    }
    lightOval(cr, 0, size * 0.62, size * 0.95, size * 0.22, 0, core, flame, 0.8);
    for (int i = 0; i < 8; ++i) {
        double rise = std::fmod(cycle + noise(s, i + 20), 1.0);
        double x = size * 1.4 * (noise(s, i + 30) - 0.5) + 6 * wave(cycle, i * 0.3);
        lightBall(cr, x, size * (0.4 - 1.4 * rise), 4 + 3 * (1 - rise), core, flame, 1 - rise);
    }
}

void AuraPainter::paintPoison(cairo_t* cr, const FrameArt& frame, double cycle) const {
    double size = number(frame, "size", 80);
    Colour venom = colour(frame, "colour", {0.5, 0.85, 0.15, 1});
    Colour core = colour(frame, "core", {0.75, 0.35, 0.85, 1});
    int s = seed(frame);
    {
        AddedLight light(cr);
        lightOval(cr, 0, 0, size * 0.9, size * 1.0, 0, venom.lighter(0.2), venom.darker(0.2),
                  0.7 + 0.1 * wave(cycle, 0));
    }
    for (int i = 0; i < POISON_BUBBLES; ++i) {
        double rise = std::fmod(cycle + noise(s, i), 1.0);
        double x = size * 1.3 * (noise(s, i + 10) - 0.5) + 5 * wave(cycle, noise(s, i + 20));
        double y = size * (0.7 - 1.7 * rise);
        double r = size * (0.11 + 0.1 * noise(s, i + 30)) * (0.6 + 0.6 * rise);
        bubble(cr, x, y, r, i % 3 == 0 ? core : venom, bell(rise));
    }
}

void AuraPainter::paintFrozen(cairo_t* cr, const FrameArt& frame, double cycle) const {
    double size = number(frame, "size", 80);
    Colour ice = colour(frame, "colour", {0.6, 0.88, 1, 1});
    Colour core = colour(frame, "core", {0.92, 0.99, 1, 1});
    int s = seed(frame);
    double w = size * 0.85;
    double h = size * 1.5;
    cairo_new_path(cr);
    cairo_move_to(cr, -w, h * 0.55);
    cairo_line_to(cr, -w * 1.05, -h * 0.2);
    cairo_line_to(cr, -w * 0.7, -h * 0.62);
    cairo_line_to(cr, -w * 0.1, -h * 0.72);
    cairo_line_to(cr, w * 0.55, -h * 0.6);
    cairo_line_to(cr, w * 1.02, -h * 0.15);
    cairo_line_to(cr, w * 0.95, h * 0.55);
    cairo_close_path(cr);
    fillShaded(cr, ice.withAlpha(0.5), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.7, -h * 0.62);
    cairo_line_to(cr, -w * 0.3, -h * 0.1);
    cairo_line_to(cr, w * 0.55, -h * 0.6);
    cairo_move_to(cr, -w * 0.3, -h * 0.1);
    cairo_line_to(cr, -w * 0.2, h * 0.55);
    cairo_move_to(cr, -w * 0.3, -h * 0.1);
    cairo_line_to(cr, w * 1.02, -h * 0.15);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
    AddedLight light(cr);
    cairo_save(cr);
    cairo_move_to(cr, -w, h * 0.55);
    cairo_line_to(cr, -w * 1.05, -h * 0.2);
    cairo_line_to(cr, -w * 0.7, -h * 0.62);
    cairo_line_to(cr, -w * 0.1, -h * 0.72);
    cairo_line_to(cr, w * 0.55, -h * 0.6);
    cairo_line_to(cr, w * 1.02, -h * 0.15);
    cairo_line_to(cr, w * 0.95, h * 0.55);
    cairo_close_path(cr);
    cairo_clip(cr);
    double sweep = -w * 0.9 + w * 1.8 * cycle;
    lightOval(cr, sweep, -h * 0.1, w * 0.18, h * 0.6, 0.35, WHITE, core, 0.55);
    cairo_restore(cr);
    for (int i = 0; i < 6; ++i) {
        double glint = bell(std::fmod(cycle + noise(s, i), 1.0));
        twinkle(cr, w * 1.8 * (noise(s, i + 10) - 0.5), h * (noise(s, i + 20) - 0.6), size * 0.1, core,
                glint);
    }
}

void AuraPainter::paintSlow(cairo_t* cr, const FrameArt& frame, double cycle) const {
    double size = number(frame, "size", 70);
    Colour tone = colour(frame, "colour", {0.45, 0.6, 1, 1});
    Colour core = colour(frame, "core", {0.85, 0.92, 1, 1});
    double cy = -size * 0.2;
    {
        AddedLight light(cr);
        lightBall(cr, 0, cy, size * 1.1, tone.lighter(0.2), tone, 0.45);
        ringLight(cr, 0, cy, size * 0.8, size * 0.8, size * 0.08, tone, 0.9);
        for (int i = 0; i < CLOCK_TICKS; ++i) {
            double a = 2 * M_PI * i / CLOCK_TICKS;
            double r0 = size * (i % 3 == 0 ? 0.58 : 0.66);
            cairo_new_path(cr);
            cairo_move_to(cr, r0 * std::cos(a), cy + r0 * std::sin(a));
            cairo_line_to(cr, size * 0.74 * std::cos(a), cy + size * 0.74 * std::sin(a));
            cairo_set_line_width(cr, i % 3 == 0 ? 4 : 2);
            cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.9);
            cairo_stroke(cr);
        }
    }
    double hand = -M_PI / 2 + 2 * M_PI * cycle;
    limb(cr, 0, cy, size * 0.55 * std::cos(hand), cy + size * 0.55 * std::sin(hand), 7, 4, core);
    limb(cr, 0, cy, size * 0.35 * std::cos(hand / 12 - 1), cy + size * 0.35 * std::sin(hand / 12 - 1), 8, 5,
         tone.lighter(0.3));
    ellipsePath(cr, 0, cy, 6, 6);
    fillShaded(cr, tone, 1.5);
    AddedLight light(cr);
    for (int i = 0; i < 3; ++i) {
        double k = std::fmod(cycle + i / 3.0, 1.0);
        ringLight(cr, 0, size * 0.9, size * (0.3 + 0.8 * k), size * (0.3 + 0.8 * k) * 0.3, 3, tone, 1 - k);
    }
}

void AuraPainter::paintChains(cairo_t* cr, const FrameArt& frame, double cycle) const {
    double size = number(frame, "size", 80);
    Colour iron = colour(frame, "colour", {0.55, 0.5, 0.55, 1});
    Colour core = colour(frame, "core", {0.8, 0.3, 1, 1});
    {
        AddedLight light(cr);
        lightBall(cr, 0, 0, size * (1.1 + 0.1 * wave(cycle, 0)), core, core.darker(0.4), 0.5);
    }
    for (int strand = 0; strand < 2; ++strand) {
        double dir = strand == 0 ? 1 : -1;
        for (int i = 0; i < CHAIN_LINKS; ++i) {
            double k = (i / double(CHAIN_LINKS - 1)) * 2 - 1;
            double x = k * size * 0.95;
            double y = dir * k * size * 0.65 + 2 * wave(cycle, i * 0.1);
            double angle = dir * std::atan2(0.65, 0.95) + (i % 2 ? M_PI / 2 : 0);
            ellipsePath(cr, x, y, size * 0.13, size * 0.075, angle);
            cairo_set_line_width(cr, size * 0.08);
            cairo_set_source_rgba(cr, OUTLINE.r, OUTLINE.g, OUTLINE.b, 1);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, size * 0.045);
            Colour lit = iron.lighter(0.1 + 0.4 * bell(std::fmod(cycle + k * 0.5 + 1, 1.0)));
            lit.use(cr);
            cairo_stroke(cr);
        }
    }
    ellipsePath(cr, 0, 0, size * 0.2, size * 0.24);
    fillShaded(cr, {0.7, 0.55, 0.25, 1});
    ellipsePath(cr, 0, -size * 0.03, size * 0.05, size * 0.06);
    OUTLINE.use(cr);
    cairo_fill(cr);
}

void AuraPainter::paintBubble(cairo_t* cr, const FrameArt& frame, double cycle) const {
    double size = number(frame, "size", 95);
    Colour tone = colour(frame, "colour", {1, 0.8, 0.3, 1});
    Colour core = colour(frame, "core", {1, 0.98, 0.85, 1});
    double breathe = 1 + 0.03 * wave(cycle, 0);
    double r = size * breathe;
    {
        AddedLight light(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_pattern_t* shell = cairo_pattern_create_radial(0, 0, r * 0.5, 0, 0, r);
        cairo_pattern_add_color_stop_rgba(shell, 0, tone.r, tone.g, tone.b, 0.05);
        cairo_pattern_add_color_stop_rgba(shell, 0.85, tone.r, tone.g, tone.b, 0.3);
        cairo_pattern_add_color_stop_rgba(shell, 1, core.r, core.g, core.b, 0.75);
        cairo_set_source(cr, shell);
        cairo_fill(cr);
        cairo_pattern_destroy(shell);
        for (int i = 0; i < 6; ++i) {
            double a = 2 * M_PI * (i / 6.0 + cycle / 6);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_scale(cr, 1, 0.35);
            cairo_arc(cr, 0, 0, r * 0.96, a, a + 0.6);
            cairo_restore(cr);
            cairo_set_line_width(cr, 3);
            cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.7);
            cairo_stroke(cr);
        }
        int stars = static_cast<int>(number(frame, "stars", 0));
        for (int i = 0; i < stars; ++i) {
            double a = 2 * M_PI * (i / double(stars) + cycle / stars);
            twinkle(cr, r * 1.02 * std::cos(a), r * 0.3 * std::sin(a) + r * 0.1, size * 0.1, core,
                    0.6 + 0.4 * std::sin(a));
        }
        double shine = -M_PI * 0.75 + 0.6 * wave(cycle, 0);
        lightOval(cr, r * 0.6 * std::cos(shine), r * 0.6 * std::sin(shine), r * 0.3, r * 0.12,
                  shine + M_PI / 2, WHITE, core, 0.9);
    }
    paintWardRunes(cr, r, cycle, tone, core);
}

void AuraPainter::paintWardRunes(cairo_t* cr, double r, double cycle, const Colour& tone,
                                 const Colour& core) {
    Colour edge = tone.darker(0.5);
    ellipsePath(cr, 0, 0, r, r);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.6);
    cairo_stroke(cr);
    // The runes turn once round the ward in a loop; those behind it are dimmer and smaller.
    for (int i = 0; i < WARD_RUNES; ++i) {
        double a = 2 * M_PI * (i / double(WARD_RUNES) + cycle / WARD_RUNES);
        double depth = 0.5 + 0.5 * std::sin(a);
        double x = r * 1.08 * std::cos(a);
        double y = r * 0.28 * std::sin(a) + r * 0.45;
        double g = r * (0.09 + 0.05 * depth);
        runeGlyph(cr, i % RUNE_GLYPHS, x, y, g);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 5);
        cairo_set_source_rgba(cr, edge.r, edge.g, edge.b, 0.4 + 0.5 * depth);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.2);
        cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.5 + 0.5 * depth);
        cairo_stroke(cr);
    }
    AddedLight light(cr);
    ringLight(cr, 0, r * 0.45, r * 1.08, r * 0.28, 2, tone, 0.8);
}

void AuraPainter::paintAegis(cairo_t* cr, const FrameArt& frame, double cycle) const {
    double size = number(frame, "size", 100);
    Colour gold = colour(frame, "colour", {1, 0.75, 0.2, 1});
    Colour core = colour(frame, "core", {1, 0.98, 0.85, 1});
    double r = size * (1 + 0.02 * wave(cycle, 0));
    {
        AddedLight light(cr);
        rays(cr, 5, AEGIS_RAYS, 0, 0, r * 0.9, r * 1.45, r * 0.09, 2 * M_PI * cycle / AEGIS_RAYS, gold,
             0.55 + 0.2 * wave(cycle, 0.25));
    }
    // A hard shell of hexagonal plates, unlike the soft ward of magic: each plate is outlined and
    // the whole shell is rimmed in gold.
    cairo_save(cr);
    ellipsePath(cr, 0, 0, r, r);
    cairo_clip(cr);
    ellipsePath(cr, 0, 0, r, r);
    cairo_set_source_rgba(cr, gold.r, gold.g, gold.b, 0.18);
    cairo_fill(cr);
    double plate = r * 0.34;
    Colour seam = gold.darker(0.45);
    for (int row = -3; row <= 3; ++row) {
        for (int col = -3; col <= 3; ++col) {
            double x = col * plate * 1.5;
            double y = row * plate * std::sqrt(3.0) + (col % 2 ? plate * std::sqrt(3.0) / 2 : 0);
            cairo_new_path(cr);
            for (int k = 0; k < 6; ++k)
                cairo_line_to(cr, x + plate * std::cos(M_PI * k / 3), y + plate * std::sin(M_PI * k / 3));
            cairo_close_path(cr);
            double glint = bell(std::fmod(cycle + 0.13 * (row + 3) + 0.07 * (col + 3), 1.0));
            cairo_set_source_rgba(cr, core.r, core.g, core.b, 0.05 + 0.3 * glint);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2.2);
            cairo_set_source_rgba(cr, seam.r, seam.g, seam.b, 0.75);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, r * 0.9, 2 * M_PI, 0);
    fillShaded(cr, gold, 2.5);
    int stars = static_cast<int>(number(frame, "stars", AEGIS_STARS));
    for (int i = 0; i < stars; ++i) {
        double a = M_PI + M_PI * (i + 0.5) / stars + 0.12 * wave(cycle, i / double(stars));
        double x = r * 1.15 * std::cos(a);
        double y = r * 1.15 * std::sin(a);
        double k = r * 0.15;
        cairo_new_path(cr);
        for (int p = 0; p < 10; ++p) {
            double rr = p % 2 == 0 ? k : k * 0.42;
            double b = -M_PI / 2 + M_PI * p / 5 + 2 * M_PI * cycle / 5;
            cairo_line_to(cr, x + rr * std::cos(b), y + rr * std::sin(b));
        }
        cairo_close_path(cr);
        fillShaded(cr, gold.lighter(0.35), 2);
    }
    AddedLight light(cr);
    double sweep = -r + 2 * r * cycle;
    lightOval(cr, sweep, -r * 0.2, r * 0.12, r * 0.7, 0.4, WHITE, core, 0.6 * bell(cycle));
    lightOval(cr, -r * 0.45, -r * 0.5, r * 0.28, r * 0.1, -0.7, WHITE, core, 0.9);
}

void AuraPainter::paintLowered(cairo_t* cr, const FrameArt& frame, double cycle,
                               const std::string& sign) const {
    double size = number(frame, "size", 60);
    Colour tone = colour(frame, "colour", {0.9, 0.25, 0.2, 1});
    Colour core = colour(frame, "core", {1, 0.75, 0.6, 1});
    double cy = -size * 0.9;
    // A tinted halo laid on normally first, so that the state keeps its colour on a pale
    // background where added light would vanish.
    ellipsePath(cr, 0, cy, size * 1.05, size * 1.05);
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, cy, size * 0.2, 0, cy, size * 1.05);
    cairo_pattern_add_color_stop_rgba(halo, 0, tone.r, tone.g, tone.b, 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 0.7, tone.r, tone.g, tone.b, 0.3);
    cairo_pattern_add_color_stop_rgba(halo, 1, tone.r, tone.g, tone.b, 0);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    {
        AddedLight light(cr);
        lightBall(cr, 0, cy, size * 0.8, core, tone, 0.35 + 0.1 * wave(cycle, 0));
    }
    cairo_save(cr);
    cairo_translate(cr, 0, cy + size * 0.06 * std::sin(2 * M_PI * cycle));
    double s = size * 0.7;
    if (sign == "attack")
        swordSign(cr, s, {0.8, 0.82, 0.88, 1});
    else if (sign == "defence")
        shieldSign(cr, s, tone.mixed({0.6, 0.65, 0.75, 1}, 0.5));
    else if (sign == "crit")
        starSign(cr, s, {1, 0.8, 0.2, 1});
    else
        wingSign(cr, s, tone.lighter(0.2));
    cairo_restore(cr);
    for (int i = 0; i < FALLING_ARROWS * 2; ++i) {
        double k = std::fmod(cycle + (i / 2) / double(FALLING_ARROWS) + (i % 2) * 0.5, 1.0);
        double x = size * (i % 2 ? 0.8 : -0.8);
        double y = cy - size * 0.8 + size * 1.6 * k;
        arrowDown(cr, x, y, size * 0.46, tone, ARROW_LEAST + (1 - ARROW_LEAST) * bell(k));
    }
}

} // namespace tq::content::anim::effects
