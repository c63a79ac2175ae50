// The pictures of the icon sheets: potions, eggs, the eight pieces of an equipment set, skill
// badges and unit portraits. Each is drawn in a box of about 64 px around the origin; the look
// of a sheet moves the origin into the icon's square.

#include <cmath>

#include "tools/content/anim/ui/SceneLayer.h"
#include "tools/content/anim/ui/Track.h"
#include "tools/content/anim/ui/UiKit.h"
#include "tools/content/anim/ui/UnitFigure.h"

namespace tq::content::anim::ui {
namespace {

/// The reach of a unit's figure from its focus that a portrait's window holds at zoom 1.
constexpr double FIGURE_REACH = 60;

// At alpha 0.28 the glass lets the background and the liquid's tone show. The neck, which holds no
// liquid, is painted from the same colour at 0.6 so that it doesn't fade away.
constexpr Colour GLASS{0.80, 0.92, 1.0, 0.28};
constexpr Colour CORK{0.66, 0.45, 0.25, 1};
constexpr Colour LEATHER{0.50, 0.30, 0.16, 1};
constexpr Colour RUBY{0.86, 0.16, 0.22, 1};
constexpr Colour DEEP{0.20, 0.16, 0.30, 1};

// The ellipse is tilted by about 34 degrees and painted in half-clear white, so the colour beneath
// still tints it. Painters call this last, since a later fill would cover the highlight.
void shine(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipsePath(cr, x, y, rx, ry, -0.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
}

void gem(cairo_t* cr, double x, double y, double radius, const Colour& colour) {
    cairo_move_to(cr, x, y - radius);
    cairo_line_to(cr, x + radius, y);
    cairo_line_to(cr, x, y + radius);
    cairo_line_to(cr, x - radius, y);
    cairo_close_path(cr);
    fillShaded(cr, colour, 1.5);
    shine(cr, x - radius * 0.3, y - radius * 0.3, radius * 0.3, radius * 0.15);
}

// Only lays the outline down as the current path; the caller decides whether to fill, clip or
// stroke it. A shape that isn't one of the three named ones gets the round flask.
void potionBody(cairo_t* cr, std::string_view shape) {
    if (shape == "tall")
        roundedRectPath(cr, -19, -20, 38, 50, 12);
    else if (shape == "square")
        roundedRectPath(cr, -19, -10, 38, 38, 7);
    else if (shape == "gourd") {
        // A new sub-path keeps cairo from drawing a line from an earlier point to the arc's start.
        // The upper bulb leaves its bottom open and the lower one its top. The second arc is
        // joined to the first by a straight line and the close adds the other, which together make
        // the waist.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -9, 12, M_PI * 0.8, M_PI * 2.2);
        cairo_arc(cr, 0, 12, 20, -M_PI * 0.32, M_PI * 1.32);
        cairo_close_path(cr);
    } else {
        cairo_new_sub_path(cr);
        // The arc leaves a gap at the top that the close bridges with a flat shoulder, about 19
        // wide at y = -13. The round flask's neck runs from -26 to -12 and so meets it.
        cairo_arc(cr, 0, 7, 22, -M_PI * 0.36, M_PI * 1.36);
        cairo_close_path(cr);
    }
}

void paintPotion(cairo_t* cr, const SceneFrame& v) {
    std::string shape = v.text("shape", "round");
    Colour liquid = v.colour("colour", RUBY);
    double level = v.number("level", 0.62);
    // The top of the neck depends on the shape because the bodies differ in height. The cork is
    // placed from the same value further down, so a change here moves both.
    double neckTop = shape == "tall" ? -30 : shape == "gourd" ? -28 : -26;
    roundedRectPath(cr, -6, neckTop, 12, 14, 2);
    fillShaded(cr, GLASS.withAlpha(0.6), 2);
    potionBody(cr, shape);
    GLASS.use(cr);
    // The path has to survive this fill, since both the measuring and the clip below work on it.
    cairo_fill_preserve(cr);
    double x1, y1, x2, y2;
    // The liquid is fitted to the measured box of the body rather than to numbers for each shape,
    // so a new shape in `potionBody` needs no change here. The highlight at the end uses the same
    // box.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_save(cr);
    cairo_clip(cr);
    // The level is a share of the body's height, counted from the bottom, while y grows downwards.
    // The tall flask spans -20 to 30, so the default 0.62 puts the surface at 30 - 50 * 0.62 = -1.
    double surface = y2 - (y2 - y1) * level;
    // The rectangle reaches 2 units past the body at the sides and bottom; the clip trims it to
    // the glass, so no gap shows along the curved walls.
    cairo_rectangle(cr, x1 - 2, surface, x2 - x1 + 4, y2 - surface + 2);
    fillShaded(cr, liquid, 0);
    // A flat ellipse in a lighter tone makes the surface look seen slightly from above. It is as
    // wide as the whole body, and the clip cuts it where the glass is narrower.
    ellipsePath(cr, (x1 + x2) / 2, surface, (x2 - x1) / 2, 2.5);
    liquid.lighter(0.45).use(cr);
    cairo_fill(cr);
    // Three bubbles at 30, 50 and 70 percent of the width, lying 6, 11 and 6 units below the
    // surface. At a low level the clip hides those that would fall under the flask.
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, x1 + (x2 - x1) * (0.3 + 0.2 * i), surface + 6 + 5 * (i % 2), 1.8, 1.8);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_fill(cr);
    }
    // The clip must go before the outline is stroked, or the outer half of the line would be cut
    // off. The body's path is then laid again, because `cairo_clip` used it up and a restore
    // doesn't bring it back.
    cairo_restore(cr);
    potionBody(cr, shape);
    OUTLINE.use(cr);
    cairo_set_line_width(cr, OUTLINE_WIDTH);
    cairo_stroke(cr);
    // The cork starts 6 above the neck's top and is 8 high, so it overlaps the neck by 2 and hides
    // its upper edge.
    roundedRectPath(cr, -7.5, neckTop - 6, 15, 8, 3);
    fillShaded(cr, v.colour("corkcolour", CORK), 2);
    shine(cr, x1 + (x2 - x1) * 0.28, y1 + (y2 - y1) * 0.3, 2.5, (y2 - y1) * 0.16);
}

void paintEgg(cairo_t* cr, const SceneFrame& v) {
    Colour shell = v.colour("colour", PARCHMENT);
    Colour spots = v.colour("spotcolour", RUBY);
    // The same outline is needed three times, for the shell, the clip and the final stroke, so it
    // is kept in one place. Its two halves mirror each other, and the widest part lies below the
    // middle.
    auto eggPath = [cr] {
        cairo_move_to(cr, 0, -30);
        cairo_curve_to(cr, 18, -30, 25, 2, 24, 12);
        cairo_curve_to(cr, 23, 26, 12, 31, 0, 31);
        cairo_curve_to(cr, -12, 31, -23, 26, -24, 12);
        cairo_curve_to(cr, -25, 2, -18, -30, 0, -30);
        cairo_close_path(cr);
    };
    eggPath();
    fillShaded(cr, shell, 0);
    cairo_save(cr);
    eggPath();
    cairo_clip(cr);
    // The seed is cut to a whole number, so 2.9 gives the same spots as 2.
    int seed = static_cast<int>(v.number("seed", 2));
    for (int i = 0; i < 9; ++i) {
        // Each spot takes four draws: x, y, width and height. The offsets 0, 20, 40 and 60 keep
        // their indices apart as long as there are at most 20 spots. Spots may cross the edge of
        // the egg, where the clip trims them.
        ellipsePath(cr, -20 + 40 * scatter(seed, i), -24 + 52 * scatter(seed, i + 20),
                    3 + 5 * scatter(seed, i + 40), 2.5 + 4 * scatter(seed, i + 60));
        spots.use(cr);
        cairo_fill(cr);
    }
    // The band works as a switch: a value above zero paints it at a fixed height of 7, and a
    // larger value changes nothing. It is 60 wide, more than the egg, so the clip gives it its
    // curved ends. It covers the spots because it comes after them.
    double band = v.number("band", 0);
    if (band > 0) {
        cairo_rectangle(cr, -30, 4, 60, 7);
        spots.darker(0.2).use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    eggPath();
    OUTLINE.use(cr);
    cairo_set_line_width(cr, OUTLINE_WIDTH);
    cairo_stroke(cr);
    shine(cr, -10, -14, 4, 8);
}

// The colours that tie the pieces of one set together. Each piece is drawn by its own painter, so
// they match only when their layers are given the same three values.
struct Set {
    Colour metal;
    Colour trim;
    Colour gem;
};

// All eight pieces read their colours here, which keeps the defaults the same for each: grey
// metal, gold trim and a ruby gem.
Set setOf(const SceneFrame& v) {
    return {v.colour("colour", {0.7, 0.72, 0.76, 1}), v.colour("trimcolour", GOLD),
            v.colour("gemcolour", RUBY)};
}

void paintWeapon(cairo_t* cr, const SceneFrame& v) {
    Set set = setOf(v);
    std::string shape = v.text("shape", "sword");
    cairo_save(cr);
    // Weapons are drawn upright with the point at negative y, and this turns them clockwise to lie
    // along the diagonal. A sword's tip at (0, -38) lands near (27, -27). Coordinates below are
    // those before the turn.
    cairo_rotate(cr, M_PI / 4);
    if (shape == "staff" || shape == "spear" || shape == "axe" || shape == "hammer") {
        // The staff and the spear are all shaft: theirs is stouter and banded, so that they
        // weigh as much in the square as the axe and the hammer do.
        bool poled = shape == "staff" || shape == "spear";
        double shaft = poled ? 10 : 7;
        limb(cr, 0, 34, 0, -18, shaft, shaft - 1, LEATHER.lighter(0.15));
        if (poled)
            for (double band : {-8.0, 24.0})
                limb(cr, -shaft * 0.6, band, shaft * 0.6, band, 4, 4, set.trim);
        constexpr double HEAD = 1.35;
        // These three steps enlarge the head about (0, -20), which stays where it is, so the head
        // keeps its place on the shaft. The spear's tip at -42 moves to -20 - 22 * 1.35 = -49.7.
        // The shaft and bands are already drawn and keep their size. The restore at the end undoes
        // both the scale and the turn.
        cairo_translate(cr, 0, -20);
        cairo_scale(cr, HEAD, HEAD);
        cairo_translate(cr, 0, 20);
        if (shape == "staff") {
            // A crescent of metal cupping a large orb.
            cairo_new_sub_path(cr);
            // The outer arc runs along the bottom in one direction and the inner one comes back in
            // the other, so the closed path is a sickle and not a full bowl. The sparkle and then
            // the orb are painted over it.
            cairo_arc(cr, 0, -24, 16, M_PI * 0.15, M_PI * 0.85);
            cairo_arc_negative(cr, 0, -27, 12, M_PI * 0.8, M_PI * 0.2);
            cairo_close_path(cr);
            fillShaded(cr, set.trim, 2);
            sparklePath(cr, 0, -26, 18);
            set.gem.lighter(0.5).use(cr);
            cairo_fill(cr);
            ellipsePath(cr, 0, -26, 10, 10);
            fillShaded(cr, set.gem, 2);
            shine(cr, -3.5, -30, 3.5, 2);
        } else if (shape == "spear") {
            // A broad leaf of a blade over a tassel.
            cairo_move_to(cr, 0, -42);
            cairo_curve_to(cr, 10, -32, 13, -20, 0, -12);
            cairo_curve_to(cr, -13, -20, -10, -32, 0, -42);
            cairo_close_path(cr);
            fillShaded(cr, set.metal, 2);
            cairo_move_to(cr, 0, -38);
            cairo_line_to(cr, 0, -15);
            set.metal.darker(0.3).use(cr);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            for (double side : {-1.0, 1.0})
                limb(cr, 0, -10, side * 9, 4, 4, 2.5, set.gem);
            limb(cr, -9, -11, 9, -11, 5, 5, set.trim);
        } else if (shape == "axe") {
            // The broad blade lies right of the shaft and a darker spike left of it; the gem is
            // painted last, over the middle where they meet the shaft.
            cairo_move_to(cr, 2, -24);
            cairo_curve_to(cr, 16, -30, 24, -22, 22, -8);
            cairo_curve_to(cr, 14, -10, 8, -8, 2, -6);
            cairo_close_path(cr);
            fillShaded(cr, set.metal, 2);
            cairo_move_to(cr, -2, -22);
            cairo_line_to(cr, -12, -18);
            cairo_line_to(cr, -2, -12);
            fillShaded(cr, set.metal.darker(0.2), 2);
            gem(cr, 0, -16, 4, set.gem);
        } else {
            roundedRectPath(cr, -15, -32, 30, 18, 3);
            fillShaded(cr, set.metal, 2.5);
            limb(cr, -15, -23, 15, -23, 5, 5, set.trim);
            gem(cr, 0, -23, 4, set.gem);
        }
    } else {
        // Any other shape is a straight weapon. A "blade" is 13 wide with its tip at x = 9.5,
        // beyond its right edge, which gives a slanted, one-sided point. Otherwise the width is 9
        // and the tip is centred at 0.
        double width = shape == "blade" ? 13 : 9;
        cairo_move_to(cr, -width / 2, 10);
        cairo_line_to(cr, -width / 2, -26);
        cairo_line_to(cr, shape == "blade" ? width / 2 + 3 : 0, -38);
        cairo_line_to(cr, width / 2, -26);
        cairo_line_to(cr, width / 2, 10);
        cairo_close_path(cr);
        fillShaded(cr, set.metal, 2.5);
        cairo_move_to(cr, 0, 8);
        cairo_line_to(cr, 0, -28);
        set.metal.darker(0.3).use(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The guard comes after the blade so that it covers the blade's lower end at y = 10. The
        // grip, pommel and gem then follow over it.
        limb(cr, -15, 12, 15, 12, 6, 6, set.trim);
        limb(cr, 0, 14, 0, 28, 5, 5, LEATHER);
        ellipsePath(cr, 0, 31, 4.5, 4.5);
        fillShaded(cr, set.trim, 2);
        gem(cr, 0, 12, 3.5, set.gem);
    }
    cairo_restore(cr);
}

void paintHelmet(cairo_t* cr, const SceneFrame& v) {
    Set set = setOf(v);
    // The plume goes first: its root at y = -20 lies inside the dome, whose top is at -23, so the
    // metal hides the joint.
    cairo_move_to(cr, 0, -28);
    cairo_curve_to(cr, -6, -36, -14, -34, -16, -30);
    cairo_curve_to(cr, -8, -30, -4, -24, 0, -20);
    fillShaded(cr, set.trim, 2);
    cairo_new_sub_path(cr);
    // Half a circle forms the dome, from left over the top to right. The points that follow go
    // down one cheek guard, up and across the brow at y = 6, and down the other, which leaves the
    // face open between them.
    cairo_arc(cr, 0, 2, 25, M_PI, 2 * M_PI);
    cairo_line_to(cr, 25, 18);
    cairo_line_to(cr, 14, 22);
    cairo_line_to(cr, 12, 6);
    cairo_line_to(cr, -12, 6);
    cairo_line_to(cr, -14, 22);
    cairo_line_to(cr, -25, 18);
    cairo_close_path(cr);
    fillShaded(cr, set.metal, 2.5);
    // The brow band and the ridge cross at (0, 2), and the gem is set on that crossing.
    limb(cr, -24, 2, 24, 2, 6, 6, set.trim);
    limb(cr, 0, -22, 0, 0, 5, 5, set.trim);
    gem(cr, 0, 2, 5, set.gem);
    shine(cr, -10, -12, 5, 3);
}

void paintArmour(cairo_t* cr, const SceneFrame& v) {
    Set set = setOf(v);
    cairo_move_to(cr, -14, -26);
    cairo_line_to(cr, -6, -20);
    cairo_line_to(cr, 6, -20);
    cairo_line_to(cr, 14, -26);
    cairo_line_to(cr, 20, -8);
    cairo_line_to(cr, 17, 26);
    cairo_line_to(cr, -17, 26);
    cairo_line_to(cr, -20, -8);
    cairo_close_path(cr);
    fillShaded(cr, set.metal, 2.5);
    // The shoulder plates are one ellipse mirrored by `side`; the tilt needs the sign too, or both
    // would lean the same way. They are painted after the breastplate and overlap its edges.
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, side * 21, -18, 11, 8, side * 0.4);
        fillShaded(cr, set.trim, 2.5);
    }
    limb(cr, -16, 16, 16, 16, 5, 5, set.trim);
    cairo_move_to(cr, 0, -18);
    cairo_line_to(cr, 0, 14);
    set.metal.darker(0.35).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    gem(cr, 0, -6, 6, set.gem);
}

void paintGlove(cairo_t* cr, const SceneFrame& v) {
    Set set = setOf(v);
    // The outer fingers end at y = -21.5 and the middle two at -24.5, since the distance from 1.5
    // is 1.5 or 0.5. Fingers and thumb are drawn before the palm, which covers their roots.
    for (int finger = 0; finger < 4; ++finger)
        limb(cr, -10 + finger * 7, -4, -11 + finger * 7.5, -26 + std::abs(finger - 1.5) * 3, 7, 6, set.metal);
    limb(cr, -14, 6, -24, -8, 8, 7, set.metal);
    roundedRectPath(cr, -15, -8, 28, 22, 7);
    fillShaded(cr, set.metal, 2.5);
    // The cuff begins at y = 12, two units above the palm's lower edge at 14, so no gap opens
    // between them.
    roundedRectPath(cr, -14, 12, 26, 16, 4);
    fillShaded(cr, set.trim, 2.5);
    gem(cr, -1, 3, 5, set.gem);
}

void paintBelt(cairo_t* cr, const SceneFrame& v) {
    Set set = setOf(v);
    roundedRectPath(cr, 14, 8, 14, 16, 4);
    fillShaded(cr, LEATHER, 2);
    // The pouch above is placed without this shift. Everything after it, from the strap to the
    // gem, moves up by 6 together, so the buckle keeps its place on the strap.
    cairo_translate(cr, 0, -6);
    cairo_move_to(cr, -32, -6);
    cairo_curve_to(cr, -12, 2, 12, 2, 32, -6);
    cairo_line_to(cr, 32, 8);
    cairo_curve_to(cr, 12, 16, -12, 16, -32, 8);
    cairo_close_path(cr);
    fillShaded(cr, set.metal, 2.5);
    for (double x : {-22.0, 22.0}) {
        // The absolute value puts both studs at the same height, 3 - 2.2 = 0.8, as the strap is
        // symmetrical.
        ellipsePath(cr, x, 3 + std::abs(x) * -0.1, 2.5, 2.5);
        fillShaded(cr, set.trim, 1);
    }
    roundedRectPath(cr, -12, -8, 24, 22, 5);
    fillShaded(cr, set.trim, 2.5);
    gem(cr, 0, 3, 6, set.gem);
}

void paintBoot(cairo_t* cr, const SceneFrame& v) {
    Set set = setOf(v);
    // The toe reaches much further to the right than the heel does to the left. With this shift
    // the boot spans about -21 to 22 instead of -17 to 26 and sits near the middle.
    cairo_translate(cr, -4, 0);
    cairo_move_to(cr, -14, -28);
    cairo_line_to(cr, 6, -28);
    cairo_line_to(cr, 6, 6);
    cairo_curve_to(cr, 16, 8, 26, 12, 26, 22);
    cairo_line_to(cr, 26, 28);
    cairo_line_to(cr, -16, 28);
    cairo_close_path(cr);
    fillShaded(cr, set.metal, 2.5);
    // The cuff is wider than the shaft and covers its top edge at y = -28.
    roundedRectPath(cr, -17, -32, 26, 10, 3);
    fillShaded(cr, set.trim, 2.5);
    limb(cr, -16, 24, 25, 24, 6, 6, set.metal.darker(0.3));
    gem(cr, -4, -27, 3.5, set.gem);
}

void paintBand(cairo_t* cr, const SceneFrame& v) {
    Set set = setOf(v);
    // With the even-odd rule the area inside both ellipses counts as outside, so the middle of the
    // band stays an open hole that shows the background.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipsePath(cr, 0, 8, 24, 20);
    ellipsePath(cr, 0, 9, 16, 13);
    fillShaded(cr, set.metal, 2.5);
    // The fill rule stays set on the context until it is changed, so it is put back before the
    // setting and the gem are drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    starPath(cr, 0, -14, 12, 8, 6);
    fillShaded(cr, set.trim, 2);
    gem(cr, 0, -14, 8, set.gem);
}

void paintAmulet(cairo_t* cr, const SceneFrame& v) {
    Set set = setOf(v);
    constexpr int BEADS = 7;
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < BEADS; ++i) {
            // The share stops at 6/7, so no bead is placed at the chain's end point (6, 4), which
            // lies under the pendant. Squaring it in x makes the chain fall steeply at first and
            // then bend inwards: from 20 at the top to about 9.7 at the last bead.
            double t = static_cast<double>(i) / BEADS;
            double x = side * (20 - 14 * t * t);
            double y = -30 + 34 * t;
            ellipsePath(cr, x, y, 2.8, 2.8);
            fillShaded(cr, set.trim, 1);
        }
    starPath(cr, 0, 14, 16, 10, 8);
    fillShaded(cr, set.metal, 2.5);
    gem(cr, 0, 14, 9, set.gem);
}

