/*
 * Turns a pose into joint positions and paints the figure from them with cairo, in coordinates
 * where y grows downward and the ground is y = 0. The draw call computes the joints once, clips at
 * the ground, and then paints the body, or a blend of body and bone heap while the pose is
 * collapsing. The standing path applies the fall, spin and facing to the cairo matrix first, so
 * the flourishes, afterimages and body parts that follow use the same upright joints and turn
 * together. Parts are painted back to front, so the order of the calls decides what covers what.
 * Lengths are mostly shares of the look's height, so one set of measures serves figures of
 * different sizes.
 */
#include "tools/content/anim/humanoid/HumanoidFigure.h"

#include <algorithm>
#include <cmath>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/humanoid/HumanoidBoneHeap.h"
#include "tools/content/anim/humanoid/HumanoidFlourishes.h"
#include "tools/content/anim/humanoid/HumanoidHead.h"

namespace tq::content::anim {
namespace {

// The body's measures, as shares of the height.
constexpr double HEAD = 0.092;
constexpr double NECK = 0.02;
constexpr double TORSO = 0.29;
// A share of the torso, not of the height: the shoulder sits 0.29 * 0.88 = 0.255 of the height
// above the hip when the pose has no breath.
constexpr double SHOULDER_AT = 0.88;
constexpr double THIGH = 0.235;
constexpr double SHIN = 0.225;
constexpr double SOLE = 0.025;
constexpr double UPPER_ARM = 0.165;
constexpr double FOREARM = 0.15;
constexpr double HAND = 0.03;
constexpr double HIP_WIDTH = 0.15;
constexpr double CHEST_WIDTH = 0.21;
constexpr double THIGH_WIDTH = 0.09;
constexpr double SHIN_WIDTH = 0.066;
constexpr double ARM_WIDTH = 0.064;
constexpr double FORE_WIDTH = 0.052;
// Used without the look's bulk, unlike the limb widths above, so a bone figure's arms and legs
// stay equally thin whatever its bulk.
constexpr double BONE_WIDTH = 0.022;
/// How much darker the far arm and leg are.
constexpr double FAR_SIDE = 0.22;
/// A fallen figure turns about a point this far behind its hips, so that it lies on its back.
constexpr double FALL_PIVOT = 0.12;
/// A body lying on its face is drawn back, and one lying on its back forward, by these shares of
/// the height, so that it lies across its ground point instead of beside it.
constexpr double LIE_BACK_ON_FACE = 0.55;
constexpr double LIE_FORWARD_ON_BACK = 0.3;
/// What lies on the ground keeps this much of its thickness above it.
constexpr double RESTING_MARGIN = 0.035;
/// Nothing of a figure is drawn further below the ground than the outline of its soles.
constexpr double BELOW_GROUND = 3;
/// Far enough to hold any figure and its flourish.
constexpr double WHOLE_PICTURE = 4000;
/// How far a collapsing skeleton has sunk when it is all heap; its weapon drops behind the heap,
/// its point raised a little off the ground.
constexpr double HEAP_SINK = 0.7;
constexpr double HEAP_WEAPON_AT = 0.22;
// An angle in radians, added to the quarter turn that lays the weapon flat.
constexpr double HEAP_WEAPON_TILT = 0.05;
constexpr double STAFF_LENGTH = 0.45;
// Measured backwards from the front hand, while the staff length is measured forwards, so a whole
// staff is 0.45 + 0.38 = 0.83 of the height.
constexpr double STAFF_BUTT = 0.38;
constexpr double POLE_BUTT = 0.35;

} // namespace

using namespace humanoid;

// Builds the skeleton from the legs up. The legs are first laid out as if the hip were at the
// origin, because the hip's height is known only once the lowest leg point has been found; torso,
// head and arms then hang from the hip.
HumanoidJoints HumanoidFigure::jointsOf(const HumanoidPose& pose) const {
    HumanoidJoints j;
    j.kneeFront = dir(pose.thighFront) * unit(THIGH);
    j.footFront = j.kneeFront + dir(pose.shinFront) * unit(SHIN);
    j.kneeBack = dir(pose.thighBack) * unit(THIGH);
    j.footBack = j.kneeBack + dir(pose.shinBack) * unit(SHIN);
    // The knees count as well as the feet, so a kneeling pose rests on its knee instead of pushing
    // it into the ground.
    double lowest = std::max({j.kneeFront.y, j.footFront.y, j.kneeBack.y, j.footBack.y});
    // Puts the lowest leg point one sole above the ground, plus any lift. With both legs straight
    // down that point is 0.235 + 0.225 = 0.46 below the hip, so the hip lands at y = -0.485 of the
    // height.
    j.hip = {unit(pose.shift), -lowest - unit(SOLE) - unit(pose.lift)};
    for (Point* p : {&j.kneeFront, &j.footFront, &j.kneeBack, &j.footBack})
        *p = *p + j.hip;

    // The body's own upward direction: (0, -1) with no lean, tipping towards +x as the lean grows.
    // The robe and torso work it out the same way and must agree with it.
    Point up{std::sin(pose.lean), -std::cos(pose.lean)};
    double torso = unit(TORSO) * (1 + pose.breath);
    j.neck = j.hip + up * torso;
    j.shoulder = j.hip + up * (torso * SHOULDER_AT);
    j.headAngle = pose.lean + pose.nod;
    double headRadius = unit(HEAD) * look_.headSize;
    // Only nine tenths of the head's radius is added, so the head overlaps the end of the neck and
    // leaves no gap. At head size 1 the centre is 0.02 + 0.0828 = 0.103 of the height from the
    // neck point.
    j.head = j.neck + Point{std::sin(j.headAngle), -std::cos(j.headAngle)} * (unit(NECK) + headRadius * 0.9);

    j.elbowFront = j.shoulder + dir(pose.shoulderFront) * unit(UPPER_ARM);
    j.handFront = j.elbowFront + dir(pose.elbowFront) * unit(FOREARM);
    // The far arm starts slightly behind the near one. The body drawing passes the same 0.02
    // offset as this arm's shoulder, so both places have to change together.
    Point backShoulder = j.shoulder - Point{unit(0.02), 0};
    j.elbowBack = backShoulder + dir(pose.shoulderBack) * unit(UPPER_ARM);
    j.handBack = j.elbowBack + dir(pose.elbowBack) * unit(FOREARM);

    // With fists the reach is 0 and the weapon's end is the front hand itself, so flourishes
    // placed at the weapon's end appear at the fist. A staff ignores the look's reach and uses its
    // fixed length.
    double reach = look_.weapon == "staff" ? STAFF_LENGTH : look_.weapon == "fists" ? 0 : look_.reach;
    j.weaponEnd = j.handFront + dir(pose.weapon) * unit(reach);
    return j;
}

// Cairo applies the last transform to the points first, so read this from the bottom up: the
// figure is mirrored and spun about its hip, then tipped over about the pivot on the ground, then
// raised, and at last moved sideways. Reordering the calls would change the centre of each turn. A
// full fall is a quarter turn, clockwise on the screen for a fall on the face and the other way
// for a fall on the back.
void HumanoidFigure::turn(cairo_t* cr, const HumanoidPose& pose, const HumanoidJoints& joints) const {
    double pivot = joints.hip.x + unit(FALL_PIVOT) * look_.bulk * fallSide();
    double across = look_.fallsForward ? -LIE_BACK_ON_FACE : LIE_FORWARD_ON_BACK;
    cairo_translate(cr, unit(across) * pose.fall, 0);
    cairo_translate(cr, pivot, -restingLift(pose, joints, pivot));
    cairo_rotate(cr, fallSide() * pose.fall * M_PI / 2);
    cairo_translate(cr, -pivot, 0);
    cairo_translate(cr, joints.hip.x, joints.hip.y);
    cairo_rotate(cr, pose.spin);
    cairo_scale(cr, pose.facing, 1);
    cairo_translate(cr, -joints.hip.x, -joints.hip.y);
}

// Finds how far the tipped body must be raised by turning each joint and both weapon ends about
// the pivot and keeping the deepest y. The turning and the tail both use this result, so they
// agree on where the ground is.
double HumanoidFigure::restingLift(const HumanoidPose& pose, const HumanoidJoints& j, double pivot) const {
    if (pose.fall <= 0)
        return 0;
    // Laid down about the pivot, a point rises by how far it stood behind the pivot; the body
    // is raised so that nothing sinks below the ground.
    double angle = fallSide() * pose.fall * M_PI / 2;
    // Starting at zero means the body can be raised but never lowered: if no point ends below the
    // ground, the lift is just the margin.
    double lowest = 0;
    for (Point p : {j.hip, j.neck, j.head, j.shoulder, j.kneeFront, j.kneeBack, j.footFront, j.footBack,
                    j.handFront, j.handBack, j.elbowFront, j.elbowBack, j.weaponEnd, weaponButt(pose, j)}) {
        double y = (p.x - pivot) * std::sin(angle) + p.y * std::cos(angle);
        lowest = std::max(lowest, y);
    }
    // The joints are centre lines, so the margin makes room for the flesh around them. It grows
    // with the fall: a deepest point 0.1 of the height under the ground gives a lift of 0.135 at a
    // full fall.
    return lowest + unit(RESTING_MARGIN) * pose.fall;
}

// For weapons without a pole the butt is the hand itself, which lets the resting lift include this
// point for any weapon.
Point HumanoidFigure::weaponButt(const HumanoidPose& pose, const HumanoidJoints& j) const {
    double butt = look_.weapon == "staff"                                ? STAFF_BUTT
                  : look_.weapon == "halberd" || look_.weapon == "spear" ? POLE_BUTT
                                                                         : 0;
    return j.handFront - dir(pose.weapon) * unit(butt);
}

void HumanoidFigure::draw(cairo_t* cr, const HumanoidStance& stance) const {
    HumanoidJoints joints = jointsOf(stance.pose);
    cairo_save(cr);
    // A blade swept low or a spark on a low blow stops at the ground line.
    cairo_rectangle(cr, -WHOLE_PICTURE, -WHOLE_PICTURE, 2 * WHOLE_PICTURE, WHOLE_PICTURE + BELOW_GROUND);
    // The rectangle starts at y = -4000 and is 4003 high, so it ends at y = 3. It is set before
    // any turning, which keeps the cut level with the ground while the figure itself tips over.
    cairo_clip(cr);
    double heap = stance.pose.heap;
    if (heap <= 0) {
        drawStanding(cr, stance, joints);
        cairo_restore(cr);
        return;
    }
    // The heap gathers on the ground while the body sinks into it and fades.
    cairo_push_group(cr);
    // Painted into a group so that the fade applies to the finished heap as one picture; fading
    // each bone by itself would let the bones behind show through.
    drawHeap(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, heap);
    // At heap 0.5 the body is squashed to 1 - 0.7 * 0.5 = 0.65 of its height, towards the ground
    // at y = 0, and both pictures are painted at half strength. From 1 on the body would be
    // invisible and is skipped. The scaling comes after the heap is painted, so the heap keeps its
    // own height.
    if (heap < 1) {
        cairo_scale(cr, 1, 1 - HEAP_SINK * heap);
        cairo_push_group(cr);
        drawStanding(cr, stance, joints);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 1 - heap);
    }
    cairo_restore(cr);
}

