/*
 * Draws winged figures with cairo, as a body and wings that the caller asks for separately: none
 * of the body painters calls wingOf. Each painter turns the pose's numbers into joint positions
 * and paints from back to front, with limbs of the far side first in a darker tone, then the
 * trunk, then the near side and the effects. For a human shape the pose becomes joint angles, the
 * arm drawn from them answers where the hand is, and the weapon and a thrown fireball start from
 * that point. Nothing is kept between calls; the cairo context is the only shared state, so the
 * order of calls is the order of layers.
 */
#include "tools/content/anim/spirits/FlyerParts.h"

#include <cmath>
#include <vector>

#include "tools/content/anim/spirits/SpiritKit.h"

namespace tq::content::anim::flyer {
namespace {

constexpr double WING_SPAN = 76;
/// The wing's direction at the top and at the bottom of its beat.
constexpr double WING_UP = -112 * DEGREE;
// Wings are modelled along +x and then rotated, so -90 degrees points straight up and -180
// straight back. The lowest beat therefore lies back and 15 degrees below level, and the highest
// leans 22 degrees back from upright.
constexpr double WING_DOWN = -195 * DEGREE;
constexpr double BUTTERFLY_UP = -75 * DEGREE;
constexpr double BUTTERFLY_DOWN = -150 * DEGREE;
constexpr double FAR_WING_SHRINK = 0.82;
constexpr double BAT_BULK = 1.35;
constexpr double LOCUST_BULK = 1.3;
/// The far wing shows beside the near one, turned further forward.
constexpr double FAR_WING_TURN = 28 * DEGREE;
/// Folded, an upright body's wings hang down its back towards the feet and a beast's lie back along
/// it towards the tail, both drawn in.
constexpr double PERSON_FOLDED = -270 * DEGREE;
// The folded angles stay negative so that blending from the beat's angles takes the short way
// round the back. An upright body's -270 points the same way as 90, but blending from -112 to 90
// would swing the wing through the front of the body.
constexpr double BEAST_FOLDED = -180 * DEGREE;
constexpr double FOLDED_SPAN = 0.62;
/// The pale light of the bat's phantom bolt.
constexpr Colour PHANTOM{0.82, 0.74, 1, 1};

// Angles for limbs start at straight down and grow forward: 0 gives (0, length), 90 degrees gives
// (length, 0) and 180 degrees points up. This differs from cairo's own angles, which start at +x,
// so the two kinds must not be mixed.
Point reach(Point from, double angle, double length) {
    return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

// The wing runs from its root at x = 0 to the tip at x = l, with the bony edge near y = 4 and the
// skin on the negative side. Lengths along the span scale with l, while the few plain numbers keep
// the edge equally thick on wings of different size.
void batWing(cairo_t* cr, const Colour& colour, const Colour& bone, double span) {
    double l = span;
    std::vector<Point> outline{{0, 4},
                               {0.45 * l, 4},
                               {l, -2},
                               {0.78 * l, -0.2 * l},
                               {0.8 * l, -0.5 * l},
                               {0.6 * l, -0.38 * l},
                               {0.5 * l, -0.62 * l},
                               {0.34 * l, -0.42 * l},
                               {0.2 * l, -0.52 * l},
                               {0.08 * l, -0.28 * l}};
    polygonPath(cr, outline);
    fillShaded(cr, colour);
    cairo_set_line_width(cr, 2);
    bone.use(cr);
    // These four ends repeat the outward points of the outline above. If the outline moves without
    // them, the finger bones no longer meet the points of the skin.
    for (Point tip :
         {Point{l, -2}, Point{0.8 * l, -0.5 * l}, Point{0.5 * l, -0.62 * l}, Point{0.2 * l, -0.52 * l}}) {
        cairo_move_to(cr, 0.45 * l, 3);
        cairo_line_to(cr, tip.x, tip.y);
    }
    cairo_move_to(cr, 0, 3);
    cairo_line_to(cr, 0.45 * l, 3);
    cairo_stroke(cr);
    // A short thumb stands on the wrist, at 0.45 of the span, where the finger bones also meet.
    limb(cr, 0.45 * l, 3, 0.45 * l + 6, -3, 4, 2, bone);
}

void featherWing(cairo_t* cr, const Colour& colour, const Colour& light, double span) {
    constexpr int FEATHERS = 8;
    // Counting down paints the outermost feather first, so each inner feather overlaps its outer
    // neighbour. The division by FEATHERS - 1 needs at least two feathers.
    for (int feather = FEATHERS - 1; feather >= 0; --feather) {
        double along = static_cast<double>(feather) / (FEATHERS - 1);
        double x = 0.12 * span + along * 0.8 * span;
        // Feathers grow towards the tip: at a span of 76 the innermost is about 24 long and the
        // outermost about 43. They also lean more towards the root as they go out, from about 11
        // to 40 degrees off the perpendicular.
        double length = (0.32 + along * 0.25) * span;
        double angle = -M_PI / 2 - 0.2 - along * 0.5;
        // The ellipse is placed by its middle, so moving half a length along the angle puts one
        // end of the feather on the wing's edge at x.
        double cx = x + std::cos(angle) * length / 2;
        double cy = std::sin(angle) * length / 2;
        ellipsePath(cr, cx, cy, length / 2, 5.5, angle);
        fillShaded(cr, colour.mixed(light, along * 0.5), 1.6);
    }
    // The arm is painted last to cover the roots of the feathers.
    ellipsePath(cr, 0.42 * span, -5, 0.45 * span, 9);
    fillShaded(cr, colour.lighter(0.15), 1.8);
}

void insectWing(cairo_t* cr, const Colour& colour, double span) {
    // Two see-through blades at slightly different tilts stand for a pair of wings; where they
    // overlap, the colour grows denser.
    for (double tilt : {0.12, -0.08}) {
        ellipsePath(cr, 0.52 * span, -0.08 * span + tilt * 30, 0.52 * span, 0.12 * span, tilt);
        fillShaded(cr, colour.withAlpha(0.55), 1.5);
    }
    cairo_set_line_width(cr, 1);
    OUTLINE.withAlpha(0.5).use(cr);
    for (int vein = 0; vein < 4; ++vein) {
        cairo_move_to(cr, 4, -2);
        // The veins fan out from one point near the root, ending at 0.55, 0.68, 0.81 and 0.94 of
        // the span. Subtracting 1.5 centres the fan on the wing's middle line.
        cairo_line_to(cr, span * (0.55 + vein * 0.13), -0.08 * span + (vein - 1.5) * 4);
    }
    cairo_stroke(cr);
}

void butterflyWing(cairo_t* cr, const Colour& colour, const Colour& light, double span) {
    ellipsePath(cr, 0.55 * span, -0.22 * span, 0.45 * span, 0.3 * span, -0.35);
    fillShaded(cr, colour.withAlpha(0.82));
    ellipsePath(cr, 0.28 * span, -0.38 * span, 0.26 * span, 0.22 * span, 0.5);
    fillShaded(cr, colour.mixed(light, 0.35).withAlpha(0.82));
    for (int spot = 0; spot < 3; ++spot) {
        // The three spots shrink outwards, with radii of 4.5, 3.5 and 2.5, so a fourth and fifth
        // would still have a size but a sixth would not.
        ellipsePath(cr, (0.45 + spot * 0.15) * span, -0.22 * span - spot * 3, 4.5 - spot, 4.5 - spot);
        fillShaded(cr, light, 1.2);
    }
}

// Horns are placed from the head's centre, so they follow the head when it moves with a lunge. The
// tube takes one width for each point. A value other than the two named here draws nothing.
void hornsOf(cairo_t* cr, const Dress& dress, Point head) {
    Colour horn{0.86, 0.78, 0.62, 1};
    if (dress.horns == "curled") {
        tube(cr,
             {{head.x - 1, head.y - 7},
              {head.x - 8, head.y - 19},
              {head.x - 19, head.y - 17},
              {head.x - 20, head.y - 6},
              {head.x - 14, head.y - 2}},
             {7, 6, 4.5, 3, 2}, horn);
    } else if (dress.horns == "straight") {
        tube(cr, {{head.x + 1, head.y - 8}, {head.x - 4, head.y - 17}, {head.x - 12, head.y - 22}},
             {4.5, 3, 1.5}, horn.lighter(0.2));
    }
}

// Three strokes lie on the same arc, each narrower and stronger than the one before: widths 9, 6
// and 3 at alphas 0.25, 0.5 and 0.75, which gives soft edges and a bright middle. The angles are
// cairo's, from +x turning downwards, and from should be the smaller, since cairo otherwise adds
// full turns to the end.
void smearArc(cairo_t* cr, const Colour& colour, Point centre, double radius, double from, double to) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int band = 0; band < 3; ++band) {
        colour.withAlpha(0.25 + band * 0.25).use(cr);
        cairo_set_line_width(cr, 9 - band * 3);
        // Without a new sub-path cairo would draw a straight line from the current point to the
        // start of the arc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, centre.x, centre.y, radius, from, to);
        cairo_stroke(cr);
    }
}

void fireball(cairo_t* cr, const Colour& light, Point at, double size) {
    glow(cr, at.x, at.y, size * 2.2, light.withAlpha(0.8));
    ellipsePath(cr, at.x, at.y, size, size * 0.85);
    fillShaded(cr, light.lighter(0.3), 1.5);
}

// The glow widens from 26 to 42 and strengthens as the charge goes from 0 to 1. The twelve rays
// come only with the cast, and only while there is still some charge, because the first test
// returns before them.
void aura(cairo_t* cr, const Dress& dress, const Pose& pose, Point at) {
    if (pose.charge <= 0)
        return;
    glow(cr, at.x, at.y, 26 + pose.charge * 16, dress.light.withAlpha(0.55 * pose.charge));
    if (!pose.cast)
        return;
    cairo_set_line_width(cr, 2.6);
    dress.light.lighter(0.4).use(cr);
    for (int ray = 0; ray < 12; ++ray) {
        double angle = ray * M_PI / 6 + pose.flicker;
        cairo_move_to(cr, at.x + std::cos(angle) * 32, at.y + std::sin(angle) * 32);
        cairo_line_to(cr, at.x + std::cos(angle) * 44, at.y + std::sin(angle) * 44);
    }
    cairo_stroke(cr);
}

// Humanoid.

struct HumanLimbs {
    // These defaults are the resting stance, in the angles of reach(). An elbow or knee is added
    // to the angle of the limb above it: the front forearm hangs at 25 + 40 = 65 degrees, and a
    // negative knee folds the shin back.
    double frontArm = 25 * DEGREE;
    double frontElbow = 40 * DEGREE;
    double backArm = -10 * DEGREE;
    double backElbow = 40 * DEGREE;
    double legs = 12 * DEGREE;
    double knees = -25 * DEGREE;
};

// The first state that holds wins, so attacking hides the ones tested after it. A field that a
// branch leaves alone keeps its resting value: an attack or a cast, for instance, moves the arms
// but not the legs.
HumanLimbs humanLimbsOf(const Pose& pose) {
    HumanLimbs limbs;
    if (pose.attacking) {
        // Raised high behind the head on the wind-up, swept down and forward on the blow.
        double sweep = pose.lunge < 0 ? 120 : 60;
        // The arm is at 160 degrees when the lunge is -0.5, at 100 when it is 0 and at 40 when it
        // is 1. The two rates of sweep meet at 100, so the arm does not jump where the wind-up
        // turns into the blow.
        limbs.frontArm = (100 - pose.lunge * sweep) * DEGREE;
        // The elbow stays bent at 40 degrees through the wind-up and straightens to 0 as the blow
        // lands; clamping the lunge keeps it from bending further on the way back.
        limbs.frontElbow = (1 - std::max(0.0, pose.lunge)) * 40 * DEGREE;
        limbs.backArm = (-25 - pose.lunge * 10) * DEGREE;
    } else if (pose.casting) {
        // Both arms rise with the charge, the front one from 40 to 150 degrees and the back one
        // from 20 to 140, which ends above the shoulders.
        limbs.frontArm = (40 + pose.charge * 110) * DEGREE;
        limbs.backArm = (20 + pose.charge * 120) * DEGREE;
        limbs.frontElbow = limbs.backElbow = 20 * DEGREE;
    } else if (pose.dead) {
        // At the start of the fall the arms are flung behind the body; by its end they have swung
        // to 90 and 70 degrees, out in front of the chest.
        limbs.frontArm = (-50 + pose.fall * 140) * DEGREE;
        limbs.backArm = (-80 + pose.fall * 150) * DEGREE;
        limbs.legs = (30 - pose.fall * 20) * DEGREE;
        limbs.knees = -10 * DEGREE;
    } else if (pose.rushing) {
        // Stretched out in flight: legs trailing straight, the arms swept back along the body.
        limbs.frontArm = (-20 + pose.flap * 10) * DEGREE;
        limbs.frontElbow = 15 * DEGREE;
        limbs.backArm = (-35 + pose.flap * 10) * DEGREE;
        limbs.backElbow = 10 * DEGREE;
        limbs.legs = (-22 - pose.flap * 6) * DEGREE;
        limbs.knees = (-12 - pose.flap * 8) * DEGREE;
    } else {
        limbs.frontArm += pose.flap * 6 * DEGREE;
        limbs.legs += pose.flap * 4 * DEGREE;
    }
    return limbs;
}

// The knee angle is relative to the thigh. From a hip at (3, 22) with 12 and -25 degrees, the knee
// comes to about (6.5, 38.6) and the foot, hanging at -13 degrees, to about (2.7, 55.2).
void humanLeg(cairo_t* cr, const Colour& skin, Point hip, double angle, double knee) {
    Point kneePoint = reach(hip, angle, 17);
    Point foot = reach(kneePoint, angle + knee, 17);
    limb(cr, hip.x, hip.y, kneePoint.x, kneePoint.y, 9, 7.5, skin);
    limb(cr, kneePoint.x, kneePoint.y, foot.x, foot.y, 7.5, 5.5, skin);
    Point toe = reach(foot, angle + knee - 30 * DEGREE, 6);
    limb(cr, foot.x, foot.y, toe.x, toe.y, 5.5, 3.5, skin.darker(0.1));
}

/// The arm from its shoulder; answers the hand.
Point humanArm(cairo_t* cr, const Colour& skin, Point shoulder, double angle, double elbow) {
    Point elbowPoint = reach(shoulder, angle, 14);
    Point hand = reach(elbowPoint, angle + elbow, 13);
    limb(cr, shoulder.x, shoulder.y, elbowPoint.x, elbowPoint.y, 7.5, 6.5, skin);
    limb(cr, elbowPoint.x, elbowPoint.y, hand.x, hand.y, 6.5, 5.5, skin);
    ellipsePath(cr, hand.x, hand.y, 3.8, 3.8);
    fillShaded(cr, skin, 1.6);
    return hand;
}

// The angle is the forearm's own direction in the terms of reach(), so the weapon turns with the
// arm. An unlisted weapon leaves the hand empty.
void weaponOf(cairo_t* cr, const Dress& dress, const Pose& pose, Point hand, double angle) {
    if (dress.weapon == "sword") {
        Point tip = reach(hand, angle + 15 * DEGREE, 44);
        glow(cr, (hand.x + tip.x) / 2, (hand.y + tip.y) / 2, 24, dress.light.withAlpha(0.5));
        limb(cr, hand.x, hand.y, tip.x, tip.y, 8, 3.5, dress.light.lighter(0.45));
        // The blade is tilted 15 degrees from the forearm, and the guard's ends are that tilt plus
        // and minus 90. A change to the tilt has to be made in all three places to keep the guard
        // square to the blade.
        Point guardA = reach(hand, angle + 105 * DEGREE, 7);
        Point guardB = reach(hand, angle - 75 * DEGREE, 7);
        limb(cr, guardA.x, guardA.y, guardB.x, guardB.y, 3.5, 3.5, dress.trim);
    } else if (dress.weapon == "claws") {
        for (int claw = -1; claw <= 1; ++claw) {
            Point tip = reach(hand, angle + claw * 18 * DEGREE, 10);
            limb(cr, hand.x, hand.y, tip.x, tip.y, 2.6, 1, {0.95, 0.92, 0.85, 1});
        }
    } else if (dress.weapon == "orb") {
        // The orb has a radius of 5 at rest. In an attack it shrinks to 4 during the wind-up and
        // swells to 7 as the lunge reaches 1.
        double size = 4 + (pose.attacking ? std::max(0.0, pose.lunge) * 3 : 1);
        glow(cr, hand.x + 3, hand.y - 3, size * 3, dress.light.withAlpha(0.6));
        ellipsePath(cr, hand.x + 3, hand.y - 3, size, size);
        fillShaded(cr, dress.light, 1.4);
    }
}

void dressOf(cairo_t* cr, const Dress& dress, const Pose& pose) {
    if (dress.shape == "temptress") {
        // A long gown from the chest, flowing back in the wind.
        double sway = pose.flap * 3;
        smoothClosedPath(
            cr,
            {{-9, -10}, {9, -10}, {10, 10}, {14, 34}, {8, 44 + sway}, {-6, 44}, {-18, 38 - sway}, {-10, 10}});
        fillShaded(cr, dress.trim);
        ellipsePath(cr, 0, 11, 10, 2.4);
        fillShaded(cr, dress.light, 1.2);
    } else if (dress.shape == "angel") {
        polygonPath(cr, {{-9, -12}, {10, -12}, {8, 12}, {-8, 12}});
        fillShaded(cr, dress.trim);
        smoothClosedPath(cr, {{-9, 10}, {9, 10}, {12, 30}, {2, 26}, {-4, 32}, {-12, 28}});
        fillShaded(cr, dress.light.mixed(dress.trim, 0.4));
    } else {
        polygonPath(cr, {{-9, 14}, {9, 14}, {6, 28}, {0, 24}, {-7, 28}});
        fillShaded(cr, dress.trim);
    }
}

// Called twice for a figure: once before the body for what hangs behind, and once after the head
// for what lies over it. An angel has hair only in the first call, and the remaining shapes have
// none.
void hairOf(cairo_t* cr, const Dress& dress, const Pose& pose, Point head, bool front) {
    if (dress.shape == "temptress") {
        if (front) {
            smoothClosedPath(cr, {{head.x - 9, head.y - 2},
                                  {head.x - 6, head.y - 11},
                                  {head.x + 4, head.y - 12},
                                  {head.x + 10, head.y - 6},
                                  {head.x + 2, head.y - 6},
                                  {head.x - 4, head.y + 2}});
            fillShaded(cr, dress.hair, 1.8);
        } else {
            double sway = pose.flap * 2;
            smoothClosedPath(cr, {{head.x - 8, head.y - 9},
                                  {head.x + 4, head.y - 11},
                                  {head.x + 2, head.y + 6},
                                  {head.x - 6, head.y + 26 + sway},
                                  {head.x - 16, head.y + 22 - sway},
                                  {head.x - 12, head.y + 2}});
            fillShaded(cr, dress.hair);
        }
    } else if (dress.shape == "angel" && !front) {
        std::vector<Point> flame;
        // Each tongue adds a point on a circle of radius 8 and then one 13 to 19 out, so the
        // closed curve runs in and out like flames. The tongues go from 45 degrees above the front
        // of the head to about 160, round its back. Adding the tongue's number inside the sine
        // keeps them from flickering together.
        for (int tongue = 0; tongue < 5; ++tongue) {
            double angle = -M_PI * (0.25 + tongue * 0.16);
            double length = 16 + std::sin(pose.flicker * 6 + tongue) * 3;
            flame.push_back({head.x + std::cos(angle) * 8, head.y + std::sin(angle) * 8});
            flame.push_back(
                {head.x + std::cos(angle - 0.1) * length, head.y + std::sin(angle - 0.1) * length});
        }
        flame.push_back({head.x - 8, head.y + 4});
        smoothClosedPath(cr, flame);
        fillShaded(cr, dress.hair, 1.6);
        glow(cr, head.x, head.y - 8, 18, dress.light.withAlpha(0.4));
    }
}

} // namespace

