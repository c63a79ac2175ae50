/*
 * Paints the light and motion effects of a move around a figure whose joints are already known.
 * One entry point paints what belongs behind the body and the other what belongs in front, so the
 * caller draws the body between the two. Each entry point checks the flourish's values and calls a
 * painter for those that are set, which lets the painters take a positive value for granted. The
 * painters place their shapes from the joints or from the ground line, in whatever matrix the
 * caller has set, so the effects turn and fall with the figure.
 */
#include "tools/content/anim/humanoid/HumanoidFlourishes.h"

#include <cmath>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim {
namespace {} // namespace

using namespace humanoid;

void HumanoidFlourishes::drawUnder(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& f,
                                   const HumanoidJoints& j) const {
    // This glow belongs to the look and not to the move, so it shows in each stance until the
    // figure has fallen completely; the effects below need a value in the flourish.
    if (look_.aura && pose.fall < 1) {
        drawLastingAura(cr, pose, f, j);
    }
    if (f.aura > 0) {
        drawAura(cr, pose, f, j);
    }
    if (f.ring > 0) {
        drawRing(cr, pose, f, j);
    }
    if (f.streaks > 0) {
        drawStreaks(cr, pose, f, j);
    }
    // The whirl is painted in two passes, whole hoops here and their near halves after the body,
    // so that it seems to wrap around the figure.
    if (f.whirl > 0) {
        drawWhirlBehind(cr, pose, f, j);
    }
}

void HumanoidFlourishes::drawOver(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& f,
                                  const HumanoidJoints& j) const {
    if (f.smear) {
        drawSmear(cr, pose, f, j);
    }
    if (f.whirl > 0) {
        drawWhirlInFront(cr, pose, f, j);
    }
    if (f.tipLight > 0) {
        drawTipLight(cr, pose, f, j);
    }
    if (f.handLight > 0) {
        drawHandLight(cr, pose, f, j);
    }
    if (f.swirl > 0) {
        drawSwirl(cr, pose, f, j);
    }
    if (f.blast > 0) {
        drawBlast(cr, pose, f, j);
    }
    if (f.wheel > 0) {
        drawWheel(cr, pose, f, j);
    }
    if (f.palms > 0) {
        drawPalms(cr, pose, f, j);
    }
    if (f.cuts > 0) {
        drawCuts(cr, pose, f, j);
    }
    if (f.quake > 0) {
        drawQuake(cr, pose, f, j);
    }
    if (f.spark > 0) {
        drawSpark(cr, pose, f, j);
    }
}

void HumanoidFlourishes::drawLastingAura(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish&,
                                         const HumanoidJoints& j) const {
    // The light dies with the figure.
    Point centre = mid(j.hip, j.neck);
    // Size and strength fade together: at half a fall the radius is 0.5 * 0.7 = 0.35 of the height
    // and the alpha 0.225.
    glow(cr, centre.x, centre.y, unit(0.5) * (1 - 0.6 * pose.fall),
         look_.aura->withAlpha(0.45 * (1 - pose.fall)));
}

void HumanoidFlourishes::drawAura(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                  const HumanoidJoints& j) const {
    Point centre = mid(j.hip, j.neck);
    // One value drives both size and strength: an aura of 0.2 gives a radius of 0.55 of the height
    // and an alpha of 0.45.
    glow(cr, centre.x, centre.y, unit(0.35 + f.aura), look_.glow.withAlpha(0.25 + f.aura));
}

void HumanoidFlourishes::drawRing(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                  const HumanoidJoints&) const {
    // The ring lies on the ground ahead of the figure, flattened to 0.3 of its width to look
    // level. Its radius must be above zero, because it is a divisor below; the caller's check
    // ensures that.
    double cx = unit(0.55), rx = unit(f.ring), ry = rx * 0.3;
    cairo_save(cr);
    cairo_translate(cr, cx, -ry * 0.2);
    cairo_scale(cr, 1, ry / rx);
    glow(cr, 0, 0, rx * 1.1, look_.glow.withAlpha(0.45));
    // The squeezed matrix serves only to flatten the round glow. It is dropped before the outlines
    // are stroked, since it would make their lines thinner at the front and back than at the
    // sides.
    cairo_restore(cr);
    for (double scale : {1.0, 0.75}) {
        ellipsePath(cr, cx, -ry * 0.2, rx * scale, ry * scale);
        look_.glow.lighter(0.3).use(cr);
        cairo_set_line_width(cr, unit(0.012));
        cairo_stroke(cr);
    }
    constexpr int RUNES = 8;
    for (int i = 0; i < RUNES; ++i) {
        double angle = 2 * M_PI * i / RUNES;
        // The dots run at 0.87 of the radius, between the two outlines at 0.75 and 1.
        circle(cr, {cx + rx * 0.87 * std::cos(angle), -ry * 0.2 + ry * 0.87 * std::sin(angle)}, unit(0.01),
               WHITE, 0);
    }
}

