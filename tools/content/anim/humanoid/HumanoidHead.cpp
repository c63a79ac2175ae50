/*
 * Paints a head in layers from back to front, picking the painters by comparing the look's face
 * and hat words. Coordinates are shares of the radius r around the centre (0, 0), with x growing
 * towards the face and y growing downwards, so negative y is up. Four faces paint a whole head of
 * their own, while the others add features to a shared flesh head. Hats then cover what the face
 * left showing, and horns come last. Nothing is stored between calls; the cairo context carries
 * all the state.
 */
#include "tools/content/anim/humanoid/HumanoidHead.h"

#include <cmath>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/humanoid/HumanoidShapes.h"

namespace tq::content::anim {
namespace {

// Enlarges the horns about the head's centre, so their roots move outwards as well: a root drawn
// at y = -0.75r lands at -0.975r, and a tip at -2.1r lands at -2.73r.
constexpr double HORN_SCALE = 1.3;
/// How much darker the far horn is.
constexpr double HEAD_FAR_SIDE = 0.22;

} // namespace

using namespace humanoid;

// The order of the steps is the depth order. A hat word that matches no branch, such as "none",
// leaves the head bare.
void HumanoidHead::draw(cairo_t* cr, double r) const {
    if (look_.hat == "hood") {
        // The hood's back falls behind the head.
        polygon(cr, {{-r * 1.15, -r * 0.2}, {-r * 0.9, r * 1.3}, {r * 0.2, r * 1.1}},
                look_.cloth.darker(0.2));
    }
    drawFace(cr, r);
    if (look_.hat == "helm" || look_.hat == "crest")
        drawHelm(cr, r);
    else if (look_.hat == "hood")
        drawHood(cr, r);
    else if (look_.hat == "wizard")
        drawWizardHat(cr, r);
    else if (look_.hat == "topknot")
        circle(cr, {-r * 0.35, -r * 0.95}, r * 0.25, look_.hair);
    // Horns must stay the last step, because drawHorns changes the scale of the context and
    // anything drawn after it would be enlarged too.
    if (look_.horns)
        drawHorns(cr, r);
}

void HumanoidHead::drawFace(cairo_t* cr, double r) const {
    const std::string& face = look_.face;
    // These four faces return early because each paints its own skull shape; falling through would
    // put the flesh head on top of it.
    if (face == "skull")
        return drawSkull(cr, r);
    if (face == "dog")
        return drawDog(cr, r);
    if (face == "lizard")
        return drawLizard(cr, r);
    if (face == "puppet")
        return drawPuppet(cr, r);
    // The flesh head goes down first so that the features land on it. A face word that matches
    // none of the branches below leaves this plain head.
    drawFleshHead(cr, r);
    if (face == "human")
        drawHuman(cr, r);
    else if (face == "bald")
        drawBald(cr, r);
    else if (face == "demon")
        drawDemon(cr, r);
    else if (face == "mask")
        drawMask(cr, r);
}

// Draws an upright oval, 1.2 times as tall as it is wide, with a small highlight up and to the
// right. The fill between the two clears the path, so the highlight's arc is not joined to the
// oval.
void HumanoidHead::eye(cairo_t* cr, double x, double y, double size) const {
    ellipsePath(cr, x, y, size, size * 1.2);
    look_.eyes.use(cr);
    cairo_fill(cr);
    WHITE.withAlpha(0.85).use(cr);
    cairo_arc(cr, x + size * 0.3, y - size * 0.4, size * 0.35, 0, 2 * M_PI);
    cairo_fill(cr);
}

// The halo goes first so that the pale core stays crisp on top. For the skull, size is 0.09r,
// which gives a halo of 0.27r, just inside the socket's half-width of 0.28r.
void HumanoidHead::glowingEye(cairo_t* cr, double x, double y, double size) const {
    glow(cr, x, y, size * 3, look_.eyes.withAlpha(0.8));
    ellipsePath(cr, x, y, size * 1.3, size * 0.8);
    WHITE.mixed(look_.eyes, 0.4).use(cr);
    cairo_fill(cr);
}

void HumanoidHead::drawSkull(cairo_t* cr, double r) const {
    ellipsePath(cr, 0, -r * 0.05, r * 0.95, r);
    fillShaded(cr, look_.skin);
    polygon(cr, {{r * 0.05, r * 0.45}, {r * 0.85, r * 0.4}, {r * 0.75, r * 0.95}, {r * 0.05, r * 0.9}},
            look_.skin.darker(0.1));
    // The tooth lines run from 0.45r to 0.85r, inside the jaw painted just before, so they must
    // follow it. Their width is in plain units and does not grow with r.
    for (double x : {0.25, 0.45, 0.65})
        line(cr, {r * x, r * 0.45}, {r * x, r * 0.85}, 1.2, OUTLINE);
    ellipsePath(cr, r * 0.45, -r * 0.1, r * 0.28, r * 0.3);
    SHADOW.use(cr);
    cairo_fill(cr);
    glowingEye(cr, r * 0.47, -r * 0.08, r * 0.09);
    polygon(cr, {{r * 0.85, r * 0.15}, {r * 0.95, r * 0.35}, {r * 0.75, r * 0.33}}, SHADOW);
}

void HumanoidHead::drawDog(cairo_t* cr, double r) const {
    ellipsePath(cr, 0, 0, r, r * 0.92);
    fillShaded(cr, look_.skin);
    // The muzzle reaches 0.85r + 0.65r = 1.5r, and the nose a little further, so this head extends
    // well past the radius r on the face side.
    ellipsePath(cr, r * 0.85, r * 0.25, r * 0.65, r * 0.4, 0.1);
    fillShaded(cr, look_.skin.lighter(0.15));
    circle(cr, {r * 1.45, r * 0.12}, r * 0.16, SHADOW, 1);
    line(cr, {r * 0.8, r * 0.58}, {r * 1.35, r * 0.48}, 1.5, OUTLINE);
    // The fang's two upper corners lie on the mouth line drawn above, so moving one means moving
    // the other.
    polygon(cr, {{r * 0.95, r * 0.55}, {r * 1.05, r * 0.75}, {r * 1.12, r * 0.53}}, WHITE);
    polygon(cr, {{-r * 0.55, -r * 0.55}, {-r * 0.35, -r * 1.7}, {r * 0.15, -r * 0.75}}, look_.hair);
    eye(cr, r * 0.42, -r * 0.2, r * 0.13);
}

void HumanoidHead::drawLizard(cairo_t* cr, double r) const {
    ellipsePath(cr, r * 0.3, 0, r * 1.25, r * 0.8, 0.12);
    fillShaded(cr, look_.skin);
    line(cr, {r * 0.2, r * 0.45}, {r * 1.45, r * 0.38}, 1.5, OUTLINE);
    for (int i = 0; i < 4; ++i) {
        // The spikes start at -0.9r, -0.5r, -0.1r and 0.3r. Each is 0.35r wide at the base, which
        // leaves a gap of 0.05r before the next.
        double x = -r * 0.9 + r * 0.4 * i;
        polygon(cr, {{x, -r * 0.6 + i * r * 0.02}, {x + r * 0.15, -r * 1.15}, {x + r * 0.35, -r * 0.65}},
                look_.trim);
    }
    for (double x : {-0.3, 0.1, 0.5})
        circle(cr, {r * x, r * 0.2}, r * 0.07, look_.skin.darker(0.25), 0);
    ellipsePath(cr, r * 0.5, -r * 0.3, r * 0.18, r * 0.16);
    look_.eyes.use(cr);
    cairo_fill(cr);
    // The slit pupil runs down through the eye just filled, from -0.42r to -0.18r around the eye's
    // centre at -0.3r.
    line(cr, {r * 0.52, -r * 0.42}, {r * 0.52, -r * 0.18}, 1.8, SHADOW);
    circle(cr, {r * 1.35, -r * 0.05}, r * 0.05, SHADOW, 0);
}

void HumanoidHead::drawPuppet(cairo_t* cr, double r) const {
    ellipsePath(cr, 0, 0, r, r);
    fillShaded(cr, look_.skin);
    circle(cr, {0, -r * 1.05}, r * 0.2, look_.skin.darker(0.2));
    circle(cr, {r * 0.5, r * 0.12}, r * 0.18, WHITE, 1.2);
    // The pupil sits 0.06r ahead of the white's centre, so the puppet looks forwards. This face
    // takes nothing from look_.eyes; its eye and cheek colours are fixed.
    circle(cr, {r * 0.56, r * 0.12}, r * 0.09, SHADOW, 0);
    glow(cr, r * 0.35, r * 0.5, r * 0.28, Colour{0.9, 0.3, 0.3, 0.75});
    line(cr, {r * 0.5, r * 0.72}, {r * 0.88, r * 0.62}, 2, look_.trim.darker(0.4));
    line(cr, {-r * 0.5, -r * 0.6}, {-r * 0.2, r * 0.7}, 1, look_.skin.darker(0.3));
}

void HumanoidHead::drawFleshHead(cairo_t* cr, double r) const {
    ellipsePath(cr, 0, 0, r * 0.95, r);
    fillShaded(cr, look_.skin);
    // The masked face goes without ear and nose, since drawMask paints a second head over this
    // one.
    if (look_.face != "mask") {
        ellipsePath(cr, -r * 0.3, r * 0.1, r * 0.12, r * 0.19);
        fillShaded(cr, look_.skin.darker(0.12), 1);
        polygon(cr, {{r * 0.88, -r * 0.1}, {r * 1.1, r * 0.22}, {r * 0.86, r * 0.28}}, look_.skin);
    }
}

// The hair is a single closed shape: up from the nape, over the crown to the brow, then back along
// the hairline to the starting point. The eye and eyebrow follow it so that hair cannot cover
// them.
void HumanoidHead::drawHuman(cairo_t* cr, double r) const {
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.98, r * 0.4);
    cairo_curve_to(cr, -r * 1.15, -r * 0.7, -r * 0.3, -r * 1.25, r * 0.5, -r * 0.95);
    cairo_curve_to(cr, r * 0.95, -r * 0.75, r * 0.9, -r * 0.4, r * 0.85, -r * 0.35);
    cairo_curve_to(cr, r * 0.3, -r * 0.6, -r * 0.2, -r * 0.45, -r * 0.35, -r * 0.05);
    cairo_curve_to(cr, -r * 0.45, r * 0.2, -r * 0.6, r * 0.3, -r * 0.98, r * 0.4);
    cairo_close_path(cr);
    fillShaded(cr, look_.hair);
    eye(cr, r * 0.5, -r * 0.08, r * 0.11);
    line(cr, {r * 0.35, -r * 0.3}, {r * 0.75, -r * 0.28}, 2, look_.hair.darker(0.3));
    line(cr, {r * 0.6, r * 0.5}, {r * 0.82, r * 0.47}, 1.5, OUTLINE);
}

