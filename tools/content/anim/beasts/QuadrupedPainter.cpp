/*
 * Draws a four-legged beast with cairo from the art fields of a frame. paint reads the fields into
 * a look, gets a pose for the frame's motion, scales the context and hands both to a figure that
 * lives for that one drawing. The figure's constructor settles leg length, body height, tilt and
 * pivot; its draw method then paints from the far side to the near side, or paints a curled shape
 * instead. Ground level is y 0 and y grows downwards, so heights are negative; the beast faces
 * towards positive x.
 */
#include "tools/content/anim/beasts/QuadrupedPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/content/anim/beasts/BeastBrush.h"
#include "tools/content/anim/beasts/QuadrupedPose.h"

namespace tq::content::anim::beasts {
namespace {

/// The body is drawn a hundred units from rump to chest and scaled to the look's length.
constexpr double FIGURE_LENGTH = 100;
// Measures of a beast whose look factors are 1, in figure units; SHOULDER_X and HIP_X are measured
// along the body from its centre.
constexpr double LEG_LENGTH = 36;
constexpr double BODY_RADIUS = 15;
constexpr double NECK_LENGTH = 20;
constexpr double SHOULDER_X = 30;
constexpr double HIP_X = -30;
/// How far the pad of a paw lies below the end of its leg, for a leg of bulk 1.
constexpr double PAW_HEIGHT = 3;
/// The spread of several heads on their necks, radians apart, and how much higher their fan
/// rises than a single neck.
constexpr double HEAD_SPREAD = 0.85;
constexpr double FAN_RISE = 0.35;
/// Heads are drawn on a skull of eleven units and enlarged by this.
constexpr double QUADRUPED_HEAD_SCALE = 1.3;
/// Figure units of the top of a pounce.
constexpr double DEFAULT_LEAP = 55;
/// From this curl on a rolling beast is a closed ball.
constexpr double FULL_CURL = 0.9;
/// How much longer a long tail reaches than a thin one.
constexpr double LONG_TAIL = 1.35;

// What a beast looks like, read once per frame. The has flags are kept beside the colours because
// a colour holds its fallback when the field is absent, so the colour can't tell whether the part
// is wanted. Numbers from legs to headSize are factors on the plain figure; tailRise is an angle
// in radians.
struct QuadrupedLook {
    std::string head;
    std::string tail;
    std::string shell;
    Colour skin, belly, mane, spots, eyes, horn, aura, shellColour;
    bool hasMane = false;
    bool hasSpots = false;
    bool hasAura = false;
    bool hasCrest = false;
    Colour crest;
    int heads = 1;
    int tails = 1;
    double legs = 1;
    double depth = 1;
    double bulk = 1;
    double neck = 1;
    double headSize = 1;
    double tailRise = 0;
};

// How far down a leg of two equal halves reaches, its angles taken from straight down. A length of
// 36 reaches 36 when straight and about 29.7 with the halves at 0.6 and -0.6.
double reach(const LegAngles& leg, double length) {
    return length / 2 * (std::cos(leg.upper) + std::cos(leg.lower));
}

// One beast in one frame. It keeps references to the brush, the look and the pose, so these have
// to outlive it. The constructor fixes the geometry and the drawing methods are const, so they may
// be called in whatever order gives the right overlap.
class QuadrupedFigure {
public:
    QuadrupedFigure(const BeastBrush& brush, const QuadrupedLook& look, const QuadrupedPose& pose)
        : brush_(brush), look_(look), pose_(pose) {
        // Pulling into a shell or curling up shortens the legs, at most to a fifth of their
        // length.
        double tuck = 1 - 0.8 * std::max(pose.withdraw, pose.curl);
        legLength_ = LEG_LENGTH * look.legs * tuck;
        radius_ = BODY_RADIUS * look.depth;
        // The leg that reaches lowest carries the body, so its paw meets the ground and the others
        // hang at or above it. A straight leg of 36 with bulk 1 and no lift puts the leg roots at
        // y -39.
        double standing = std::max({reach(pose.frontNear, legLength_), reach(pose.frontFar, legLength_),
                                    reach(pose.backNear, legLength_), reach(pose.backFar, legLength_)});
        double rootY = -standing - PAW_HEIGHT * look.bulk - pose.lift;
        // Folded legs would let the body sink into the ground, so lying down or withdrawing sets a
        // least height. With radius 15 and fall 1 the roots stay at least 10.25 above the ground.
        rootY = std::min(rootY, -(0.55 * radius_ + 2) * std::max(pose.fall, pose.withdraw));
        // The leg roots sit 0.4 of the radius below the centre; drawLeg uses the same share, and
        // the paws leave the ground if the two drift apart.
        centre_ = {pose.forward, rootY - 0.4 * radius_};
        // A negative angle lifts the chest, as y grows downwards.
        angle_ = pose.pitch - 0.85 * pose.rear;
        // A rearing beast turns about its hips so that the hind legs stay planted; otherwise the
        // body turns about its centre.
        pivot_ = pose.rear > 0 ? Point{centre_.x + HIP_X, rootY} : centre_;
    }

    void draw() const {
        // The aura goes first so that it lies behind the whole beast.
        if (look_.hasAura && pose_.power > 0)
            brush_.glow(at({0, -radius_}), 60 + 20 * pose_.power, look_.aura.withAlpha(0.45 * pose_.power));
        // A curl of 0.9 or more is a ball, and one between 0.2 and 0.9 a hunched half curl. Both
        // return early, so legs, tail, heads, dust and burst of the standing figure are skipped.
        if (pose_.curl >= FULL_CURL)
            return drawBall();
        if (pose_.curl > 0.2)
            return drawHalfCurl();
        // Far parts come before the body and near parts after it, since later paint covers
        // earlier. With several heads the side ones go behind the body and the middle one in
        // front.
        drawTail();
        drawLeg(true, false);
        drawLeg(false, false);
        if (look_.heads > 1)
            drawHeads(true);
        drawBody();
        drawLeg(true, true);
        drawLeg(false, true);
        drawHeads(false);
        if (pose_.dust > 0)
            drawDust({centre_.x + HIP_X - 8, 0}, pose_.dust);
        if (pose_.burst > 0)
            drawBurst();
    }

private:
    // Takes a point from the body's own frame to figure units: shifted by the centre, then turned
    // about the pivot. It turns positions alone, so shapes with a direction of their own must be
    // given angle_ as well.
    Point at(Point local) const {
        Point p{centre_.x + local.x, centre_.y + local.y};
        double c = std::cos(angle_), s = std::sin(angle_);
        double dx = p.x - pivot_.x, dy = p.y - pivot_.y;
        return {pivot_.x + dx * c - dy * s, pivot_.y + dx * s + dy * c};
    }