void HumanoidFlourishes::drawStreaks(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                     const HumanoidJoints& j) const {
    for (int i = 0; i < 5; ++i) {
        // Five lines from 0.35 of the height above the hip to 0.21 below it. The remainders vary
        // their starts and lengths in a fixed pattern, so the streaks look uneven yet stay the
        // same from frame to frame.
        double y = j.hip.y + unit(-0.35 + 0.14 * i);
        double from = j.hip.x - unit(0.2 + 0.05 * (i % 2));
        line(cr, {from, y}, {from - unit(0.35 + 0.1 * (i % 3)) * f.streaks, y}, 2,
             WHITE.withAlpha(0.6 * f.streaks));
    }
}

void HumanoidFlourishes::drawWhirlBehind(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                         const HumanoidJoints& j) const {
    for (int i = 0; i < 3; ++i) {
        // Heights and radii must match those of the front pass, or the two halves of each hoop
        // come apart. The hoops sit at 0.2, -0.02 and -0.24 from the hip and narrow upwards: 0.5,
        // 0.44 and 0.38.
        double y = j.hip.y + unit(0.2 - 0.22 * i);
        ellipsePath(cr, j.hip.x, y, unit(0.5 - 0.06 * i), unit(0.09));
        look_.glow.withAlpha(0.35 * f.whirl).use(cr);
        cairo_set_line_width(cr, unit(0.03));
        cairo_stroke(cr);
    }
}

void HumanoidFlourishes::drawSmear(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& f,
                                   const HumanoidJoints& j) const {
    // The smear is a band around the shoulder, from 0.6 of the distance to the weapon's end out to
    // that full distance, covering the angles between the start of the swing and the weapon's
    // present one.
    double radius = length(j.weaponEnd - j.shoulder);
    double from = arcAngle(f.smearFrom), to = arcAngle(pose.weapon);
    cairo_new_path(cr);
    // Pose angles and cairo's arc angles grow in opposite directions, so a swing with a falling
    // pose angle needs the forward arc. The wrong call would sweep the long way round the circle.
    // The inner arc runs back the other way, which closes the band without crossing itself.
    if (f.smearFrom > pose.weapon) {
        cairo_arc(cr, j.shoulder.x, j.shoulder.y, radius, from, to);
        cairo_arc_negative(cr, j.shoulder.x, j.shoulder.y, radius * 0.6, to, from);
    } else {
        cairo_arc_negative(cr, j.shoulder.x, j.shoulder.y, radius, from, to);
        cairo_arc(cr, j.shoulder.x, j.shoulder.y, radius * 0.6, to, from);
    }
    cairo_close_path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(j.shoulder.x, j.shoulder.y, radius * 0.6,
                                                        j.shoulder.x, j.shoulder.y, radius);
    // The fade begins at the band's inner edge, fully clear, and is brightest at the rim, where
    // the weapon moves fastest.
    cairo_pattern_add_color_stop_rgba(fade, 0, look_.glow.r, look_.glow.g, look_.glow.b, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.8, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0.85);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up the one from
    // creating it.
    cairo_pattern_destroy(fade);
}