// The turn has to come before the four drawing calls, since they take untransformed joints and
// rely on the matrix. The save and restore keep it from leaking into the caller's drawing.
void HumanoidFigure::drawStanding(cairo_t* cr, const HumanoidStance& stance,
                                  const HumanoidJoints& joints) const {
    cairo_save(cr);
    turn(cr, stance.pose, joints);
    HumanoidFlourishes(look_).drawUnder(cr, stance.pose, stance.flourish, joints);
    drawGhosts(cr, stance, joints);
    drawBody(cr, stance.pose, joints);
    HumanoidFlourishes(look_).drawOver(cr, stance.pose, stance.flourish, joints);
    cairo_restore(cr);
}

void HumanoidFigure::drawHeap(cairo_t* cr) const {
    HumanoidPose dropped;
    dropped.weapon = M_PI / 2 + HEAP_WEAPON_TILT;
    // Only the front hand and the weapon's end are filled in, because these are the joints the
    // weapon drawing reads. A weapon shape that used another joint would need it set here too.
    HumanoidJoints j;
    j.handFront = {-unit(HEAP_WEAPON_AT), -unit(RESTING_MARGIN)};
    j.weaponEnd = j.handFront + dir(dropped.weapon) * unit(look_.reach);
    drawWeapon(cr, dropped, j);
    HumanoidBoneHeap(look_).draw(cr);
}