    // Body points give x in figure units and y in radii, so the look's depth changes the height of
    // the trunk but not its length. Breathing swells the back and the chest and leaves the rump
    // alone.
    void drawBody() const {
        double r = radius_;
        double swell = 1 + 0.04 * pose_.breath;
        // A shell takes the place of the whole trunk, so the belly, spots, hide folds, crest and
        // chest mane below are not drawn with it.
        if (look_.shell == "rock" || look_.shell == "bands") {
            drawShell();
            return;
        }
        // A deep chest, a tucked waist and a rounded rump.
        brush_.blob({at({48, -0.15 * r}), at({38, -1.0 * r * swell}), at({10, -1.05 * r * swell}),
                     at({-20, -0.95 * r}), at({-42, -0.9 * r}), at({-51, -0.1 * r}), at({-42, 0.75 * r}),
                     at({-12, 0.6 * r}), at({18, 0.95 * r * swell}), at({40, 0.95 * r})},
                    look_.skin);
        brush_.oval(at({16, 0.5 * r}), 24, 0.36 * r, angle_ - 0.05, look_.belly);
        if (look_.hasSpots) {
            // Each entry is x in figure units and y in radii. A spot is an open ring with a dot in
            // it.
            const double spots[][2] = {{-30, -0.5}, {-14, -0.7}, {4, -0.55}, {22, -0.7}, {-22, -0.1},
                                       {-4, -0.15}, {14, -0.2},  {32, -0.3}, {-38, -0.5}};
            for (const auto& spot : spots) {
                Point p = at({spot[0], spot[1] * r});
                ellipsePath(brush_.cr(), p.x, p.y, 3.4, 2.6, 0.3);
                cairo_set_line_width(brush_.cr(), 1.6);
                look_.spots.use(brush_.cr());
                cairo_stroke(brush_.cr());
                brush_.oval(p, 1.2, 1.0, 0, look_.spots);
            }
        }
        // Dark creases and a pale patch break up the heavy hide.
        if (look_.head == "rhino") {
            brush_.line({at({-20, -0.8 * r}), at({-16, -0.2 * r}), at({-22, 0.3 * r})},
                        brush_.outline() * 0.7, look_.skin.darker(0.4));
            brush_.line({at({18, -0.85 * r}), at({24, -0.3 * r})}, brush_.outline() * 0.7,
                        look_.skin.darker(0.4));
            brush_.oval(at({-4, -0.55 * r}), 9, 4, angle_ - 0.1, look_.skin.lighter(0.12));
        }
        if (look_.hasCrest)
            for (int i = 0; i < 7; ++i) {
                // Seven flames run along the back from x -36 to 30. The index shifts the phase, so
                // neighbours flicker out of step, with heights between 6 and 12.
                double x = -36 + i * 11;
                double height = 9 + 3 * std::sin(pose_.flicker * 1.5 + i * 1.7);
                brush_.flame(at({x, -0.92 * r * swell}), 7, height, -3, pose_.flicker * 1.5 + i, look_.crest);
            }
        // A noface beast skips this patch on the chest; its mane comes from drawMane.
        if (look_.hasMane && look_.head != "noface")
            brush_.oval(at({34, -0.35 * r}), 14, r * 0.95, angle_ - 0.3, look_.mane);
    }

    // Draws the trunk of a shelled beast, either a banded shell with studs or a dome of boulders
    // with moss and crystals.
    void drawShell() const {
        double r = radius_;
        double swell = 1 + 0.02 * pose_.breath;
        Colour shell = look_.shellColour;
        if (look_.shell == "bands") {
            brush_.blob({at({48, 0.3 * r}), at({40, -0.9 * r}), at({0, -1.3 * r * swell}),
                         at({-40, -0.9 * r}), at({-50, 0.4 * r}), at({0, 0.75 * r})},
                        shell);
            // Seven seams, 11 units apart. The outer ones start lower so that they follow the
            // curve of the back: -1.2 radii in the middle and -0.84 at both ends.
            for (int i = -3; i <= 3; ++i) {
                double x = i * 11;
                brush_.line(
                    {at({x - 2, -1.2 * r + std::abs(i) * 0.12 * r}), at({x + 1, 0.0}), at({x, 0.6 * r})},
                    brush_.outline() * 0.8, shell.darker(0.4));
            }
            // Six studs, one in the middle of each gap between the seams.
            for (int i = -3; i < 3; ++i)
                brush_.oval(at({i * 11 + 5.5, -0.2 * r}), 2, 1.4, 0, shell.lighter(0.25));
            return;
        }
        // A dome of boulders, moss in the cracks and crystals on the crown.
        brush_.oval(at({0, 0.35 * r}), 50, 0.55 * r, angle_, shell.darker(0.3));
        brush_.blob({at({52, 0.4 * r}), at({44, -0.9 * r}), at({14, -1.9 * r * swell}),
                     at({-20, -1.85 * r * swell}), at({-48, -0.9 * r}), at({-54, 0.45 * r})},
                    shell);
        // Per boulder: x, y in radii, half the width and half the height.
        const double plates[][4] = {{-30, -0.6, 11, 8}, {-8, -1.2, 12, 9}, {16, -1.1, 12, 8},
                                    {34, -0.35, 10, 7}, {6, -0.3, 11, 7},  {-20, 0.05, 10, 6},
                                    {-42, 0.05, 7, 5}};
        for (const auto& plate : plates) {
            Point p = at({plate[0], plate[1] * r});
            // Just the middle of a boulder follows the tilt of the body; its corners are set off
            // from there without turning.
            brush_.blob({{p.x - plate[2], p.y + plate[3] * 0.4},
                         {p.x - plate[2] * 0.4, p.y - plate[3]},
                         {p.x + plate[2] * 0.7, p.y - plate[3] * 0.7},
                         {p.x + plate[2], p.y + plate[3] * 0.5},
                         {p.x, p.y + plate[3]}},
                        shell.lighter(0.08));
        }
        if (look_.hasMane)
            for (const auto& moss : {Point{-18, -1.6}, Point{22, -1.5}, Point{-44, -0.5}})
                brush_.oval(at({moss.x, moss.y * r}), 6, 2.5, angle_, look_.mane);
        // Without an aura the crystals take the colour of the horn.
        Colour crystal = look_.hasAura ? look_.aura : look_.horn;
        for (int i = 0; i < 3; ++i) {
            // The middle crystal starts 4 units higher and ends 10 higher than its neighbours. The
            // 10.0 makes the sum a double, as an int variable may not be narrowed inside braces.
            Point base = at({-10.0 + i * 12, -1.75 * r - (i == 1 ? 4 : 0)});
            Point tip = at({-13.0 + i * 14, -2.6 * r - (i == 1 ? 10 : 0)});
            if (pose_.power > 0)
                brush_.glow(tip, 10 + 12 * pose_.power, crystal.withAlpha(0.7 * pose_.power));
            brush_.shape({{base.x - 4, base.y}, tip, {base.x + 4, base.y}}, crystal);
            brush_.line({{base.x, base.y}, {tip.x, tip.y}}, 0.8, crystal.lighter(0.6));
        }
        // The lower rim is painted last and covers the feet of the boulders.
        brush_.shape({at({52, 0.4 * r}), at({-54, 0.45 * r}), at({-50, 0.75 * r}), at({48, 0.7 * r})},
                     shell.darker(0.15));
    }