// wingOf uses this to choose where folded wings come to rest, so a new shape that stands head over
// feet must be listed here or its wings will fold towards a tail.
bool upright(const Dress& dress) {
    return dress.shape == "demon" || dress.shape == "angel" || dress.shape == "temptress" ||
           dress.shape == "bat";
}

double wingRootX(const Dress& dress) {
    return dress.shape == "locust" ? 0 : -5;
}

double wingRootY(const Dress& dress) {
    if (dress.shape == "dragon" || dress.shape == "locust")
        return -8;
    return dress.shape == "bat" ? -6 : -10;
}

// The flap is first mapped from -1..1 to 0..1: at 0 a bat's or feathered wing stands halfway, at
// -153.5 degrees. Folding then blends that angle into the resting one, so a fold of 1 gives the
// same angle whatever the flap or side.
void wingOf(cairo_t* cr, const Dress& dress, double flap, bool far, double fold) {
    double across = (flap + 1) / 2;
    double angle = WING_DOWN + (WING_UP - WING_DOWN) * across;
    if (dress.wings == "insect")
        angle = -165 * DEGREE + flap * 25 * DEGREE;
    else if (dress.wings == "butterfly")
        angle = BUTTERFLY_DOWN + (BUTTERFLY_UP - BUTTERFLY_DOWN) * across;
    if (far)
        angle += FAR_WING_TURN * (1 - fold);
    angle += ((upright(dress) ? PERSON_FOLDED : BEAST_FOLDED) - angle) * fold;
    cairo_save(cr);
    // The order matters: moving to the shoulder first makes the wing turn and shrink about its
    // root, not about the chest. The far root sits 6 forward and 3 up so that it shows past the
    // near one.
    cairo_translate(cr, wingRootX(dress) + (far ? 6 : 0), wingRootY(dress) - (far ? 3 : 0));
    cairo_rotate(cr, angle);
    if (far)
        cairo_scale(cr, FAR_WING_SHRINK, FAR_WING_SHRINK);
    // A wing of the usual length goes from 76 when spread to about 47 when fully folded; the far
    // wing is then shrunk again by the scale above.
    double span = WING_SPAN * dress.wingspan * (1 - (1 - FOLDED_SPAN) * fold);
    Colour colour = far ? dress.wing.darker(0.25) : dress.wing;
    if (dress.wings == "feather")
        featherWing(cr, colour, dress.light, span);
    else if (dress.wings == "insect")
        insectWing(cr, colour, span);
    else if (dress.wings == "butterfly")
        butterflyWing(cr, colour, dress.light, span * 0.9);
    else
        batWing(cr, colour, far ? dress.colour.darker(0.35) : dress.colour.darker(0.15), span);
    cairo_restore(cr);
}