void HumanoidFigure::drawGhosts(cairo_t* cr, const HumanoidStance& stance,
                                const HumanoidJoints& joints) const {
    // Counts down so that the farthest and faintest afterimage is painted first and nearer ones
    // lie over it. Three ghosts get strengths of 0.15, 0.225 and 0.45; with none the loop does not
    // run. Each body is a group, so its overlapping limbs fade as one.
    for (int ghost = stance.flourish.ghosts; ghost >= 1; --ghost) {
        cairo_save(cr);
        cairo_translate(cr, -unit(stance.flourish.ghostGap) * ghost, 0);
        cairo_push_group(cr);
        drawBody(cr, stance.pose, joints);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.45 / ghost);
        cairo_restore(cr);
    }
}

// Paints from the far side to the near side: wings, cape and tail, then the far limbs, the near
// leg, the clothes and torso over the leg tops, the head, and last the weapon and near arm. Parts
// that depend on an optional colour of the look return at once when it is not set.
void HumanoidFigure::drawBody(cairo_t* cr, const HumanoidPose& pose, const HumanoidJoints& j) const {
    drawWings(cr, pose, j);
    drawCape(cr, pose, j);
    drawTail(cr, pose, j);
    drawArm(cr, j.shoulder - Point{unit(0.02), 0}, j.elbowBack, j.handBack, true);
    drawLeg(cr, j.hip - Point{unit(0.015), 0}, j.kneeBack, j.footBack, true);
    drawLeg(cr, j.hip + Point{unit(0.015), 0}, j.kneeFront, j.footFront, false);
    drawRobe(cr, pose, j);
    drawTorso(cr, pose, j);
    drawHead(cr, j);
    drawWeapon(cr, pose, j);
    // Comes after the weapon so that the hand closes over the grip. The shoulder plate follows
    // because it must cover the top of this arm.
    drawArm(cr, j.shoulder, j.elbowFront, j.handFront, false);
    if (look_.armour) {
        ellipsePath(cr, j.shoulder.x + unit(0.01), j.shoulder.y + unit(0.01), unit(0.05) * look_.bulk,
                    unit(0.04), 0.3);
        fillShaded(cr, *look_.armour);
    }
}