    // The ball is placed from the ground up, one unit clear of it, and takes just x from the
    // centre, so the height of the body and its lift have no effect here.
    void drawBall() const {
        double radius = radius_ * 1.5;
        Point centre{centre_.x, -radius - 1};
        Colour shell = look_.shell == "none" ? look_.skin : look_.shellColour;
        brush_.oval(centre, radius, radius, 0, shell);
        cairo_t* cr = brush_.cr();
        for (int i = 0; i < 5; ++i) {
            // Five ellipses, 36 degrees apart, turn with the spin and make the rolling visible.
            double a = pose_.spin + i * M_PI / 5;
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, centre.x, centre.y);
            cairo_rotate(cr, a);
            // The spin is taken out again, so the width depends on the index alone and a band
            // keeps its shape while it rolls. Band 0 is about 0.92 of the radius wide.
            cairo_scale(cr, 0.35 + 0.6 * std::abs(std::cos(a - pose_.spin + 0.3)), 1);
            cairo_arc(cr, 0, 0, radius * 0.92, 0, 2 * M_PI);
            // The path survives the restore, and stroking after it keeps the squeeze above from
            // distorting the line width.
            cairo_restore(cr);
            shell.darker(0.4).use(cr);
            cairo_set_line_width(cr, brush_.outline() * 0.7);
            cairo_stroke(cr);
        }
        // The highlight doesn't turn with the bands, so the light seems to stay in place.
        brush_.glow({centre.x - radius * 0.3, centre.y - radius * 0.4}, radius * 0.5, Colour{1, 1, 1, 0.35});
        if (pose_.power > 0) {
            brush_.smear(centre, radius + 6, M_PI * 0.6, M_PI * 1.4, 5,
                         Colour{1, 0.95, 0.8, 0.8 * pose_.power});
            drawDust({centre.x - radius, 0}, pose_.power);
        }
    }

    /// Hunched on its way into the ball: the back arched high, the head tucked down under its
    /// front rim, the tail under its back and the paws drawn in.
    void drawHalfCurl() const {
        // The centre lies 0.62 radii above the ground, less than a full circle needs, so the
        // outline below has a flattened belly.
        double r = radius_ * 1.75;
        Point c{centre_.x, -r * 0.62};
        Colour shell = look_.shell == "none" ? look_.skin : look_.shellColour;
        Colour skin = look_.skin;
        for (double x : {-0.55, 0.45})
            brush_.oval({c.x + x * r, -3}, 6 * look_.bulk, 3.5, 0, skin.darker(0.2));
        brush_.bone({c.x - r * 0.9, -r * 0.2}, {c.x - r * 1.1, -2}, 8, 3, skin);
        cairo_t* cr = brush_.cr();
        // The dome of the shell, its bands fanning out from where the belly folds.
        cairo_new_path(cr);
        // The arc runs clockwise over the top, from just below the centre at the back to just
        // below it in front. The curve closes the belly; its lowest control point is 0.6 radii
        // down, so it stays above the ground at 0.62.
        cairo_arc(cr, c.x, c.y, r, M_PI * 0.92, M_PI * 2.1);
        cairo_curve_to(cr, c.x + r * 0.6, c.y + r * 0.55, c.x - r * 0.6, c.y + r * 0.6, c.x - r * 0.99,
                       c.y + r * 0.25);
        cairo_close_path(cr);
        brush_.fill(shell);
        for (int i = -3; i <= 3; ++i) {
            // The bands stand 0.36 radians apart about straight up. The studs sit half a step
            // further on, which is why the last band gets none.
            double a = -M_PI / 2 + i * 0.36;
            Point inner{c.x + std::cos(a) * r * 0.35, c.y + std::sin(a) * r * 0.35};
            Point outer{c.x + std::cos(a) * r * 0.97, c.y + std::sin(a) * r * 0.97};
            brush_.line({inner, outer}, brush_.outline() * 0.8, shell.darker(0.4));
            Point stud{c.x + std::cos(a + 0.18) * r * 0.7, c.y + std::sin(a + 0.18) * r * 0.7};
            if (i < 3)
                brush_.oval(stud, 2, 1.4, a, shell.lighter(0.25));
        }
        brush_.glow({c.x - r * 0.3, c.y - r * 0.5}, r * 0.45, Colour{1, 1, 1, 0.3});
        // The face peeks out under the front rim, nose down.
        cairo_save(cr);
        // Same scale as a head in drawHead, but with a fixed tilt. The mouth that headShape
        // returns isn't needed, as no breath or roar is drawn in this pose.
        cairo_translate(cr, c.x + r * 0.82, c.y - r * 0.1);
        cairo_rotate(cr, 0.6);
        cairo_scale(cr, QUADRUPED_HEAD_SCALE * look_.headSize, QUADRUPED_HEAD_SCALE * look_.headSize);
        headShape(skin);
        cairo_restore(cr);
    }