void HumanoidFlourishes::drawWhirlInFront(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                          const HumanoidJoints& j) const {
    for (int i = 0; i < 3; ++i) {
        double y = j.hip.y + unit(0.2 - 0.22 * i);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, j.hip.x, y);
        cairo_scale(cr, unit(0.5 - 0.06 * i), unit(0.09));
        // With y growing downward these angles cover the lower, nearer half of the hoop, stopping
        // 0.2 radians short of each side. The matrix is restored before the stroke so that the
        // line keeps an even width.
        cairo_arc(cr, 0, 0, 1, 0.2, M_PI - 0.2);
        cairo_restore(cr);
        WHITE.withAlpha(0.7 * f.whirl).use(cr);
        cairo_set_line_width(cr, unit(0.022));
        cairo_stroke(cr);
    }
}

void HumanoidFlourishes::drawTipLight(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                      const HumanoidJoints& j) const {
    glow(cr, j.weaponEnd.x, j.weaponEnd.y, unit(f.tipLight), look_.glow.withAlpha(0.9));
    // A white core of 0.4 of the radius, painted over the coloured glow so that the centre looks
    // hottest.
    glow(cr, j.weaponEnd.x, j.weaponEnd.y, unit(f.tipLight * 0.4), WHITE.withAlpha(0.9));
}

void HumanoidFlourishes::drawHandLight(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                       const HumanoidJoints& j) const {
    glow(cr, j.handFront.x, j.handFront.y, unit(f.handLight), look_.glow.withAlpha(0.85));
    glow(cr, j.handBack.x, j.handBack.y, unit(f.handLight * 0.8), look_.glow.withAlpha(0.7));
}