void paintSkill(cairo_t* cr, const SceneFrame& v) {
    double radius = v.number("radius", 36);
    Colour back = v.colour("colour", DEEP);
    Colour rim = v.colour("rimcolour", BRONZE);
    bool square = v.text("shape", "round") == "square";
    // Lays the badge's outline, drawn in from `radius` by `inset`. Using it twice keeps rim and
    // face the same shape. At radius 36 the insets are 1.2 and about 5, which leaves a rim nearly
    // 4 wide.
    auto outline = [&](double inset) {
        if (square)
            roundedRectPath(cr, -radius + inset, -radius + inset, 2 * (radius - inset), 2 * (radius - inset),
                            radius * 0.22);
        else
            cairo_arc(cr, 0, 0, radius - inset, 0, 2 * M_PI);
    };
    outline(1.2);
    fillShaded(cr, rim, 2.5);
    outline(radius * 0.14);
    // The bright end is a small circle above the centre, so the face seems lit from above. The
    // dark end lies at the full radius, outside a round face, so its edge stops just short of the
    // darkest tone.
    cairo_pattern_t* inner = cairo_pattern_create_radial(0, -radius * 0.2, 2, 0, 0, radius);
    Colour lit = back.lighter(0.4);
    Colour dark = back.darker(0.45);
    cairo_pattern_add_color_stop_rgb(inner, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(inner, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, inner);
    // The path is kept because the outline below strokes the same shape. The pattern can be
    // released at once, as the context holds its own reference to it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(inner);
    OUTLINE.use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    glow(cr, 0, 0, radius * 0.7, lit.withAlpha(0.6));
    // An empty colour is still a colour, so `has` decides whether a tint was given, and a null
    // pointer stands for none. The local must outlive the call, since its address is passed.
    Colour tint = v.colour("tint", {});
    paintEmoji(cr, v.text("glyph", "\u2728"), v.number("size", radius * 1.05), v.number("dx", 0),
               v.number("dy", 0), v.has("tint") ? &tint : nullptr);
    shine(cr, -radius * 0.45, -radius * 0.5, radius * 0.22, radius * 0.09);
}

/// A unit of the game in the portrait's window: by default its upper part, at a size that fills it.
void paintFigure(cairo_t* cr, const SceneFrame& v, double inner) {
    UnitFigure figure(v.text("body", ""), v.text("look", ""));
    Track focus = Track::parse(v.text("focus", "0.5 0.25"));
    // The scale makes `FIGURE_REACH` units of the figure fill the window's radius at zoom 1. At
    // the default radius of 36 the window is 30.24, which gives 0.504; zoom 2 doubles that and
    // shows half the reach.
    figure.paintFocused(cr, focus.at(0, false), focus.at(1, false),
                        v.number("zoom", 1) * inner / FIGURE_REACH);
}

void paintPortrait(cairo_t* cr, const SceneFrame& v) {
    double radius = v.number("radius", 36);
    Colour back = v.colour("colour", {0.45, 0.55, 0.65, 1});
    Colour rim = v.colour("rimcolour", BRONZE);
    cairo_arc(cr, 0, 0, radius - 1.2, 0, 2 * M_PI);
    fillShaded(cr, rim, 2.5);
    // The window is smaller than the rim, so a ring of the rim stays visible around it. Sky, clip,
    // figure and outline all use this radius and have to agree.
    double inner = radius * 0.84;
    cairo_save(cr);
    cairo_arc(cr, 0, 0, inner, 0, 2 * M_PI);
    // The clip keeps the path, so the sky can fill the same circle, and the picture that follows
    // is cut to the window.
    cairo_clip_preserve(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, -inner, 0, inner);
    Colour lit = back.lighter(0.35);
    Colour dark = back.darker(0.4);
    cairo_pattern_add_color_stop_rgb(sky, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // A unit's body takes precedence: with one, the glyph and its size, offset and tint are
    // ignored; without one, the look, focus and zoom are.
    if (v.has("body"))
        paintFigure(cr, v, inner);
    else {
        Colour tint = v.colour("tint", {});
        paintEmoji(cr, v.text("glyph", "\U0001F464"), v.number("size", radius * 1.5), v.number("dx", 0),
                   v.number("dy", radius * 0.12), v.has("tint") ? &tint : nullptr);
    }
    // Ending the clip first lets the outline be stroked at its full width, over the edge where the
    // picture was cut.
    cairo_restore(cr);
    cairo_arc(cr, 0, 0, inner, 0, 2 * M_PI);
    OUTLINE.use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    shine(cr, -radius * 0.6, -radius * 0.55, radius * 0.12, radius * 0.05);
}

} // namespace

// Each entry pairs the names of a layer's properties with the function that paints it. An entry
// already held under the same name is replaced.
void addItemLayers(SceneLayers& layers) {
    layers["potion"] = {{"shape", "colour", "corkcolour", "level"}, paintPotion};
    layers["egg"] = {{"colour", "spotcolour", "seed", "band"}, paintEgg};
    const std::set<std::string, std::less<>> piece{"colour", "trimcolour", "gemcolour"};
    // A copy, because only the weapon has a shape; the other seven pieces share the plain list.
    auto withShape = piece;
    withShape.insert("shape");
    layers["weapon"] = {withShape, paintWeapon};
    layers["helmet"] = {piece, paintHelmet};
    layers["armour"] = {piece, paintArmour};
    layers["glove"] = {piece, paintGlove};
    layers["belt"] = {piece, paintBelt};
    layers["boot"] = {piece, paintBoot};
    layers["band"] = {piece, paintBand};
    layers["amulet"] = {piece, paintAmulet};
    layers["skill"] = {{"radius", "colour", "rimcolour", "shape", "glyph", "size", "tint", "dx", "dy", "body",
                        "look", "focus", "zoom"},
                       paintSkill};
    layers["portrait"] = {{"radius", "colour", "rimcolour", "glyph", "size", "tint", "dx", "dy", "body",
                           "look", "focus", "zoom"},
                          paintPortrait};
}

} // namespace tq::content::anim::ui