void HumanoidFigure::drawWings(cairo_t* cr, const HumanoidPose& pose, const HumanoidJoints& j) const {
    if (!look_.wings)
        return;
    double beat = pose.breath * 4 + pose.flow * 0.2;
    // The wings fold as the figure falls, down to 0.3 of their full span when it lies on the
    // ground.
    double spread = 1 - 0.7 * pose.fall;
    Point root = j.shoulder - Point{unit(0.04), 0};
    Point tip = root + Point{-unit(0.42), -unit(0.32 + beat * 0.2)} * spread;
    Point elbow = root + Point{-unit(0.2), -unit(0.25 + beat * 0.15)} * spread;
    cairo_new_path(cr);
    cairo_move_to(cr, root.x, root.y);
    cairo_line_to(cr, elbow.x, elbow.y);
    cairo_line_to(cr, tip.x, tip.y);
    constexpr int SCALLOPS = 4;
    Point low = root + Point{-unit(0.12), unit(0.22)} * spread;
    // Cuts the trailing edge from the tip to its lowest point into four equal steps. Each step is
    // a curve whose two control points coincide, pulled forward and up from the middle of the
    // step, which gives the scalloped edge.
    for (int i = 1; i <= SCALLOPS; ++i) {
        Point to = tip + (low - tip) * (static_cast<double>(i) / SCALLOPS);
        Point bulge = mid(tip + (low - tip) * (static_cast<double>(i - 1) / SCALLOPS), to) +
                      Point{unit(0.04), -unit(0.02)};
        cairo_curve_to(cr, bulge.x, bulge.y, bulge.x, bulge.y, to.x, to.y);
    }
    cairo_close_path(cr);
    fillShaded(cr, *look_.wings);
    line(cr, root, elbow, 2, look_.wings->darker(0.5));
    line(cr, elbow, tip, 2, look_.wings->darker(0.5));
}

void HumanoidFigure::drawCape(cairo_t* cr, const HumanoidPose& pose, const HumanoidJoints& j) const {
    if (!look_.cape)
        return;
    // The flow of the pose blows the back hem out and up: from 0.12 behind the hip and 0.3 below
    // it at flow 0 to 0.37 behind and 0.18 below at flow 1. The front hem keeps its place at the
    // hip.
    double stream = unit(0.12 + 0.25 * pose.flow);
    Point top = j.neck - Point{unit(0.03), -unit(0.01)};
    Point front = j.shoulder + Point{unit(0.02), 0};
    Point hem = Point{j.hip.x - stream, j.hip.y + unit(0.3 - 0.12 * pose.flow)};
    Point hemFront = Point{j.hip.x - unit(0.02), j.hip.y + unit(0.32)};
    cairo_new_path(cr);
    cairo_move_to(cr, front.x, front.y);
    cairo_line_to(cr, top.x, top.y);
    cairo_curve_to(cr, top.x - unit(0.1), top.y + unit(0.1), hem.x, hem.y - unit(0.2), hem.x, hem.y);
    cairo_curve_to(cr, hem.x + unit(0.05), hem.y + unit(0.03), hemFront.x - unit(0.05),
                   hemFront.y - unit(0.04), hemFront.x, hemFront.y);
    cairo_close_path(cr);
    fillShaded(cr, *look_.cape);
}

void HumanoidFigure::drawTail(cairo_t* cr, const HumanoidPose& pose, const HumanoidJoints& j) const {
    if (!look_.tail)
        return;
    constexpr int PIECES = 10;
    double sway = pose.breath * 3 + pose.flow * 0.3;
    Point from = j.hip - Point{unit(0.05), -unit(0.02)};
    // The tail rests on the ground, behind a standing figure and along the legs of a fallen
    // one: its points are placed on the ground and carried back into the figure's own frame.
    double pivot = j.hip.x + unit(FALL_PIVOT) * look_.bulk * fallSide();
    // Pivot, angle and lift must equal those used when the figure is turned, since the helper
    // below undoes exactly that fall. If they drift apart, the tail leaves the ground.
    double angle = fallSide() * pose.fall * M_PI / 2;
    double raised = restingLift(pose, j, pivot);
    auto onGround = [&](double x, double y) {
        Point moved{x - pivot, y + raised};
        return Point{pivot + moved.x * std::cos(angle) + moved.y * std::sin(angle),
                     -moved.x * std::sin(angle) + moved.y * std::cos(angle)};
    };
    // The tail's root as it will appear after the fall, which is the forward form of the helper's
    // inverse. The ground points are then measured from where the hip really ends up.
    Point hip{pivot + (from.x - pivot) * std::cos(angle) - from.y * std::sin(angle),
              (from.x - pivot) * std::sin(angle) + from.y * std::cos(angle) - raised};
    // Stays 1 for a fall on the face. For a fall on the back it goes from 1 through 0 to -1, which
    // swings the tail from behind the figure to the side where its legs lie.
    double away = 1 - 2 * pose.fall * (look_.fallsForward ? 0 : 1);
    Point control = onGround(hip.x - unit(0.4) * away, -unit(0.04));
    Point to = onGround(hip.x - unit(0.8) * away, -unit(0.1 + 0.15 * sway));
    Point last = from;
    for (int i = 1; i <= PIECES; ++i) {
        double s = static_cast<double>(i) / PIECES;
        // A quadratic curve from the root to the tip, with the control point near the ground to
        // pull the middle down. The pieces narrow from nearly 0.07 at the root to 0.07 * 0.15 =
        // 0.0105 at the tip, before bulk.
        Point at = from * ((1 - s) * (1 - s)) + control * (2 * s * (1 - s)) + to * (s * s);
        double width = unit(0.07) * (1 - 0.85 * s) * look_.bulk;
        limb(cr, last.x, last.y, at.x, at.y, width + unit(0.01), width, *look_.tail);
        last = at;
    }
}

