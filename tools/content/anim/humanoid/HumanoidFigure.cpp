#include "tools/content/anim/humanoid/HumanoidFigure.h"

#include <algorithm>
#include <cmath>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim {
namespace {

constexpr double PI = M_PI;

// The body's measures, as shares of the height.
constexpr double HEAD = 0.092;
constexpr double NECK = 0.02;
constexpr double TORSO = 0.29;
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
constexpr double BONE_WIDTH = 0.022;
/// How much darker the far arm and leg are.
constexpr double FAR_SIDE = 0.22;
/// A fallen figure turns about a point this far behind its hips, so that it lies on its back.
constexpr double FALL_PIVOT = 0.12;
/// What lies on the ground keeps this much of its thickness above it.
constexpr double RESTING_MARGIN = 0.035;
constexpr double HORN_SCALE = 1.3;
constexpr double STAFF_LENGTH = 0.45;
constexpr double STAFF_BUTT = 0.38;
constexpr double POLE_BUTT = 0.35;

constexpr Colour WOOD{0.52, 0.34, 0.18};
constexpr Colour WHITE{1, 1, 1};
constexpr Colour SHADOW{0.08, 0.05, 0.08};

Point dir(double angle) {
    return {std::sin(angle), std::cos(angle)};
}
Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
Point mid(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
double length(Point a) {
    return std::hypot(a.x, a.y);
}
/// The angle cairo arcs use for a direction of the pose.
double arcAngle(double angle) {
    return PI / 2 - angle;
}

void circle(cairo_t* cr, Point at, double radius, const Colour& colour, double outline = OUTLINE_WIDTH) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x, at.y, radius, 0, 2 * PI);
    fillShaded(cr, colour, outline);
}

void line(cairo_t* cr, Point a, Point b, double width, const Colour& colour) {
    colour.use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Point> points, const Colour& colour) {
    cairo_new_path(cr);
    for (Point p : points)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    fillShaded(cr, colour);
}

/// A star of rays, for a hit.
void spark(cairo_t* cr, Point at, double radius, const Colour& colour) {
    constexpr int RAYS = 10;
    glow(cr, at.x, at.y, radius * 1.6, colour.withAlpha(0.7));
    cairo_new_path(cr);
    for (int i = 0; i < RAYS * 2; ++i) {
        double angle = i * PI / RAYS + 0.2;
        double r = i % 2 == 0 ? radius : radius * 0.35;
        cairo_line_to(cr, at.x + r * std::cos(angle), at.y + r * std::sin(angle));
    }
    cairo_close_path(cr);
    WHITE.mixed(colour, 0.3).use(cr);
    cairo_fill_preserve(cr);
    colour.darker(0.2).use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

} // namespace

HumanoidFigure::Joints HumanoidFigure::jointsOf(const HumanoidPose& pose) const {
    Joints j;
    j.kneeFront = dir(pose.thighFront) * unit(THIGH);
    j.footFront = j.kneeFront + dir(pose.shinFront) * unit(SHIN);
    j.kneeBack = dir(pose.thighBack) * unit(THIGH);
    j.footBack = j.kneeBack + dir(pose.shinBack) * unit(SHIN);
    double lowest = std::max({j.kneeFront.y, j.footFront.y, j.kneeBack.y, j.footBack.y});
    j.hip = {unit(pose.shift), -lowest - unit(SOLE) - unit(pose.lift)};
    for (Point* p : {&j.kneeFront, &j.footFront, &j.kneeBack, &j.footBack})
        *p = *p + j.hip;

    Point up{std::sin(pose.lean), -std::cos(pose.lean)};
    double torso = unit(TORSO) * (1 + pose.breath);
    j.neck = j.hip + up * torso;
    j.shoulder = j.hip + up * (torso * SHOULDER_AT);
    j.headAngle = pose.lean + pose.nod;
    double headRadius = unit(HEAD) * look_.headSize;
    j.head = j.neck + Point{std::sin(j.headAngle), -std::cos(j.headAngle)} * (unit(NECK) + headRadius * 0.9);

    j.elbowFront = j.shoulder + dir(pose.shoulderFront) * unit(UPPER_ARM);
    j.handFront = j.elbowFront + dir(pose.elbowFront) * unit(FOREARM);
    Point backShoulder = j.shoulder - Point{unit(0.02), 0};
    j.elbowBack = backShoulder + dir(pose.shoulderBack) * unit(UPPER_ARM);
    j.handBack = j.elbowBack + dir(pose.elbowBack) * unit(FOREARM);

    double reach = look_.weapon == "staff" ? STAFF_LENGTH : look_.weapon == "fists" ? 0 : look_.reach;
    j.weaponEnd = j.handFront + dir(pose.weapon) * unit(reach);
    return j;
}

