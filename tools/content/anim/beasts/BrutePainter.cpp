/*
 * Paints one frame of a brute with cairo, built from jointed limbs, a torso and one of several
 * heads. paint reads the attributes into a BruteLook, works out a BrutePose for the step, scales
 * cairo to figure units and hands everything to a short-lived BruteFigure. That figure fixes its
 * hip and lean once, and draw then paints from back to front, so the order of its calls decides
 * what covers what. In figure units y grows downwards, the ground is y = 0 and the brute faces
 * positive x; limb angles are measured from straight down.
 */
#include "tools/content/anim/beasts/BrutePainter.h"

#include <algorithm>
#include <cmath>

#include "tools/content/anim/beasts/BeastBrush.h"
#include "tools/content/anim/beasts/BrutePose.h"

namespace tq::content::anim::beasts {
namespace {

/// The figure is drawn a hundred units tall and scaled to the look's height in pixels.
constexpr double FIGURE_HEIGHT = 100;
// Bone lengths in figure units. A straight leg of 19 + 19, with 3 more for the foot, puts the hip
// 41 above the ground; a straight arm reaches 47 from its shoulder.
constexpr double THIGH = 19;
constexpr double SHIN = 19;
constexpr double UPPER_ARM = 24;
constexpr double FOREARM = 23;
constexpr double CLUB_LENGTH = 36;
/// The head is drawn on a radius of eleven units and enlarged by this.
constexpr double HEAD_SCALE = 1.3;
/// How far the belly stands off the ground when the body lies on its face.
constexpr double LYING_DEPTH = 26;
/// How far the sole of a foot lies below the end of its shin.
constexpr double FOOT_HEIGHT = 3;
/// How much higher a fallen treant lies, so that its crown rests on the ground rather than in it.
constexpr double CROWN_DEPTH = 12;
/// How much closer to the back a cape lies once the body has fallen.
constexpr double CAPE_DRAPE = 0.7;
/// How far the body turns from standing to lying, radians.
constexpr double FALL_TURN = 1.35;
/// How much of a flaming beard folds away against the ground as the body lies down.
constexpr double BEARD_FOLD = 0.8;
/// A treant's branches grow from lower on its trunk, below its face.
constexpr double TREE_SHOULDER = 10;

// The frame of the upper body: points given relative to the hip turn with the lean, so torso, head
// and limb roots stay together.
struct Rig {
    Point hip;
    double lean = 0;
    double bulk = 1;

    // Turns the point about the hip and then moves it there. As y grows downwards, a positive lean
    // tips the body forwards: with a lean of 0.2, a point 50 above the hip lands about 9.9 ahead
    // of it and 49 above.
    Point at(Point local) const {
        double c = std::cos(lean), s = std::sin(lean);
        return {hip.x + local.x * c - local.y * s, hip.y + local.x * s + local.y * c};
    }
};

/// What a brute looks like, read once per frame.
struct BruteLook {
    std::string head;
    std::string texture;
    std::string weapon;
    Colour skin, belly, face, hair, eyes, trim, aura;
    // The flags tell whether the attribute was set at all. The colours are filled in either way,
    // because some parts use them regardless, such as the aura colour in lava cracks.
    bool hasAura = false;
    bool hasCrown = false;
    Colour crown;
    bool hasCape = false;
    Colour cape;
    // The number of ears on both sides together; ears draws only those that can be seen from the
    // side.
    int ears = 2;
    // A size factor for the ape's tusks, where 0 means none.
    double tusks = 0;
    double bulk = 1;
};

double legReach(double thigh, double shin) {
    return THIGH * std::cos(thigh) + SHIN * std::cos(shin);
}

class BruteFigure {
public:
    // Keeps references to all three arguments, so they must outlive the figure. The rig is settled
    // here, before any drawing, and every part reads it afterwards.
    BruteFigure(const BeastBrush& brush, const BruteLook& look, const BrutePose& pose)
        : brush_(brush), look_(look), pose_(pose) {
        rig_.bulk = look.bulk;
        rig_.lean = pose.lean;
        // The leg that reaches further down carries the body. Taking the shorter reach would push
        // the other foot below the ground.
        double standing =
            std::max(legReach(pose.frontThigh, pose.frontShin), legReach(pose.backThigh, pose.backShin));
        // With straight legs and no lift the hip lies at y = -38 - 3 = -41; a lift moves the whole
        // body up from there.
        rig_.hip = {pose.forward, -standing - FOOT_HEIGHT - pose.lift};
    }

    // The far arm and leg go under the torso, the near leg over it, and the near arm comes after
    // the head so that it can pass in front of the face. Moving a call changes what hides what.
    void draw() const {
        // Lava glows even at rest and without an aura attribute, with alpha from 0.25 at no power
        // to 0.55 at full power. Other textures need both a set aura and some power.
        if (look_.texture == "lava")
            brush_.glow(rig_.at({2, -30}), 70 + 10 * pose_.power,
                        look_.aura.withAlpha(0.25 + 0.3 * pose_.power));
        else if (look_.hasAura && pose_.power > 0)
            brush_.glow(rig_.at({2, -30}), 60, look_.aura.withAlpha(0.35 * pose_.power));
        if (pose_.jet > 0)
            drawJets();
        if (look_.hasCape)
            drawCape();
        if (look_.head == "mech")
            drawStack();
        drawArm(false);
        drawLeg(false);
        drawTorso();
        drawLeg(true);
        drawHead();
        drawArm(true);
        if (pose_.roar > 0)
            drawRoar();
        if (pose_.quake > 0)
            drawQuake();
    }

private:
    // The limbs on the far side are a shade darker, which keeps them apart from the near ones
    // where they cross.
    Colour limbColour(bool front) const { return front ? look_.skin : look_.skin.darker(0.18); }