    // Four puffs trail off behind the given point, each further back, higher, larger and fainter
    // than the one before. At amount 1 their opacity runs 0.7, 0.56, 0.42, 0.28.
    void drawDust(Point ground, double amount) const {
        for (int i = 0; i < 4; ++i)
            brush_.oval({ground.x - i * 9.0, ground.y - 4 - i * 3.0}, 6 + i * 2.0, 4 + i * 1.5, 0,
                        Colour{0.82, 0.74, 0.6, 0.7 * amount * (1 - i * 0.2)});
    }

    // Draws one leg, with the haunch or shoulder over its root if it is a near leg without a shell
    // above it. The haunch and shoulder are drawn before the length test, so a beast with very
    // short legs still has them.
    void drawLeg(bool front, bool near) const {
        const LegAngles& leg =
            front ? (near ? pose_.frontNear : pose_.frontFar) : (near ? pose_.backNear : pose_.backFar);
        // Far legs stand 5 units further forward and are darker, so that they show beside the near
        // ones.
        double x = (front ? SHOULDER_X : HIP_X) + (near ? 0 : 5);
        Point root = at({x, 0.4 * radius_});
        Joint limb = Joint::of(root, legLength_ / 2, legLength_ / 2, leg.upper, leg.lower);
        Colour colour = near ? look_.skin : look_.skin.darker(0.22);
        double w = look_.bulk;
        if (!front && near && look_.shell == "none")
            brush_.oval(at({x - 3, 0.0}), 12 * w, radius_ * 0.75, angle_ + 0.5, colour);
        if (front && near && look_.shell == "none")
            brush_.oval(at({x + 1, 0.05 * radius_}), 7 * w, radius_ * 0.65, angle_ - 0.25, colour);
        // A stump this short would be hidden by joints and paw. At legs 1 a fully tucked leg is
        // still 7.2 long and is drawn.
        if (legLength_ < 4)
            return;
        // The upper bone swells into a shoulder or a haunch and narrows to the elbow or hock;
        // below it a lean shank runs down to the paw.
        muscle(limb.root, limb.knee, (front ? 12 : 17) * w, (front ? 14 : 21) * w, (front ? 7.5 : 7) * w,
               front ? 1 : -1, colour);
        brush_.bone(limb.knee, limb.end, (front ? 7.5 : 7) * w, 6 * w, colour);
        // The paw follows half the turn of the shank, held to 0.25 radians either way, so it stays
        // nearly flat whatever the leg does.
        drawPaw(limb.end, std::clamp(leg.lower, -0.5, 0.5) * 0.5, w, colour);
        if (look_.hasSpots && near)
            brush_.oval(limb.knee, 1.6, 1.2, 0, look_.spots);
        // The arcs of a swipe belong to the near front leg and are centred on its shoulder, just
        // outside the reach of the paw.
        if (front && near && pose_.smear > 0)
            for (int i = 0; i < 3; ++i)
                brush_.smear(root, legLength_ + 4 + i * 4, -1.4, 0.1, 3, Colour{1, 1, 1, 0.85});
    }

    /// A bone that bulges on one side (+1 forward, -1 back) a little below its root.
    void muscle(Point from, Point to, double top, double bulge, double end, double side,
                const Colour& colour) const {
        // The floor on the length keeps the normal finite when both ends coincide.
        double dx = to.x - from.x, dy = to.y - from.y;
        double length = std::max(0.001, std::hypot(dx, dy));
        Point n{-dy / length, dx / length};
        // A point at share t along the bone and a distance across it. Shares below 0 and above 1
        // run past the ends, so that the shape overlaps the trunk and the shank.
        auto off = [&](double t, double across) {
            return Point{from.x + dx * t + n.x * across, from.y + dy * t + n.y * across};
        };
        // The normal points backwards for a bone hanging down, so "forward" is its negative.
        double s = -side;
        // The bulging side is fuller and peaks a little higher, 0.55 of the bulge at 0.4, than the
        // other with 0.42 at 0.45.
        brush_.blob({off(-0.08, 0), off(0.05, s * top * 0.5), off(0.4, s * bulge * 0.55),
                     off(1, s * end * 0.5), off(1.06, 0), off(1, -s * end * 0.5),
                     off(0.45, -s * bulge * 0.42), off(0.05, -s * top * 0.5)},
                    colour);
    }

    /// A paw on the ground: a pad with three toes in front, clawed, or hoofed nails for the heavy.
    void drawPaw(Point end, double turn, double w, const Colour& colour) const {
        // The end of the leg becomes the origin, and sizes grow with w. The pad reaches 2.8 w
        // below it, which is why the constructor leaves PAW_HEIGHT times the bulk under the legs.
        cairo_t* cr = brush_.cr();
        cairo_save(cr);
        cairo_translate(cr, end.x, end.y);
        cairo_rotate(cr, turn);
        bool hoofed = look_.head == "rhino" || look_.head == "turtle";
        Colour pad = colour.darker(0.05);
        brush_.blob(
            {{-4 * w, -2.5 * w}, {-4.5 * w, 2.6 * w}, {5 * w, 2.8 * w}, {8.5 * w, 1.5 * w}, {6 * w, -2 * w}},
            pad);
        for (int i = 0; i < 3; ++i) {
            Point toe{(2.2 + i * 2.6) * w, 1.3 * w - (i == 1 ? 0.4 * w : 0)};
            // Hoofed feet get a blunt nail and skip the toe and its claw.
            if (hoofed) {
                brush_.oval({toe.x + 0.6 * w, toe.y + 0.6 * w}, 1.6 * w, 1.4 * w, 0, look_.horn.darker(0.35));
                continue;
            }
            brush_.oval(toe, 1.9 * w, 1.7 * w, 0, pad.lighter(0.06));
            brush_.fang({toe.x + 1.2 * w, toe.y + 0.4 * w}, {toe.x + 3.0 * w, toe.y + 1.6 * w}, 1.2 * w,
                        look_.horn.lighter(0.2));
        }
        cairo_restore(cr);
    }