void HumanoidFigure::drawLeg(cairo_t* cr, Point hip, Point knee, Point foot, bool back) const {
    auto side = [&](const Colour& c) { return back ? c.darker(FAR_SIDE) : c; };
    // The x difference comes first, so the angle is 0 for a shin pointing straight down. A quarter
    // turn more gives the toe's direction, which keeps the foot square to the shin as the leg
    // swings.
    double shin = std::atan2(foot.x - knee.x, foot.y - knee.y);
    Point toe = foot + dir(shin + M_PI / 2) * unit(0.035);
    if (look_.limbs == "bone") {
        limb(cr, hip.x, hip.y, knee.x, knee.y, unit(BONE_WIDTH), unit(BONE_WIDTH), side(look_.skin));
        limb(cr, knee.x, knee.y, foot.x, foot.y, unit(BONE_WIDTH), unit(BONE_WIDTH * 0.8), side(look_.skin));
        circle(cr, knee, unit(0.018), side(look_.skin));
        ellipsePath(cr, toe.x, toe.y, unit(0.045), unit(0.016), std::atan2(toe.y - foot.y, toe.x - foot.x));
        fillShaded(cr, side(look_.boots));
        return;
    }
    double w = look_.bulk;
    limb(cr, hip.x, hip.y, knee.x, knee.y, unit(THIGH_WIDTH) * w, unit(SHIN_WIDTH) * w, side(look_.legs));
    // The lower half of the shin is painted as boot. It starts at full shin width where the
    // trouser piece has narrowed to 0.9, so the boot's top stands out a little.
    Point boot = mid(knee, foot);
    limb(cr, knee.x, knee.y, boot.x, boot.y, unit(SHIN_WIDTH) * w, unit(SHIN_WIDTH) * w * 0.9,
         side(look_.legs));
    limb(cr, boot.x, boot.y, foot.x, foot.y, unit(SHIN_WIDTH) * w, unit(SHIN_WIDTH) * w * 0.85,
         side(look_.boots));
    ellipsePath(cr, toe.x, toe.y, unit(0.055) * w, unit(0.024) * w,
                std::atan2(toe.y - foot.y, toe.x - foot.x));
    fillShaded(cr, side(look_.boots));
    if (look_.limbs == "wood") {
        circle(cr, knee, unit(0.028) * w, side(look_.trim));
        circle(cr, hip, unit(0.03) * w, side(look_.trim));
    }
}

void HumanoidFigure::drawArm(cairo_t* cr, Point shoulder, Point elbow, Point hand, bool back) const {
    auto side = [&](const Colour& c) { return back ? c.darker(FAR_SIDE) : c; };
    if (look_.limbs == "bone") {
        limb(cr, shoulder.x, shoulder.y, elbow.x, elbow.y, unit(BONE_WIDTH), unit(BONE_WIDTH),
             side(look_.skin));
        limb(cr, elbow.x, elbow.y, hand.x, hand.y, unit(BONE_WIDTH), unit(BONE_WIDTH * 0.8),
             side(look_.skin));
        circle(cr, elbow, unit(0.016), side(look_.skin));
        circle(cr, hand, unit(0.022), side(look_.skin));
        return;
    }
    double w = look_.bulk;
    bool bare = look_.weapon == "fists";
    // Armour wins over everything, then bare skin for a fist fighter, then the robe, then plain
    // cloth. A fist fighter in armour therefore still has armoured upper arms.
    Colour sleeve = look_.armour ? *look_.armour : bare ? look_.skin : look_.robe ? *look_.robe : look_.cloth;
    limb(cr, shoulder.x, shoulder.y, elbow.x, elbow.y, unit(ARM_WIDTH) * w, unit(FORE_WIDTH) * w,
         side(sleeve));
    limb(cr, elbow.x, elbow.y, hand.x, hand.y, unit(FORE_WIDTH) * w, unit(FORE_WIDTH) * w * 0.85,
         side(look_.skin));
    // The band covers the last 38 percent of the forearm and is slightly wider than the arm, so it
    // hides the skin beneath it. The hand is painted later and covers its end.
    Point cuff = elbow + (hand - elbow) * 0.62;
    Colour band = bare ? look_.trim : look_.armour ? look_.metal : look_.boots;
    limb(cr, cuff.x, cuff.y, hand.x, hand.y, unit(FORE_WIDTH) * w * 1.05, unit(FORE_WIDTH) * w * 0.95,
         side(band));
    circle(cr, hand, unit(HAND) * w, side(look_.skin));
    if (look_.limbs == "wood")
        circle(cr, elbow, unit(0.024) * w, side(look_.trim));
}