    // Only the root follows the body's lean. The thigh and shin angles come straight from the
    // pose, which is why the constructor can work out the hip height from them alone.
    void drawLeg(bool front) const {
        Point root = rig_.at({front ? 5.0 : -7.0, -2});
        double thigh = front ? pose_.frontThigh : pose_.backThigh;
        double shin = front ? pose_.frontShin : pose_.backShin;
        Joint leg = Joint::of(root, THIGH, SHIN, thigh, shin);
        Colour colour = limbColour(front);
        double b = look_.bulk;
        if (look_.head == "tree") {
            brush_.joint(leg, 17 * b, 14 * b, 13 * b, colour);
            // Three roots fan out around the level, since 1.57 is a quarter turn from straight
            // down: the spreads give angles of about 1.08, 1.68 and 2.18. They take the place of a
            // foot, hence the early return.
            for (double spread : {-0.9, 0.2, 1.1})
                brush_.bone(leg.end, along(leg.end, 10 * b, 1.57 + spread * 0.55), 5 * b, 2, colour);
            barkLines({leg.knee, leg.end});
            return;
        }
        brush_.joint(leg, 17 * b, 13 * b, 12 * b, colour);
        Colour foot = look_.head == "mech" ? look_.trim : colour;
        // The oval reaches 4.5 - 2 = 2.5 below the end of the shin, which stays within the
        // FOOT_HEIGHT that the hip height allows for.
        brush_.oval({leg.end.x + 4, leg.end.y - 2}, 9 * b, 4.5, 0, foot);
        if (look_.head == "mech")
            brush_.oval(leg.knee, 5 * b, 5 * b, 0, look_.trim);
        // Boulders are laid over the finished joint, so the limb still shows between them.
        if (rocky()) {
            boulder(leg.root, leg.knee, 9 * b, colour);
            boulder(leg.knee, leg.end, 7.5 * b, colour);
        }
        if (pose_.jet > 0)
            brush_.oval({leg.end.x + 2, leg.end.y + 1}, 5, 2.5, 0, look_.trim.darker(0.3));
    }

    void drawArm(bool front) const {
        // As y grows downwards, adding to it lowers the arm: a treant's near arm starts 34 above
        // the hip rather than 44.
        double shoulder = look_.head == "tree" ? TREE_SHOULDER : 0;
        Point root = rig_.at({front ? 10.0 : -6.0, (front ? -44.0 : -46.0) + shoulder});
        double upper = front ? pose_.frontUpper : pose_.backUpper;
        double fore = front ? pose_.frontFore : pose_.backFore;
        Joint arm = Joint::of(root, UPPER_ARM, FOREARM, upper, fore);
        Colour colour = limbColour(front);
        double b = look_.bulk;
        // The trail goes down before the arm so that the arm stays clear on top of it. Its radius
        // is the reach of a straight arm: 24 + 23 + 36 = 83 with a club, 51 without.
        if (front && pose_.smear > 0)
            brush_.smear(root, UPPER_ARM + FOREARM + (look_.weapon == "club" ? CLUB_LENGTH : 4), -2.6, 0.2, 9,
                         Colour{1, 0.95, 0.8, 0.8});
        if (look_.head == "tree") {
            brush_.joint(arm, 11 * b, 8 * b, 6 * b, colour);
            for (double spread : {-0.6, 0.0, 0.6})
                brush_.bone(arm.end, along(arm.end, 9, fore + spread), 4, 1.5, colour);
            brush_.oval(arm.knee, 6, 4, fore, look_.hair);
            barkLines({arm.root, arm.knee});
        } else {
            // An oval over the shoulder comes before the joint; it takes the lean as its own turn,
            // because rig_.at moves a point but turns no shape.
            brush_.oval(root, 11 * b, 10 * b, rig_.lean, colour);
            brush_.joint(arm, 19 * b, 15 * b, 13 * b, colour);
            if (look_.head == "mech") {
                brush_.oval(arm.knee, 5 * b, 5 * b, 0, look_.trim);
                brush_.oval(arm.root, 7 * b, 7 * b, 0, look_.trim);
            }
            if (rocky()) {
                boulder(arm.root, arm.knee, 9 * b, colour);
                boulder(arm.knee, arm.end, 7.5 * b, colour);
                crack({arm.root.x + 2, arm.root.y + 3}, {arm.knee.x - 1, arm.knee.y - 2});
            }
            if (look_.texture == "fur")
                furTuft(arm.knee, upper - 0.6, look_.hair);
            // The crown attribute also gives wristbands, on both arms and on any head but a tree.
            // The negative distances run back from the hand, from 7 to 3 short of it, and the hand
            // is drawn afterwards over the edge.
            if (look_.hasCrown)
                brush_.bone(along(arm.end, -7, fore), along(arm.end, -3, fore), 14 * b, 14 * b, look_.crown);
            drawHand(arm, fore, front);
        }
        // Both hands glow, but only for a set aura; at full power the radius is 20.
        if (pose_.power > 0 && look_.hasAura)
            brush_.glow(arm.end, 16 * pose_.power + 4, look_.aura.withAlpha(0.8 * pose_.power));
        // The club comes after the hand and would hide it, so drawClub paints the grip again on
        // top. It is held 0.4 radians off the line of the forearm.
        if (front && look_.weapon == "club")
            drawClub(arm.end, fore + 0.4);
        // The blast appears only in the stronger half of the power, and only from the near hand.
        if (front && look_.head == "mech" && pose_.power > 0.5)
            drawBlast(arm.end, fore);
    }