void HumanoidHead::drawBald(cairo_t* cr, double r) const {
    eye(cr, r * 0.5, -r * 0.08, r * 0.11);
    line(cr, {r * 0.33, -r * 0.3}, {r * 0.75, -r * 0.3}, 2.2, OUTLINE);
    line(cr, {r * 0.6, r * 0.5}, {r * 0.82, r * 0.47}, 1.5, OUTLINE);
    // Six dots of stubble in two rows of three: i % 3 picks the column and the whole-number
    // division i / 3 the row. For i = 4 that is column 1, row 1, at (-0.3r, -0.62r).
    for (int i = 0; i < 6; ++i)
        circle(cr, {-r * 0.5 + r * 0.2 * (i % 3), -r * 0.78 + r * 0.16 * (i / 3)}, r * 0.045,
               look_.skin.darker(0.35), 0);
}

void HumanoidHead::drawDemon(cairo_t* cr, double r) const {
    glowingEye(cr, r * 0.5, -r * 0.1, r * 0.11);
    line(cr, {r * 0.25, -r * 0.4}, {r * 0.8, -r * 0.18}, 2.5, OUTLINE);
    line(cr, {r * 0.45, r * 0.5}, {r * 0.88, r * 0.42}, 2, OUTLINE);
    // The tusk's base straddles the mouth line and its point hangs below, so it is painted after
    // the line.
    polygon(cr, {{r * 0.62, r * 0.47}, {r * 0.7, r * 0.72}, {r * 0.76, r * 0.45}}, WHITE);
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.9, r * 0.3);
    cairo_curve_to(cr, -r * 1.1, -r * 0.8, r * 0.2, -r * 1.2, r * 0.6, -r * 0.8);
    cairo_curve_to(cr, r * 0.1, -r * 0.8, -r * 0.3, -r * 0.5, -r * 0.4, 0);
    cairo_close_path(cr);
    fillShaded(cr, look_.hair);
}