    // Fans several tails evenly about the posed angle. Three tails stand at -0.35, 0 and 0.35
    // radians from it, two at -0.175 and 0.175; the 2.0 keeps the half step.
    void drawTail() const {
        Point root = at({-46, -0.45 * radius_});
        double spread = look_.tails > 1 ? 0.35 : 0;
        for (int i = 0; i < look_.tails; ++i) {
            double a = pose_.tail + look_.tailRise + (i - (look_.tails - 1) / 2.0) * spread;
            drawOneTail(root, a, i);
        }
    }

    void drawOneTail(Point root, double lift, int index) const {
        double angle = M_PI + lift;
        // A point at some distance from the root, in a straight line. With lift 0 it lies straight
        // behind the beast, and a positive bend raises it: 10 units at bend 0.5 end about 4.8
        // higher.
        auto point = [&](double length, double bend) {
            double a = angle - bend;
            return Point{root.x + std::cos(a) * length, root.y - std::sin(a) * length};
        };
        // The index shifts the phase so that the tails of a fan don't wave as one.
        double sway = 0.15 * std::sin(pose_.flicker + index);
        if (look_.tail == "stub") {
            brush_.bone(root, point(12, 0), 9, 3, look_.skin);
            return;
        }
        if (look_.tail == "flame") {
            cairo_t* cr = brush_.cr();
            Point base = root;
            cairo_save(cr);
            cairo_translate(cr, base.x, base.y);
            // The flame is drawn along negative y, and the quarter turn lays it out behind the
            // beast.
            cairo_rotate(cr, lift - M_PI / 2 + sway);
            // A skill at full power makes the tail half as long again, from 60 to 90 units.
            double grow = 1 + 0.5 * pose_.power;
            brush_.glow({0, -26 * grow}, 30 * grow, look_.aura.withAlpha(0.4));
            brush_.flame({0, 0}, 20, 60 * grow, 0, pose_.flicker * 1.3 + index * 2, look_.aura);
            brush_.flame({0, -4}, 11, 40 * grow, 2, pose_.flicker * 1.3 + index * 2 + 1,
                         look_.aura.lighter(0.45));
            cairo_restore(cr);
            return;
        }
        if (look_.tail == "bushy") {
            Point mid = point(20, -0.3 + sway);
            Point end = point(38, -0.1 + sway);
            brush_.blob({root, point(14, -0.6 + sway), mid, end, point(30, 0.3 + sway), point(12, 0.4)},
                        look_.skin);
            brush_.oval(end, 7, 6, 0, look_.belly);
            return;
        }
        // A long tail, thin or thick, tufted when maned.
        double width = look_.tail == "long" ? 11 : 4.5;
        // This reach is a plain factor and hides the function of the same name.
        double reach = look_.tail == "long" ? LONG_TAIL : 1;
        // The bend and the sway grow from point to point, so the root hardly moves while the tip
        // whips.
        Point p1 = point(14 * reach, 0.1 + sway);
        Point p2 = point(26 * reach, 0.35 + sway * 2);
        Point p3 = point(36 * reach, 0.7 + sway * 3);
        brush_.taper(root, p1, p2, p3, width, width * 0.5, look_.skin);
        if (look_.hasSpots)
            for (const Point& ring : {p1, p2})
                brush_.oval(ring, 1.8, 1.6, 0, look_.spots);
        // The spot colour has a fallback, so a long tail without a mane gets a dark tip even on a
        // beast without spots.
        if (look_.hasMane)
            brush_.oval(p3, 5, 4, 0, look_.mane);
        else if (look_.tail == "long")
            brush_.oval(p3, 3.5, 3, 0, look_.spots);
    }

    // Draws one layer of heads: the side ones if back is set, the middle one if not. An even count
    // has no middle head, so two heads at -0.425 and 0.425 both go behind the body.
    void drawHeads(bool back) const {
        int count = look_.heads;
        for (int i = 0; i < count; ++i) {
            double offset = count > 1 ? (i - (count - 1) / 2.0) * HEAD_SPREAD : 0;
            bool middle = count == 1 || std::abs(offset) < 0.01;
            // Skips the heads that belong to the other layer.
            if (back == middle)
                continue;
            drawHead(offset, !middle);
        }
    }

    // Draws a neck, its head and whatever leaves the mouth. The offset is the head's angle in the
    // fan; a larger one starts the neck further back and higher up.
    void drawHead(double offset, bool behind) const {
        double tuck = 1 - 0.8 * pose_.withdraw;
        Point root = at({38 - offset * 6, -0.35 * radius_ - offset * 6});
        // The neck's angle above the horizontal. Subtracting angle_ makes it turn with the body,
        // since a negative angle_ lifts the chest.
        double rise = 0.55 + pose_.neck + offset - angle_ + (look_.heads > 1 ? FAN_RISE : 0);
        double length = NECK_LENGTH * look_.neck * tuck * (behind ? 1.15 : 1);
        Point end{root.x + std::cos(rise) * length, root.y - std::sin(rise) * length};
        Colour colour = behind ? look_.skin.darker(0.12) : look_.skin;
        // A neck that is nearly drawn in is left out, while the head still shows, shrunk to as
        // little as 0.6 of its size by the factor further down.
        if (pose_.withdraw < 0.9)
            brush_.bone(root, end, 16 * look_.bulk * (look_.head == "weasel" ? 0.8 : 1), 11 * look_.bulk,
                        colour);
        // The ruff goes between neck and head, so that the face lies on top of it.
        if (look_.hasMane && !behind && look_.heads == 1 && (look_.head == "cat" || look_.head == "noface"))
            drawMane(end);
        double tilt = angle_ * 0.6 + pose_.headTilt - offset * 0.4;
        cairo_t* cr = brush_.cr();
        cairo_save(cr);
        cairo_translate(cr, end.x, end.y);
        cairo_rotate(cr, tilt);
        double size = QUADRUPED_HEAD_SCALE * look_.headSize * (0.5 + 0.5 * tuck);
        cairo_scale(cr, size, size);
        HeadParts parts = headShape(colour);
        // Breath and roar are drawn in figure units, so the head's scale and tilt must be undone
        // first; mouthAt carries the mouth across.
        cairo_restore(cr);
        if (pose_.breathFire > 0)
            drawBreath(end, tilt, size, parts.mouth);
        if (pose_.roar > 0)
            drawRoar(end, tilt, size, parts.mouth);
    }

