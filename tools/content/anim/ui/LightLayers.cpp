// Lights and motion of the interface's animations: glows, rings, rays, sparks, flying shards,
// columns of light and the turning dots of a wait.

#include <cmath>

#include "tools/content/anim/ui/SceneLayer.h"
#include "tools/content/anim/ui/UiKit.h"

namespace tq::content::anim::ui {
namespace {

// The default colour where a layer gives none, except for shards and the spinner, which have their
// own.
constexpr Colour WARM_LIGHT{1.0, 0.88, 0.45, 1};
/// A soft halo around every ring, this many times as wide as the ring.
constexpr double HALO = 3.2;
// The halo must stay faint, as it is stroked over the same path as the ring and would otherwise
// read as a thicker ring.
constexpr double HALO_ALPHA = 0.35;

void paintGlow(cairo_t* cr, const SceneFrame& v) {
    glow(cr, 0, 0, v.number("radius", 40), v.colour("colour", WARM_LIGHT));
}

// Strokes one circle several times, from wide to narrow, so that each pass leaves the edges of the
// last one showing. With the default width of 4 these are a halo of 12.8, the ring itself and a
// bright core of 1.4. The order can't be changed, and only the last stroke may drop the path.
void paintRing(cairo_t* cr, const SceneFrame& v) {
    double radius = v.number("radius", 30);
    double width = v.number("width", 4);
    Colour colour = v.colour("colour", WARM_LIGHT);
    int dashes = static_cast<int>(v.number("dashes", 0));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (dashes > 0) {
        // A single dash length serves for both dashes and gaps, so the circle is split into twice
        // as many equal parts and the pattern closes without a cut dash. Radius 30 with 8 dashes
        // gives 188.5 / 16 = 11.8. The round caps lengthen each dash by the line width, so the
        // visible gap is narrower, about 7.8 at width 4.
        double length = 2 * M_PI * radius / (2 * dashes);
        cairo_set_dash(cr, &length, 1, 0);
    }
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    colour.withAlpha(HALO_ALPHA).use(cr);
    cairo_set_line_width(cr, width * HALO);
    cairo_stroke_preserve(cr);
    // An optional dark edge, a switch like any value above zero. It is wider than the ring by one
    // outline width on each side and must come before the ring's own colour.
    if (v.number("outline", 0) > 0) {
        OUTLINE.use(cr);
        cairo_set_line_width(cr, width + 2 * OUTLINE_WIDTH);
        cairo_stroke_preserve(cr);
    }
    colour.use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    colour.lighter(0.6).use(cr);
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
}

void paintRays(cairo_t* cr, const SceneFrame& v) {
    int count = static_cast<int>(v.number("count", 12));
    double inner = v.number("inner", 10);
    double outer = v.number("outer", 80);
    double spread = v.number("spread", 0.4);
    Colour colour = v.colour("colour", WARM_LIGHT);
    // Half the angle of one ray. The spread is the share of its sector that a ray fills: 12 rays
    // stand 30 degrees apart, and 0.4 makes each 12 degrees wide. At 1 neighbours touch.
    double half = M_PI / count * spread;
    for (int i = 0; i < count; ++i) {
        double angle = 2 * M_PI * i / count;
        cairo_move_to(cr, inner * std::cos(angle), inner * std::sin(angle));
        cairo_line_to(cr, outer * std::cos(angle - half), outer * std::sin(angle - half));
        cairo_line_to(cr, outer * std::cos(angle + half), outer * std::sin(angle + half));
        cairo_close_path(cr);
    }
    // All rays are one path with one fill, so a single gradient fades them from their tips on the
    // inner circle to nothing at the outer one, and overlapping rays don't add up to a brighter
    // patch.
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, inner, 0, 0, outer);
    cairo_pattern_add_color_stop_rgba(fade, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(fade, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

void paintSparks(cairo_t* cr, const SceneFrame& v) {
    int count = static_cast<int>(v.number("count", 8));
    double radius = v.number("radius", 40);
    double size = v.number("size", 8);
    int seed = static_cast<int>(v.number("seed", 1));
    // Sparks of a loop that turns by one place a pass sit evenly, so that the loop joins.
    double jitter = v.number("jitter", 1);
    Colour colour = v.colour("colour", WARM_LIGHT);
    for (int i = 0; i < count; ++i) {
        // The jitter scales every random part, so at 0 the sparks are evenly spaced and equal in
        // distance and size. At 1, a draw of 0.5 gives a distance of 33 from a radius of 40, and a
        // size of 7.6 from 8. The offsets 100 and 200 keep the three draws on separate indices for
        // up to 100 sparks.
        double angle = 2 * M_PI * (i + jitter * scatter(seed, i) * 0.6) / count;
        double distance = radius * (1 - jitter * 0.35 * scatter(seed, i + 100));
        double spark = size * (1 - jitter * (0.4 - 0.7 * scatter(seed, i + 200)));
        double x = distance * std::cos(angle);
        double y = distance * std::sin(angle);
        // The glow is painted before its spark so that the bright star stays crisp on top.
        glow(cr, x, y, spark * 1.4, colour.withAlpha(0.55));
        sparklePath(cr, x, y, spark);
        colour.lighter(0.5).use(cr);
        cairo_fill(cr);
    }
}

void paintShards(cairo_t* cr, const SceneFrame& v) {
    int count = static_cast<int>(v.number("count", 6));
    double radius = v.number("radius", 30);
    double size = v.number("size", 10);
    // The spin is given in full turns and converted to radians here.
    double spin = v.number("spin", 0) * 2 * M_PI;
    int seed = static_cast<int>(v.number("seed", 3));
    Colour colour = v.colour("colour", PARCHMENT);
    for (int i = 0; i < count; ++i) {
        double angle = 2 * M_PI * (i + scatter(seed, i) * 0.5) / count;
        double piece = size * (0.7 + 0.6 * scatter(seed, i + 50));
        // Each shard is moved and turned in its own saved state; without that, the shifts would
        // add up from one shard to the next.
        cairo_save(cr);
        cairo_translate(cr, radius * std::cos(angle), radius * std::sin(angle));
        // A shard starts out aligned with its direction from the centre. Its share of the spin is
        // its draw plus 0.5, so shards tumble at different rates: with a draw of 0.5 a spin of 1
        // is exactly one turn.
        cairo_rotate(cr, angle + spin * (scatter(seed, i + 80) + 0.5));
        cairo_move_to(cr, -piece, -piece * 0.5);
        cairo_line_to(cr, piece * 0.9, -piece * 0.7);
        cairo_line_to(cr, piece * 0.3, piece * 0.3);
        cairo_line_to(cr, -piece * 0.4, piece * 0.6);
        cairo_close_path(cr);
        fillShaded(cr, colour, 1.8);
        cairo_restore(cr);
    }
}

void paintColumn(cairo_t* cr, const SceneFrame& v) {
    double width = v.number("width", 60);
    double height = v.number("height", 160);
    Colour colour = v.colour("colour", WARM_LIGHT);
    // Two gradients are combined: this one gives the colour and fades to both sides, and the next
    // serves as a mask, of which only the alpha counts. At the centre, 70 percent of the way up,
    // the light has 0.8 of the colour's alpha. The column stands on the origin and rises to
    // `-height`.
    cairo_pattern_t* across = cairo_pattern_create_linear(-width / 2, 0, width / 2, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.5, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(across, 1, colour.r, colour.g, colour.b, 0);
    cairo_pattern_t* up = cairo_pattern_create_linear(0, 0, 0, -height);
    cairo_pattern_add_color_stop_rgba(up, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(up, 0.7, 0, 0, 0, 0.8);
    cairo_pattern_add_color_stop_rgba(up, 1, 0, 0, 0, 0);
    cairo_save(cr);
    cairo_rectangle(cr, -width / 2, -height, width, height);
    // The mask's gradient continues at full strength below its start, so without this clip the
    // column would also run down past its foot.
    cairo_clip(cr);
    cairo_set_source(cr, across);
    cairo_mask(cr, up);
    cairo_restore(cr);
    cairo_pattern_destroy(up);
    cairo_pattern_destroy(across);
    // Painted after the restore, so the pool of light at the foot can spread beyond the column's
    // rectangle.
    glow(cr, 0, 0, width * 0.7, colour.lighter(0.5));
}

void paintSpinner(cairo_t* cr, const SceneFrame& v) {
    int count = static_cast<int>(v.number("count", 8));
    double radius = v.number("radius", 20);
    double size = v.number("size", 5);
    Colour colour = v.colour("colour", GOLD);
    constexpr double FAINTEST = 0.18;
    for (int i = 0; i < count; ++i) {
        // The first dot sits at the top, and the others follow clockwise.
        double angle = 2 * M_PI * i / count - M_PI / 2;
        // The share grows from 1/count to 1, so the dots form a tail that ends in the largest,
        // fully opaque one. With 8 dots and size 5 the first is 3.25 with an alpha of about 0.28.
        // Nothing moves here; the turning has to come from outside.
        double share = static_cast<double>(i + 1) / count;
        ellipsePath(cr, radius * std::cos(angle), radius * std::sin(angle), size * (0.6 + 0.4 * share),
                    size * (0.6 + 0.4 * share));
        fillShaded(cr, colour.withAlpha(FAINTEST + (1 - FAINTEST) * share), 1.5);
    }
}

} // namespace

// These names don't overlap with those of `addItemLayers`, so both can fill the same map in either
// order.
void addLightLayers(SceneLayers& layers) {
    layers["glow"] = {{"radius", "colour"}, paintGlow};
    layers["ring"] = {{"radius", "width", "colour", "dashes", "outline"}, paintRing};
    layers["rays"] = {{"count", "inner", "outer", "spread", "colour"}, paintRays};
    layers["sparks"] = {{"count", "radius", "size", "seed", "jitter", "colour"}, paintSparks};
    layers["shards"] = {{"count", "radius", "size", "spin", "seed", "colour"}, paintShards};
    layers["column"] = {{"width", "height", "colour"}, paintColumn};
    layers["spinner"] = {{"count", "radius", "size", "colour"}, paintSpinner};
}

} // namespace tq::content::anim::ui