void HumanoidHead::drawMask(cairo_t* cr, double r) const {
    // Feathers fan up behind the mask.
    for (int i = 0; i < 5; ++i) {
        // The angles run from -0.9 to 0.5 radians, measured from straight up, so the fan leans
        // towards the back of the head. Each feather is turned by its own angle to point outwards;
        // i = 3 gives 0.15 and a centre near (0.18r, -1.19r).
        double angle = -0.9 + 0.35 * i;
        ellipsePath(cr, std::sin(angle) * r * 1.2, -std::cos(angle) * r * 1.2, r * 0.18, r * 0.6, angle);
        fillShaded(cr, i % 2 == 0 ? look_.hair : look_.trim, 1.5);
    }
    // The same oval as in drawFleshHead is painted again, because the feathers have just gone over
    // the first one; without it their lower ends would show on the face.
    ellipsePath(cr, 0, 0, r * 0.95, r);
    fillShaded(cr, look_.skin);
    ellipsePath(cr, r * 0.35, r * 0.05, r * 0.75, r * 1.15);
    fillShaded(cr, look_.trim);
    for (double y : {-0.55, 0.5})
        line(cr, {-r * 0.2, r * y}, {r * 0.95, r * y}, r * 0.12, look_.cloth);
    line(cr, {r * 0.35, -r * 0.9}, {r * 0.35, r * 1.05}, r * 0.07, look_.cloth.darker(0.2));
    glowingEye(cr, r * 0.62, -r * 0.18, r * 0.1);
    polygon(cr, {{r * 0.45, r * 0.65}, {r * 0.95, r * 0.6}, {r * 0.75, r * 0.85}}, SHADOW);
}