    void drawHand(const Joint& arm, double fore, bool front) const {
        double b = look_.bulk;
        Colour colour = limbColour(front);
        if (look_.head == "mech") {
            // Two claws start at the wrist and end 3 beyond a point 7 ahead of it, turned 0.6
            // either way from the forearm, so they open like pincers.
            Point tip = along(arm.end, 7, fore);
            brush_.oval(arm.end, 7 * b, 6 * b, 0, look_.trim.darker(0.1));
            brush_.bone(arm.end, along(tip, 3, fore + 0.6), 4, 3, look_.skin.darker(0.1));
            brush_.bone(arm.end, along(tip, 3, fore - 0.6), 4, 3, look_.skin.darker(0.1));
            return;
        }
        // A furred brute has bare hands in the colour of its face; on the others the fist matches
        // the arm, including the darker shade of the far side.
        Colour fist = look_.texture == "fur" ? look_.face : colour;
        brush_.oval(along(arm.end, 2, fore), 9.5 * b, 8 * b, fore, fist);
        Point knuckle = along(arm.end, 5, fore);
        brush_.line({along(knuckle, 4, fore + 1.4), along(knuckle, 1, fore + 1.0)}, brush_.outline() * 0.6,
                    OUTLINE);
        if (look_.texture == "lava")
            brush_.glow(along(arm.end, 2, fore), 7, look_.aura.withAlpha(0.6));
    }

    void drawClub(Point hand, double angle) const {
        Colour wood = look_.trim;
        // The handle runs from 5 behind the hand to 36 * 0.55 = 19.8 ahead of it. The head,
        // centred 28 ahead and 14 long each way, begins at about 14 and so covers the end of the
        // handle.
        brush_.bone(along(hand, -5, angle), along(hand, CLUB_LENGTH * 0.55, angle), 5, 7, wood);
        // An oval's own turn runs against the angle from straight down.
        brush_.oval(along(hand, CLUB_LENGTH * 0.78, angle), 7, 14, -angle, wood);
        for (double side : {-1.0, 1.0})
            for (double at : {0.66, 0.88}) {
                // Each spike starts 6 to the side of the club's middle line, 23.8 or 31.7 from the
                // hand, and points 5 further out. A side of -1 reverses both steps.
                Point root = along(along(hand, CLUB_LENGTH * at, angle), 6 * side, angle + M_PI / 2);
                brush_.fang(root, along(root, 5 * side, angle + M_PI / 2), 3, {0.9, 0.88, 0.8, 1});
            }
        // Must stay last: this is the fist closed over the handle.
        brush_.oval(hand, 7, 6.5, angle, look_.skin);
    }

    void drawBlast(Point hand, double fore) const {
        Point muzzle = along(hand, 9, fore);
        // The white core goes over the wider coloured glow. As drawArm calls this only above half
        // power, the outer radius starts at 11 and grows to 22.
        brush_.glow(muzzle, 22 * pose_.power, look_.aura.withAlpha(0.9));
        brush_.glow(muzzle, 9 * pose_.power, Colour{1, 1, 1, 0.9});
    }

    void drawTorso() const {
        double b = look_.bulk;
        // Breathing stretches only points more than 28 above the hip. With a breath of 1, a point
        // at -60 moves to -63 while one at -20 stays, so the waist keeps its place on the legs.
        double swell = 1 + 0.05 * pose_.breath;
        // Bulk widens the body but leaves its height alone. Sizes passed straight to the brush do
        // not go through this function, so they need their own factor of b where they are to grow.
        auto at = [&](double x, double y) { return rig_.at({x * b, y * (y < -28 ? swell : 1.0)}); };
        if (look_.head == "tree") {
            // A stout trunk that flares into roots at its foot and into boughs under the crown.
            brush_.blob({at(-30, 5), at(-20, -2), at(-21, -30), at(-22, -54), at(-27, -62), at(26, -64),
                         at(22, -54), at(22, -30), at(21, -2), at(31, 5)},
                        look_.skin);
            barkLines({at(-14, -8), at(-15, -30), at(-12, -56)});
            barkLines({at(15, -6), at(14, -34), at(16, -52)});
            brush_.oval(at(-8, -34), 4, 6, 0, look_.skin.darker(0.4));
            barkLines({at(-4, -4), at(-5, -26), at(-2, -50)});
            barkLines({at(6, -2), at(7, -20), at(5, -38)});
            return;
        }
        // The tree and the mech return early, so the belly, the mantle and the cracks further down
        // are reached only by the other heads.
        if (look_.head == "mech") {
            brush_.blob({at(-16, 2), at(14, 2), at(20, -20), at(20, -46), at(6, -54), at(-14, -54),
                         at(-21, -40), at(-20, -14)},
                        look_.skin);
            brush_.oval(at(6, -30), 9, 9, 0, look_.trim);
            brush_.glow(at(6, -30), 9 + 4 * pose_.power, look_.aura.withAlpha(0.9));
            brush_.oval(at(6, -30), 4.5, 4.5, 0, look_.aura.lighter(0.5));
            for (double x : {-12.0, -4.0, 4.0, 12.0})
                brush_.oval(at(x, -48), 1.6, 1.6, 0, look_.trim.lighter(0.2));
            brush_.line({at(-17, -10), at(17, -10)}, brush_.outline() * 0.8, OUTLINE);
            return;
        }
        if (rocky()) {
            // Hewn from boulders: hard facets instead of a rounded hide.
            brush_.shape({at(-15, 3), at(12, 4), at(23, -14), at(26, -38), at(16, -56), at(-2, -62),
                          at(-18, -57), at(-26, -40), at(-22, -16)},
                         look_.skin);
            brush_.shape({at(-2, -10), at(16, -8), at(20, -30), at(6, -36), at(-6, -28)}, look_.belly);
            brush_.shape({at(-16, -50), at(0, -58), at(12, -50), at(2, -42), at(-12, -40)},
                         look_.skin.lighter(0.1));
        } else {
            brush_.blob({at(-15, 3), at(12, 4), at(22, -16), at(25, -38), at(17, -55), at(0, -61),
                         at(-17, -57), at(-25, -40), at(-23, -18)},
                        look_.skin);
            // at turns only the centre of the oval, so the lean is added to its angle to keep the
            // belly in line with the body.
            brush_.oval(at(9, -23), 11 * b, 15, rig_.lean + 0.15, look_.belly);
        }
        if (look_.texture == "fur")
            mantle();
        if (look_.texture == "stone" || look_.texture == "lava") {
            // The ends of the cracks go through at, so they move with the breath and the lean;
            // crack picks the look to suit the texture.
            crack(at(-12, -40), at(2, -28));
            crack(at(-14, -14), at(-4, -6));
            crack(at(12, -44), at(18, -34));
            brush_.oval(at(-6, -46), 7, 5, 0.3, look_.skin.lighter(0.15));
            if (look_.texture == "stone")
                brush_.oval(at(-16, -30), 6, 4, -0.4, look_.hair);
        }
    }