// The layers run from tail and back hair through the far arm, legs, trunk and dress to the head,
// and end with the front arm, weapon and effects. Moving a step changes what covers what; the
// neck, for one, must come before the head that hides its upper end.
void humanoidOf(cairo_t* cr, const Dress& dress, const Pose& pose) {
    HumanLimbs limbs = humanLimbsOf(pose);
    Colour skin = dress.colour;
    Colour back = skin.darker(0.2);
    Point head{3 + std::max(0.0, pose.lunge) * 3, -27};
    // The horns setting also decides the tail: a horned figure gets one, unless it is an angel.
    // The spade at the end starts from the tube's last point, (-40, 28).
    if (dress.horns != "none" && dress.shape != "angel") {
        tube(cr, {{-5, 20}, {-18, 34}, {-30, 36}, {-40, 28}}, {4, 3.2, 2.6, 2}, skin.darker(0.1));
        polygonPath(cr, {{-40, 28}, {-46, 20}, {-45, 31}, {-37, 34}});
        fillShaded(cr, skin.darker(0.1), 1.6);
    }
    hairOf(cr, dress, pose, head, false);
    humanArm(cr, back, {-5, -12}, limbs.backArm, limbs.backElbow);
    humanLeg(cr, back, {-3, 22}, limbs.legs - 10 * DEGREE, limbs.knees);
    humanLeg(cr, skin, {3, 22}, limbs.legs, limbs.knees);
    // A demon's chest is broad; the others are slender.
    double chest = dress.shape == "demon" ? 13 : 9.5;
    smoothClosedPath(cr, {{-chest, -14}, {chest, -14}, {7, 6}, {8, 22}, {-8, 22}, {-7, 6}});
    fillShaded(cr, skin);
    dressOf(cr, dress, pose);
    limb(cr, 1, -16, head.x, head.y + 4, 6, 6, skin);
    ellipsePath(cr, head.x, head.y, 8.5, 9.5);
    fillShaded(cr, skin);
    hairOf(cr, dress, pose, head, true);
    hornsOf(cr, dress, head);
    // Past 0.6 of the fall a short line replaces the eye, so it is seen to close before the body
    // has come to rest.
    if (pose.fall > 0.6) {
        OUTLINE.use(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, head.x + 2, head.y - 1);
        cairo_line_to(cr, head.x + 7, head.y - 1);
        cairo_stroke(cr);
    } else if (dress.shape == "demon") {
        glowingEye(cr, head.x + 5, head.y - 1, 2.2, dress.light);
    } else {
        eye(cr, head.x + 5, head.y - 1, 2.2, dress.light.darker(0.3));
    }
    OUTLINE.use(cr);
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, head.x + 4, head.y + 5);
    cairo_line_to(cr, head.x + 8, head.y + 4.5);
    cairo_stroke(cr);
    double handAngle = limbs.frontArm + limbs.frontElbow;
    Point hand = humanArm(cr, skin, {5, -12}, limbs.frontArm, limbs.frontElbow);
    weaponOf(cr, dress, pose, hand, handAngle);
    // An orb sends a fireball off from 18 in front of the hand. Other weapons, claws among them,
    // leave a smear about the chest, tinted with the light for a sword and nearly white otherwise.
    if (pose.strike) {
        if (dress.weapon == "orb")
            fireball(cr, dress.light, {hand.x + 18, hand.y}, 7);
        else
            smearArc(cr, dress.weapon == "sword" ? dress.light : Colour{1, 0.95, 0.9, 1}, {0, -10}, 46,
                     -70 * DEGREE, 50 * DEGREE);
    }
    aura(cr, dress, pose, {0, -40});
}

