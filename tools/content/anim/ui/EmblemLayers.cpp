// Signs of the interface: stars, lettering, clip art, arrows, ribbons, badges, locks, flags,
// stamps, coins, the plates of the item qualities and the medals of the leaderboards.

#include <cmath>

#include "tools/content/anim/ui/SceneLayer.h"
#include "tools/content/anim/ui/UiKit.h"

namespace tq::content::anim::ui {
namespace {

// Red, steel and wood for layers that name no colour of their own. The steel of the shackle and
// the wood of the flagpole have no attribute, so a scene cannot change them.
constexpr Colour RIBBON_RED{0.76, 0.20, 0.15, 1};
constexpr Colour STEEL{0.62, 0.66, 0.72, 1};
constexpr Colour POLE{0.45, 0.28, 0.13, 1};
constexpr Colour STAMP_RED{0.80, 0.12, 0.10, 1};
constexpr double HIGHLIGHT_ALPHA = 0.5;

// A tilted gloss spot, half transparent. It goes on after the shape is filled, since it would
// otherwise be painted over, and it leaves white as the current colour.
void highlight(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipsePath(cr, x, y, rx, ry, -0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, HIGHLIGHT_ALPHA);
    cairo_fill(cr);
}

void paintStar(cairo_t* cr, const SceneFrame& v) {
    double radius = v.number("radius", 24);
    // Cut to a whole number, so 5.9 still gives five points.
    int points = static_cast<int>(v.number("points", 5));
    // The inner radius is a share of the outer one: 24 * 0.48 = 11.52 by default.
    starPath(cr, 0, 0, radius, radius * v.number("inner", 0.48), points);
    fillShaded(cr, v.colour("colour", GOLD), 3);
    highlight(cr, -radius * 0.25, -radius * 0.3, radius * 0.22, radius * 0.12);
}

void paintText(cairo_t* cr, const SceneFrame& v) {
    paintLettering(cr, v.text("text", "?"), v.number("size", 32), v.colour("colour", GOLD), 0, 0);
}

void paintEmojiLayer(cairo_t* cr, const SceneFrame& v) {
    // A pointer to the tint is passed only when the layer sets one, so the empty default here
    // never reaches the painting.
    Colour tint = v.colour("tint", {});
    paintEmoji(cr, v.text("glyph", "\u2B50"), v.number("size", 40), v.number("dx", 0), v.number("dy", 0),
               v.has("tint") ? &tint : nullptr);
}

/// Points down, its tip on the origin.
void paintArrow(cairo_t* cr, const SceneFrame& v) {
    double length = v.number("length", 50);
    double width = v.number("width", 36);
    // The head takes the lower half of the length and the shaft the upper. With the defaults the
    // head is 36 wide from 0 to -25, and the shaft 14.4 wide from there to -50.
    double neck = length * 0.5;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, width / 2, -neck);
    cairo_line_to(cr, width / 5, -neck);
    cairo_line_to(cr, width / 5, -length);
    cairo_line_to(cr, -width / 5, -length);
    cairo_line_to(cr, -width / 5, -neck);
    cairo_line_to(cr, -width / 2, -neck);
    cairo_close_path(cr);
    fillShaded(cr, v.colour("colour", GOLD), 3);
}

void paintRibbon(cairo_t* cr, const SceneFrame& v) {
    double width = v.number("width", 260);
    double height = v.number("height", 50);
    Colour colour = v.colour("colour", RIBBON_RED);
    double half = width / 2;
    // With a height of 50 the tail measure is 37.5: each tail starts 37.5 inside the band's end
    // and sticks out 22.5 beyond it, so a ribbon of width 260 covers 305 in all.
    double tail = height * 0.75;
    // The side mirrors one set of points. Both tails are painted before the band, which hides
    // their inner ends and makes them seem folded behind it.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * (half - tail), -height * 0.3);
        cairo_line_to(cr, side * (half + tail * 0.6), -height * 0.3);
        // The notch of the swallowtail, half way between the tail's upper and lower edges.
        cairo_line_to(cr, side * (half + tail * 0.1), height * 0.2);
        cairo_line_to(cr, side * (half + tail * 0.6), height * 0.7);
        cairo_line_to(cr, side * (half - tail), height * 0.7);
        cairo_close_path(cr);
        fillShaded(cr, colour.darker(0.35), 3);
    }
    roundedRectPath(cr, -half, -height / 2, width, height, height * 0.16);
    fillShaded(cr, colour, 3);
    roundedRectPath(cr, -half + 6, -height / 2 + 5, width - 12, height * 0.12, height * 0.06);
    cairo_set_source_rgba(cr, 1, 0.72, 0.6, 0.45);
    cairo_fill(cr);
    // Set only after the shapes above are filled, so that their outlines stay solid; the stitching
    // runs 6 units on and 5 off.
    double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, -half + 6, height * 0.37);
    cairo_line_to(cr, half - 6, height * 0.37);
    GOLD.use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintBadge(cairo_t* cr, const SceneFrame& v) {
    double radius = v.number("radius", 12);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    // The outline is 0.16 of the radius, but at least 1.5 so that small badges keep a visible rim;
    // the floor takes over below a radius of about 9.4.
    fillShaded(cr, v.colour("colour", RIBBON_RED), std::max(1.5, radius * 0.16));
    highlight(cr, -radius * 0.3, -radius * 0.4, radius * 0.35, radius * 0.2);
}