    // What the caller needs to know about a drawn head. The mouth is in the units of headShape,
    // before scale and tilt.
    struct HeadParts {
        Point mouth;
    };

    // Draws a head facing right about the middle of its skull, and returns its mouth; the caller
    // sets place, tilt and scale on the context. The noface, rhino, turtle and armadillo heads
    // return early. The others share the snouted head at the end, where fox, dog, cat and weasel
    // differ in snout, ears and nose.
    HeadParts headShape(const Colour& colour) const {
        const std::string& head = look_.head;
        bool closed = pose_.eyesClosed;
        double jaw = pose_.jaw;
        Colour muzzle = look_.belly;
        Colour mouthColour{0.35, 0.06, 0.06, 1};
        if (head == "noface") {
            // A smooth mask where the face should be: no eyes, no nose, only a seam that splits
            // into a hollow when it roars.
            Colour mask = look_.belly.lighter(0.35);
            brush_.oval({0, 0}, 11, 10.5, 0, mask);
            brush_.bone({3, 1}, {12, 3}, 13, 9, mask);
            // Below this the mask shows just its seam, so a slight opening of the jaw is not seen.
            if (jaw > 0.3) {
                brush_.shape({{2, 3}, {16, 1 - 3 * jaw}, {16, 4 + 5 * jaw}}, Colour{0.1, 0.02, 0.14, 1});
                brush_.glow({8, 3}, 9, look_.aura.withAlpha(0.8 * jaw));
            } else {
                brush_.line({{3, 3}, {15, 3.5}}, brush_.outline() * 0.5, mask.darker(0.35));
            }
            brush_.line({{-2, -8}, {1, -3}, {-1, 2}}, brush_.outline() * 0.4, mask.darker(0.25));
            return {{14, 3}};
        }
        if (head == "rhino") {
            brush_.oval({-7, -9}, 3, 5.5, -0.4, colour);
            brush_.blob({{-11, -7}, {4, -11}, {20, -5}, {27, 3}, {22, 10 + 2 * jaw}, {4, 11}, {-11, 6}},
                        colour);
            brush_.line({{12, 7 + jaw}, {24, 6 + 2 * jaw}}, brush_.outline() * 0.7, OUTLINE);
            brush_.line({{-2, -2}, {2, 6}}, brush_.outline() * 0.5, colour.darker(0.35));
            brush_.fang({17, -4}, {29, -25}, 11, look_.horn);
            brush_.fang({7, -8}, {11, -17}, 6, look_.horn);
            brush_.eye({3, -3}, 1.9, look_.eyes, closed);
            brush_.oval({24, 2}, 1, 1.5, 0.3, OUTLINE);
            return {{25, 7}};
        }
        if (head == "turtle") {
            brush_.oval({1, 0}, 11, 8.5, 0, colour);
            brush_.shape({{8, -3}, {15, -1}, {16, 3}, {12, 5}, {8, 4}}, look_.horn);
            brush_.shape({{8, 5}, {14, 5 + 4 * jaw}, {9, 8 + 3 * jaw}}, look_.horn.darker(0.1));
            brush_.eye({4, -2.5}, 2.2, look_.eyes, closed);
            return {{14, 4}};
        }
        if (head == "armadillo") {
            brush_.oval({-5, -14}, 3, 7, -0.2, colour);
            brush_.oval({-1, -13}, 3, 7, 0.1, colour);
            brush_.oval({0, 0}, 9.5, 8, 0, colour);
            brush_.bone({4, 2}, {20, 5}, 9, 4, colour);
            brush_.oval({-1, -3}, 8, 4.5, 0, look_.shellColour);
            brush_.eye({5, -1}, 1.7, look_.eyes, closed);
            brush_.oval({21, 5}, 1.6, 1.4, 0, OUTLINE);
            return {{19, 7}};
        }
        // The length of the snout places jaw, teeth, nose and mouth below, so a change here moves
        // them together. The last value serves the cat.
        double snoutLength = head == "fox" ? 15 : head == "dog" ? 12 : head == "weasel" ? 10 : 9;
        // Ears behind the skull.
        if (head == "fox") {
            brush_.shape({{-7, -4}, {-8, -24}, {3, -8}}, colour);
            brush_.shape({{-5, -6}, {-6.5, -19}, {0, -8}}, colour.darker(0.45));
        } else if (head == "dog") {
            brush_.shape({{-7, -4}, {-12, -20}, {2, -9}}, colour);
            brush_.shape({{-5.5, -6}, {-9, -16}, {0, -9}}, mouthColour);
        } else {
            brush_.oval({-3, -9}, 4.5, 4.5, 0, colour);
            brush_.oval({-3, -9}, 2.2, 2.2, 0, colour.darker(0.35));
        }
        // The lower jaw opens about the back of the mouth.
        double open = jaw * 0.55;
        Point hinge{2, 5};
        // The chin swings down about the hinge by up to 0.55 radians. For a dog with its jaw wide
        // open it lies near (12.2, 11.3).
        Point chin{hinge.x + std::cos(open) * snoutLength, hinge.y + std::sin(open) * snoutLength};
        // The dark of the mouth and the teeth come before the jaw and the skull, which then cover
        // their edges.
        if (jaw > 0.05) {
            brush_.shape({hinge, {hinge.x + snoutLength + 2, hinge.y - 1}, {chin.x, chin.y}}, mouthColour);
            for (int i = 1; i <= 2; ++i)
                brush_.fang({hinge.x + snoutLength * (0.45 + 0.3 * i), hinge.y - 0.5},
                            {hinge.x + snoutLength * (0.45 + 0.3 * i), hinge.y + 3}, 2,
                            Colour{1, 0.97, 0.9, 1});
        }
        brush_.bone(hinge, chin, 6, 4.5, colour.darker(0.08));
        double skullRy = head == "weasel" ? 7.5 : 10;
        brush_.oval({0, 0}, 11, skullRy, 0, colour);
        brush_.bone({4, 1}, {snoutLength + 4, 2.5}, head == "fox" ? 10 : 12, head == "fox" ? 5 : 8, colour);
        if (head == "fox")
            brush_.oval({snoutLength * 0.5 + 2, 4}, snoutLength * 0.5 + 1, 4.5, 0.1, muzzle);
        if (head == "cat") {
            // A cat's nose sits on top of a short square muzzle, its mouth curling down and back.
            brush_.oval({snoutLength * 0.7 + 2, 6}, snoutLength * 0.45, 3, 0.15, muzzle);
            brush_.shape({{snoutLength + 2.5, -0.5}, {snoutLength + 6, 0}, {snoutLength + 4.5, 3}},
                         Colour{0.3, 0.16, 0.12, 1});
            brush_.line({{snoutLength + 4.5, 3}, {snoutLength + 3, 6}, {snoutLength - 1, 6.5}},
                        brush_.outline() * 0.5, OUTLINE);
        } else {
            brush_.oval({snoutLength + 5.5, 1.5}, 2.4, 2, 0, OUTLINE);
        }
        brush_.eye({5, -3}, head == "weasel" ? 1.9 : 2.4, look_.eyes, closed);
        brush_.line({{1.5, -6.5}, {7.5, -5.5}}, brush_.outline() * 0.7, colour.darker(0.5));
        // An aura makes the eyes of a dog glow, in the colour of the eyes and not of the aura.
        if (head == "dog" && look_.hasAura)
            brush_.glow({5, -3}, 5, look_.eyes.withAlpha(0.6));
        if (head == "cat")
            for (int i = 0; i < 3; ++i)
                brush_.oval({snoutLength * 0.55 + i * 1.8, 3.5 + (i % 2) * 1.2}, 0.55, 0.55, 0, OUTLINE);
        return {{snoutLength + 5, 5}};
    }