void dragonOf(cairo_t* cr, const Dress& dress, const Pose& pose) {
    Colour back = dress.colour.darker(0.2);
    // A wind-up gives a negative lunge, which is clamped here so that the head reaches out only on
    // the bite and never draws back.
    double reachOut = std::max(0.0, pose.lunge);
    double tailSway = pose.flap * 5;
    // The middle of the tail and its end move opposite ways with the flap, which bends it like a
    // whip. The fin's points carry the same offset as the end, or it would come off.
    tube(cr, {{-16, 2}, {-34, 10 + tailSway}, {-52, 4}, {-60, -10 - tailSway}}, {14, 10, 6, 3}, dress.colour);
    polygonPath(cr, {{-60, -10 - tailSway}, {-68, -20 - tailSway}, {-56, -18 - tailSway}});
    fillShaded(cr, dress.light, 1.5);
    for (double x : {-12.0, 8.0})
        limb(cr, x - 2, 6, x - 6, 20, 6, 4.5, back);
    ellipsePath(cr, 0, 0, 22, 12, -0.1);
    fillShaded(cr, dress.colour);
    ellipsePath(cr, 2, 6, 16, 5, -0.1);
    fillShaded(cr, dress.trim, 1.5);
    for (double x : {-8.0, 12.0})
        limb(cr, x, 6, x + 4, 20, 6, 4.5, dress.colour);
    // A full lunge carries the head from (30, -24) to (44, -14), and a full charge lifts it by 4.
    // The neck, skull, jaw, horn and breath are placed from this point and follow it.
    Point head{30 + reachOut * 14, -24 + reachOut * 10 - pose.charge * 4};
    tube(cr, {{14, -4}, {22, -14}, {head.x - 6, head.y + 2}}, {12, 10, 8}, dress.colour);
    tube(cr, {{head.x - 6, head.y - 1}, {head.x + 6, head.y}, {head.x + 16, head.y + 2}}, {17, 13, 8},
         dress.colour);
    // The jaw opens by 3 as the charge fills and by a further 6 on the bite or the cast, so a full
    // cast gives 9. At 0 no mouth is drawn.
    double open = (pose.strike || pose.cast ? 6 : 0) + pose.charge * 3;
    if (open > 0) {
        polygonPath(cr, {{head.x, head.y + 4}, {head.x + 14, head.y + 5 + open}, {head.x + 4, head.y + 8}});
        fillShaded(cr, dress.trim.darker(0.3), 1.4);
    }
    tube(cr, {{head.x - 4, head.y - 6}, {head.x - 10, head.y - 18}, {head.x - 4, head.y - 24}}, {4, 2.5, 1.5},
         dress.light);
    eye(cr, head.x + 2, head.y - 3, 3.8, {0.2, 0.5, 0.2, 1});
    // The breath is a row of glows that spreads from the mouth as the charge grows: at a full
    // charge they lie from 30 to about 116 in front of the head. A skill that scatters motes has
    // no breath. The sine depends only on the glow's number, so each keeps its own side of the
    // stream from frame to frame.
    if (pose.charge > 0 && pose.scatter <= 0)
        for (int sparkle = 0; sparkle < 7; ++sparkle) {
            double along = 10 + sparkle * 9 * pose.charge;
            double spread = sparkle * 2.2 * pose.charge;
            glow(cr, head.x + 14 + along * 1.6, head.y + 4 + std::sin(sparkle * 2.3) * spread,
                 9 + sparkle * 1.6, dress.light.withAlpha(0.85 * pose.charge));
        }
    if (pose.strike)
        smearArc(cr, {1, 1, 0.95, 1}, {head.x, head.y + 4}, 16, -60 * DEGREE, 60 * DEGREE);
}