    void drawHead() const {
        // The head takes on only half of the body's lean, so it stays more upright than the back
        // when the brute bends forwards.
        double tilt = rig_.lean * 0.5 + pose_.headTilt;
        Point neck = rig_.at({14 * look_.bulk, -50});
        // The treetop works in the rig's frame and not in the head's, so headTilt has no effect on
        // it.
        if (look_.head == "tree")
            return drawTreeTop();
        // This is the offset (7, -6) turned by the tilt, which lets the head swing about the neck.
        // With no tilt the centre lies 7 ahead of the neck and 6 above it.
        Point centre = {neck.x + std::cos(tilt) * 7 + std::sin(tilt) * 6,
                        neck.y + std::sin(tilt) * 7 - std::cos(tilt) * 6};
        cairo_t* cr = brush_.cr();
        cairo_save(cr);
        // The head methods draw around (0, 0) facing right. Cairo applies the latest call first,
        // so their points are scaled, then turned, then moved to the centre; in another order the
        // offset would be scaled or turned as well.
        cairo_translate(cr, centre.x, centre.y);
        cairo_rotate(cr, tilt);
        cairo_scale(cr, HEAD_SCALE, HEAD_SCALE);
        if (look_.head == "mech")
            mechHead();
        else if (look_.head == "rock")
            rockHead();
        else if (look_.head == "troll")
            trollHead();
        else
            apeHead();
        cairo_restore(cr);
    }

    void ears(Colour inner) const {
        // Half the ears, rounded up: 0 gives none, 2 gives one, 3 or 4 give two.
        int visible = (look_.ears + 1) / 2;
        // Counts down so that the rearmost ear, at -2.4 radians, is drawn last and overlaps the
        // next one, which sits nearly on top of the head at -1.65.
        for (int i = visible - 1; i >= 0; --i) {
            double angle = -2.4 + i * 0.75;
            Point at{std::cos(angle) * 11, std::sin(angle) * 10};
            double size = look_.ears > 2 ? 1.35 : 1;
            // Larger ears are pushed further out, by a factor of about 1.24 instead of 1.15, so
            // that the head does not swallow them.
            Point out{at.x * (0.9 + 0.25 * size), at.y * (0.9 + 0.25 * size)};
            if (look_.ears > 2)
                brush_.oval({out.x + 3, out.y - 2}, 3.5 * size, 5 * size, angle + 1.2,
                            look_.skin.darker(0.3));
            brush_.oval(out, 4.5 * size, 6 * size, angle + 1.4, look_.skin);
            brush_.oval(out, 2.2 * size, 3.6 * size, angle + 1.4, inner);
        }
    }

    void mouth(Point at, double width) const {
        // A jaw this nearly shut is drawn as a line; the open mouth never gets thinner than 1 each
        // way and would look parted.
        if (pose_.jaw <= 0.05) {
            brush_.line({{at.x - width / 2, at.y}, {at.x + width / 2, at.y + 0.5}}, brush_.outline() * 0.8,
                        OUTLINE);
            return;
        }
        brush_.oval(at, width / 2, 1 + 3.5 * pose_.jaw, 0.1, {0.35, 0.08, 0.08, 1});
        // The roots of the teeth follow the upper lip. At a jaw of 1 the lip is 4.5 above the
        // middle and the roots are 4 above, with the tips on the middle line.
        brush_.fang({at.x - width * 0.25, at.y - 1 - 3 * pose_.jaw}, {at.x - width * 0.2, at.y}, 2,
                    {1, 0.97, 0.9, 1});
        brush_.fang({at.x + width * 0.25, at.y - 1 - 3 * pose_.jaw}, {at.x + width * 0.3, at.y}, 2,
                    {1, 0.97, 0.9, 1});
    }