/// A padlock standing on the origin; its shackle rises as it opens.
void paintLock(cairo_t* cr, const SceneFrame& v) {
    double size = v.number("size", 40);
    // 0 is shut and 1 fully open, which lifts the shackle by 0.35 of the size, 14 units at size
    // 40.
    double open = v.number("open", 0);
    double body = size * 0.62;
    double lift = open * size * 0.35;
    double bend = size * 0.26;
    double legs = size * 0.14;
    cairo_save(cr);
    // Moves the origin to the right leg, turns, and moves back, so the shackle swings about that
    // leg as a hinge, by 0.6 radians when fully open.
    cairo_translate(cr, bend, -body - lift);
    cairo_rotate(cr, open * 0.6);
    cairo_translate(cr, -bend, 0);
    // The legs reach below the top of the body, which is painted later and hides their ends. The
    // left leg gets shorter as the lock opens, so that it comes free.
    cairo_move_to(cr, -bend, legs - lift * 0.6);
    cairo_line_to(cr, -bend, -legs);
    // With y growing downwards, the angles from pi to two pi run over the top.
    cairo_arc(cr, 0, -legs, bend, M_PI, 2 * M_PI);
    cairo_line_to(cr, bend, legs);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    OUTLINE.use(cr);
    cairo_set_line_width(cr, size * 0.16);
    // The path is kept for a second, narrower stroke: at size 40 steel 3.6 wide on dark 6.4 wide
    // leaves a rim of 1.4 on each side.
    cairo_stroke_preserve(cr);
    STEEL.lighter(0.2).use(cr);
    cairo_set_line_width(cr, size * 0.09);
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRectPath(cr, -size * 0.4, -body, size * 0.8, body, size * 0.1);
    fillShaded(cr, v.colour("colour", GOLD), 2.5);
    cairo_arc(cr, 0, -body * 0.6, size * 0.08, 0, 2 * M_PI);
    cairo_move_to(cr, -size * 0.04, -body * 0.6);
    cairo_line_to(cr, -size * 0.06, -body * 0.25);
    cairo_line_to(cr, size * 0.06, -body * 0.25);
    cairo_line_to(cr, size * 0.04, -body * 0.6);
    OUTLINE.use(cr);
    cairo_fill(cr);
}