void HumanoidHead::drawHelm(cairo_t* cr, double r) const {
    cairo_new_path(cr);
    // With y pointing down, growing angles run clockwise on screen, so this arc goes from the back
    // of the head over the top to just below the front. The new path beforehand keeps cairo from
    // joining the arc to an older point.
    cairo_arc(cr, 0, r * 0.05, r * 1.08, M_PI * 0.95, M_PI * 2.02);
    cairo_line_to(cr, r * 1.05, -r * 0.05);
    cairo_line_to(cr, -r * 0.5, -r * 0.05);
    cairo_line_to(cr, -r * 0.9, r * 0.6);
    cairo_line_to(cr, -r * 1.1, r * 0.5);
    cairo_close_path(cr);
    fillShaded(cr, look_.metal);
    polygon(cr, {{r * 0.6, -r * 0.1}, {r * 0.78, -r * 0.1}, {r * 0.74, r * 0.45}, {r * 0.62, r * 0.4}},
            look_.metal.darker(0.1));
    line(cr, {-r * 1.0, -r * 0.05}, {r * 1.05, -r * 0.05}, r * 0.12, look_.trim);
    // A crest is the plain helm plus a plume in the hair colour, which is why draw sends both
    // words here.
    if (look_.hat == "crest") {
        cairo_new_path(cr);
        cairo_move_to(cr, r * 0.2, -r * 1.05);
        cairo_curve_to(cr, -r * 0.3, -r * 1.9, -r * 1.4, -r * 1.5, -r * 1.6, -r * 0.4);
        cairo_curve_to(cr, -r * 1.1, -r * 1.0, -r * 0.5, -r * 1.1, -r * 0.2, -r * 0.95);
        cairo_close_path(cr);
        fillShaded(cr, look_.hair);
    }
}