    // Goes from back to front: the hair covers the roots of the ears, the face lies over the hair
    // and the muzzle over the face.
    void apeHead() const {
        ears(look_.face);
        brush_.oval({0, -1}, 11, 10.5, 0, look_.hair);
        brush_.oval({5, 2}, 8, 7.5, 0, look_.face);
        brush_.oval({9, 5}, 6.5, 5, 0.15, look_.face.lighter(0.1));
        brush_.line({{0, -4.5}, {5, -6}, {11, -4}}, brush_.outline() * 1.3, look_.hair.darker(0.3));
        brush_.eye({6, -2}, 2.3, look_.eyes, pose_.eyesClosed);
        brush_.oval({13, 3}, 1, 0.8, 0, OUTLINE);
        mouth({10, 7.5}, 7);
        if (look_.tusks > 0)
            for (double x : {7.0, 12.0})
                brush_.fang({x, 8}, {x + 3 * look_.tusks, 8 - 8 * look_.tusks}, 3 * look_.tusks,
                            {0.98, 0.94, 0.82, 1});
        // Only this head wears the crown itself; on the others the attribute shows in the
        // wristbands.
        if (look_.hasCrown)
            crown({-1, -10});
    }

    // The ears and tusks attributes have no part here: the one pointed ear and both fangs are
    // fixed. The ear comes first so that the skull covers its base.
    void trollHead() const {
        brush_.shape({{-6, -4}, {-20, -12}, {-7, 2}}, look_.skin.darker(0.05));
        brush_.oval({0, 0}, 10, 11, 0, look_.skin);
        brush_.oval({11, 1}, 5, 4, 0.3, look_.skin.lighter(0.08));
        brush_.line({{1, -6}, {8, -5}}, brush_.outline() * 1.2, look_.skin.darker(0.5));
        brush_.eye({5, -2.5}, 2.2, look_.eyes, pose_.eyesClosed);
        mouth({7, 7}, 8);
        brush_.fang({4, 8}, {5, 2}, 2.6, {0.98, 0.94, 0.82, 1});
        brush_.fang({10, 8}, {11, 2.5}, 2.6, {0.98, 0.94, 0.82, 1});
        // Four locks swept backwards: the roots run from x = -6 to 3, but the tips only from -10
        // to -2.5. The second root sits one higher to break the line.
        for (int i = 0; i < 4; ++i)
            brush_.fang({-6.0 + i * 3, -8.0 - (i == 1 ? 1 : 0)}, {-10.0 + i * 2.5, -17.0 + i}, 3.5,
                        look_.hair);
    }

    void rockHead() const {
        // The flames are drawn before the skull, so they seem to rise from behind it. The middle
        // one is 20 high and the outer ones 14, each varying by 6; adding i to the flicker keeps
        // them out of step.
        if (look_.texture == "lava")
            for (int i = 0; i < 7; ++i)
                brush_.flame({-10.0 + i * 3.2, -5.0 + std::abs(i - 3) * 0.8}, 8,
                             20 + 6 * std::sin(pose_.flicker + i) - std::abs(i - 3) * 2, -5,
                             pose_.flicker + i, look_.aura);
        brush_.blob({{-9, -8}, {2, -11}, {11, -5}, {12, 6}, {2, 10}, {-9, 7}}, look_.skin);
        brush_.line({{-3, -9}, {-1, -3}, {-5, 1}}, brush_.outline() * 0.7, look_.skin.darker(0.45));
        brush_.line({{2, -5}, {12, -4}}, brush_.outline() * 1.4, look_.skin.darker(0.4));
        brush_.glow({7, -1}, 5, look_.eyes.withAlpha(0.8));
        brush_.oval({7, -1}, 2.2, 1.6, 0, look_.eyes.lighter(0.4));
        if (look_.texture == "lava") {
            brush_.oval({8, 6}, 4, 1 + 2.5 * pose_.jaw, 0, look_.aura.lighter(0.3));
            for (int i = 0; i < 4; ++i)
                brush_.flame({3.0 + i * 3, 9}, 4, -10 * (1 - BEARD_FOLD * pose_.fall), 0,
                             pose_.flicker + i * 1.3, look_.aura);
        } else {
            brush_.oval({8, 6}, 3.5, 0.8 + 2 * pose_.jaw, 0, look_.skin.darker(0.6));
        }
    }

    // The visor's light ignores eyesClosed, as do the eyes of rockHead, so these two heads do not
    // blink. Power widens the glow instead, from 7 to 11.
    void mechHead() const {
        brush_.bone({-2, -10}, {-4, -19}, 1.5, 1.5, look_.trim);
        brush_.oval({-4, -19}, 2, 2, 0, look_.aura.lighter(0.3));
        brush_.blob({{-9, -9}, {6, -10}, {11, -3}, {10, 8}, {-8, 8}}, look_.skin.lighter(0.05));
        brush_.blob({{1, -5}, {11, -4}, {11, 1}, {1, 1}}, {0.1, 0.1, 0.14, 1});
        brush_.glow({7, -2}, 7 + 4 * pose_.power, look_.eyes.withAlpha(0.9));
        brush_.oval({7, -2}, 2.6, 1.6, 0, look_.eyes.lighter(0.6));
        for (int i = 0; i < 3; ++i)
            brush_.line({{2.0 + i * 3, 4}, {2.0 + i * 3, 7}}, brush_.outline() * 0.6, OUTLINE);
        brush_.oval({-5, 0}, 2.5, 2.5, 0, look_.trim);
    }