/// A pennant on a pole that stands on the origin; wave moves its cloth.
void paintFlag(cairo_t* cr, const SceneFrame& v) {
    double height = v.number("height", 70);
    double width = v.number("width", 44);
    // One unit of wave is a full turn, so running it from 0 to 1 closes the loop.
    double wave = v.number("wave", 0) * 2 * M_PI;
    limb(cr, 0, 0, 0, -height, 5, 4, POLE);
    double top = -height + 4;
    double cloth = height * 0.45;
    // The cloth is one outline: along the upper edge to the tip, then back along the lower edge to
    // the pole.
    cairo_move_to(cr, 2, top);
    for (int i = 1; i <= 8; ++i) {
        double t = i / 8.0;
        // The ripple grows with t, so the cloth stays fixed at the pole and swings up to 3 units
        // at the tip. Each edge also closes in by a quarter of the cloth height, which leaves half
        // of it at the tip.
        cairo_line_to(cr, 2 + width * t, top + std::sin(wave + t * 4) * 3 * t + cloth * 0.25 * t);
    }
    for (int i = 8; i >= 0; --i) {
        double t = i / 8.0;
        // The extra 1 in the phase keeps the lower edge out of step with the upper, so the cloth
        // seems to bend instead of sliding as a whole.
        cairo_line_to(cr, 2 + width * t, top + cloth - cloth * 0.25 * t + std::sin(wave + t * 4 + 1) * 3 * t);
    }
    cairo_close_path(cr);
    fillShaded(cr, v.colour("colour", RIBBON_RED), 2.5);
    ellipsePath(cr, 0, -height - 2, 4.5, 4.5);
    fillShaded(cr, GOLD, 2);
    // Painted last, so the mound covers the foot of the pole.
    ellipsePath(cr, 0, 0, 13, 4);
    fillShaded(cr, POLE.darker(0.2), 2);
}

void paintSeal(cairo_t* cr, const SceneFrame& v) {
    double radius = v.number("radius", 40);
    Colour colour = v.colour("colour", STAMP_RED);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    colour.withAlpha(0.16).use(cr);
    // The path is kept, so the faint fill and the full-strength ring share one circle.
    cairo_fill_preserve(cr);
    colour.use(cr);
    cairo_set_line_width(cr, radius * 0.11);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, radius * 0.8, 0, 2 * M_PI);
    cairo_set_line_width(cr, radius * 0.04);
    cairo_stroke(cr);
    // The letter size follows the radius alone: 40 gives 24.8.
    paintLettering(cr, v.text("text", "\u5B8C\u6210"), radius * 0.62, colour, 0, 0);
}

/// A round coin with a square hole.
void paintCoin(cairo_t* cr, const SceneFrame& v) {
    double radius = v.number("radius", 16);
    Colour colour = v.colour("colour", GOLD);
    double hole = radius * 0.3;
    // Circle and square run the same way round, so the default winding rule would fill the hole;
    // even-odd leaves it open. It must be set before the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    cairo_rectangle(cr, -hole, -hole, hole * 2, hole * 2);
    fillShaded(cr, colour, 2.5);
    // At 0.72 of the radius the ring clears the hole, whose corners reach about 0.42.
    cairo_arc(cr, 0, 0, radius * 0.72, 0, 2 * M_PI);
    colour.darker(0.35).use(cr);
    cairo_set_line_width(cr, radius * 0.09);
    cairo_stroke(cr);
    highlight(cr, -radius * 0.42, -radius * 0.42, radius * 0.2, radius * 0.1);
}