void HumanoidFigure::turn(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const {
    double pivot = joints.hip.x + unit(FALL_PIVOT) * look_.bulk * fallSide();
    cairo_translate(cr, pivot, -restingLift(pose, joints, pivot));
    cairo_rotate(cr, fallSide() * pose.fall * PI / 2);
    cairo_translate(cr, -pivot, 0);
    cairo_translate(cr, joints.hip.x, joints.hip.y);
    cairo_rotate(cr, pose.spin);
    cairo_scale(cr, pose.facing, 1);
    cairo_translate(cr, -joints.hip.x, -joints.hip.y);
}

double HumanoidFigure::restingLift(const HumanoidPose& pose, const Joints& j, double pivot) const {
    if (pose.fall <= 0)
        return 0;
    // Laid down about the pivot, a point rises by how far it stood behind the pivot; the body
    // is raised so that nothing sinks below the ground.
    double angle = fallSide() * pose.fall * PI / 2;
    double lowest = 0;
    for (Point p : {j.hip, j.neck, j.head, j.shoulder, j.kneeFront, j.kneeBack, j.footFront, j.footBack,
                    j.handFront, j.handBack, j.elbowFront, j.elbowBack, j.weaponEnd, weaponButt(pose, j)}) {
        double y = (p.x - pivot) * std::sin(angle) + p.y * std::cos(angle);
        lowest = std::max(lowest, y);
    }
    return lowest + unit(RESTING_MARGIN) * pose.fall;
}

Point HumanoidFigure::weaponButt(const HumanoidPose& pose, const Joints& j) const {
    double butt = look_.weapon == "staff"                                ? STAFF_BUTT
                  : look_.weapon == "halberd" || look_.weapon == "spear" ? POLE_BUTT
                                                                         : 0;
    return j.handFront - dir(pose.weapon) * unit(butt);
}

void HumanoidFigure::draw(cairo_t* cr, const HumanoidStance& stance) const {
    Joints joints = jointsOf(stance.pose);
    cairo_save(cr);
    turn(cr, stance.pose, joints);
    drawUnderlay(cr, stance.pose, stance.flourish, joints);
    drawGhosts(cr, stance, joints);
    drawBody(cr, stance.pose, joints);
    drawOverlay(cr, stance.pose, stance.flourish, joints);
    cairo_restore(cr);
}

void HumanoidFigure::drawGhosts(cairo_t* cr, const HumanoidStance& stance, const Joints& joints) const {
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

void HumanoidFigure::drawBody(cairo_t* cr, const HumanoidPose& pose, const Joints& j) const {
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
    drawArm(cr, j.shoulder, j.elbowFront, j.handFront, false);
    if (look_.armour) {
        ellipsePath(cr, j.shoulder.x + unit(0.01), j.shoulder.y + unit(0.01), unit(0.05) * look_.bulk,
                    unit(0.04), 0.3);
        fillShaded(cr, *look_.armour);
    }
}

void HumanoidFigure::drawWings(cairo_t* cr, const HumanoidPose& pose, const Joints& j) const {
    if (!look_.wings)
        return;
    double beat = pose.breath * 4 + pose.flow * 0.2;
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

void HumanoidFigure::drawCape(cairo_t* cr, const HumanoidPose& pose, const Joints& j) const {
    if (!look_.cape)
        return;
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

void HumanoidFigure::drawTail(cairo_t* cr, const HumanoidPose& pose, const Joints& j) const {
    if (!look_.tail)
        return;
    constexpr int PIECES = 10;
    double sway = pose.breath * 3 + pose.flow * 0.3;
    Point from = j.hip - Point{unit(0.05), -unit(0.02)};
    // The tail rests on the ground, behind a standing figure and along the legs of a fallen
    // one: its points are placed on the ground and carried back into the figure's own frame.
    double pivot = j.hip.x + unit(FALL_PIVOT) * look_.bulk * fallSide();
    double angle = fallSide() * pose.fall * PI / 2;
    double raised = restingLift(pose, j, pivot);
    auto onGround = [&](double x, double y) {
        Point moved{x - pivot, y + raised};
        return Point{pivot + moved.x * std::cos(angle) + moved.y * std::sin(angle),
                     -moved.x * std::sin(angle) + moved.y * std::cos(angle)};
    };
    Point hip{pivot + (from.x - pivot) * std::cos(angle) - from.y * std::sin(angle),
              (from.x - pivot) * std::sin(angle) + from.y * std::cos(angle) - raised};
    double away = 1 - 2 * pose.fall * (look_.fallsForward ? 0 : 1);
    Point control = onGround(hip.x - unit(0.4) * away, -unit(0.04));
    Point to = onGround(hip.x - unit(0.8) * away, -unit(0.1 + 0.15 * sway));
    Point last = from;
    for (int i = 1; i <= PIECES; ++i) {
        double s = static_cast<double>(i) / PIECES;
        Point at = from * ((1 - s) * (1 - s)) + control * (2 * s * (1 - s)) + to * (s * s);
        double width = unit(0.07) * (1 - 0.85 * s) * look_.bulk;
        limb(cr, last.x, last.y, at.x, at.y, width + unit(0.01), width, *look_.tail);
        last = at;
    }
}

void HumanoidFigure::drawLeg(cairo_t* cr, Point hip, Point knee, Point foot, bool back) const {
    auto side = [&](const Colour& c) { return back ? c.darker(FAR_SIDE) : c; };
    double shin = std::atan2(foot.x - knee.x, foot.y - knee.y);
    Point toe = foot + dir(shin + PI / 2) * unit(0.035);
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
    Colour sleeve = look_.armour ? *look_.armour : bare ? look_.skin : look_.robe ? *look_.robe : look_.cloth;
    limb(cr, shoulder.x, shoulder.y, elbow.x, elbow.y, unit(ARM_WIDTH) * w, unit(FORE_WIDTH) * w,
         side(sleeve));
    limb(cr, elbow.x, elbow.y, hand.x, hand.y, unit(FORE_WIDTH) * w, unit(FORE_WIDTH) * w * 0.85,
         side(look_.skin));
    Point cuff = elbow + (hand - elbow) * 0.62;
    Colour band = bare ? look_.trim : look_.armour ? look_.metal : look_.boots;
    limb(cr, cuff.x, cuff.y, hand.x, hand.y, unit(FORE_WIDTH) * w * 1.05, unit(FORE_WIDTH) * w * 0.95,
         side(band));
    circle(cr, hand, unit(HAND) * w, side(look_.skin));
    if (look_.limbs == "wood")
        circle(cr, elbow, unit(0.024) * w, side(look_.trim));
}

void HumanoidFigure::drawRobe(cairo_t* cr, const HumanoidPose& pose, const Joints& j) const {
    if (!look_.robe)
        return;
    Point up{std::sin(pose.lean), -std::cos(pose.lean)};
    Point waist = j.hip + up * unit(0.05);
    double half = unit(HIP_WIDTH) * look_.bulk * 0.55;
    Point hemBack = mid(j.kneeBack, j.footBack) + Point{-unit(0.05) - unit(0.1) * pose.flow, unit(0.04)};
    Point hemFront = mid(j.kneeFront, j.footFront) + Point{unit(0.05), unit(0.04)};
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

void HumanoidFigure::drawTorso(cairo_t* cr, const HumanoidPose& pose, const Joints& j) const {
    Point up{std::sin(pose.lean), -std::cos(pose.lean)};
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
            Point spine = j.shoulder - up * (unit(0.035) * i + unit(0.01));
            double width = chest * (1 - 0.12 * i);
            Point front = at(spine, width, -unit(0.03));
            Point back = at(spine, -width * 0.6, -unit(0.01));
            cairo_new_path(cr);
            cairo_move_to(cr, back.x, back.y);
            cairo_curve_to(cr, back.x, back.y - unit(0.03), front.x, front.y - unit(0.04), front.x, front.y);
            OUTLINE.use(cr);
            cairo_set_line_width(cr, unit(0.022));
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
            double s = static_cast<double>(i) / (BEADS - 1);
            Point bead = at(j.shoulder, -chest * 0.5 + chest * 1.3 * s, -unit(0.13) * s - unit(0.01));
            circle(cr, bead, unit(i == BEADS / 2 ? 0.017 : 0.012), *look_.beads, 1.2);
        }
    }
    // The belt.
    Point beltBack = at(j.hip, -hip * 1.05, unit(0.035)), beltFront = at(j.hip, hip * 1.1, unit(0.035));
    line(cr, beltBack, beltFront, unit(0.03), OUTLINE);
    line(cr, beltBack, beltFront, unit(0.02), look_.trim);
}

void HumanoidFigure::drawHead(cairo_t* cr, const Joints& j) const {
    double r = unit(HEAD) * look_.headSize;
    cairo_save(cr);
    cairo_translate(cr, j.head.x, j.head.y);
    cairo_rotate(cr, j.headAngle);
    if (look_.hat == "hood") {
        // The hood's back falls behind the head.
        polygon(cr, {{-r * 1.15, -r * 0.2}, {-r * 0.9, r * 1.3}, {r * 0.2, r * 1.1}},
                look_.cloth.darker(0.2));
    }
    drawFace(cr, r);
    drawHat(cr, r);
    if (look_.horns) {
        cairo_scale(cr, HORN_SCALE, HORN_SCALE);
        for (double side : {-1.0, 1.0}) {
            double root = side > 0 ? 0.35 : -0.35;
            cairo_new_path(cr);
            cairo_move_to(cr, root * r - r * 0.15, -r * 0.75);
            cairo_curve_to(cr, root * r - r * 0.5, -r * 1.5, root * r - r * 0.1, -r * 2.0,
                           root * r + r * 0.45, -r * 2.1);
            cairo_curve_to(cr, root * r + r * 0.05, -r * 1.7, root * r + r * 0.05, -r * 1.2,
                           root * r + r * 0.3, -r * 0.8);
            cairo_close_path(cr);
            fillShaded(cr, side > 0 ? *look_.horns : look_.horns->darker(FAR_SIDE));
        }
    }
    cairo_restore(cr);
}

void HumanoidFigure::drawFace(cairo_t* cr, double r) const {
    const std::string& face = look_.face;
    auto eye = [&](double x, double y, double size) {
        ellipsePath(cr, x, y, size, size * 1.2);
        look_.eyes.use(cr);
        cairo_fill(cr);
        WHITE.withAlpha(0.85).use(cr);
        cairo_arc(cr, x + size * 0.3, y - size * 0.4, size * 0.35, 0, 2 * PI);
        cairo_fill(cr);
    };
    auto glowingEye = [&](double x, double y, double size) {
        glow(cr, x, y, size * 3, look_.eyes.withAlpha(0.8));
        ellipsePath(cr, x, y, size * 1.3, size * 0.8);
        WHITE.mixed(look_.eyes, 0.4).use(cr);
        cairo_fill(cr);
    };
    if (face == "skull") {
        ellipsePath(cr, 0, -r * 0.05, r * 0.95, r);
        fillShaded(cr, look_.skin);
        polygon(cr, {{r * 0.05, r * 0.45}, {r * 0.85, r * 0.4}, {r * 0.75, r * 0.95}, {r * 0.05, r * 0.9}},
                look_.skin.darker(0.1));
        for (double x : {0.25, 0.45, 0.65})
            line(cr, {r * x, r * 0.45}, {r * x, r * 0.85}, 1.2, OUTLINE);
        ellipsePath(cr, r * 0.45, -r * 0.1, r * 0.28, r * 0.3);
        SHADOW.use(cr);
        cairo_fill(cr);
        glowingEye(r * 0.47, -r * 0.08, r * 0.09);
        polygon(cr, {{r * 0.85, r * 0.15}, {r * 0.95, r * 0.35}, {r * 0.75, r * 0.33}}, SHADOW);
        return;
    }
    if (face == "dog") {
        ellipsePath(cr, 0, 0, r, r * 0.92);
        fillShaded(cr, look_.skin);
        ellipsePath(cr, r * 0.85, r * 0.25, r * 0.65, r * 0.4, 0.1);
        fillShaded(cr, look_.skin.lighter(0.15));
        circle(cr, {r * 1.45, r * 0.12}, r * 0.16, SHADOW, 1);
        line(cr, {r * 0.8, r * 0.58}, {r * 1.35, r * 0.48}, 1.5, OUTLINE);
        polygon(cr, {{r * 0.95, r * 0.55}, {r * 1.05, r * 0.75}, {r * 1.12, r * 0.53}}, WHITE);
        polygon(cr, {{-r * 0.55, -r * 0.55}, {-r * 0.35, -r * 1.7}, {r * 0.15, -r * 0.75}}, look_.hair);
        eye(r * 0.42, -r * 0.2, r * 0.13);
        return;
    }
    if (face == "lizard") {
        ellipsePath(cr, r * 0.3, 0, r * 1.25, r * 0.8, 0.12);
        fillShaded(cr, look_.skin);
        line(cr, {r * 0.2, r * 0.45}, {r * 1.45, r * 0.38}, 1.5, OUTLINE);
        for (int i = 0; i < 4; ++i) {
            double x = -r * 0.9 + r * 0.4 * i;
            polygon(cr, {{x, -r * 0.6 + i * r * 0.02}, {x + r * 0.15, -r * 1.15}, {x + r * 0.35, -r * 0.65}},
                    look_.trim);
        }
        for (double x : {-0.3, 0.1, 0.5})
            circle(cr, {r * x, r * 0.2}, r * 0.07, look_.skin.darker(0.25), 0);
        ellipsePath(cr, r * 0.5, -r * 0.3, r * 0.18, r * 0.16);
        look_.eyes.use(cr);
        cairo_fill(cr);
        line(cr, {r * 0.52, -r * 0.42}, {r * 0.52, -r * 0.18}, 1.8, SHADOW);
        circle(cr, {r * 1.35, -r * 0.05}, r * 0.05, SHADOW, 0);
        return;
    }
    if (face == "puppet") {
        ellipsePath(cr, 0, 0, r, r);
        fillShaded(cr, look_.skin);
        circle(cr, {0, -r * 1.05}, r * 0.2, look_.skin.darker(0.2));
        circle(cr, {r * 0.5, r * 0.12}, r * 0.18, WHITE, 1.2);
        circle(cr, {r * 0.56, r * 0.12}, r * 0.09, SHADOW, 0);
        glow(cr, r * 0.35, r * 0.5, r * 0.28, Colour{0.9, 0.3, 0.3, 0.75});
        line(cr, {r * 0.5, r * 0.72}, {r * 0.88, r * 0.62}, 2, look_.trim.darker(0.4));
        line(cr, {-r * 0.5, -r * 0.6}, {-r * 0.2, r * 0.7}, 1, look_.skin.darker(0.3));
        return;
    }
    ellipsePath(cr, 0, 0, r * 0.95, r);
    fillShaded(cr, look_.skin);
    if (face != "mask") {
        ellipsePath(cr, -r * 0.3, r * 0.1, r * 0.12, r * 0.19);
        fillShaded(cr, look_.skin.darker(0.12), 1);
        polygon(cr, {{r * 0.88, -r * 0.1}, {r * 1.1, r * 0.22}, {r * 0.86, r * 0.28}}, look_.skin);
    }
    if (face == "human") {
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 0.98, r * 0.4);
        cairo_curve_to(cr, -r * 1.15, -r * 0.7, -r * 0.3, -r * 1.25, r * 0.5, -r * 0.95);
        cairo_curve_to(cr, r * 0.95, -r * 0.75, r * 0.9, -r * 0.4, r * 0.85, -r * 0.35);
        cairo_curve_to(cr, r * 0.3, -r * 0.6, -r * 0.2, -r * 0.45, -r * 0.35, -r * 0.05);
        cairo_curve_to(cr, -r * 0.45, r * 0.2, -r * 0.6, r * 0.3, -r * 0.98, r * 0.4);
        cairo_close_path(cr);
        fillShaded(cr, look_.hair);
        eye(r * 0.5, -r * 0.08, r * 0.11);
        line(cr, {r * 0.35, -r * 0.3}, {r * 0.75, -r * 0.28}, 2, look_.hair.darker(0.3));
        line(cr, {r * 0.6, r * 0.5}, {r * 0.82, r * 0.47}, 1.5, OUTLINE);
    } else if (face == "bald") {
        eye(r * 0.5, -r * 0.08, r * 0.11);
        line(cr, {r * 0.33, -r * 0.3}, {r * 0.75, -r * 0.3}, 2.2, OUTLINE);
        line(cr, {r * 0.6, r * 0.5}, {r * 0.82, r * 0.47}, 1.5, OUTLINE);
        for (int i = 0; i < 6; ++i)
            circle(cr, {-r * 0.5 + r * 0.2 * (i % 3), -r * 0.78 + r * 0.16 * (i / 3)}, r * 0.045,
                   look_.skin.darker(0.35), 0);
    } else if (face == "demon") {
        glowingEye(r * 0.5, -r * 0.1, r * 0.11);
        line(cr, {r * 0.25, -r * 0.4}, {r * 0.8, -r * 0.18}, 2.5, OUTLINE);
        line(cr, {r * 0.45, r * 0.5}, {r * 0.88, r * 0.42}, 2, OUTLINE);
        polygon(cr, {{r * 0.62, r * 0.47}, {r * 0.7, r * 0.72}, {r * 0.76, r * 0.45}}, WHITE);
        cairo_new_path(cr);
        cairo_move_to(cr, -r * 0.9, r * 0.3);
        cairo_curve_to(cr, -r * 1.1, -r * 0.8, r * 0.2, -r * 1.2, r * 0.6, -r * 0.8);
        cairo_curve_to(cr, r * 0.1, -r * 0.8, -r * 0.3, -r * 0.5, -r * 0.4, 0);
        cairo_close_path(cr);
        fillShaded(cr, look_.hair);
    } else if (face == "mask") {
        // Feathers fan up behind the mask.
        for (int i = 0; i < 5; ++i) {
            double angle = -0.9 + 0.35 * i;
            ellipsePath(cr, std::sin(angle) * r * 1.2, -std::cos(angle) * r * 1.2, r * 0.18, r * 0.6, angle);
            fillShaded(cr, i % 2 == 0 ? look_.hair : look_.trim, 1.5);
        }
        ellipsePath(cr, 0, 0, r * 0.95, r);
        fillShaded(cr, look_.skin);
        ellipsePath(cr, r * 0.35, r * 0.05, r * 0.75, r * 1.15);
        fillShaded(cr, look_.trim);
        for (double y : {-0.55, 0.5})
            line(cr, {-r * 0.2, r * y}, {r * 0.95, r * y}, r * 0.12, look_.cloth);
        line(cr, {r * 0.35, -r * 0.9}, {r * 0.35, r * 1.05}, r * 0.07, look_.cloth.darker(0.2));
        glowingEye(r * 0.62, -r * 0.18, r * 0.1);
        polygon(cr, {{r * 0.45, r * 0.65}, {r * 0.95, r * 0.6}, {r * 0.75, r * 0.85}}, SHADOW);
    }
}

void HumanoidFigure::drawHat(cairo_t* cr, double r) const {
    const std::string& hat = look_.hat;
    if (hat == "helm" || hat == "crest") {
        cairo_new_path(cr);
        cairo_arc(cr, 0, r * 0.05, r * 1.08, PI * 0.95, PI * 2.02);
        cairo_line_to(cr, r * 1.05, -r * 0.05);
        cairo_line_to(cr, -r * 0.5, -r * 0.05);
        cairo_line_to(cr, -r * 0.9, r * 0.6);
        cairo_line_to(cr, -r * 1.1, r * 0.5);
        cairo_close_path(cr);
        fillShaded(cr, look_.metal);
        polygon(cr, {{r * 0.6, -r * 0.1}, {r * 0.78, -r * 0.1}, {r * 0.74, r * 0.45}, {r * 0.62, r * 0.4}},
                look_.metal.darker(0.1));
        line(cr, {-r * 1.0, -r * 0.05}, {r * 1.05, -r * 0.05}, r * 0.12, look_.trim);
        if (hat == "crest") {
            cairo_new_path(cr);
            cairo_move_to(cr, r * 0.2, -r * 1.05);
            cairo_curve_to(cr, -r * 0.3, -r * 1.9, -r * 1.4, -r * 1.5, -r * 1.6, -r * 0.4);
            cairo_curve_to(cr, -r * 1.1, -r * 1.0, -r * 0.5, -r * 1.1, -r * 0.2, -r * 0.95);
            cairo_close_path(cr);
            fillShaded(cr, look_.hair);
        }
    } else if (hat == "hood") {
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
        SHADOW.withAlpha(0.85).use(cr);
        cairo_fill(cr);
        glow(cr, r * 0.62, -r * 0.1, r * 0.3, look_.eyes.withAlpha(0.9));
        circle(cr, {r * 0.62, -r * 0.1}, r * 0.07, WHITE.mixed(look_.eyes, 0.3), 0);
    } else if (hat == "topknot") {
        circle(cr, {-r * 0.35, -r * 0.95}, r * 0.25, look_.hair);
    }
}

void HumanoidFigure::drawWeapon(cairo_t* cr, const HumanoidPose& pose, const Joints& j) const {
    const std::string& weapon = look_.weapon;
    if (weapon == "fists")
        return;
    Point hand = j.handFront;
    Point d = dir(pose.weapon);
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
            Point stud = hand + (tip - hand) * s;
            circle(cr, stud + n * unit(0.02 + 0.015 * s), unit(0.01), look_.metal, 1);
        }
        return;
    }
    line(cr, grip, base, unit(0.028), OUTLINE);
    line(cr, grip, base, unit(0.018), look_.boots.lighter(0.2));
    circle(cr, grip, unit(0.016), look_.trim, 1.5);
    double width = weapon == "greatsword" ? unit(0.038) : unit(0.024);
    cairo_new_path(cr);
    Point edge = base + n * width, back = base - n * width;
    cairo_move_to(cr, back.x, back.y);
    cairo_line_to(cr, edge.x, edge.y);
    if (weapon == "scimitar") {
        Point belly = mid(base, tip) + n * unit(0.07);
        cairo_curve_to(cr, belly.x, belly.y, tip.x + n.x * unit(0.03), tip.y + n.y * unit(0.03), tip.x,
                       tip.y);
        Point spine = mid(base, tip) + n * unit(0.02);
        cairo_curve_to(cr, spine.x, spine.y, back.x, back.y, back.x, back.y);
    } else {
        Point shoulder = tip - d * (width * 2.2);
        cairo_line_to(cr, shoulder.x + n.x * width, shoulder.y + n.y * width);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, shoulder.x - n.x * width, shoulder.y - n.y * width);
    }
    cairo_close_path(cr);
    fillShaded(cr, look_.metal);
    line(cr, base + d * unit(0.02), tip - d * unit(0.06), std::max(1.0, width * 0.25),
         look_.metal.lighter(0.6));
    line(cr, base - n * (width * 2.2), base + n * (width * 2.2), unit(0.028), OUTLINE);
    line(cr, base - n * (width * 2.1), base + n * (width * 2.1), unit(0.016), look_.trim);
}