void HumanoidFigure::drawRobe(cairo_t* cr, const HumanoidPose& pose, const HumanoidJoints& j) const {
    if (!look_.robe)
        return;
    Point up{std::sin(pose.lean), -std::cos(pose.lean)};
    Point waist = j.hip + up * unit(0.05);
    double half = unit(HIP_WIDTH) * look_.bulk * 0.55;
    Point hemBack = mid(j.kneeBack, j.footBack) + Point{-unit(0.05) - unit(0.1) * pose.flow, unit(0.04)};
    Point hemFront = mid(j.kneeFront, j.footFront) + Point{unit(0.05), unit(0.04)};
    // Keeps the front hem at least 0.15 of the height ahead of the back hem. When the legs pass or
    // cross, the hem points would otherwise meet or swap and the skirt's outline would fold over
    // itself.
    if (hemFront.x < hemBack.x + unit(0.15))
        hemFront.x = hemBack.x + unit(0.15);
    cairo_new_path(cr);
    cairo_move_to(cr, waist.x - half, waist.y);
    cairo_curve_to(cr, waist.x - half - unit(0.04), waist.y + unit(0.12), hemBack.x, hemBack.y - unit(0.08),
                   hemBack.x, hemBack.y);
    cairo_curve_to(cr, mid(hemBack, hemFront).x, std::max(hemBack.y, hemFront.y) + unit(0.02), hemFront.x,
                   hemFront.y + unit(0.01), hemFront.x, hemFront.y);
    cairo_curve_to(cr, hemFront.x, hemFront.y - unit(0.08), waist.x + half + unit(0.04), waist.y + unit(0.12),
                   waist.x + half, waist.y);
    cairo_close_path(cr);
    fillShaded(cr, *look_.robe);
    line(cr, hemBack + Point{unit(0.01), -unit(0.015)}, hemFront + Point{-unit(0.01), -unit(0.015)},
         unit(0.018), look_.trim);
}