// The outline follows the outer edge over the crown to the nape, then returns along the inner
// edge, which leaves the front open for the face.
void HumanoidHead::drawHood(cairo_t* cr, double r) const {
    cairo_new_path(cr);
    cairo_move_to(cr, r * 1.05, r * 0.75);
    cairo_curve_to(cr, r * 1.3, -r * 0.6, r * 0.6, -r * 1.5, -r * 0.4, -r * 1.3);
    cairo_curve_to(cr, -r * 1.4, -r * 1.0, -r * 1.35, r * 0.6, -r * 0.7, r * 1.2);
    cairo_line_to(cr, r * 0.1, r * 1.15);
    cairo_curve_to(cr, -r * 0.1, r * 0.5, -r * 0.1, -r * 0.6, r * 0.45, -r * 0.75);
    cairo_curve_to(cr, r * 0.85, -r * 0.6, r * 0.95, 0, r * 1.05, r * 0.75);
    cairo_close_path(cr);
    fillShaded(cr, look_.cloth);
    // The face inside is shadow with eyes.
    ellipsePath(cr, r * 0.55, r * 0.1, r * 0.38, r * 0.6);
    // At 0.85 opacity the shadow all but hides the face drawn earlier, so the hood adds its own
    // glowing eye on top.
    SHADOW.withAlpha(0.85).use(cr);
    cairo_fill(cr);
    glow(cr, r * 0.62, -r * 0.1, r * 0.3, look_.eyes.withAlpha(0.9));
    circle(cr, {r * 0.62, -r * 0.1}, r * 0.07, WHITE.mixed(look_.eyes, 0.3), 0);
}

void HumanoidHead::drawHorns(cairo_t* cr, double r) const {
    cairo_scale(cr, HORN_SCALE, HORN_SCALE);
    // The far horn, on the negative side, is painted first and darker so that the near one
    // overlaps it. Both curve towards the face, since the same offsets are added to either root.
    for (double side : {-1.0, 1.0}) {
        double root = side > 0 ? 0.35 : -0.35;
        cairo_new_path(cr);
        cairo_move_to(cr, root * r - r * 0.15, -r * 0.75);
        cairo_curve_to(cr, root * r - r * 0.5, -r * 1.5, root * r - r * 0.1, -r * 2.0, root * r + r * 0.45,
                       -r * 2.1);
        cairo_curve_to(cr, root * r + r * 0.05, -r * 1.7, root * r + r * 0.05, -r * 1.2, root * r + r * 0.3,
                       -r * 0.8);
        cairo_close_path(cr);
        // Dereferencing the optional relies on draw calling this only when the look has horns.
        fillShaded(cr, side > 0 ? *look_.horns : look_.horns->darker(HEAD_FAR_SIDE));
    }
}

void HumanoidHead::drawWizardHat(cairo_t* cr, double r) const {
    // The hat matches the robe if there is one, and otherwise falls back to the cloth colour.
    Colour felt = look_.robe ? *look_.robe : look_.cloth;
    // A tall cone whose tip bends back, over a wide brim.
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.85, -r * 0.45);
    cairo_curve_to(cr, -r * 0.6, -r * 1.2, -r * 0.5, -r * 1.8, -r * 1.25, -r * 2.35);
    cairo_curve_to(cr, -r * 0.2, -r * 2.0, r * 0.35, -r * 1.3, r * 0.75, -r * 0.45);
    cairo_close_path(cr);
    fillShaded(cr, felt);
    // The brim comes after the cone to cover its flat base: it spans about -0.64r to -0.2r, and
    // the base lies at -0.45r.
    ellipsePath(cr, 0, -r * 0.42, r * 1.35, r * 0.22, -0.05);
    fillShaded(cr, felt.darker(0.1));
    line(cr, {-r * 0.78, -r * 0.6}, {r * 0.68, -r * 0.6}, r * 0.14, look_.trim);
    // The ball shares its centre with the cone's tip in the first curve above, so the two must
    // move together.
    circle(cr, {-r * 1.25, -r * 2.35}, r * 0.12, look_.trim, 1.2);
}

} // namespace tq::content::anim