    // Draws the ruff about the given end of the neck, with wisps rising behind it for a noface
    // beast that has an aura.
    void drawMane(Point head) const {
        cairo_t* cr = brush_.cr();
        if (look_.head == "noface" && look_.hasAura)
            // A faceless beast smoulders: pale wisps rise from its mane.
            for (int i = 0; i < 4; ++i)
                brush_.flame({head.x - 18 + i * 9.0, head.y - 14 - (i % 2) * 4.0}, 8,
                             18 + 4 * std::sin(pose_.flicker + i), -4, pose_.flicker + i * 1.7,
                             look_.aura.withAlpha(0.55));
        int spikes = 14;
        cairo_new_sub_path(cr);
        // A ruff of locks round the head that spills down over the chest.
        for (int i = 0; i <= spikes * 2; ++i) {
            // Two points per lock, outer and inner by turns, for one full circle; the last point
            // falls on the first. With no current point, the first line_to just sets the start.
            double a = M_PI * i / spikes;
            double r = (i % 2 ? 19 : 26) * look_.headSize + 1.5 * pose_.breath;
            // The sine is positive in the lower half, as y grows downwards, so just the locks
            // under the head are drawn out, by up to 8 units.
            double drop = std::max(0.0, std::sin(a)) * 8 * look_.headSize;
            cairo_line_to(cr, head.x - 6 + std::cos(a) * r, head.y + 4 + std::sin(a) * r + drop);
        }
        cairo_close_path(cr);
        brush_.fill(look_.mane);
        brush_.oval({head.x - 4, head.y + 5}, 18 * look_.headSize, 19 * look_.headSize, 0,
                    look_.mane.lighter(0.1));
    }

    // Applies by hand the scale, tilt and shift that drawHead sets on the context, and has to stay
    // in step with them. With tilt 0 and size 1.3 a dog's mouth at (17, 5) lies 22.1 ahead of the
    // head and 6.5 below it.
    Point mouthAt(Point head, double tilt, double size, Point mouth) const {
        double c = std::cos(tilt), s = std::sin(tilt);
        return {head.x + (mouth.x * c - mouth.y * s) * size, head.y + (mouth.x * s + mouth.y * c) * size};
    }

    void drawBreath(Point head, double tilt, double size, Point mouth) const {
        Point from = mouthAt(head, tilt, size, mouth);
        cairo_t* cr = brush_.cr();
        cairo_save(cr);
        cairo_translate(cr, from.x, from.y);
        // The flame is drawn along negative y; the quarter turn points it out of the mouth along
        // the tilt of the head.
        cairo_rotate(cr, tilt + M_PI / 2);
        double length = 55 * pose_.breathFire;
        brush_.glow({0, -length * 0.6}, length * 0.6, look_.aura.withAlpha(0.5));
        brush_.flame({0, 4}, 14, length, 0, pose_.flicker, look_.aura);
        brush_.flame({2, 2}, 8, length * 0.7, 0, pose_.flicker + 1.5, look_.aura.lighter(0.45));
        cairo_restore(cr);
    }