/// A jumping leg of the locust, folded with its knee above the body.
void hindLeg(cairo_t* cr, const Colour& colour, double x, double reachOut) {
    // On a lunge the knee rises by 4 and the foot slides 8 forward, as if pushing off.
    Point knee{x - 16, -12 - reachOut * 4};
    Point foot{x - 24 + reachOut * 8, 22};
    limb(cr, x, 4, knee.x, knee.y, 11, 6, colour);
    limb(cr, knee.x, knee.y, foot.x, foot.y, 4.5, 3, colour);
    for (int spine = 1; spine <= 3; ++spine) {
        Point at{knee.x + (foot.x - knee.x) * spine / 4.0, knee.y + (foot.y - knee.y) * spine / 4.0};
        limb(cr, at.x, at.y, at.x + 3, at.y - 2, 1.8, 1, colour.darker(0.3));
    }
}

void locustOf(cairo_t* cr, const Dress& dress, const Pose& pose) {
    cairo_save(cr);
    // The scale acts about the chest and ends with the restore, so it enlarges the body and its
    // effects but not wings drawn by a separate call.
    cairo_scale(cr, LOCUST_BULK, LOCUST_BULK);
    Colour back = dress.colour.darker(0.25);
    double reachOut = std::max(0.0, pose.lunge);
    hindLeg(cr, back, -8, reachOut);
    // The abdomen is painted from its tip inwards, so each ring overlaps the one behind it. From
    // tip to thorax the rings go from (-42, 14) to (-12, 5) and widen from 7 to 11.
    for (int segment = 5; segment >= 0; --segment) {
        double along = segment / 5.0;
        ellipsePath(cr, -12 - along * 30, 5 + along * 9, 11 - along * 4, 10 - along * 4, 0.3);
        fillShaded(cr, segment % 2 ? dress.colour : dress.trim.mixed(dress.colour, 0.5), 1.8);
    }
    for (int leg = 0; leg < 2; ++leg) {
        double x = 4 - leg * 7;
        // Only the foremost leg strikes out, by up to 40 degrees; the other stays planted.
        double swing = leg == 0 ? reachOut * 40 * DEGREE : 0;
        Point knee = reach({x, 6}, 30 * DEGREE + swing, 10);
        Point foot = reach(knee, -10 * DEGREE + swing, 11);
        limb(cr, x, 6, knee.x, knee.y, 4, 3, back);
        limb(cr, knee.x, knee.y, foot.x, foot.y, 3, 2, back);
    }
    ellipsePath(cr, 0, 0, 14, 11);
    fillShaded(cr, dress.colour);
    // The saddle over the thorax, spiked.
    polygonPath(cr, {{-12, -6}, {-6, -14}, {0, -9}, {5, -15}, {10, -8}, {14, -2}, {-8, 3}});
    fillShaded(cr, dress.trim, 1.6);
    hindLeg(cr, dress.colour, -3, reachOut);
    Point head{16 + reachOut * 8, -2 + reachOut * 4};
    cairo_set_line_width(cr, 1.5);
    OUTLINE.use(cr);
    // The feelers are stroked before the head so that it covers their roots.
    cairo_move_to(cr, head.x + 2, head.y - 7);
    cairo_curve_to(cr, head.x + 10, head.y - 26, head.x + 26, head.y - 30, head.x + 34, head.y - 22);
    cairo_move_to(cr, head.x, head.y - 8);
    cairo_curve_to(cr, head.x + 4, head.y - 28, head.x + 18, head.y - 36, head.x + 26, head.y - 34);
    cairo_stroke(cr);
    ellipsePath(cr, head.x, head.y, 10, 11, 0.3);
    fillShaded(cr, dress.colour.lighter(0.08));
    ellipsePath(cr, head.x + 2, head.y - 3, 5, 6, 0.3);
    fillShaded(cr, dress.light, 1.4);
    double jaw = pose.strike ? 5 : 1;
    limb(cr, head.x + 5, head.y + 6, head.x + 11, head.y + 8 + jaw, 4, 2, back);
    limb(cr, head.x + 4, head.y + 7, head.x + 10, head.y + 12 + jaw, 3.5, 2, dress.trim);
    if (pose.strike)
        smearArc(cr, {1, 1, 0.9, 1}, {head.x + 6, head.y + 4}, 14, -50 * DEGREE, 70 * DEGREE);
    cairo_restore(cr);
}