void HumanoidFlourishes::drawSwirl(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                   const HumanoidJoints& j) const {
    Point centre = j.weaponEnd + Point{0, -unit(0.06)};
    for (int i = 0; i < 4; ++i) {
        // Each arc is 0.05 wider than the last, before the swirl's scaling, and starts 1.3 radians
        // further round; with a sweep of 216 degrees and falling alpha, from 0.8 to 0.35, they
        // read as one spiral.
        double radius = unit(0.04 + 0.05 * i) * (0.5 + f.swirl);
        cairo_new_path(cr);
        cairo_arc(cr, centre.x, centre.y, radius, i * 1.3, i * 1.3 + M_PI * 1.2);
        look_.glow.lighter(0.2 * i).withAlpha(0.8 - 0.15 * i).use(cr);
        cairo_set_line_width(cr, unit(0.02));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void HumanoidFlourishes::drawBlast(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                   const HumanoidJoints& j) const {
    Point from = j.weaponEnd;
    // The blast leaves the weapon's end along +x whatever the weapon's angle. It opens from a
    // mouth 0.06 of the height tall: a blast of 1 reaches one height ahead and bulges to at most
    // 0.32 on each side in its control points.
    double reach = unit(f.blast), half = reach * 0.28 + unit(0.04);
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y - unit(0.03));
    cairo_curve_to(cr, from.x + reach * 0.4, from.y - half, from.x + reach, from.y - half, from.x + reach,
                   from.y);
    cairo_curve_to(cr, from.x + reach, from.y + half, from.x + reach * 0.4, from.y + half, from.x,
                   from.y + unit(0.03));
    cairo_close_path(cr);
    cairo_pattern_t* beam = cairo_pattern_create_linear(from.x, 0, from.x + reach, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(beam, 0.4, look_.glow.r, look_.glow.g, look_.glow.b, 0.75);
    cairo_pattern_add_color_stop_rgba(beam, 1, look_.glow.r, look_.glow.g, look_.glow.b, 0.1);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    for (double s : {0.35, 0.7}) {
        ellipsePath(cr, from.x + reach * s, from.y, unit(0.02) + reach * 0.04, half * s * 1.1);
        WHITE.withAlpha(0.6).use(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void HumanoidFlourishes::drawWheel(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                   const HumanoidJoints& j) const {
    // The centre is 0.8 of the radius above the front hand, so the hand lies just inside the lower
    // rim and seems to hold the wheel. The rim is painted after the spokes to cover where they
    // meet it, and the hub comes last.
    Point centre = j.handFront + Point{0, -unit(f.wheel) * 0.8};
    double radius = unit(f.wheel);
    glow(cr, centre.x, centre.y, radius * 1.4, look_.glow.withAlpha(0.6));
    constexpr int SPOKES = 8;
    for (int i = 0; i < SPOKES; ++i) {
        double angle = 2 * M_PI * i / SPOKES;
        Point rim = centre + Point{std::cos(angle), std::sin(angle)} * radius;
        line(cr, centre, rim, unit(0.012), look_.trim);
        polygon(cr,
                {rim + Point{std::cos(angle + 0.3), std::sin(angle + 0.3)} * unit(0.02),
                 rim + Point{std::cos(angle), std::sin(angle)} * unit(0.05),
                 rim + Point{std::cos(angle - 0.3), std::sin(angle - 0.3)} * unit(0.02)},
                look_.glow);
    }
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
    OUTLINE.use(cr);
    cairo_set_line_width(cr, unit(0.035));
    cairo_stroke_preserve(cr);
    look_.trim.lighter(0.3).use(cr);
    cairo_set_line_width(cr, unit(0.022));
    cairo_stroke(cr);
    circle(cr, centre, unit(0.025), look_.trim);
}

void HumanoidFlourishes::drawPalms(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                   const HumanoidJoints& j) const {
    for (int i = 0; i < f.palms; ++i) {
        // The remainder scatters the palms up and down without a random source: the first five sit
        // at -0.10, 0, 0.10, -0.05 and 0.05 of the height from the hand, so the picture is the
        // same each time.
        Point at = j.handFront + Point{unit(0.08 + 0.07 * i), unit(((i * 37) % 5 - 2) * 0.05)};
        ellipsePath(cr, at.x, at.y, unit(0.035), unit(0.055));
        look_.glow.withAlpha(0.55).use(cr);
        cairo_fill_preserve(cr);
        WHITE.withAlpha(0.8).use(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void HumanoidFlourishes::drawCuts(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                  const HumanoidJoints& j) const {
    Point centre = j.shoulder + Point{unit(0.42), unit(0.05)};
    for (int i = 0; i < f.cuts; ++i) {
        // Each cut is turned 1.1 radians from the one before, so three cuts lie at 0.7, 1.8 and
        // 2.9 and cross at a common centre ahead of the shoulder.
        double angle = 0.7 + 1.1 * i;
        Point along{std::cos(angle), std::sin(angle)};
        line(cr, centre - along * unit(0.22), centre + along * unit(0.22), unit(0.03),
             look_.glow.withAlpha(0.7));
        line(cr, centre - along * unit(0.2), centre + along * unit(0.2), unit(0.01), WHITE);
    }
}

void HumanoidFlourishes::drawQuake(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                   const HumanoidJoints& j) const {
    // Takes only the x of the weapon's end and stays at the ground, so the quake spreads along the
    // floor even when the weapon is still above it.
    Point at{j.weaponEnd.x, -unit(0.01)};
    for (int i = -2; i <= 2; ++i) {
        // The outer cracks run level and the inner ones rise: the middle one goes 0.04 of the
        // height straight up, its neighbours 0.02, the outermost not at all.
        Point end = at + Point{unit(0.12) * i, -unit(0.02) * (2 - std::abs(i))};
        line(cr, at, end, 2.5, look_.glow.withAlpha(0.8 * f.quake));
    }
    for (int i = 0; i < 4; ++i) {
        double x = at.x + unit(-0.2 + 0.13 * i);
        ellipsePath(cr, x, -unit(0.04 + 0.02 * (i % 2)), unit(0.06) * f.quake, unit(0.035) * f.quake);
        Colour{0.75, 0.65, 0.5, 0.7}.use(cr);
        cairo_fill(cr);
    }
}

void HumanoidFlourishes::drawSpark(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                                   const HumanoidJoints& j) const {
    // The spark sits at the front foot for a kick, ahead of the front hand near the ground, or
    // otherwise at the weapon's end. As up is negative, the smaller y below is the higher one: a
    // spark of 0.1 is never centred lower than 0.1 of the height above the ground.
    Point at = f.sparkAt == HumanoidFlourish::FrontFoot ? j.footFront
               : f.sparkAt == HumanoidFlourish::GroundAhead
                   ? Point{j.handFront.x + unit(0.1), -unit(f.spark * 0.7)}
                   : j.weaponEnd;
    // A blow that lands low still throws its sparks up off the ground, not into it.
    at.y = std::min(at.y, -unit(f.spark));
    spark(cr, at, unit(f.spark), look_.glow);
}

} // namespace tq::content::anim