void HumanoidFigure::drawUnderlay(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& f,
                                  const Joints& j) const {
    if (look_.aura && pose.fall < 1) {
        // The light dies with the figure.
        Point centre = mid(j.hip, j.neck);
        glow(cr, centre.x, centre.y, unit(0.5) * (1 - 0.6 * pose.fall),
             look_.aura->withAlpha(0.45 * (1 - pose.fall)));
    }
    if (f.aura > 0) {
        Point centre = mid(j.hip, j.neck);
        glow(cr, centre.x, centre.y, unit(0.35 + f.aura), look_.glow.withAlpha(0.25 + f.aura));
    }
    if (f.ring > 0) {
        double cx = unit(0.55), rx = unit(f.ring), ry = rx * 0.3;
        cairo_save(cr);
        cairo_translate(cr, cx, -ry * 0.2);
        cairo_scale(cr, 1, ry / rx);
        glow(cr, 0, 0, rx * 1.1, look_.glow.withAlpha(0.45));
        cairo_restore(cr);
        for (double scale : {1.0, 0.75}) {
            ellipsePath(cr, cx, -ry * 0.2, rx * scale, ry * scale);
            look_.glow.lighter(0.3).use(cr);
            cairo_set_line_width(cr, unit(0.012));
            cairo_stroke(cr);
        }
        constexpr int RUNES = 8;
        for (int i = 0; i < RUNES; ++i) {
            double angle = 2 * PI * i / RUNES;
            circle(cr, {cx + rx * 0.87 * std::cos(angle), -ry * 0.2 + ry * 0.87 * std::sin(angle)},
                   unit(0.01), WHITE, 0);
        }
    }
    if (f.streaks > 0) {
        for (int i = 0; i < 5; ++i) {
            double y = j.hip.y + unit(-0.35 + 0.14 * i);
            double from = j.hip.x - unit(0.2 + 0.05 * (i % 2));
            line(cr, {from, y}, {from - unit(0.35 + 0.1 * (i % 3)) * f.streaks, y}, 2,
                 WHITE.withAlpha(0.6 * f.streaks));
        }
    }
    if (f.whirl > 0) {
        for (int i = 0; i < 3; ++i) {
            double y = j.hip.y + unit(0.2 - 0.22 * i);
            ellipsePath(cr, j.hip.x, y, unit(0.5 - 0.06 * i), unit(0.09));
            look_.glow.withAlpha(0.35 * f.whirl).use(cr);
            cairo_set_line_width(cr, unit(0.03));
            cairo_stroke(cr);
        }
    }
}