/// The bat's skill: a pale bolt gathers before its open mouth as it screeches, and on the action
/// frame it is lobbed forward on a rising arc. All of it stays below the tips of the ears.
void phantomBolt(cairo_t* cr, const Pose& pose, Point head) {
    Point gathered{head.x + 20, head.y + 4};
    // Until the cast the bolt hangs in one place and grows from a radius of 1.5 to 6 with the
    // charge. Afterwards it is drawn only at its thrown place, with a fading trail from where it
    // gathered.
    if (!pose.cast) {
        glow(cr, gathered.x, gathered.y, 8 + pose.charge * 8, PHANTOM.withAlpha(0.6 * pose.charge));
        fireball(cr, PHANTOM, gathered, 1.5 + pose.charge * 4.5);
        return;
    }
    Point thrown{head.x + 44, head.y - 2};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int band = 0; band < 3; ++band) {
        cairo_set_source_rgba(cr, PHANTOM.r, PHANTOM.g, PHANTOM.b, 0.25 + band * 0.25);
        cairo_set_line_width(cr, 6 - band * 2);
        cairo_move_to(cr, gathered.x - 6, gathered.y + 2);
        // Both control points lie 10 above the ends they belong to, which makes the trail rise and
        // come down again.
        cairo_curve_to(cr, gathered.x + 2, gathered.y - 10, thrown.x - 14, thrown.y - 10, thrown.x, thrown.y);
        cairo_stroke(cr);
    }
    fireball(cr, PHANTOM, thrown, 6.5);
}