    void crown(Point base) const {
        // The points go round the outline relative to base, with tips 6, 9 and 7 above it. They
        // are in head units, so HEAD_SCALE enlarges the crown along with the head.
        brush_.shape({{base.x - 8, base.y + 3},
                      {base.x - 9, base.y - 6},
                      {base.x - 5, base.y - 1},
                      {base.x - 1, base.y - 9},
                      {base.x + 3, base.y - 1},
                      {base.x + 7, base.y - 7},
                      {base.x + 7, base.y + 3}},
                     look_.crown);
        brush_.oval({base.x - 1, base.y}, 1.6, 1.6, 0, {0.85, 0.1, 0.15, 1});
    }

    void drawTreeTop() const {
        Point top = rig_.at({0, -56});
        // One sway moves the whole crown, so branches, leaves and fruit stay together while the
        // trunk breathes and leans.
        double sway = 0.06 * pose_.breath + rig_.lean * 0.3;
        Colour leaves = look_.hair;
        // Branches reach up from the trunk into a broad crown, darker leaves behind, lit ones in front.
        for (double spread : {-0.75, 0.0, 0.7})
            brush_.bone(top, along(top, 26, M_PI + spread + sway), 8, 3.5, look_.skin);
        // Each entry holds the offset across, the offset from the top of the trunk and the radius
        // of one clump of leaves.
        const double back[][3] = {{-30, -18, 13}, {28, -20, 13}, {-16, -40, 15}, {14, -42, 15}, {0, -50, 13}};
        const double front[][3] = {{-22, -8, 12},  {20, -8, 12},  {-4, -24, 15},
                                   {-24, -30, 11}, {24, -32, 11}, {4, -38, 12}};
        for (const auto& puff : back)
            brush_.oval(rig_.at({puff[0] + sway * 14, -56 + puff[1]}), puff[2], puff[2] * 0.85, 0,
                        leaves.darker(0.18));
        for (const auto& puff : front) {
            // The front leaves shift by 16 times the sway and those behind by 14, which gives a
            // little depth: a sway of 0.1 moves them 1.6 and 1.4. Fruit uses 16 too, so that it
            // stays on the front leaves.
            Point at = rig_.at({puff[0] + sway * 16, -56 + puff[1]});
            brush_.oval(at, puff[2], puff[2] * 0.85, 0, leaves);
            ellipsePath(brush_.cr(), at.x - puff[2] * 0.3, at.y - puff[2] * 0.35, puff[2] * 0.4,
                        puff[2] * 0.25, -0.4);
            brush_.fillFlat(leaves.lighter(0.3).withAlpha(0.7));
        }
        for (const auto& fruit : {Point{-14, -16}, Point{12, -28}, Point{-2, -44}})
            brush_.oval(rig_.at({fruit.x + sway * 16, -56 + fruit.y}), 2.8, 2.8, 0, look_.trim);
        // The face lives in the bark at the top of the trunk.
        Point face = rig_.at({4, -49});
        for (double dx : {-4.0, 4.0}) {
            brush_.oval({face.x + dx, face.y}, 2.8, 3.6, 0, {0.12, 0.07, 0.04, 1});
            // The dark hollows are always drawn; closing the eyes only puts out the light in them.
            if (!pose_.eyesClosed)
                brush_.glow({face.x + dx, face.y}, 4, look_.eyes.withAlpha(0.9));
        }
        brush_.oval({face.x + 1, face.y + 10}, 5, 1.5 + 3 * pose_.jaw, 0, {0.12, 0.07, 0.04, 1});
    }

    /// A royal cape from the shoulders down the back, swinging out behind as the body moves.
    void drawCape() const {
        double b = look_.bulk;
        // Fades to nothing as the body falls, so that a cape on the ground lies still.
        double sway = (3 * pose_.breath - 10 * rig_.lean + pose_.forward * 0.3) * (1 - pose_.fall);
        // A fallen body lies on its face: the cape drapes flat over its back.
        double drape = 1 - CAPE_DRAPE * pose_.fall;
        // Only points behind the hip line are drawn in. Fully fallen, their x shrinks to 0.3 of
        // its value, so -50 becomes -15 and the cape lies close to the back.
        auto at = [&](double x, double y) { return rig_.at({x < 0 ? x * drape : x, y}); };
        // The sway counts once at the middle of the back, 1.5 times further down and twice at the
        // hem, so the cape swings from the shoulders like hanging cloth.
        brush_.blob({at(6 * b, -58), at(-18 * b, -62), at(-34 * b - sway, -34), at(-50 * b - sway * 1.5, 4),
                     at(-56 * b - sway * 2, 32), at(-34 * b, 36), at(-16 * b, 30), at(-4 * b, -20)},
                    look_.cape);
        for (double x : {-22.0, -36.0})
            brush_.line({at(x * b * 0.6, -50), at(x * b - sway, 10), at(x * b * 1.1 - sway * 1.4, 32)},
                        brush_.outline() * 0.7, look_.cape.darker(0.4));
        // The hem is edged in the crown's colour, or in its default when no crown is set.
        brush_.line({at(-56 * b - sway * 2, 30), at(-34 * b, 34), at(-16 * b, 28)}, 2.2,
                    look_.crown.withAlpha(0.9));
    }