void HumanoidFigure::drawTorso(cairo_t* cr, const HumanoidPose& pose, const HumanoidJoints& j) const {
    Point up{std::sin(pose.lean), -std::cos(pose.lean)};
    // At right angles to the upward direction, towards the figure's front: (1, 0) when there is no
    // lean. The helper below places points by these two directions, so the clothing and gear lean
    // with the body.
    Point side{-up.y, up.x};
    double hip = unit(HIP_WIDTH) * look_.bulk / 2;
    double chest = unit(CHEST_WIDTH) * look_.bulk / 2;
    Point top = j.shoulder + up * unit(0.02);
    auto at = [&](Point base, double across, double along) { return base + side * across + up * along; };

    if (look_.limbs == "bone") {
        line(cr, j.hip, j.neck, unit(0.03), OUTLINE);
        line(cr, j.hip, j.neck, unit(0.018), look_.skin);
        constexpr int RIBS = 4;
        for (int i = 0; i < RIBS; ++i) {
            // Ribs go down the spine from just below the shoulder in steps of 0.035, each 12
            // percent of the chest narrower than the one before: 1, 0.88, 0.76 and 0.64.
            Point spine = j.shoulder - up * (unit(0.035) * i + unit(0.01));
            double width = chest * (1 - 0.12 * i);
            Point front = at(spine, width, -unit(0.03));
            Point back = at(spine, -width * 0.6, -unit(0.01));
            cairo_new_path(cr);
            cairo_move_to(cr, back.x, back.y);
            cairo_curve_to(cr, back.x, back.y - unit(0.03), front.x, front.y - unit(0.04), front.x, front.y);
            OUTLINE.use(cr);
            cairo_set_line_width(cr, unit(0.022));
            // The path is kept so that the same rib can be stroked again, thinner and in the bone
            // colour, which leaves 0.005 of the height as an outline on each side.
            cairo_stroke_preserve(cr);
            look_.skin.use(cr);
            cairo_set_line_width(cr, unit(0.012));
            cairo_stroke(cr);
        }
        // A tattered loincloth and a pelvis.
        polygon(cr,
                {at(j.hip, -hip, unit(0.04)), at(j.hip, hip, unit(0.04)), at(j.hip, hip * 0.9, -unit(0.07)),
                 at(j.hip, hip * 0.3, -unit(0.04)), at(j.hip, -hip * 0.1, -unit(0.09)),
                 at(j.hip, -hip * 0.6, -unit(0.05)), at(j.hip, -hip, -unit(0.08))},
                look_.cloth);
    } else {
        cairo_new_path(cr);
        Point a = at(j.hip, -hip, 0), b = at(j.hip, hip, 0);
        // The chest is a little shallower behind than in front, and the curves through belly and
        // back bulge past the straight line between hip and shoulder, so the body doesn't look
        // like a box.
        Point c = at(top, chest, -unit(0.03)), d = at(top, -chest * 0.9, -unit(0.02));
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        Point belly = at(j.hip, hip * 1.15, unit(0.14));
        cairo_curve_to(cr, belly.x, belly.y, c.x, c.y + unit(0.04), c.x, c.y);
        cairo_curve_to(cr, c.x - unit(0.02), top.y - unit(0.03), d.x + unit(0.02), top.y - unit(0.03), d.x,
                       d.y);
        Point backCurve = at(j.hip, -hip * 1.1, unit(0.14));
        cairo_curve_to(cr, d.x, d.y + unit(0.05), backCurve.x, backCurve.y, a.x, a.y);
        cairo_close_path(cr);
        Colour body = look_.weapon == "fists" && !look_.robe ? look_.cloth
                      : look_.robe                           ? *look_.robe
                                                             : look_.cloth;
        fillShaded(cr, body);
        if (look_.limbs == "wood") {
            for (double along : {0.09, 0.16})
                line(cr, at(j.hip, -hip * 0.9, unit(along)), at(j.hip, hip * 0.95, unit(along)), 1.5,
                     look_.cloth.darker(0.4));
        }
    }
    if (look_.armour) {
        polygon(cr,
                {at(j.hip, -hip * 0.85, unit(0.1)), at(j.hip, hip * 1.05, unit(0.1)),
                 at(top, chest * 0.95, -unit(0.05)), at(top, -chest * 0.75, -unit(0.04))},
                *look_.armour);
        line(cr, at(j.hip, hip * 0.1, unit(0.12)), at(top, chest * 0.15, -unit(0.06)), 1.5,
             look_.armour->lighter(0.4));
    }
    if (look_.beads) {
        constexpr int BEADS = 9;
        for (int i = 0; i < BEADS; ++i) {
            // Runs from 0 for the first bead to 1 for the last, carrying the string from behind
            // the shoulder line to the front while it drops from 0.01 to 0.14 below it. The middle
            // bead, number 4, is the larger one.
            double s = static_cast<double>(i) / (BEADS - 1);
            Point bead = at(j.shoulder, -chest * 0.5 + chest * 1.3 * s, -unit(0.13) * s - unit(0.01));
            circle(cr, bead, unit(i == BEADS / 2 ? 0.017 : 0.012), *look_.beads, 1.2);
        }
    }
    // The belt.
    Point beltBack = at(j.hip, -hip * 1.05, unit(0.035)), beltFront = at(j.hip, hip * 1.1, unit(0.035));
    // Painted last, so that it lies over the robe, the armour and the lower edge of the torso.
    line(cr, beltBack, beltFront, unit(0.03), OUTLINE);
    line(cr, beltBack, beltFront, unit(0.02), look_.trim);
}

void HumanoidFigure::drawHead(cairo_t* cr, const HumanoidJoints& j) const {
    cairo_save(cr);
    cairo_translate(cr, j.head.x, j.head.y);
    cairo_rotate(cr, j.headAngle);
    // The head draws itself around the origin, so the matrix is moved and turned first. The radius
    // must be the one used to place the head on the neck, or it would float above it or sink into
    // it.
    HumanoidHead(look_).draw(cr, unit(HEAD) * look_.headSize);
    cairo_restore(cr);
}