void batOf(cairo_t* cr, const Dress& dress, const Pose& pose) {
    // A stout body, large beside its wings.
    cairo_save(cr);
    cairo_scale(cr, BAT_BULK, BAT_BULK);
    Colour back = dress.colour.darker(0.2);
    for (double x : {-4.0, 5.0}) {
        limb(cr, x, 14, x + 1, 24, 4, 3, back);
        for (int claw = -1; claw <= 1; ++claw)
            limb(cr, x + 1, 24, x + 1 + claw * 3, 28, 2, 1, OUTLINE.lighter(0.3));
    }
    ellipsePath(cr, 0, 2, 15, 17);
    fillShaded(cr, dress.colour);
    ellipsePath(cr, 3, 6, 9, 10);
    fillShaded(cr, dress.colour.lighter(0.18), 0);
    Point head{8, -16};
    // The ears are painted before the head so that it hides their lower edges. The side both
    // places an ear and leans its tip; the far one takes the darker tone.
    for (double side : {-1.0, 1.0}) {
        double x = head.x + side * 7 - 2;
        polygonPath(cr, {{x - 5, head.y - 4}, {x + side * 2 - 1, head.y - 22}, {x + 5, head.y - 5}});
        fillShaded(cr, side < 0 ? back : dress.colour);
        polygonPath(cr, {{x - 2.5, head.y - 6}, {x + side * 2 - 1, head.y - 17}, {x + 2.5, head.y - 6}});
        fillShaded(cr, dress.trim, 0);
    }
    ellipsePath(cr, head.x, head.y, 12, 11);
    fillShaded(cr, dress.colour);
    // A strike opens the mouth by 4 and a cast by 2 to 5 with the charge. At 0 the shape below is
    // still drawn, as a thin closed lip.
    double open = pose.strike ? 4 : pose.casting ? 2 + pose.charge * 3 : 0;
    ellipsePath(cr, head.x + 9, head.y + 3, 6.5, 5.5);
    fillShaded(cr, dress.trim, 1.8);
    for (double dy : {-1.5, 2.5}) {
        ellipsePath(cr, head.x + 13, head.y + 3 + dy * 0.8, 1.1, 1.5);
        OUTLINE.use(cr);
        cairo_fill(cr);
    }
    glowingEye(cr, head.x + 2, head.y - 4, 2.2, dress.light);
    glowingEye(cr, head.x + 8, head.y - 5, 2, dress.light);
    polygonPath(
        cr, {{head.x + 3, head.y + 8}, {head.x + 10, head.y + 8 + open}, {head.x + 4, head.y + 10 + open}});
    fillShaded(cr, dress.trim.darker(0.5), 1.2);
    polygonPath(cr, {{head.x + 5, head.y + 8}, {head.x + 6, head.y + 12}, {head.x + 7, head.y + 8}});
    fillShaded(cr, {1, 1, 0.95, 1}, 0.8);
    if (pose.strike)
        fireball(cr, dress.light, {head.x + 30, head.y + 8}, 7);
    if (pose.casting)
        phantomBolt(cr, pose, head);
    cairo_restore(cr);
}

} // namespace tq::content::anim::flyer