/// The square plate under an icon, its top-left corner on the origin.
void paintPanel(cairo_t* cr, const SceneFrame& v) {
    double size = v.number("size", 76);
    Colour colour = v.colour("colour", PARCHMENT);
    // Without a colour of its own the rim is a darker shade of the plate, so setting the plate
    // colour alone keeps the two matched.
    Colour rim = v.colour("rimcolour", colour.darker(0.35));
    double corner = size * 0.14;
    roundedRectPath(cr, 0, 0, size, size, corner);
    fillShaded(cr, rim, 0);
    // Set in by 1, half the line width, so the outline stays inside the square of the given size.
    roundedRectPath(cr, 1, 1, size - 2, size - 2, corner);
    OUTLINE.use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    double inset = size * 0.07;
    roundedRectPath(cr, inset, inset, size - 2 * inset, size - 2 * inset, corner * 0.7);
    // The light starts a little above the middle and darkens towards a circle of 0.62 of the size,
    // which makes the plate look hollow and lit from above.
    cairo_pattern_t* inner =
        cairo_pattern_create_radial(size / 2, size * 0.4, size * 0.05, size / 2, size / 2, size * 0.62);
    Colour lit = colour.lighter(0.45);
    Colour dark = colour.darker(0.3);
    cairo_pattern_add_color_stop_rgb(inner, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(inner, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, inner);
    cairo_fill_preserve(cr);
    // The context holds its own reference while the pattern is its source, so this one can be
    // given up here.
    cairo_pattern_destroy(inner);
    OUTLINE.withAlpha(0.6).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    int studs = static_cast<int>(v.number("studs", 0));
    double near = inset * 1.2;
    double far = size - near;
    // Ordered so that two studs sit in opposite corners, top left and bottom right; the third goes
    // top right and the fourth bottom left.
    double at[][2] = {{near, near}, {far, far}, {far, near}, {near, far}};
    // Capped at the four corners of the table; zero or less paints none.
    for (int i = 0; i < std::min(studs, 4); ++i) {
        starPath(cr, at[i][0], at[i][1], inset * 0.8, inset * 0.32, 4);
        fillShaded(cr, GOLD, 1);
    }
}

/// A medal hanging from a ribbon: ribbon tops at y = -44, the disc below the origin.
void paintMedal(cairo_t* cr, const SceneFrame& v) {
    double radius = v.number("radius", 26);
    Colour metal = v.colour("colour", GOLD);
    Colour ribbon = v.colour("ribboncolour", RIBBON_RED);
    double centre = v.number("drop", 14);
    double top = v.number("top", -42);
    double wide = v.number("wide", 22);
    // The straps cross below their tops, as their lower ends reach over the middle. The right one
    // is painted second and darker, so it reads as lying in front.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * wide, top);
        cairo_line_to(cr, side * (wide - 14), top);
        cairo_line_to(cr, side * -4, centre - radius * 0.5);
        cairo_line_to(cr, side * 12, centre - radius * 0.4);
        cairo_close_path(cr);
        fillShaded(cr, side < 0 ? ribbon : ribbon.darker(0.2), 2.5);
    }
    // Painted after the straps to cover their lower ends. The points reach 1.12 of the radius and
    // the dips 0.9, so a toothed rim shows round the disc of 0.82 laid over it.
    starPath(cr, 0, centre, radius * 1.12, radius * 0.9, 16);
    fillShaded(cr, metal.darker(0.25), 2.5);
    cairo_arc(cr, 0, centre, radius * 0.82, 0, 2 * M_PI);
    fillShaded(cr, metal, 2);
    cairo_arc(cr, 0, centre, radius * 0.66, 0, 2 * M_PI);
    metal.darker(0.3).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    highlight(cr, -radius * 0.35, centre - radius * 0.4, radius * 0.22, radius * 0.1);
}

} // namespace

// Makes the painters above reachable under their layer names, as they are local to this unit. Each
// entry pairs a painter with the attributes it reads, so a new v.number, v.colour or v.text call
// needs its name added here as well. The painters give a default for every attribute, so a layer
// may leave any of them out.
void addEmblemLayers(SceneLayers& layers) {
    layers["star"] = {{"radius", "inner", "points", "colour"}, paintStar};
    layers["text"] = {{"text", "size", "colour"}, paintText};
    layers["emoji"] = {{"glyph", "size", "tint", "dx", "dy"}, paintEmojiLayer};
    layers["arrow"] = {{"length", "width", "colour"}, paintArrow};
    layers["ribbon"] = {{"width", "height", "colour"}, paintRibbon};
    layers["badge"] = {{"radius", "colour"}, paintBadge};
    layers["lock"] = {{"size", "open", "colour"}, paintLock};
    layers["flag"] = {{"height", "width", "wave", "colour"}, paintFlag};
    layers["seal"] = {{"radius", "text", "colour"}, paintSeal};
    layers["coin"] = {{"radius", "colour"}, paintCoin};
    layers["panel"] = {{"size", "colour", "rimcolour", "studs"}, paintPanel};
    layers["medal"] = {{"radius", "colour", "ribboncolour", "drop", "top", "wide"}, paintMedal};
}

} // namespace tq::content::anim::ui