void HumanoidFigure::drawWeapon(cairo_t* cr, const HumanoidPose& pose, const HumanoidJoints& j) const {
    const std::string& weapon = look_.weapon;
    if (weapon == "fists")
        return;
    Point hand = j.handFront;
    Point d = dir(pose.weapon);
    // The weapon's sideways direction; for a weapon pointing right it points down the screen.
    // Adding or subtracting it chooses the side on which an edge or axe blade sits.
    Point n{-d.y, d.x};
    if (weapon == "staff" || weapon == "halberd" || weapon == "spear") {
        Point end = j.weaponEnd;
        Point butt = weaponButt(pose, j);
        limb(cr, butt.x, butt.y, end.x, end.y, unit(0.024), unit(0.02), WOOD);
        if (weapon == "staff") {
            Point prong = end - d * unit(0.03);
            for (double side : {-1.0, 1.0})
                line(cr, prong, end + n * (side * unit(0.035)) + d * unit(0.02), unit(0.014), look_.trim);
            glow(cr, end.x + d.x * unit(0.03), end.y + d.y * unit(0.03), unit(0.08),
                 look_.glow.withAlpha(0.6));
            circle(cr, end + d * unit(0.03), unit(0.036), look_.glow);
        } else if (weapon == "spear") {
            // The spearhead goes 0.12 of the height beyond the weapon's end, and the halberd's
            // spike 0.13. Flourishes at the weapon's end therefore sit at the foot of the head,
            // not at its point.
            Point base = end, tip = end + d * unit(0.12);
            polygon(cr,
                    {base + n * unit(0.02), base + d * unit(0.04) + n * unit(0.032), tip,
                     base + d * unit(0.04) - n * unit(0.032), base - n * unit(0.02)},
                    look_.metal);
            circle(cr, base, unit(0.016), look_.trim, 1.5);
        } else {
            Point tip = end + d * unit(0.13);
            polygon(cr, {end - n * unit(0.012), tip, end + n * unit(0.012)}, look_.metal);
            Point axe = end - d * unit(0.06);
            cairo_new_path(cr);
            cairo_move_to(cr, axe.x - n.x * unit(0.01), axe.y - n.y * unit(0.01));
            // The axe blade lies on the side opposite to the sideways direction and the small back
            // spike on the other, so the two never overlap.
            Point outer = axe - n * unit(0.15);
            cairo_curve_to(cr, outer.x + d.x * unit(0.1), outer.y + d.y * unit(0.1),
                           outer.x - d.x * unit(0.1), outer.y - d.y * unit(0.1),
                           axe.x - d.x * unit(0.08) - n.x * unit(0.01),
                           axe.y - d.y * unit(0.08) - n.y * unit(0.01));
            cairo_close_path(cr);
            fillShaded(cr, look_.metal);
            polygon(cr,
                    {axe + n * unit(0.01), axe + n * unit(0.08) - d * unit(0.03),
                     axe + n * unit(0.01) - d * unit(0.05)},
                    look_.metal.darker(0.1));
        }
        return;
    }
    Point grip = hand - d * unit(0.05);
    Point base = hand + d * unit(0.04);
    Point tip = j.weaponEnd;
    if (weapon == "club") {
        limb(cr, grip.x, grip.y, tip.x, tip.y, unit(0.03), unit(0.075), WOOD);
        for (double s : {0.55, 0.75, 0.9}) {
            // Studs sit at fixed shares of the way from hand to tip and move outwards with the
            // share, following the club as it thickens: 0.028 from the middle line at 0.55 and
            // 0.034 at 0.9.
            Point stud = hand + (tip - hand) * s;
            circle(cr, stud + n * unit(0.02 + 0.015 * s), unit(0.01), look_.metal, 1);
        }
        return;
    }
    line(cr, grip, base, unit(0.028), OUTLINE);
    line(cr, grip, base, unit(0.018), look_.boots.lighter(0.2));
    circle(cr, grip, unit(0.016), look_.trim, 1.5);
    // Half the blade's width, since it is laid off to both sides: a greatsword is 0.076 of the
    // height across, other blades 0.048.
    double width = weapon == "greatsword" ? unit(0.038) : unit(0.024);
    cairo_new_path(cr);
    Point edge = base + n * width, back = base - n * width;
    cairo_move_to(cr, back.x, back.y);
    cairo_line_to(cr, edge.x, edge.y);
    if (weapon == "scimitar") {
        // Both edges of the scimitar bend to the same side, the cutting edge by 0.07 and the back
        // by 0.02, which gives a curved blade that is broadest in the middle.
        Point belly = mid(base, tip) + n * unit(0.07);
        cairo_curve_to(cr, belly.x, belly.y, tip.x + n.x * unit(0.03), tip.y + n.y * unit(0.03), tip.x,
                       tip.y);
        Point spine = mid(base, tip) + n * unit(0.02);
        cairo_curve_to(cr, spine.x, spine.y, back.x, back.y, back.x, back.y);
    } else {
        // A name that matched none of the earlier cases also ends here and is drawn as a straight
        // sword. The edges run parallel until 2.2 half-widths before the tip, 0.053 of the height
        // for the narrow blade, and then taper to the point.
        Point shoulder = tip - d * (width * 2.2);
        cairo_line_to(cr, shoulder.x + n.x * width, shoulder.y + n.y * width);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, shoulder.x - n.x * width, shoulder.y - n.y * width);
    }
    cairo_close_path(cr);
    fillShaded(cr, look_.metal);
    line(cr, base + d * unit(0.02), tip - d * unit(0.06), std::max(1.0, width * 0.25),
         look_.metal.lighter(0.6));
    // The guard is painted after the blade to cover the seam between blade and handle.
    line(cr, base - n * (width * 2.2), base + n * (width * 2.2), unit(0.028), OUTLINE);
    line(cr, base - n * (width * 2.1), base + n * (width * 2.1), unit(0.016), look_.trim);
}

} // namespace tq::content::anim