void HumanoidFigure::drawOverlay(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& f,
                                 const Joints& j) const {
    if (f.smear) {
        double radius = length(j.weaponEnd - j.shoulder);
        double from = arcAngle(f.smearFrom), to = arcAngle(pose.weapon);
        cairo_new_path(cr);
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
        cairo_pattern_add_color_stop_rgba(fade, 0, look_.glow.r, look_.glow.g, look_.glow.b, 0);
        cairo_pattern_add_color_stop_rgba(fade, 0.8, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(fade, 1, 1, 1, 1, 0.85);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    if (f.whirl > 0) {
        for (int i = 0; i < 3; ++i) {
            double y = j.hip.y + unit(0.2 - 0.22 * i);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, j.hip.x, y);
            cairo_scale(cr, unit(0.5 - 0.06 * i), unit(0.09));
            cairo_arc(cr, 0, 0, 1, 0.2, PI - 0.2);
            cairo_restore(cr);
            WHITE.withAlpha(0.7 * f.whirl).use(cr);
            cairo_set_line_width(cr, unit(0.022));
            cairo_stroke(cr);
        }
    }
    if (f.tipLight > 0) {
        glow(cr, j.weaponEnd.x, j.weaponEnd.y, unit(f.tipLight), look_.glow.withAlpha(0.9));
        glow(cr, j.weaponEnd.x, j.weaponEnd.y, unit(f.tipLight * 0.4), WHITE.withAlpha(0.9));
    }
    if (f.handLight > 0) {
        glow(cr, j.handFront.x, j.handFront.y, unit(f.handLight), look_.glow.withAlpha(0.85));
        glow(cr, j.handBack.x, j.handBack.y, unit(f.handLight * 0.8), look_.glow.withAlpha(0.7));
    }
    if (f.swirl > 0) {
        Point centre = j.weaponEnd + Point{0, -unit(0.06)};
        for (int i = 0; i < 4; ++i) {
            double radius = unit(0.05 + 0.07 * i) * (0.5 + f.swirl);
            cairo_new_path(cr);
            cairo_arc(cr, centre.x, centre.y, radius, i * 1.3, i * 1.3 + PI * 1.2);
            look_.glow.lighter(0.2 * i).withAlpha(0.8 - 0.15 * i).use(cr);
            cairo_set_line_width(cr, unit(0.02));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    if (f.blast > 0) {
        Point from = j.weaponEnd;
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
    if (f.wheel > 0) {
        Point centre = j.handFront + Point{0, -unit(f.wheel) * 0.8};
        double radius = unit(f.wheel);
        glow(cr, centre.x, centre.y, radius * 1.4, look_.glow.withAlpha(0.6));
        constexpr int SPOKES = 8;
        for (int i = 0; i < SPOKES; ++i) {
            double angle = 2 * PI * i / SPOKES;
            Point rim = centre + Point{std::cos(angle), std::sin(angle)} * radius;
            line(cr, centre, rim, unit(0.012), look_.trim);
            polygon(cr,
                    {rim + Point{std::cos(angle + 0.3), std::sin(angle + 0.3)} * unit(0.02),
                     rim + Point{std::cos(angle), std::sin(angle)} * unit(0.05),
                     rim + Point{std::cos(angle - 0.3), std::sin(angle - 0.3)} * unit(0.02)},
                    look_.glow);
        }
        cairo_new_path(cr);
        cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * PI);
        OUTLINE.use(cr);
        cairo_set_line_width(cr, unit(0.035));
        cairo_stroke_preserve(cr);
        look_.trim.lighter(0.3).use(cr);
        cairo_set_line_width(cr, unit(0.022));
        cairo_stroke(cr);
        circle(cr, centre, unit(0.025), look_.trim);
    }
    if (f.palms > 0) {
        for (int i = 0; i < f.palms; ++i) {
            Point at = j.handFront + Point{unit(0.08 + 0.07 * i), unit(((i * 37) % 5 - 2) * 0.05)};
            ellipsePath(cr, at.x, at.y, unit(0.035), unit(0.055));
            look_.glow.withAlpha(0.55).use(cr);
            cairo_fill_preserve(cr);
            WHITE.withAlpha(0.8).use(cr);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    if (f.cuts > 0) {
        Point centre = j.shoulder + Point{unit(0.42), unit(0.05)};
        for (int i = 0; i < f.cuts; ++i) {
            double angle = 0.7 + 1.1 * i;
            Point along{std::cos(angle), std::sin(angle)};
            line(cr, centre - along * unit(0.22), centre + along * unit(0.22), unit(0.03),
                 look_.glow.withAlpha(0.7));
            line(cr, centre - along * unit(0.2), centre + along * unit(0.2), unit(0.01), WHITE);
        }
    }
    if (f.quake > 0) {
        Point at{j.weaponEnd.x, -unit(0.01)};
        for (int i = -2; i <= 2; ++i) {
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
    if (f.spark > 0) {
        Point at = f.sparkAt == HumanoidFlourish::FrontFoot ? j.footFront
                   : f.sparkAt == HumanoidFlourish::GroundAhead
                       ? Point{j.handFront.x + unit(0.1), -unit(f.spark * 0.7)}
                       : j.weaponEnd;
        spark(cr, at, unit(f.spark), look_.glow);
    }
}

} // namespace tq::content::anim
