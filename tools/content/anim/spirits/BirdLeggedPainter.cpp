/*
 * Paints two creatures that stand on bird's legs, a penguin and a raptor, from a SpiritPose. The
 * painter reads colours and height from the look, scales the canvas and hands over to one of two
 * drawing functions. Both work in fixed layout units with the ground at y 0 and up negative, and
 * build the figure from back to front: far leg, body, head, near leg, then the light of a blow.
 * Movement comes from the pose's numbers alone, so a frame is drawn without any memory of the one
 * before.
 */
#include "tools/content/anim/spirits/BirdLeggedPainter.h"

#include <cmath>
#include <string>

#include "tools/content/anim/spirits/SpiritKit.h"

namespace tq::content::anim {
namespace {

/// The spray of ice under a sliding belly.
constexpr Colour ICE{0.78, 0.93, 1, 1};

// The parts differ by creature: light colours the penguin's scarf but the raptor's eye and roar,
// and the raptor makes no use of beak.
struct BirdLeggedLook {
    Colour colour;
    Colour trim;
    Colour beak;
    Colour light;
};

using Pose = SpiritPose;

// Angle 0 points down and 90 degrees forward, unlike cairo's arcs, where 0 is forward.
Point reach(Point from, double angle, double length) {
    return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

// Three strokes on the same arc, 8, 5.5 and 3 wide and ever more opaque, give a bright core with a
// soft rim. The angles are cairo's, growing from forward towards down.
void smear(cairo_t* cr, Point centre, double radius, double from, double to) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int band = 0; band < 3; ++band) {
        cairo_set_source_rgba(cr, 1, 1, 0.95, 0.3 + band * 0.25);
        cairo_set_line_width(cr, 8 - band * 2.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, centre.x, centre.y, radius, from, to);
        cairo_stroke(cr);
    }
}

// The penguin.

void penguinFoot(cairo_t* cr, const BirdLeggedLook& look, double x, double lift) {
    // The shank's top stays put at -14 while its lower end rises with the foot, so a lifted foot
    // shortens the leg instead of leaving the body.
    limb(cr, x, -14, x + 1, -3 - lift, 6, 5, look.beak.darker(0.1));
    smoothClosedPath(cr, {{x - 5, -2 - lift}, {x + 10, -3 - lift}, {x + 12, 0 - lift}, {x - 4, 0 - lift}});
    fillShaded(cr, look.beak, 1.8);
}

void penguinOf(cairo_t* cr, const BirdLeggedLook& look, const Pose& pose) {
    // The skill is a belly slide: it leaps, lies flat and glides over a spray of ice.
    double slide = 0;
    // The slide is full once lunge reaches about 0.83, and a negative lunge gives none.
    if (pose.kind == UnitMotion::Skill)
        slide = std::clamp(pose.lunge * 1.2, 0.0, 1.0);
    // One sine drives the tilt, the flippers and both feet. At cycle 0.25 waddle is 1: the body
    // leans 8 degrees forward, the near foot is 5 up and the far one is down.
    double waddle = pose.kind == UnitMotion::Run ? std::sin(2 * M_PI * pose.cycle) : 0;
    double peck = pose.kind == UnitMotion::Attack ? pose.lunge : 0;
    double fall = pose.fall;

    cairo_save(cr);
    if (pose.kind == UnitMotion::Dead) {
        // Turns the body about a point 14 behind the origin on the ground, so it tips over
        // backward on its heel. It starts at 12 degrees, is at 46 halfway and ends at 80.
        cairo_translate(cr, -14, 0);
        cairo_rotate(cr, -fall * 80 * DEGREE - (1 - fall) * 12 * DEGREE);
        cairo_translate(cr, 14, 0);
    }
    cairo_translate(cr, slide * 14, -slide * 26);
    // Peck is not clamped, so a negative lunge leans the body back before the blow.
    cairo_rotate(cr, slide * 75 * DEGREE + waddle * 8 * DEGREE + peck * 18 * DEGREE);
    if (slide > 0.3) {
        // Drawn in the body's turned frame and before it, so the spray follows the slide and lies
        // behind the belly.
        for (int puff = 0; puff < 5; ++puff)
            glow(cr, 30 + puff * 6, -6 + puff * 9, 14, ICE.withAlpha(0.7 * slide));
    }
    double lift = pose.kind == UnitMotion::Run ? std::max(0.0, waddle) * 5 : 0;
    double liftBack = pose.kind == UnitMotion::Run ? std::max(0.0, -waddle) * 5 : 0;
    // The far foot is the same shape with a darker beak colour, which sets it back from the near
    // one.
    penguinFoot(cr, {look.colour, look.trim, look.beak.darker(0.2), look.light}, -8, liftBack);
    double breath = pose.breath * 1.5;
    // In an attack the flipper swings from 30 to 100 degrees, a little above straight forward. In
    // the skill it comes down from 150 to 90 as the slide fills.
    double flipper = pose.kind == UnitMotion::Attack  ? (30 + peck * 70) * DEGREE
                     : pose.kind == UnitMotion::Skill ? (150 - slide * 60) * DEGREE
                                                      : (15 + breath * 4 + waddle * 20) * DEGREE;
    Point backShoulder{-14, -62};
    // The far flipper swings the other way and less far: 100 degrees in front gives -70 behind.
    Point backTip = reach(backShoulder, -flipper * 0.6 - 10 * DEGREE, 30);
    limb(cr, backShoulder.x, backShoulder.y, backTip.x, backTip.y, 11, 5, look.colour.darker(0.2));
    // Breath lifts only the upper points of the outline, so the chest swells while the base stays
    // on the feet. What sits on the head and chest subtracts the same breath to move along.
    smoothClosedPath(cr, {{0, -96 - breath},
                          {22, -80 - breath},
                          {28, -46},
                          {22, -16},
                          {0, -8},
                          {-24, -16},
                          {-30, -46},
                          {-22, -80 - breath}});
    fillShaded(cr, look.colour);
    smoothClosedPath(cr, {{10, -70 - breath}, {22, -56}, {22, -26}, {8, -12}, {-8, -18}, {-6, -46}});
    fillShaded(cr, look.trim, 1.6);
    // A scarf in the trim's colour marks this penguin a fighter.
    smoothClosedPath(cr, {{-20, -74 - breath}, {20, -74 - breath}, {22, -67 - breath}, {-20, -66 - breath}});
    fillShaded(cr, look.light.darker(0.3), 1.6);
    polygonPath(cr,
                {{-18, -70 - breath}, {-30, -58 + waddle * 3}, {-24, -54 + waddle * 3}, {-14, -66 - breath}});
    fillShaded(cr, look.light.darker(0.3), 1.6);
    ellipsePath(cr, 10, -86 - breath, 7, 6);
    fillShaded(cr, look.trim, 0);
    double open = pose.strike ? 5 : 0;
    polygonPath(cr, {{16, -86 - breath}, {34 + peck * 4, -82 - breath}, {16, -80 - breath}});
    fillShaded(cr, look.beak, 1.6);
    // The lower half of the beak shows only on the strike, which makes the beak look open.
    if (open > 0) {
        polygonPath(cr, {{16, -80 - breath}, {30, -76 - breath}, {16, -77 - breath}});
        fillShaded(cr, look.beak.darker(0.2), 1.4);
    }
    // Past half the fall a cross takes the place of the eye.
    if (fall > 0.5) {
        OUTLINE.use(cr);
        cairo_set_line_width(cr, 1.8);
        cairo_move_to(cr, 8, -89 - breath);
        cairo_line_to(cr, 14, -83 - breath);
        cairo_move_to(cr, 14, -89 - breath);
        cairo_line_to(cr, 8, -83 - breath);
        cairo_stroke(cr);
    } else {
        eye(cr, 11, -87 - breath, 3, OUTLINE);
    }
    penguinFoot(cr, look, 6, lift);
    Point shoulder{8, -62};
    Point tip = reach(shoulder, flipper, 32);
    limb(cr, shoulder.x, shoulder.y, tip.x, tip.y, 12, 5, look.colour.lighter(0.05));
    // The arc's radius of 38 lies just outside the flipper's reach of 32, and it tilts with the
    // body.
    if (pose.strike)
        smear(cr, {8, -62}, 38, -40 * DEGREE, 70 * DEGREE);
    cairo_restore(cr);
    // Drawn after the restore, so the burst of ice stays at its place on the ground whatever the
    // body's tilt.
    if (pose.cast)
        glow(cr, 60, -10, 30, ICE.withAlpha(0.85));
}

// The raptor.

struct Leg {
    double thigh;
    double shin;
    double foot;
};

// Gives each bone's direction in the picture, not its bend against the bone above. In a run the
// leg is lifted while the cosine is positive, which is just when the sine carries the thigh
// forward. At 0 that is 30, -70 and 50 degrees; at 0.25 the thigh is furthest forward at 68 and
// the lift is over.
Leg raptorLeg(const Pose& pose, double phase) {
    if (pose.kind == UnitMotion::Run) {
        double swing = std::sin(2 * M_PI * (pose.cycle + phase));
        double up = std::max(0.0, std::cos(2 * M_PI * (pose.cycle + phase)));
        return {(30 + swing * 38) * DEGREE, (-30 - up * 40 + swing * 20) * DEGREE, (20 + up * 30) * DEGREE};
    }
    // A fallen raptor lies on its side with its legs stretched out stiff in front of it.
    if (pose.kind == UnitMotion::Dead)
        return {(50 + pose.fall * 45) * DEGREE, (-20 + pose.fall * 115) * DEGREE,
                (30 + pose.fall * 90) * DEGREE};
    return {35 * DEGREE, -32 * DEGREE, 18 * DEGREE};
}

// Chains the bones from the hip, each starting where the last ended. The toe and the claw are set
// off from the foot by fixed amounts and do not turn with it.
void raptorLegOf(cairo_t* cr, const BirdLeggedLook& look, Point hip, const Leg& leg, const Colour& colour) {
    Point knee = reach(hip, leg.thigh, 22);
    Point ankle = reach(knee, leg.shin, 22);
    Point foot = reach(ankle, leg.foot, 13);
    limb(cr, hip.x, hip.y, knee.x, knee.y, 14, 9, colour);
    limb(cr, knee.x, knee.y, ankle.x, ankle.y, 8, 5.5, colour);
    limb(cr, ankle.x, ankle.y, foot.x, foot.y, 5.5, 4.5, colour);
    limb(cr, foot.x, foot.y, foot.x + 9, foot.y + 1, 4, 2.5, colour);
    // The sickle claw, held raised.
    Point claw{foot.x + 1, foot.y - 7};
    limb(cr, foot.x, foot.y, claw.x, claw.y, 3.5, 1.5, look.trim.lighter(0.5));
}

void raptorOf(cairo_t* cr, const BirdLeggedLook& look, const Pose& pose) {
    double bite = pose.kind == UnitMotion::Attack ? pose.lunge : 0;
    double roar = pose.kind == UnitMotion::Skill ? pose.charge : 0;
    // Twice the rate of the legs, so the body bobs once for each leg's step.
    double run = pose.kind == UnitMotion::Run ? std::cos(4 * M_PI * pose.cycle) : 0;
    double fall = pose.fall;
    // Hips, tail, neck and arm are all placed from this height, so a change here moves the whole
    // animal. A full fall brings it from -58 to -24.
    double bodyY = -58 - pose.breath * 1.5 + run * 2 + fall * 34;
    Colour back = look.colour.darker(0.22);

    cairo_save(cr);
    // Only the very start of the fall rears back; as soon as fall is above 0 this tilt is gone.
    if (pose.kind == UnitMotion::Dead && fall == 0)
        cairo_rotate(cr, -10 * DEGREE);
    cairo_translate(cr, bite * 8, 0);
    Point hip{-6, bodyY + 4};
    // The far leg runs half a cycle apart from the near one, and is darker and set 3 further back.
    raptorLegOf(cr, look, {hip.x - 3, hip.y}, raptorLeg(pose, 0.5), back);
    // Added and subtracted by turns along the tail, so that it waves instead of swinging stiffly.
    double sway = std::sin(2 * M_PI * pose.cycle) * (pose.kind == UnitMotion::Idle ? 4 : 2);
    tube(cr,
         {{-20, bodyY},
          {-46, bodyY - 4 + sway},
          {-72, bodyY - 8 - sway + fall * 10},
          {-92, bodyY - 6 + sway + fall * 12}},
         {24, 14, 7, 2}, look.colour);
    ellipsePath(cr, 0, bodyY, 28, 16, -0.12);
    fillShaded(cr, look.colour);
    ellipsePath(cr, 6, bodyY + 7, 18, 7, -0.12);
    fillShaded(cr, look.trim, 1.5);
    cairo_set_line_width(cr, 2.2);
    look.colour.darker(0.45).use(cr);
    for (int stripe = 0; stripe < 4; ++stripe) {
        double x = -16 + stripe * 9;
        cairo_move_to(cr, x, bodyY - 14);
        cairo_line_to(cr, x + 3, bodyY - 5);
    }
    cairo_stroke(cr);
    // The head, the smear and the roar's rings are all placed from this point. A full bite brings
    // it 18 forward and 12 down, a full roar 10 up.
    Point neckTop{34 + bite * 18, bodyY - 26 + bite * 12 - roar * 10 + fall * 22};
    tube(cr, {{18, bodyY - 6}, {28, bodyY - 16 + bite * 6}, neckTop}, {16, 12, 10}, look.colour);
    // A strike opens the jaw 16 degrees, the rest of a bite at most 8 at full lunge, and a roar
    // adds up to 28. A negative bite is held at 0 so the jaw does not turn up into the skull.
    double jaw = (pose.strike ? 16 : std::max(0.0, bite) * 8) * DEGREE + roar * 28 * DEGREE;
    double headTilt = bite * 15 * DEGREE - roar * 25 * DEGREE + fall * 25 * DEGREE;
    cairo_save(cr);
    cairo_translate(cr, neckTop.x, neckTop.y);
    cairo_rotate(cr, headTilt);
    // The jaw's turn comes on top of the head's tilt and is undone before the teeth and skull, so
    // the teeth hang from the upper jaw. The skull, drawn later, covers the hinge.
    cairo_save(cr);
    cairo_rotate(cr, jaw);
    smoothClosedPath(cr, {{-4, 2}, {22, 3}, {24, 6}, {-2, 8}});
    fillShaded(cr, back, 1.8);
    cairo_restore(cr);
    if (jaw > 0) {
        cairo_set_line_width(cr, 1.2);
        cairo_set_source_rgb(cr, 1, 1, 0.95);
        for (int tooth = 0; tooth < 4; ++tooth) {
            cairo_move_to(cr, 6 + tooth * 4, 2);
            cairo_line_to(cr, 7 + tooth * 4, 5);
        }
        cairo_stroke(cr);
    }
    smoothClosedPath(cr, {{-8, -6}, {4, -10}, {26, -3}, {26, 3}, {-6, 4}});
    fillShaded(cr, look.colour.lighter(0.05));
    if (fall > 0.5) {
        OUTLINE.use(cr);
        cairo_set_line_width(cr, 1.6);
        cairo_move_to(cr, 2, -6);
        cairo_line_to(cr, 7, -1);
        cairo_move_to(cr, 7, -6);
        cairo_line_to(cr, 2, -1);
        cairo_stroke(cr);
    } else {
        eye(cr, 4, -4, 2.8, look.light);
    }
    cairo_restore(cr);
    // The small clawed arm.
    Point shoulder{20, bodyY + 2};
    Point elbow = reach(shoulder, (60 + bite * 40) * DEGREE, 9);
    limb(cr, shoulder.x, shoulder.y, elbow.x, elbow.y, 6, 4, look.colour);
    limb(cr, elbow.x, elbow.y, elbow.x + 5, elbow.y + 4, 4, 2, look.trim.lighter(0.4));
    // Drawn after the body from the same hip, so the near thigh covers the belly.
    raptorLegOf(cr, look, hip, raptorLeg(pose, 0), look.colour);
    if (pose.strike)
        smear(cr, {neckTop.x + 10, neckTop.y + 4}, 20, -60 * DEGREE, 70 * DEGREE);
    if (pose.cast)
        for (int ring = 0; ring < 3; ++ring) {
            cairo_set_line_width(cr, 2.4);
            look.light.withAlpha(0.8).use(cr);
            cairo_new_sub_path(cr);
            // Quarter circles opening forward from the mouth, with radii 12, 21 and 30.
            cairo_arc(cr, neckTop.x + 22, neckTop.y, 12 + ring * 9, -45 * DEGREE, 45 * DEGREE);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
}

} // namespace

// The names and kinds of value here have to agree with what paint reads.
BirdLeggedPainter::BirdLeggedPainter()
    : look_("birdlegged", {{"kind", SpiritLook::ChoiceValue, {"penguin", "raptor"}},
                           {"colour", SpiritLook::ColourValue},
                           {"trim", SpiritLook::ColourValue},
                           {"beak", SpiritLook::ColourValue},
                           {"light", SpiritLook::ColourValue},
                           {"height", SpiritLook::NumberValue}}) {}

void BirdLeggedPainter::check(const orvane::AnimationSource& animation) const {
    look_.check(animation);
}

void BirdLeggedPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    BirdLeggedLook look{look_.colour(frame, "colour", "#2a2f3a"), look_.colour(frame, "trim", "#f4f1e6"),
                        look_.colour(frame, "beak", "#f0a030"), look_.colour(frame, "light", "#9fe0ff")};
    Pose pose = SpiritPose::of(frame);
    // Outlines grow with the figure too, since cairo scales line widths along with the shapes.
    double scale = look_.number(frame, "height", 200) / LAYOUT_HEIGHT;
    cairo_save(cr);
    // Holds for everything drawn up to the restore at the end.
    clipBelowGround(cr);
    cairo_scale(cr, scale, scale);
    // Any kind but raptor, including none given, is drawn as the penguin.
    if (look_.choice(frame, "kind", "penguin") == "raptor")
        raptorOf(cr, look, pose);
    else
        penguinOf(cr, look, pose);
    cairo_restore(cr);
}

} // namespace tq::content::anim
