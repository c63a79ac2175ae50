/*
 * Paints one frame of an elemental figure with cairo, in a layout where the ground is y = 0, up is
 * negative and the foe is to the right. The paint method reads the look into an ElementalLook and
 * has stanceOf turn the unit's motion into a Stance of joint angles, body offsets and effect
 * strengths. The drawing helpers then work from those two values alone, so they need not know
 * which motion is running. They share the cairo context, whose transform places the figure and
 * whose painting order decides what covers what, so the calls in paint must stay in sequence.
 */
#include "tools/content/anim/spirits/ElementalPainter.h"

#include <cmath>
#include <string>

#include "tools/content/anim/spirits/SpiritKit.h"

namespace tq::content::anim {
namespace {

/// The figure is laid out a hundred units tall and scaled to the look's height.
constexpr double HIP_Y = -36;
// The drawing pulls both hips in from this spread, to x = -5 for the back leg and x = 6 for the
// front one, so the pair sits slightly forward of the centre.
constexpr double HIP_SPREAD = 8;
// Thigh and shin add up to 35, one unit less than the hip's height of 36, so a straight leg ends
// just above the ground. Changing either length or HIP_Y alone makes the figure float or sink.
constexpr double ELEMENTAL_THIGH = 18;
constexpr double ELEMENTAL_SHIN = 17;
constexpr double SHOULDER_Y = -70;
constexpr double SHOULDER_SPREAD = 19;
constexpr double ELEMENTAL_UPPER_ARM = 17;
constexpr double ELEMENTAL_FOREARM = 16;
constexpr double TORSO_Y = -58;
constexpr double FLAME_OUTLINE = 1.8;
/// How much power a cast must gather before its spell shows.
constexpr double SPELL_SHOWS = 0.5;
/// Where the spell gathers: before the chest, towards the foe.
constexpr Point SPELL_AT{42, TORSO_Y - 6};
/// Stone is broader than the other elements.
constexpr double STONE_BULK = 1.25;
constexpr double HEAD_Y = -90;
/// How far the lying figure turns about its front foot.
constexpr double FALLEN_TURN = 80 * DEGREE;
// An x position in layout units, not an angle: the point on the ground that stays put while the
// body turns over it.
constexpr double ELEMENTAL_FALL_PIVOT = 12;
constexpr double FALLEN_LIFT = 12;
/// The wall of a "wall" skill: where its first tongue stands, how far apart they stand and how
/// tall the first one grows.
constexpr double WALL_FROM = 38;
// With five tongues the wall stands at x = 38, 55, 72, 89 and 106.
constexpr double WALL_STEP = 17;
constexpr double WALL_HEIGHT = 64;

enum class Element { Air, Fire, Ice, Metal, Stone, Wood };

// Any name without a branch of its own, "stone" included, ends as Stone. A new element therefore
// needs a branch here as well as an entry in the constructor's list, or it is drawn as stone.
Element elementOf(const std::string& name) {
    if (name == "air")
        return Element::Air;
    if (name == "fire")
        return Element::Fire;
    if (name == "ice")
        return Element::Ice;
    if (name == "metal")
        return Element::Metal;
    if (name == "wood")
        return Element::Wood;
    return Element::Stone;
}

// Air and fire have no legs. Besides leaving out the legs, this decides in paint whether a ground
// shadow is drawn and how the figure falls.
bool legged(Element element) {
    return element != Element::Air && element != Element::Fire;
}

/// A joint chain: angles from hanging straight down, positive swinging forward (to the right).
Point elementalReach(Point from, double angle, double length) {
    // Since y grows downwards, angle 0 gives (0, length) below the start, 90 degrees gives
    // (length, 0) in front of it and 180 degrees points straight up.
    return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

// The look's values for one frame. The paint method fills the fields by position, so their order
// here must match the order of the values there.
struct ElementalLook {
    Element element;
    Colour colour;
    Colour trim;
    Colour light;
    bool grand;
    /// Changes from frame to frame so that flames and winds flicker.
    double flicker;
};

// Joint angles in radians, starting as a relaxed standing pose. A motion overwrites just the
// joints it moves and the rest keep these values. Elbows are added to the angle of the upper arm
// and the knee is subtracted from that of the thigh, so forearms fold forward and shins fold back.
struct Limbs {
    double frontArm = 20 * DEGREE;
    double frontElbow = 30 * DEGREE;
    double backArm = -15 * DEGREE;
    double backElbow = 25 * DEGREE;
    double frontLeg = 4 * DEGREE;
    double backLeg = -4 * DEGREE;
    // Both legs bend by this one angle.
    double knee = 6 * DEGREE;
};

// Everything a motion decides about a frame. The defaults stand for an upright figure with no
// effects, so a case in stanceOf sets what differs and leaves the rest.
struct Stance {
    Limbs limbs;
    // Radians about the hip; positive tips the head forward, negative tips it back.
    double lean = 0;
    // Layout units; negative lifts the body, since up is negative.
    double bob = 0;
    double shift = 0;
    /// 0 to 1: the power gathered around the figure while it casts.
    double aura = 0;
    /// The action frame's burst at the front hand.
    bool strikeSpark = false;
    // Turns on the ring of rays that elementalAuraOf draws around the figure on the action frame
    // of a skill other than "wall".
    bool throwsBolt = false;
    /// 0 to 1: how high the wall of a "wall" skill stands before the figure.
    double wall = 0;
    // Progress of the topple. While it is 0 a dead figure merely leans back; paint starts to turn
    // it over once the value is above 0.
    double fall = 0;
    bool dead = false;
};

/// The "wall" skill: the arms gather the power overhead, then sweep down to the ground before
/// the figure, and a wall of its element rises there from the action frame on.
void wallStance(Stance& stance, double strike) {
    // Negative strike is the gathering, 0 the action frame, and positive strike the
    // follow-through.
    Limbs& limbs = stance.limbs;
    double charge = pose::charge(strike);
    // A charge of 1 gives an aura of 0.8, and the spell shows once the charge passes 0.625, where
    // 0.8 * charge exceeds SPELL_SHOWS. From the action frame on the aura starts at 0.3, below
    // that threshold, so the gathered spell disappears just as the wall appears.
    stance.aura = strike < 0 ? charge * 0.8 : 0.3 * (1 - strike);
    if (strike < 0) {
        stance.lean = -charge * 8 * DEGREE;
        // At a charge of 1 the front arm stands at 165 degrees and the back arm at 150, both close
        // to straight up, with the elbows almost straight at 5 degrees.
        limbs.frontArm = (25 + charge * 140) * DEGREE;
        limbs.backArm = (-15 + charge * 165) * DEGREE;
        limbs.frontElbow = limbs.backElbow = (30 - charge * 25) * DEGREE;
        // Leaving here keeps the wall at 0, so nothing rises while the power is still being
        // gathered.
        return;
    }
    // Runs from 1 on the action frame to 0.5 at a strike of 1, so the figure eases back halfway
    // instead of returning to its standing pose. The front arm, for example, goes from 60 degrees
    // to 42.5.
    double sweep = 1 - 0.5 * strike;
    stance.lean = sweep * 14 * DEGREE;
    stance.shift = sweep * 4;
    limbs.frontArm = (25 + sweep * 35) * DEGREE;
    limbs.backArm = (-15 + sweep * 55) * DEGREE;
    limbs.frontElbow = limbs.backElbow = 10 * DEGREE;
    limbs.frontLeg = (4 + sweep * 10) * DEGREE;
    limbs.backLeg = (-4 - sweep * 10) * DEGREE;
    // The wall breaks out at 0.7 of its height on the action frame, stands almost full just after
    // it and then sinks again: 0.85 at a strike of 0.5 and 0.7 at a strike of 1.
    stance.wall = strike == 0 ? 0.7 : 1 - 0.3 * strike;
}

// Translates a motion into a pose without drawing anything. The move matters for skills alone;
// other motions ignore it.
Stance stanceOf(const UnitMotion& motion, const FrameArt& frame, const std::string& move) {
    Stance stance;
    Limbs& limbs = stance.limbs;
    switch (motion.kind) {
    case UnitMotion::Idle: {
        double breath = pose::breath(frame);
        stance.bob = -breath * 1.6;
        limbs.frontArm += breath * 5 * DEGREE;
        limbs.backArm -= breath * 5 * DEGREE;
        break;
    }
    case UnitMotion::Run: {
        // One cycle is two steps. At cycle 0 the swing is 0, the legs pass each other and the body
        // is 3 units up; at cycle 0.25 the swing is 1, the legs are spread to 32 degrees either
        // way and the body is at its lowest.
        double swing = std::sin(2 * M_PI * pose::cycle(frame));
        stance.lean = 10 * DEGREE;
        stance.bob = -std::abs(std::cos(2 * M_PI * pose::cycle(frame))) * 3;
        limbs.frontLeg = swing * 32 * DEGREE;
        limbs.backLeg = -swing * 32 * DEGREE;
        limbs.knee = (12 + 20 * std::abs(swing)) * DEGREE;
        // Each arm swings against the leg on its own side, which keeps the run balanced.
        limbs.frontArm = (10 - swing * 35) * DEGREE;
        limbs.backArm = swing * 35 * DEGREE;
        limbs.frontElbow = limbs.backElbow = 45 * DEGREE;
        break;
    }
    case UnitMotion::Attack: {
        // A negative lunge is the wind-up: the same formulas then lean and shift the body
        // backwards and draw the front arm back.
        double lunge = pose::lunge(motion.strike);
        stance.lean = lunge * 9 * DEGREE;
        stance.shift = lunge * 7;
        limbs.frontArm = (25 + lunge * 65) * DEGREE;
        // The clamp holds the elbow at 70 degrees throughout the wind-up instead of folding it
        // further. At a lunge of 1 the elbow is straight and the arm is at 90 degrees, so the blow
        // lands with the arm stretched level towards the foe.
        limbs.frontElbow = (1 - std::max(0.0, lunge)) * 70 * DEGREE;
        limbs.backArm = (-20 - lunge * 20) * DEGREE;
        limbs.frontLeg = (4 + lunge * 14) * DEGREE;
        limbs.backLeg = (-4 - lunge * 12) * DEGREE;
        // Compared with a tolerance because strike is a floating-point value that may miss 0
        // slightly on the action frame.
        stance.strikeSpark = std::abs(motion.strike) < 0.01;
        break;
    }
    case UnitMotion::Skill: {
        if (move == "wall") {
            wallStance(stance, motion.strike);
            break;
        }
        double charge = pose::charge(motion.strike);
        // The aura follows the charge directly, so the spell gathers over the second half of the
        // charge, and the arms rise with it to 155 and 145 degrees.
        stance.aura = charge;
        stance.lean = -charge * 6 * DEGREE;
        limbs.frontArm = (25 + charge * 130) * DEGREE;
        limbs.frontElbow = (30 - charge * 20) * DEGREE;
        limbs.backArm = (-15 + charge * 160) * DEGREE;
        limbs.backElbow = limbs.frontElbow;
        stance.throwsBolt = std::abs(motion.strike) < 0.01;
        break;
    }
    case UnitMotion::Dead:
        stance.dead = true;
        stance.fall = pose::fall(motion);
        // The recoil leans back by 14 degrees and fades out as the fall goes on. At a fall of 1
        // the lean is 0 and the turn made in paint lays the body down alone.
        stance.lean = -14 * DEGREE * (1 - stance.fall);
        limbs.frontArm = (-40 + stance.fall * 200) * DEGREE;
        limbs.backArm = (-70 + stance.fall * 220) * DEGREE;
        limbs.frontElbow = limbs.backElbow = 20 * DEGREE;
        limbs.frontLeg = (14 + stance.fall * 10) * DEGREE;
        limbs.knee = (10 + stance.fall * 25) * DEGREE;
        break;
    case UnitMotion::Other: break;
    }
    return stance;
}

// The element's parts.

void torsoOf(cairo_t* cr, const ElementalLook& look, double breath) {
    // Here w is half the width and h half the height, so the body spans about y = -82 to -34 and
    // reaches just below the hips at -36. The legs are painted earlier, and this overlap hides
    // their upper ends. Breathing widens the body but does not lengthen it.
    double w = 22 + breath * 0.6;
    double h = 24;
    double y = TORSO_Y;
    switch (look.element) {
    case Element::Stone:
        w *= STONE_BULK;
        smoothClosedPath(cr, {{-w, y - 6},
                              {-w * 0.6, y - h},
                              {w * 0.5, y - h - 1},
                              {w + 2, y - 8},
                              {w * 0.8, y + h * 0.7},
                              {0, y + h},
                              {-w * 0.9, y + h * 0.6}});
        fillShaded(cr, look.colour);
        // Two separate cracks, each begun by its own move, painted by a single stroke over the
        // filled rock.
        look.colour.darker(0.5).use(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, -w * 0.4, y - h + 4);
        cairo_line_to(cr, -w * 0.2, y - 6);
        cairo_line_to(cr, -w * 0.45, y + 4);
        cairo_move_to(cr, w * 0.5, y + 2);
        cairo_line_to(cr, w * 0.2, y + 10);
        cairo_line_to(cr, w * 0.3, y + h - 4);
        cairo_stroke(cr);
        for (Point moss :
             {Point{-w * 0.7, y - h + 7}, Point{w * 0.72, y - h + 9}, Point{-w * 0.35, y + h * 0.55}}) {
            ellipsePath(cr, moss.x, moss.y, 7, 3.5);
            fillShaded(cr, look.trim, 1.2);
        }
        break;
    case Element::Metal:
        // Drops the current point, because cairo_arc would otherwise draw a line from it to the
        // start of the arc. The second arc relies on that same joining line for the top edge
        // between the rounded shoulders.
        cairo_new_sub_path(cr);
        cairo_arc(cr, -w + 8, y - h + 8, 8, M_PI, 1.5 * M_PI);
        cairo_arc(cr, w - 8, y - h + 8, 8, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, w * 0.7, y + h);
        cairo_line_to(cr, -w * 0.7, y + h);
        cairo_close_path(cr);
        fillShaded(cr, look.colour);
        polygonPath(
            cr,
            {{-w * 0.6, y - h + 6}, {w * 0.6, y - h + 6}, {w * 0.4, y + 6}, {0, y + 12}, {-w * 0.4, y + 6}});
        fillShaded(cr, look.trim, 1.5);
        break;
    case Element::Ice:
        polygonPath(cr, {{-w, y - h * 0.5},
                         {-w * 0.3, y - h - 4},
                         {w * 0.5, y - h},
                         {w + 3, y - h * 0.3},
                         {w * 0.6, y + h},
                         {-w * 0.2, y + h + 4},
                         {-w * 0.8, y + h * 0.5}});
        fillShaded(cr, look.colour);
        // Ridges run from an inner point to three corners of the outline. Their end points repeat
        // the outline's coordinates, so a corner moved there must be moved here too or the ridge
        // comes loose from the edge.
        cairo_move_to(cr, -w * 0.3, y - h - 4);
        cairo_line_to(cr, 0, y);
        cairo_line_to(cr, w + 3, y - h * 0.3);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, -w * 0.2, y + h + 4);
        look.light.withAlpha(0.7).use(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    case Element::Wood:
        smoothClosedPath(cr, {{-w * 0.8, y - h},
                              {w * 0.7, y - h},
                              {w, y + h * 0.4},
                              {w * 0.8, y + h},
                              {-w * 0.8, y + h},
                              {-w, y + h * 0.3}});
        fillShaded(cr, look.colour);
        look.colour.darker(0.45).use(cr);
        cairo_set_line_width(cr, 1.4);
        for (int line = -1; line <= 1; ++line) {
            cairo_move_to(cr, line * 8, y - h + 4);
            cairo_curve_to(cr, line * 8 + 4, y - 4, line * 8 - 4, y + 6, line * 8 + 1, y + h - 3);
        }
        cairo_stroke(cr);
        break;
    // These two have no solid torso; paint sends them to fireBodyOf and airBodyOf instead.
    case Element::Fire:
    case Element::Air: break;
    }
}

/// A tongue of flame: round at its base, drawn up to a point that sways with the flicker.
void tonguePath(cairo_t* cr, double cx, double bottom, double top, double halfWidth, double sway) {
    // The top is the smaller number, as up is negative. The flame is widest at 30 percent of its
    // height and 55 percent as wide at 68 percent. Sway moves the tip alone, so the base stays
    // planted. This lays the path only; the caller fills it.
    double height = bottom - top;
    smoothClosedPath(cr, {{cx, bottom},
                          {cx + halfWidth, bottom - height * 0.3},
                          {cx + halfWidth * 0.55, bottom - height * 0.68},
                          {cx + sway, top},
                          {cx - halfWidth * 0.55, bottom - height * 0.68},
                          {cx - halfWidth, bottom - height * 0.3}});
}

void sideTongue(cairo_t* cr, const ElementalLook& look, double side, double breath) {
    cairo_save(cr);
    cairo_translate(cr, side * 16, -30);
    // Turns the tongue outwards on its own side by about 22 degrees. Adding the side to the sway's
    // phase keeps the two tongues from moving in step.
    cairo_rotate(cr, side * 0.38);
    double sway = std::sin(look.flicker * 2 * M_PI + side) * 4;
    tonguePath(cr, 0, 8, -58 - breath * 2, 12, sway);
    fillShaded(cr, look.colour, FLAME_OUTLINE);
    cairo_restore(cr);
}

void fireBodyOf(cairo_t* cr, const ElementalLook& look, double breath) {
    // Painted from the outside in: mantle, side tongues, main flame, then two brighter cores. The
    // cores take 0.7 and 0.4 of the sway, so they bend with the main flame but less, being
    // shorter. The mantle sways the opposite way, which keeps its edge visible beside the flame.
    double sway = std::sin(look.flicker * 2 * M_PI) * 6;
    if (look.grand) {
        // The grander flame burns inside a darker mantle of fire.
        tonguePath(cr, -2, -4, -128 - breath * 2, 40, -sway);
        fillShaded(cr, look.colour.darker(0.35), FLAME_OUTLINE);
    }
    sideTongue(cr, look, -1, breath);
    sideTongue(cr, look, 1, breath);
    tonguePath(cr, 0, -6, -114 - breath * 2, 30, sway);
    fillShaded(cr, look.colour, FLAME_OUTLINE);
    tonguePath(cr, 2, -12, -92 - breath * 2, 20, sway * 0.7);
    fillShaded(cr, look.trim, 0);
    tonguePath(cr, 2, -18, -62 - breath, 11, sway * 0.4);
    fillShaded(cr, look.light, 0);
}

void airBodyOf(cairo_t* cr, const ElementalLook& look, double breath) {
    constexpr int RINGS = 7;
    for (int ring = 0; ring < RINGS; ++ring) {
        // Dividing by RINGS - 1 lets the last ring reach exactly 1. Going up, the centre rises
        // from y = -8 to -100 while the size across grows from 6 to 32 with the square of the way,
        // giving a funnel. The sway shrinks from 8 at the foot to 2 at the top, and its phase
        // shifts with height so the column snakes.
        double along = static_cast<double>(ring) / (RINGS - 1);
        double y = -8 - along * 92 - breath * 1.5;
        double half = 6 + along * along * 26;
        double sway = std::sin(look.flicker * 2 * M_PI + along * 4) * (8 - along * 6);
        ellipsePath(cr, sway, y, half, 5 + along * 5);
        fillShaded(cr, (ring % 2 ? look.colour : look.trim).withAlpha(0.9), 1.6);
    }
    cairo_set_line_width(cr, 1.4);
    look.light.withAlpha(0.8).use(cr);
    for (int wisp = 0; wisp < 3; ++wisp) {
        double y = -30 - wisp * 24;
        double turn = look.flicker * 2 * M_PI + wisp;
        // Starts each wisp apart from the one before; without it cairo would link the arcs with
        // straight lines when the single stroke below paints them.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, y, 20 + wisp * 6, turn, turn + 2.2);
    }
    cairo_stroke(cr);
}

void legOf(cairo_t* cr, const ElementalLook& look, Point hip, double angle, double knee,
           const Colour& colour) {
    Point kneePoint = elementalReach(hip, angle, ELEMENTAL_THIGH);
    // The shin takes the thigh's angle less the knee. In the standing pose the front thigh is at 4
    // degrees and the knee at 6, so the shin hangs at -2, slightly back.
    Point foot = elementalReach(kneePoint, angle - knee, ELEMENTAL_SHIN);
    double width = look.element == Element::Wood ? 9 : look.element == Element::Stone ? 14 : 11;
    limb(cr, hip.x, hip.y, kneePoint.x, kneePoint.y, width + 2, width, colour);
    limb(cr, kneePoint.x, kneePoint.y, foot.x, foot.y, width, width - 1, colour);
    // Wood stands on two root-like toes, the longer one pointing forward; the others get a rounded
    // foot set 3 units ahead of the ankle.
    if (look.element == Element::Wood) {
        limb(cr, foot.x, foot.y, foot.x + 8, foot.y + 1, 5, 3, colour);
        limb(cr, foot.x, foot.y, foot.x - 6, foot.y + 1, 5, 3, colour);
    } else {
        ellipsePath(cr, foot.x + 3, foot.y - 1, 8, 4.5);
        fillShaded(cr, look.element == Element::Metal ? look.trim : colour);
    }
}

void handOf(cairo_t* cr, const ElementalLook& look, Point hand, double angle, const Colour& colour) {
    // The angle is the forearm's absolute direction, so the ice spike and the wooden twigs carry
    // on the line of the arm in any pose.
    switch (look.element) {
    case Element::Stone:
        smoothClosedPath(cr, {{hand.x - 7, hand.y - 5},
                              {hand.x + 6, hand.y - 7},
                              {hand.x + 8, hand.y + 5},
                              {hand.x - 5, hand.y + 7}});
        fillShaded(cr, colour);
        break;
    case Element::Metal:
        ellipsePath(cr, hand.x, hand.y, 7.5, 7, angle);
        fillShaded(cr, look.trim);
        break;
    case Element::Ice: {
        Point tip = elementalReach(hand, angle, 12);
        polygonPath(cr, {{hand.x - 5, hand.y}, {hand.x + 5, hand.y}, tip});
        fillShaded(cr, colour.lighter(0.2), 1.6);
        break;
    }
    case Element::Wood:
        for (int twig = -1; twig <= 1; ++twig) {
            Point tip = elementalReach(hand, angle + twig * 0.5, 9);
            limb(cr, hand.x, hand.y, tip.x, tip.y, 4, 2.5, colour);
        }
        ellipsePath(cr, hand.x + 4, hand.y - 6, 5, 3, 0.6);
        fillShaded(cr, look.trim, 1.2);
        break;
    case Element::Fire:
    case Element::Air:
        glow(cr, hand.x, hand.y, 10, look.light.withAlpha(0.7));
        ellipsePath(cr, hand.x, hand.y, 5, 5);
        fillShaded(cr, colour, 1.5);
        break;
    }
}

void armOf(cairo_t* cr, const ElementalLook& look, Point shoulder, double angle, double elbow,
           const Colour& colour) {
    Point elbowPoint = elementalReach(shoulder, angle, ELEMENTAL_UPPER_ARM);
    // The elbow bend adds to the upper arm's angle. The paint method repeats this chain to find
    // the front hand, so a change here must be made there as well.
    double foreAngle = angle + elbow;
    Point hand = elementalReach(elbowPoint, foreAngle, ELEMENTAL_FOREARM);
    double thick = look.element == Element::Stone ? 14 : look.element == Element::Metal ? 12 : 9;
    if (look.element == Element::Fire || look.element == Element::Air) {
        // Arms of fire and air are one tapering, slightly see-through tube rather than two jointed
        // pieces.
        tube(cr, {shoulder, elbowPoint, hand}, {thick, thick * 0.8, thick * 0.6}, colour.withAlpha(0.95));
    } else {
        limb(cr, shoulder.x, shoulder.y, elbowPoint.x, elbowPoint.y, thick + 2, thick, colour);
        limb(cr, elbowPoint.x, elbowPoint.y, hand.x, hand.y, thick, thick - 1, colour);
    }
    handOf(cr, look, hand, foreAngle, colour);
}

void shouldersOf(cairo_t* cr, const ElementalLook& look) {
    if (!look.grand)
        return;
    // The side also pushes each tip outwards, so the pair mirrors itself. Wood, fire and air get
    // nothing on the shoulders even when grand.
    for (double side : {-1.0, 1.0}) {
        double x = side * SHOULDER_SPREAD;
        switch (look.element) {
        case Element::Metal:
            ellipsePath(cr, x, SHOULDER_Y - 1, 10, 7);
            fillShaded(cr, look.trim);
            polygonPath(cr,
                        {{x - 3, SHOULDER_Y - 6}, {x + side * 4, SHOULDER_Y - 17}, {x + 4, SHOULDER_Y - 6}});
            fillShaded(cr, look.light, 1.5);
            break;
        case Element::Ice:
        case Element::Stone:
            polygonPath(cr, {{x - 6, SHOULDER_Y}, {x + side * 6, SHOULDER_Y - 18}, {x + 6, SHOULDER_Y}});
            fillShaded(cr, look.element == Element::Ice ? look.light : look.trim, 1.8);
            break;
        default: break;
        }
    }
}

void elementalHeadOf(cairo_t* cr, const ElementalLook& look, double dead) {
    // A flame shows its face low, where it is wide.
    double y = look.element == Element::Fire ? HEAD_Y + 30 : HEAD_Y;
    // The dead argument is the progress of the fall, not a flag: it dims metal's gaze gradually
    // and switches the other faces to crossed-out eyes past 0.5.
    Colour eyes = look.light;
    switch (look.element) {
    case Element::Stone:
        smoothClosedPath(cr,
                         {{-11, y - 6}, {-2, y - 13}, {11, y - 9}, {13, y + 4}, {2, y + 10}, {-10, y + 6}});
        fillShaded(cr, look.colour.lighter(0.08));
        break;
    case Element::Metal:
        cairo_new_sub_path(cr);
        cairo_arc(cr, 1, y, 12, M_PI, 2 * M_PI);
        cairo_line_to(cr, 12, y + 9);
        cairo_line_to(cr, -10, y + 9);
        cairo_close_path(cr);
        fillShaded(cr, look.colour.lighter(0.1));
        polygonPath(cr, {{-4, y}, {13, y - 1}, {13, y + 3}, {-4, y + 4}});
        OUTLINE.use(cr);
        cairo_fill(cr);
        // Metal shows a glowing slit in place of eyes. Its glow fades with the fall, from an alpha
        // of 0.7 down to 0.35 halfway, and the return skips the crosses, eyes and mouth below.
        glow(cr, 9, y + 1.5, 9, eyes.withAlpha(0.7 * (1 - dead)));
        return;
    case Element::Ice:
        polygonPath(cr, {{-10, y + 8}, {-11, y - 4}, {-3, y - 18}, {6, y - 12}, {12, y - 2}, {10, y + 9}});
        fillShaded(cr, look.colour.lighter(0.12));
        break;
    case Element::Wood:
        ellipsePath(cr, 1, y + 1, 11, 12);
        fillShaded(cr, look.colour.lighter(0.06));
        break;
    case Element::Fire:
    case Element::Air: break;
    }
    if (dead > 0.5) {
        OUTLINE.use(cr);
        cairo_set_line_width(cr, 1.8);
        for (double x : {0.0, 8.0}) {
            cairo_move_to(cr, x - 2.5, y - 2.5);
            cairo_line_to(cr, x + 2.5, y + 2.5);
            cairo_move_to(cr, x + 2.5, y - 2.5);
            cairo_line_to(cr, x - 2.5, y + 2.5);
        }
        cairo_stroke(cr);
        return;
    }
    if (look.element == Element::Fire) {
        // Eyes of a flame are its darker embers, since the flame itself is light.
        for (double x : {1.0, 10.0}) {
            ellipsePath(cr, x, y - 1, 2.6, 3.6);
            look.colour.darker(0.6).use(cr);
            cairo_fill(cr);
        }
    } else {
        double eyeSize = look.element == Element::Air ? 3.4 : 2.6;
        glowingEye(cr, 0, y - 1, eyeSize, eyes);
        glowingEye(cr, 9, y - 1, eyeSize, eyes);
    }
    // Fire and air have no head shape of their own, so a mouth helps the eyes read as a face on
    // the moving body.
    if (look.element == Element::Fire || look.element == Element::Air) {
        ellipsePath(cr, 5, y + 8, 4, 2.2);
        OUTLINE.withAlpha(0.8).use(cr);
        cairo_fill(cr);
    }
}

void crownOf(cairo_t* cr, const ElementalLook& look) {
    if (!look.grand)
        return;
    // Drawn after the head so that it sits in front of it. Fire is left out here because its grand
    // form is already marked by the mantle in fireBodyOf.
    double y = HEAD_Y - 10;
    switch (look.element) {
    case Element::Wood:
        for (int leaf = 0; leaf < 5; ++leaf) {
            double x = -12 + leaf * 6;
            ellipsePath(cr, x, y - 4 - (leaf % 2) * 4, 7, 5, leaf * 0.7);
            fillShaded(cr, look.trim, 1.4);
        }
        break;
    case Element::Fire:
    case Element::Air: break;
    default:
        for (int spike = -2; spike <= 2; ++spike) {
            double x = spike * 5.5 + 1;
            // The middle spike is the tallest, with its tip at y = -110; each step outwards lowers
            // the tip by 3, to -104 at the ends.
            double tip = y - 10 + std::abs(spike) * 3;
            polygonPath(cr, {{x - 3.5, y + 4}, {x, tip}, {x + 3.5, y + 4}});
            fillShaded(cr, look.element == Element::Ice ? look.light : look.trim, 1.4);
        }
        break;
    }
}

void leavesOf(cairo_t* cr, const ElementalLook& look, double breath) {
    if (look.element != Element::Wood)
        return;
    // The foliage belongs to wood whether grand or not. It is painted before the head, which
    // covers its lower part, and it lifts a little with each breath.
    for (int leaf = 0; leaf < 4; ++leaf) {
        double x = -16 + leaf * 11;
        double y = HEAD_Y - 8 - (leaf % 2) * 5 - breath;
        smoothClosedPath(cr, {{x - 8, y}, {x, y - 7}, {x + 8, y}, {x, y + 5}});
        fillShaded(cr, look.trim, 1.6);
    }
}

void elementalAuraOf(cairo_t* cr, const ElementalLook& look, double aura, bool burst) {
    // A burst with no aura draws nothing, since this return comes first.
    if (aura <= 0)
        return;
    glow(cr, 0, TORSO_Y - 8, 40 + aura * 30, look.light.withAlpha(0.45 * aura));
    if (!burst)
        return;
    cairo_set_line_width(cr, 3);
    look.light.lighter(0.4).withAlpha(0.9).use(cr);
    // Twelve rays 30 degrees apart run from 46 to 62 units around the chest, and the flicker turns
    // the whole ring from frame to frame.
    for (int ray = 0; ray < 12; ++ray) {
        double angle = ray * M_PI / 6 + look.flicker;
        cairo_move_to(cr, std::cos(angle) * 46, TORSO_Y - 8 + std::sin(angle) * 46);
        cairo_line_to(cr, std::cos(angle) * 62, TORSO_Y - 8 + std::sin(angle) * 62);
    }
    cairo_stroke(cr);
}

void sparkAt(cairo_t* cr, const ElementalLook& look, Point at) {
    glow(cr, at.x, at.y, 22, look.light.withAlpha(0.9));
    cairo_set_line_width(cr, 2.2);
    look.light.lighter(0.5).use(cr);
    for (int ray = 0; ray < 8; ++ray) {
        // The offset of 0.3 radians tilts the star so that no ray lies exactly level or upright.
        double angle = ray * M_PI / 4 + 0.3;
        cairo_move_to(cr, at.x + std::cos(angle) * 8, at.y + std::sin(angle) * 8);
        cairo_line_to(cr, at.x + std::cos(angle) * 17, at.y + std::sin(angle) * 17);
    }
    cairo_stroke(cr);
}

void boltAt(cairo_t* cr, const ElementalLook& look, Point at) {
    glow(cr, at.x, at.y, 20, look.light.withAlpha(0.8));
    ellipsePath(cr, at.x, at.y, 8, 7);
    fillShaded(cr, look.trim, 1.5);
    // A fainter glow 14 units behind serves as the trail, as bolts fly to the right.
    glow(cr, at.x - 14, at.y, 10, look.light.withAlpha(0.5));
}

/// A row of tongues of the element along the ground before the figure, the nearest the tallest.
void wallOf(cairo_t* cr, const ElementalLook& look, double height) {
    constexpr int TONGUES = 5;
    // Counts down so that the farthest tongue is painted first and nearer ones overlap it.
    for (int tongue = TONGUES - 1; tongue >= 0; --tongue) {
        double x = WALL_FROM + tongue * WALL_STEP;
        // The height argument scales all tongues together, so the wall rises as one. At full
        // height the nearest tongue flickers between 44.8 and 64 units and the farthest between 28
        // and 40.
        double tall =
            height * (WALL_HEIGHT - tongue * 6) * (0.85 + 0.15 * std::sin(look.flicker * 5 + tongue));
        double sway = std::sin(look.flicker * 7 + tongue * 1.7) * 3;
        glow(cr, x, -tall * 0.4, tall * 0.7, look.light.withAlpha(0.45 * height));
        tonguePath(cr, x, 0, -tall, 11, sway);
        fillShaded(cr, look.colour, FLAME_OUTLINE);
        tonguePath(cr, x + 1, 0, -tall * 0.65, 5.5, sway * 0.6);
        fillShaded(cr, look.trim, 0);
        tonguePath(cr, x + 1, 0, -tall * 0.3, 3, sway * 0.3);
        fillShaded(cr, look.light, 0);
    }
}

/// What each element calls up over its raised hands while it casts, growing with the power.
void spellOf(cairo_t* cr, const ElementalLook& look, double power, Point at) {
    // Power scales the size and spread of the shapes. As paint calls this only above SPELL_SHOWS,
    // a spell first appears at about half its size rather than growing from a dot.
    switch (look.element) {
    case Element::Fire:
        glow(cr, at.x, at.y - 10 * power, 26 * power, look.light.withAlpha(0.7));
        tonguePath(cr, at.x, at.y + 10, at.y - 30 * power, 12 * power, std::sin(look.flicker * 6) * 4);
        fillShaded(cr, look.trim, FLAME_OUTLINE);
        break;
    case Element::Ice:
        for (int shard = 0; shard < 6; ++shard) {
            double angle = shard * M_PI / 3 + look.flicker;
            Point tip{at.x + std::cos(angle) * 26 * power, at.y + std::sin(angle) * 26 * power};
            polygonPath(cr, {{tip.x - 3, tip.y},
                             {tip.x + std::cos(angle) * 10, tip.y + std::sin(angle) * 10},
                             {tip.x + 3, tip.y}});
            fillShaded(cr, look.trim, 1.4);
        }
        boltAt(cr, look, at);
        break;
    case Element::Stone:
        for (int rock = 0; rock < 3; ++rock) {
            double angle = rock * 2 * M_PI / 3 + look.flicker;
            // The orbit is 22 wide but just 8 high, so the rocks seem to circle on a level ring
            // seen from the side.
            double x = at.x + std::cos(angle) * 22 * power, y = at.y - 10 + std::sin(angle) * 8 * power;
            smoothClosedPath(
                cr, {{x - 7, y - 3}, {x - 1, y - 7}, {x + 7, y - 2}, {x + 5, y + 5}, {x - 5, y + 5}});
            fillShaded(cr, look.colour.lighter(0.1), 1.6);
        }
        glow(cr, at.x, at.y, 18 * power, look.light.withAlpha(0.6));
        break;
    case Element::Metal:
        cairo_save(cr);
        cairo_translate(cr, at.x, at.y - 6);
        cairo_rotate(cr, look.flicker);
        // Each eighth of a turn adds to the one before, so the teeth go once around the wheel.
        // Their feet lie at the disc's own radius of 16 * power, which joins them to it, and one
        // fill after the disc covers the shape.
        for (int tooth = 0; tooth < 8; ++tooth) {
            cairo_rotate(cr, M_PI / 4);
            polygonPath(cr, {{-3, -16 * power}, {3, -16 * power}, {2, -22 * power}, {-2, -22 * power}});
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 16 * power, 0, 2 * M_PI);
        fillShaded(cr, look.trim, 1.6);
        cairo_arc(cr, 0, 0, 6 * power, 0, 2 * M_PI);
        look.light.use(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    case Element::Wood:
        for (int leaf = 0; leaf < 7; ++leaf) {
            double angle = leaf * 0.9 + look.flicker;
            // The distance grows from 8 to 29 times the power while the angle steps by 0.9
            // radians, so the seven leaves form a spiral.
            double reachOut = (8 + leaf * 3.5) * power;
            ellipsePath(cr, at.x + std::cos(angle) * reachOut, at.y + std::sin(angle) * reachOut, 5, 2.8,
                        angle);
            fillShaded(cr, look.trim, 1.2);
        }
        glow(cr, at.x, at.y, 16 * power, look.light.withAlpha(0.6));
        break;
    case Element::Air:
        cairo_set_line_width(cr, 2.4);
        look.light.withAlpha(0.9).use(cr);
        for (int ring = 0; ring < 3; ++ring) {
            // Every ring is wider than the last and sits 6 units higher, and its arc of 4.2
            // radians leaves a gap, so together they look like a small whirlwind.
            double radius = (10 + ring * 8) * power;
            cairo_new_sub_path(cr);
            cairo_arc(cr, at.x, at.y - ring * 6, radius, look.flicker + ring, look.flicker + ring + 4.2);
        }
        cairo_stroke(cr);
        break;
    }
}

} // namespace

// The keys and choices an animation may use for this painter. They must match the strings that
// paint asks for and those compared in elementOf and stanceOf.
ElementalPainter::ElementalPainter()
    : look_("elemental",
            {{"element", SpiritLook::ChoiceValue, {"air", "fire", "ice", "metal", "stone", "wood"}},
             {"colour", SpiritLook::ColourValue},
             {"trim", SpiritLook::ColourValue},
             {"light", SpiritLook::ColourValue},
             {"height", SpiritLook::NumberValue},
             {"grand", SpiritLook::ChoiceValue, {"yes", "no"}},
             {"move", SpiritLook::ChoiceValue, {"bolt", "wall"}}}) {}

void ElementalPainter::check(const orvane::AnimationSource& animation) const {
    look_.check(animation);
}

void ElementalPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    ElementalLook look{elementOf(look_.choice(frame, "element", "stone")),
                       look_.colour(frame, "colour", "#8a7a66"),
                       look_.colour(frame, "trim", "#5f7a3a"),
                       look_.colour(frame, "light", "#ffd36a"),
                       look_.choice(frame, "grand", "no") == "yes",
                       frame.frame * 0.37};
    UnitMotion motion = UnitMotion::of(frame);
    Stance stance = stanceOf(motion, frame, look_.choice(frame, "move", "bolt"));
    // Breathing is kept to idling, so the body does not swell during a run, a blow or the fall.
    double breath = motion.kind == UnitMotion::Idle ? pose::breath(frame) : 0;
    double scale = look_.number(frame, "height", 200) / LAYOUT_HEIGHT;

    // Matched by the cairo_restore at the end, which undoes the clip and every transform below. A
    // return added in between would leave them on the caller's context.
    cairo_save(cr);
    clipBelowGround(cr);
    cairo_scale(cr, scale, scale);
    if (!legged(look.element))
        groundShadow(cr, 50 * (1 - stance.fall * 0.5));
    // Aura and wall are drawn before the body's own transforms, so they stay upright and fixed to
    // the ground while the figure shifts and leans, and the figure is painted over them.
    elementalAuraOf(cr, look, stance.aura, stance.throwsBolt);
    if (stance.wall > 0)
        wallOf(cr, look, stance.wall);
    cairo_translate(cr, stance.shift, 0);
    if (stance.dead && stance.fall > 0) {
        // Past the recoil the figure topples forward onto its front foot and lies face down; what
        // has no legs also sinks and shrinks.
        double turn = stance.fall * FALLEN_TURN;
        // Lying, the chest and belly in front of the pivot would sink below the ground.
        if (legged(look.element))
            cairo_translate(cr, 0, -stance.fall * stance.fall * FALLEN_LIFT);
        // Moves the origin to the pivot, turns, and moves back, so the body rolls forward over x =
        // 12. The extra y in the last step acts along the turned axis: at a full fall of 80
        // degrees, 10 units push a legged figure about 9.8 back and 1.7 down.
        cairo_translate(cr, ELEMENTAL_FALL_PIVOT, 0);
        cairo_rotate(cr, turn);
        cairo_translate(cr, -ELEMENTAL_FALL_PIVOT, legged(look.element) ? stance.fall * 10 : stance.fall * 4);
        if (!legged(look.element))
            cairo_scale(cr, 1 - stance.fall * 0.25, 1 - stance.fall * 0.25);
    }
    cairo_translate(cr, 0, stance.bob);
    // The same pattern about the hip. The legs are drawn inside this rotation too, so a forward
    // lean also swings the feet back, by about 6 units at the run's 10 degrees.
    cairo_translate(cr, 0, HIP_Y);
    cairo_rotate(cr, stance.lean);
    cairo_translate(cr, 0, -HIP_Y);

    const Limbs& limbs = stance.limbs;
    // Limbs on the far side are darker, which sets them apart from the body. They are painted
    // first, and the front arm comes after the head so that it can pass before the chest and face.
    Colour back = look.colour.darker(0.22);
    Point backShoulder{-SHOULDER_SPREAD + 6, SHOULDER_Y};
    Point frontShoulder{SHOULDER_SPREAD - 4, SHOULDER_Y};
    armOf(cr, look, backShoulder, limbs.backArm, limbs.backElbow, back);
    if (legged(look.element)) {
        legOf(cr, look, {-HIP_SPREAD + 3, HIP_Y}, limbs.backLeg, limbs.knee, back);
        legOf(cr, look, {HIP_SPREAD - 2, HIP_Y}, limbs.frontLeg, limbs.knee, look.colour);
    }
    if (look.element == Element::Fire)
        fireBodyOf(cr, look, breath);
    else if (look.element == Element::Air)
        airBodyOf(cr, look, breath);
    else
        torsoOf(cr, look, breath);
    shouldersOf(cr, look);
    leavesOf(cr, look, breath);
    elementalHeadOf(cr, look, stance.fall);
    crownOf(cr, look);
    armOf(cr, look, frontShoulder, limbs.frontArm, limbs.frontElbow, look.colour);

    // Retraces the chain of armOf from the same shoulder and angles, so that the effects start
    // from the hand as drawn.
    Point elbow = elementalReach(frontShoulder, limbs.frontArm, ELEMENTAL_UPPER_ARM);
    Point hand = elementalReach(elbow, limbs.frontArm + limbs.frontElbow, ELEMENTAL_FOREARM);
    // Fire and ice strike from afar: their blow leaves the hand as a bolt.
    bool ranged = look.element == Element::Fire || look.element == Element::Ice;
    // The bolt starts 18 units ahead of the hand, already on its way, while the spark of a close
    // blow bursts 6 units ahead.
    if (stance.strikeSpark && ranged)
        boltAt(cr, look, {hand.x + 18, hand.y});
    else if (stance.strikeSpark)
        sparkAt(cr, look, {hand.x + 6, hand.y});
    // Painted last, over the figure. SPELL_AT is a fixed point in the body's leaning frame, so the
    // spell tilts with the body but does not follow the rising hands.
    if (stance.aura > SPELL_SHOWS)
        spellOf(cr, look, stance.aura, SPELL_AT);
    cairo_restore(cr);
}

} // namespace tq::content::anim