    void drawStack() const {
        Point base = rig_.at({-16, -50});
        Point top = rig_.at({-20, -70});
        brush_.bone(base, top, 8, 9, look_.trim.darker(0.1));
        brush_.oval(top, 6, 2.5, rig_.lean, look_.trim.darker(0.3));
        for (int i = 0; i < 3; ++i) {
            // The puffs stay one apart and start again at the stack on reaching 3: a flicker of 5
            // gives rises of 2.5, 0.5 and 1.5. Each one grows and fades on its way, down to an
            // alpha of 0.2.
            double rise = std::fmod(pose_.flicker * 0.5 + i, 3.0);
            // The offsets are added outside the rig, so smoke goes the same way however far the
            // body leans.
            brush_.oval({top.x - 4 - rise * 4, top.y - 6 - rise * 7}, 4 + rise * 1.5, 3.5 + rise, 0,
                        Colour{0.85, 0.85, 0.85, 0.8 - rise * 0.2});
        }
    }

    void drawJets() const {
        // The jets start below the hip at the height of the lift and do not follow the legs. Being
        // drawn before them, they pass behind the feet.
        Point feet[] = {{rig_.hip.x + 6, -pose_.lift}, {rig_.hip.x - 6, -pose_.lift}};
        for (const Point& foot : feet) {
            brush_.glow({foot.x, foot.y + 12}, 20 * pose_.jet, look_.aura.withAlpha(0.7));
            // At full jet the flame is between 22 and 30 long, changing with the flicker.
            brush_.flame({foot.x, foot.y}, 8, -26 * pose_.jet - 4 * std::sin(pose_.flicker), 0, pose_.flicker,
                         look_.aura);
        }
    }

    void drawRoar() const {
        Point mouthAt = rig_.at({30, -62});
        cairo_t* cr = brush_.cr();
        for (int i = 0; i < 3; ++i) {
            // The rings spread as the roar dies away: the first has a radius of 12 at full
            // strength and nears 20 at the end, while each further ring is 11 wider, thinner and
            // fainter.
            double r = 12 + i * 11 + 8 * (1 - pose_.roar);
            // Without a new path, cairo_arc would join the arc by a straight line to any point
            // left over from earlier drawing.
            cairo_new_path(cr);
            cairo_arc(cr, mouthAt.x, mouthAt.y, r, -0.9, 0.5);
            look_.aura.withAlpha(pose_.roar * (0.9 - i * 0.25)).use(cr);
            cairo_set_line_width(cr, 3.5 - i * 0.8);
            cairo_stroke(cr);
        }
        brush_.glow(mouthAt, 16, look_.aura.withAlpha(0.5 * pose_.roar));
    }

    void drawQuake() const {
        // The impact lies on the ground, 46 ahead of the hip, whatever the lift.
        Point at{rig_.hip.x + 46, 0};
        Colour dust{0.78, 0.68, 0.52, 0.8 * pose_.quake};
        brush_.glow(at, 30 * pose_.quake, (look_.hasAura ? look_.aura : dust).withAlpha(0.6 * pose_.quake));
        // Each rock is an offset across, a height at full quake and a size. The height is
        // multiplied by quake, so the second rock is 20 up at 1 and 10 up at 0.5, sinking back as
        // the quake fades.
        const double rocks[][3] = {{-14, -10, 4}, {-4, -20, 3}, {8, -16, 4.5}, {18, -8, 3}, {2, -6, 3.5}};
        for (const auto& rock : rocks)
            brush_.blob({{at.x + rock[0] - rock[2], at.y + rock[1] * pose_.quake},
                         {at.x + rock[0], at.y + rock[1] * pose_.quake - rock[2]},
                         {at.x + rock[0] + rock[2], at.y + rock[1] * pose_.quake + rock[2] * 0.5}},
                        Colour{0.55, 0.47, 0.38, 1});
    }

    /// Locks of fur hanging from a point, the middle one along the direction.
    void furTuft(Point at, double direction, const Colour& colour) const {
        // The three roots stand 2.5 apart across the direction. The outer locks are 6 long instead
        // of 8 and turn 0.25 away to either side.
        for (int i = -1; i <= 1; ++i) {
            Point root = along(at, 2.5 * i, direction + M_PI / 2);
            brush_.fang(root, along(root, 8 - std::abs(i) * 2, direction + i * 0.25), 5, colour);
        }
    }

    /// A mantle of longer hair over the hump of the back.
    void mantle() const {
        const Point locks[] = {{-22, -40}, {-19, -50}, {-11, -57}, {0, -60}, {10, -57}};
        for (const Point& lock : locks)
            brush_.oval(rig_.at(lock), 8, 7, rig_.lean, look_.hair);
    }

    // Stone and lava share the boulders and the faceted torso; what sets them apart, such as
    // glowing cracks, is tested separately.
    bool rocky() const { return look_.texture == "stone" || look_.texture == "lava"; }

    /// A faceted stone set on a bone, between its two ends.
    void boulder(Point from, Point to, double size, const Colour& colour) const {
        Point mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
        // The corners are given along and across the bone and then turned into place, so the stone
        // follows the limb. Its size does not depend on the bone's length: at a bulk of 1, a size
        // of 9 covers about 18 of a thigh's 19.
        double angle = std::atan2(to.y - from.y, to.x - from.x);
        double c = std::cos(angle), s = std::sin(angle);
        // Inside this function, along is a distance and hides the helper of the same name.
        auto corner = [&](double along, double across) {
            return Point{mid.x + along * c - across * s, mid.y + along * s + across * c};
        };
        brush_.shape({corner(-size, -size * 0.5), corner(-size * 0.2, -size * 0.9),
                      corner(size * 0.9, -size * 0.6), corner(size, size * 0.4), corner(0, size * 0.85),
                      corner(-size * 0.9, size * 0.5)},
                     colour.lighter(0.06));
    }