    void drawRoar(Point head, double tilt, double size, Point mouth) const {
        Point from = mouthAt(head, tilt, size, mouth);
        cairo_t* cr = brush_.cr();
        for (int i = 0; i < 3; ++i) {
            // The rings widen by up to 10 units as the roar fades: radii 10, 22 and 34 at full
            // strength, and 20, 32 and 44 near the end. Outer rings are thinner and fainter.
            double r = 10 + i * 12 + 10 * (1 - pose_.roar);
            cairo_new_path(cr);
            cairo_arc(cr, from.x, from.y, r, tilt - 0.8, tilt + 0.8);
            look_.aura.withAlpha(pose_.roar * (0.9 - i * 0.25)).use(cr);
            cairo_set_line_width(cr, 4 - i);
            cairo_stroke(cr);
        }
    }

    // Spikes break out of the ground in front of the beast, the first 50 units ahead of its
    // centre. The amount scales their height, 14 and 24 by turns, and leaves their width and place
    // alone.
    void drawBurst() const {
        double amount = pose_.burst;
        Point ground{centre_.x + 62, 0};
        // Without an aura the burst is earth brown. A rock shell lends its own colour to the
        // spikes, but not to the glow.
        Colour colour = look_.hasAura ? look_.aura : Colour{0.6, 0.52, 0.42, 1};
        brush_.glow({ground.x, -8}, 30 * amount, colour.withAlpha(0.5 * amount));
        for (int i = 0; i < 4; ++i) {
            double x = ground.x - 12 + i * 9;
            double h = (14 + (i % 2) * 10) * amount;
            brush_.shape({{x - 5, 0}, {x - 1, -h}, {x + 5, 0}},
                         look_.shell == "rock" ? look_.shellColour : colour);
        }
    }

    const BeastBrush& brush_;
    const QuadrupedLook& look_;
    const QuadrupedPose& pose_;
    double legLength_ = LEG_LENGTH;
    double radius_ = BODY_RADIUS;
    Point centre_;
    Point pivot_;
    double angle_ = 0;
};

} // namespace

// Declares the fields that paint reads. The names in the choices are the very strings that the
// figure compares, so a new one needs its branch there; a head without a branch ends up as the
// shared snouted head with round ears.
QuadrupedPainter::QuadrupedPainter()
    : look_("quadruped", {{"art"},
                          {"body"},
                          {"length", ArtField::Number},
                          {"shift", ArtField::Number},
                          {"legs", ArtField::Number},
                          {"depth", ArtField::Number},
                          {"bulk", ArtField::Number},
                          {"neck", ArtField::Number},
                          {"headSize", ArtField::Number},
                          {"heads", ArtField::Number},
                          {"leap", ArtField::Number},
                          {"tailRise", ArtField::Number},
                          {"tails", ArtField::Number},
                          {"head", ArtField::Choice, "dog cat fox weasel rhino turtle armadillo noface"},
                          {"tail", ArtField::Choice, "thin long bushy flame stub"},
                          {"shell", ArtField::Choice, "none rock bands"},
                          {"move", ArtField::Choice, "breath roll flame roar pounce shell gore"},
                          {"skin", ArtField::Colour},
                          {"belly", ArtField::Colour},
                          {"mane", ArtField::Colour},
                          {"spots", ArtField::Colour},
                          {"eyes", ArtField::Colour},
                          {"horn", ArtField::Colour},
                          {"aura", ArtField::Colour},
                          {"crest", ArtField::Colour},
                          {"shellColour", ArtField::Colour}}) {}

void QuadrupedPainter::check(const orvane::AnimationSource& animation) const {
    look_.check(animation);
}

// Fills in a look, with fallbacks for absent fields, then poses and draws the beast. The context
// is restored at the end, so shift and scale don't leak into later drawing.
void QuadrupedPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    QuadrupedLook look;
    look.head = look_.choice(frame, "head", "dog");
    look.tail = look_.choice(frame, "tail", "thin");
    look.shell = look_.choice(frame, "shell", "none");
    look.skin = look_.colour(frame, "skin", "#a07048");
    look.belly = look_.colour(frame, "belly", "#d8b890");
    look.hasMane = look_.has(frame, "mane");
    look.mane = look_.colour(frame, "mane", "#7a4a20");
    look.hasSpots = look_.has(frame, "spots");
    look.spots = look_.colour(frame, "spots", "#3a3030");
    look.eyes = look_.colour(frame, "eyes", "#f0c030");
    look.horn = look_.colour(frame, "horn", "#e8e0c8");
    look.hasAura = look_.has(frame, "aura");
    look.hasCrest = look_.has(frame, "crest");
    look.crest = look_.colour(frame, "crest", "#ff7a20");
    look.aura = look_.colour(frame, "aura", "#ff9030");
    look.shellColour = look_.colour(frame, "shellColour", "#8a8070");
    // The cast drops the fraction and the clamp follows, so 2.9 heads become 2 and 0 becomes 1.
    look.heads = std::clamp(static_cast<int>(look_.number(frame, "heads", 1)), 1, 5);
    look.tails = std::clamp(static_cast<int>(look_.number(frame, "tails", 1)), 1, 9);
    look.legs = look_.number(frame, "legs", 1);
    look.depth = look_.number(frame, "depth", 1);
    look.bulk = look_.number(frame, "bulk", 1);
    look.neck = look_.number(frame, "neck", 1);
    look.headSize = look_.number(frame, "headSize", 1);
    look.tailRise = look_.number(frame, "tailRise", 0);

    // The motion says what the beast is doing in this frame; the look's move and leap then shape
    // the pose.
    UnitMotion motion = UnitMotion::of(frame);
    QuadrupedPose pose =
        QuadrupedPose::of(motion, frame.step, frame.steps, look_.choice(frame, "move", "breath"),
                          look_.number(frame, "leap", DEFAULT_LEAP));

    // A length of 200 gives a scale of 2. The shift is applied before the scale, so it is not
    // multiplied by it.
    double scale = look_.number(frame, "length", 200) / FIGURE_LENGTH;
    cairo_save(cr);
    cairo_translate(cr, look_.number(frame, "shift", 0), 0);
    cairo_scale(cr, scale, scale);
    BeastBrush brush(cr, scale);
    // The figure is a temporary that lasts until draw returns, so its references to brush, look
    // and pose stay valid.
    QuadrupedFigure(brush, look, pose).draw();
    cairo_restore(cr);
}

} // namespace tq::content::anim::beasts