    void crack(Point from, Point to) const {
        // The middle is moved 2 across and 1 up so that the crack has a kink rather than running
        // straight.
        Point mid{(from.x + to.x) / 2 + 2, (from.y + to.y) / 2 - 1};
        if (look_.texture == "lava") {
            // A thin bright line over a wide one makes the crack look molten; the order matters,
            // since the wide line would cover the thin one.
            brush_.line({from, mid, to}, 2.6, look_.aura.withAlpha(0.9));
            brush_.line({from, mid, to}, 1.0, look_.aura.lighter(0.6));
        } else {
            brush_.line({from, mid, to}, brush_.outline() * 0.7, look_.skin.darker(0.5));
        }
    }

    void barkLines(std::initializer_list<Point> points) const {
        brush_.line(points, brush_.outline() * 0.7, look_.skin.darker(0.45));
    }

    const BeastBrush& brush_;
    const BruteLook& look_;
    const BrutePose& pose_;
    // Set in the constructor and only read after that, which lets the drawing methods be const and
    // share one hip and lean.
    Rig rig_;
};

} // namespace

// check refuses any attribute that is not listed here, so a new one has to be added here as well
// as read in paint. Entries without a kind are Any and take any value. The words of a choice must
// match the strings that BruteFigure compares; a head it does not test for is drawn as an ape.
BrutePainter::BrutePainter()
    : look_("brute", {{"art"},
                      {"body"},
                      {"height", ArtField::Number},
                      {"shift", ArtField::Number},
                      {"bulk", ArtField::Number},
                      {"head", ArtField::Choice, "ape troll rock tree mech"},
                      {"texture", ArtField::Choice, "fur stone lava none"},
                      {"weapon", ArtField::Choice, "none club"},
                      {"move", ArtField::Choice, "slam roar jet quake charge"},
                      {"skin", ArtField::Colour},
                      {"belly", ArtField::Colour},
                      {"face", ArtField::Colour},
                      {"hair", ArtField::Colour},
                      {"eyes", ArtField::Colour},
                      {"trim", ArtField::Colour},
                      {"aura", ArtField::Colour},
                      {"crown", ArtField::Colour},
                      {"cape", ArtField::Colour},
                      {"ears", ArtField::Number},
                      {"tusks", ArtField::Number}}) {}

void BrutePainter::check(const orvane::AnimationSource& animation) const {
    look_.check(animation);
}

void BrutePainter::paint(cairo_t* cr, const FrameArt& frame) const {
    BruteLook look;
    look.head = look_.choice(frame, "head", "ape");
    look.texture = look_.choice(frame, "texture", "none");
    look.weapon = look_.choice(frame, "weapon", "none");
    look.skin = look_.colour(frame, "skin", "#8a5a3a");
    look.belly = look_.colour(frame, "belly", "#c89a6a");
    look.face = look_.colour(frame, "face", "#d8a878");
    look.hair = look_.colour(frame, "hair", "#6a4028");
    look.eyes = look_.colour(frame, "eyes", "#f0c030");
    look.trim = look_.colour(frame, "trim", "#8a6a3a");
    // colour cannot tell a set value from its fallback, so has is asked separately wherever the
    // drawing depends on the attribute being there.
    look.hasAura = look_.has(frame, "aura");
    look.aura = look_.colour(frame, "aura", "#ffa030");
    look.hasCrown = look_.has(frame, "crown");
    look.crown = look_.colour(frame, "crown", "#e8b830");
    look.hasCape = look_.has(frame, "cape");
    look.cape = look_.colour(frame, "cape", "#8a1a2a");
    // The cast drops any fraction, so 3.7 ears count as 3.
    look.ears = static_cast<int>(look_.number(frame, "ears", 2));
    look.tusks = look_.number(frame, "tusks", 0);
    look.bulk = look_.number(frame, "bulk", 1);

    UnitMotion motion = UnitMotion::of(frame);
    // Without an action step of its own, the frame takes the middle of the animation: step 4 of 9.
    int actionStep = frame.actionStep().value_or(frame.steps / 2);
    BrutePose pose =
        BrutePose::of(motion, frame.step, frame.steps, look_.choice(frame, "move", ""), actionStep);

    // The default height of 200 makes one figure unit two pixels.
    double scale = look_.number(frame, "height", 200) / FIGURE_HEIGHT;
    cairo_save(cr);
    // Moving before scaling keeps the shift in pixels; after the scale it would grow with the
    // figure's height.
    cairo_translate(cr, look_.number(frame, "shift", 0), 0);
    cairo_scale(cr, scale, scale);
    if (pose.fall > 0) {
        // Dying, the body tips forward over its feet and comes to rest on its face.
        double depth = LYING_DEPTH + (look.head == "tree" ? CROWN_DEPTH : 0);
        // The turn is about the origin at ground level, and a positive angle takes the head
        // forwards. The body is raised in step with it: half fallen, it is 13 up and turned by
        // 0.675, and at the end 26 up, or 38 for a treant.
        cairo_translate(cr, 0, -depth * pose.fall);
        cairo_rotate(cr, pose.fall * FALL_TURN);
    }
    BeastBrush brush(cr, scale);
    // The figure lives only for this statement, well within the life of the brush, look and pose
    // that it refers to.
    BruteFigure(brush, look, pose).draw();
    // Matches the save above, so the shift, scale and fall do not carry over into what the caller
    // draws next.
    cairo_restore(cr);
}

} // namespace tq::content::anim::beasts
