/*
 * Turns a move's name, a moment in it and a figure's look into the pose and effects to draw.
 * HumanoidMoves::stance finds the move in a fixed table and calls its function, which edits the
 * ready pose for the figure's weapon into key poses and, in many moves, blends between them. Moves
 * with a blow are mostly timed by strike: below 0 in the approach, 0 on the blow, above 0
 * afterwards. Others read cycle, t or step. Apart from constant tables nothing is kept between
 * calls, so frames need no particular order.
 */
#include "tools/content/anim/humanoid/HumanoidMoves.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "tools/content/anim/ArtKit.h"
#include "tools/content/anim/ArtPainter.h"

namespace tq::content::anim {
namespace {

// Radians in a full turn; cycle times TURN gives an angle that is back where it began when cycle
// has gone from 0 to 1.
constexpr double TURN = 2 * M_PI;
/// Poses of a stroke: the wind-up before the blow is held this far ahead of it, and the
/// follow-through this far after.
constexpr double WIND_UP_AT = -0.45;
// Halfway through the recovery; from here to strike 1 a stroke heads back towards the ready pose.
constexpr double FOLLOW_AT = 0.5;
// How much of the wind-up a stroke already has at strike -1. The first frame is thus nearly wound
// up, and the rest is made up by -0.45.
constexpr double FIRST_WIND_UP = 0.85;
// How much of the way back to ready a stroke has covered at strike 1, so it ends short of the
// ready pose itself.
constexpr double LAST_SETTLE = 0.6;
// strike is a double, so a blow frame worked out by division may miss 0 by a rounding error; this
// much still counts.
constexpr double ON_BLOW = 1e-6;

// Effects that last a single frame hang on this test: a strike of 0.0000005 passes and 0.001 does
// not. A move whose frames step over strike 0 shows none of them.
bool onBlow(double strike) {
    return std::abs(strike) < ON_BLOW;
}

// A pose and the time at which it is reached, on whichever scale the caller hands to keyed: strike
// in the blows, t in moves that run straight through.
struct Key {
    double at;
    HumanoidPose pose;
};

/// The pose between the two keys around `at`, eased.
HumanoidPose keyed(std::initializer_list<Key> keys, double at) {
    // The first key is read without a check, so the list needs at least one, with times in rising
    // order.
    const Key* before = keys.begin();
    if (at <= before->at)
        return before->pose;
    // before trails next by one key. Getting here means at is later than before->at, so a match
    // has a span above zero and the division holds even where two keys share a time. With keys at
    // -0.2 and 0, an at of -0.1 gives ease 0.1 / 0.2 = 0.5.
    for (const Key* next = before + 1; next != keys.end(); before = next++)
        if (at <= next->at)
            return HumanoidPose::mix(before->pose, next->pose,
                                     ease((at - before->at) / (next->at - before->at)));
    // Past the last key its pose is held.
    return before->pose;
}

// The pose comes in by value, so the caller's own stays as it was and one ready pose can feed
// several edits. Joints that the edit does not name keep their starting value, which is why the
// key poses below list just what differs.
HumanoidPose edited(HumanoidPose pose, const std::function<void(HumanoidPose&)>& edit) {
    edit(pose);
    return pose;
}

// played asks this to hold back the smear of a weapon stroke when the figure fights with its
// fists.
bool barehanded(const HumanoidLook& look) {
    return look.weapon == "fists";
}

/// A blow in three poses: wound up, striking, followed through.
struct Stroke {
    // The stroke functions fill these fields by position, so their order matters. A stroke that
    // gives three poses and stops takes the defaults below; jab, uppercut and the kicks add spark,
    // sparkAt and smear after the poses.
    HumanoidPose windUp;
    HumanoidPose blow;
    HumanoidPose follow;
    // For strokes that give no spark of their own; lunge and overhead raise it after building the
    // poses.
    double spark = 0.12;
    HumanoidFlourish::Target sparkAt = HumanoidFlourish::WeaponEnd;
    bool smear = true;
};

// Blends a stroke's three poses over strike -1 to 1 and puts its effects on the blow frame. A
// strike of 0.25 lies halfway between the blow at 0 and the follow-through at 0.5, so ease gets
// 0.5.
HumanoidStance played(const Stroke& stroke, const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidStance stance;
    stance.pose = keyed({{-1, HumanoidPose::mix(ready, stroke.windUp, FIRST_WIND_UP)},
                         {WIND_UP_AT, stroke.windUp},
                         {0, stroke.blow},
                         {FOLLOW_AT, stroke.follow},
                         {1, HumanoidPose::mix(stroke.follow, ready, LAST_SETTLE)}},
                        time.strike);
    // Off the blow frame the flourish keeps its defaults. Moves built on played set their own
    // effects after this call, and so override these.
    if (onBlow(time.strike)) {
        stance.flourish.smear = stroke.smear && !barehanded(look);
        // The smear begins where the weapon was when wound up: for slash pi + 1.5, about 4.64,
        // while the blow holds it at 1.35.
        stance.flourish.smearFrom = stroke.windUp.weapon;
        stance.flourish.spark = stroke.spark;
        stance.flourish.sparkAt = stroke.sparkAt;
    }
    return stance;
}

// Standing, running and falling.

HumanoidStance breathe(const MoveTime& time, const HumanoidLook& look) {
    // wave and rise both repeat when cycle grows by 1, so the last frame joins the first. At
    // cycles 0, 0.25, 0.5 and 0.75 wave is 0, 1, 0, -1 and rise is 0, 0.5, 1, 0.5: the arms sway a
    // quarter cycle ahead of the chest.
    double wave = std::sin(time.cycle * TURN);
    double rise = (1 - std::cos(time.cycle * TURN)) / 2;
    HumanoidStance stance;
    stance.pose = edited(HumanoidMoves::ready(look), [&](HumanoidPose& p) {
        // Breathing in lifts the chest and straightens the knees; breathing out settles both.
        p.breath = 0.05 * rise;
        p.nod = -0.06 * wave;
        // Added to the ready angles instead of replacing them, so that fists, staff and sword keep
        // their own hold while they sway.
        p.shoulderFront += 0.08 * wave;
        p.elbowFront += 0.1 * wave;
        p.shoulderBack -= 0.08 * wave;
        p.weapon += 0.07 * wave;
        p.lean += 0.03 * rise;
        // As rise falls the thighs go forward and the shins back, so the knees bend most at rise 0
        // and are at the ready stance at rise 1.
        p.thighFront += 0.08 * (1 - rise);
        p.shinFront -= 0.08 * (1 - rise);
        p.thighBack += 0.08 * (1 - rise);
        p.shinBack -= 0.1 * (1 - rise);
        p.flow = 0.2 * rise;
    });
    return stance;
}

// The legs run half a cycle apart: the front thigh follows the sine and the back thigh its
// negative. Legs, lean and back arm are set outright, while the front arm moves about its ready
// angle.
HumanoidStance run(const MoveTime& time, const HumanoidLook& look) {
    double angle = time.cycle * TURN;
    double swing = std::sin(angle);
    HumanoidStance stance;
    stance.pose = edited(HumanoidMoves::ready(look), [&](HumanoidPose& p) {
        p.lean = 0.22;
        p.thighFront = 0.15 + 0.7 * swing;
        // The shin has a direction of its own, so it is taken from the thigh, which must be set
        // first. The knee folds by up to 0.9 more while the thigh swings forward, when the cosine
        // is above 0. At cycle 0 thigh and shin are 0.15 and -1.0, folded; at 0.25 they are 0.85
        // and 0.6, reaching ahead.
        p.shinFront = p.thighFront - 0.25 - 0.9 * std::max(0.0, std::cos(angle));
        p.thighBack = 0.15 - 0.7 * swing;
        p.shinBack = p.thighBack - 0.25 - 0.9 * std::max(0.0, -std::cos(angle));
        // Both arms swing against the leg of their own side.
        p.shoulderBack = 0.1 + 0.7 * swing;
        p.elbowBack = p.shoulderBack + 1.0;
        // Half the back arm's swing, so the weapon's hold is not lost in the run.
        p.shoulderFront += -0.35 * swing;
        p.elbowFront += -0.2 * swing;
        // The doubled angle gives two bobs a cycle, one for each stride: 0 at cycles 0 and 0.5,
        // and the full 0.03 at 0.25 and 0.75.
        p.lift = 0.03 * (1 - std::cos(2 * angle)) / 2;
        p.flow = 1;
    });
    return stance;
}

// Runs once by t from the hit to the ground. Three poses are prepared, but a figure passes through
// two of them: hurt, then lying or collapsed.
HumanoidStance fall(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose hurt = edited(ready, [](HumanoidPose& p) {
        p.lean = -0.4;
        p.nod = -0.35;
        p.shoulderFront = 1.3;
        p.elbowFront = 2.0;
        p.weapon = 1.7;
        p.shoulderBack = 1.0;
        p.elbowBack = 1.7;
        p.thighFront = 0.45;
        p.shinFront = 0.15;
        p.thighBack = -0.1;
        p.shinBack = -0.3;
        p.shift = -0.04;
    });
    // Either way the arms lie along the sides; on its back the weapon drops by the legs, on its
    // face it lies along them, so that the body lies no longer than it stands.
    HumanoidPose lying = edited(ready, [&](HumanoidPose& p) {
        p.fall = 1;
        p.lean = 0;
        // In these pairs the first value is for falling on the face, the second for falling on the
        // back.
        p.nod = look.fallsForward ? -0.2 : 0.15;
        p.shoulderFront = look.fallsForward ? 0.35 : 0.6;
        p.elbowFront = look.fallsForward ? 0.15 : 0.3;
        p.weapon = look.fallsForward ? M_PI + 0.1 : 0.1;
        p.shoulderBack = look.fallsForward ? 0.25 : -0.5;
        p.elbowBack = look.fallsForward ? 0.05 : -0.2;
        p.thighFront = look.fallsForward ? -0.15 : 0.5;
        p.shinFront = look.fallsForward ? -0.5 : -0.1;
        p.thighBack = look.fallsForward ? 0.05 : 0.15;
        p.shinBack = look.fallsForward ? -0.1 : -0.05;
    });
    // A skeleton's knees give way and it falls apart where it stood.
    HumanoidPose collapsed = edited(ready, [](HumanoidPose& p) {
        // heap takes the place of fall, which keeps its ready value: the skeleton sinks on the
        // spot instead of tipping over.
        p.heap = 1;
        p.lean = 0.5;
        p.nod = 0.4;
        p.thighFront = 1.5;
        p.shinFront = -0.3;
        p.thighBack = 1.2;
        p.shinBack = -0.6;
        p.shoulderFront = 0.3;
        p.elbowFront = 0.1;
        p.shoulderBack = 0.2;
        p.elbowBack = 0;
        p.weapon = 0.4;
    });
    HumanoidStance stance;
    // limbs decides before fallsForward has a say, so a bone figure collapses whichever way it is
    // told to fall. Flesh and wood both end lying, and the end pose holds beyond t 1.
    stance.pose = keyed({{0, hurt}, {1, look.limbs == "bone" ? collapsed : lying}}, time.t);
    return stance;
}

// The strokes of weapons and fists.

Stroke slash(const HumanoidPose& ready) {
    // Angles are in radians: in these poses an arm near 0 hangs, near 1.57 reaches ahead and near
    // pi points up. Forearm and shin have their own directions, so equal numbers in shoulder and
    // elbow mean a straight arm. The weapon goes from about 4.64 to 1.35 and then 0.65, falling
    // throughout, so the blade comes from behind the head, over and down.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.1;
                       p.shoulderFront = M_PI + 0.5;
                       p.elbowFront = M_PI + 0.9;
                       p.weapon = M_PI + 1.5;
                       p.shoulderBack = 0.6;
                       p.elbowBack = 1.2;
                       p.thighFront = 0.35;
                       p.thighBack = -0.3;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.25;
                       p.shoulderFront = 1.5;
                       p.elbowFront = 1.6;
                       p.weapon = 1.35;
                       p.shoulderBack = -0.6;
                       p.elbowBack = -0.3;
                       p.thighFront = 0.7;
                       p.shinFront = 0.2;
                       p.thighBack = -0.45;
                       p.shinBack = -0.6;
                       p.shift = 0.05;
                   }),
            edited(ready, [](HumanoidPose& p) {
                // Legs and shift repeat the blow's values, so the feet stay planted while the arm
                // and weapon travel on.
                p.lean = 0.3;
                p.shoulderFront = 0.95;
                p.elbowFront = 0.8;
                p.weapon = 0.65;
                p.shoulderBack = -0.5;
                p.thighFront = 0.7;
                p.shinFront = 0.2;
                p.thighBack = -0.45;
                p.shinBack = -0.6;
                p.shift = 0.05;
            })};
}

Stroke upswing(const HumanoidPose& ready) {
    // The weapon's angle rises where slash lets it fall: -1.35, low and behind, then 2.3, then
    // 3.0, almost upright. The legs straighten out of a crouch on the way.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.25;
                       p.shoulderFront = 0.2;
                       p.elbowFront = -0.2;
                       p.weapon = -1.35;
                       p.thighFront = 0.85;
                       p.shinFront = 0.0;
                       p.thighBack = -0.5;
                       p.shinBack = -1.0;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.05;
                       p.shoulderFront = 2.1;
                       p.elbowFront = 2.3;
                       p.weapon = 2.3;
                       p.shoulderBack = -0.4;
                       p.elbowBack = 0.2;
                       p.thighFront = 0.3;
                       p.shinFront = 0.1;
                       p.thighBack = -0.25;
                       p.shinBack = -0.3;
                       // Named in the blow alone, so the small hop is gone again by the
                       // follow-through.
                       p.lift = 0.05;
                   }),
            edited(ready, [](HumanoidPose& p) {
                p.lean = -0.1;
                p.shoulderFront = 2.5;
                p.elbowFront = 2.75;
                p.weapon = 3.0;
                p.thighFront = 0.3;
                p.thighBack = -0.25;
            })};
}

Stroke thrust(const HumanoidPose& ready) {
    // Wind-up and blow both hold the weapon at 1.57, level, and the forearm barely turns (1.5 to
    // 1.57), so the point travels straight instead of swinging. The reach comes from the shoulder,
    // going from -0.45 to 1.55, and from the shift and the long front step.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.1;
                       p.shoulderFront = -0.45;
                       p.elbowFront = 1.5;
                       p.weapon = 1.57;
                       p.shoulderBack = 0.5;
                       p.elbowBack = 1.1;
                       p.thighFront = 0.4;
                       p.thighBack = -0.3;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.35;
                       p.shoulderFront = 1.55;
                       p.elbowFront = 1.57;
                       p.weapon = 1.57;
                       p.shoulderBack = -0.9;
                       p.elbowBack = -0.7;
                       p.thighFront = 1.0;
                       p.shinFront = 0.3;
                       p.thighBack = -0.7;
                       p.shinBack = -0.8;
                       p.shift = 0.12;
                   }),
            edited(ready, [](HumanoidPose& p) {
                p.lean = 0.3;
                p.shoulderFront = 1.35;
                p.elbowFront = 1.45;
                p.weapon = 1.5;
                p.thighFront = 0.9;
                p.shinFront = 0.3;
                p.thighBack = -0.6;
                p.shinBack = -0.7;
                p.shift = 0.1;
            })};
}

/// A thrust thrown from a bound: the whole body springs forward behind the point.
Stroke lunge(const HumanoidPose& ready) {
    // Built on thrust with the body and legs changed. Arms and weapon are not named here, so an
    // edit to them in thrust changes this move too.
    Stroke stroke = thrust(ready);
    stroke.windUp.lean = -0.2;
    stroke.windUp.shift = -0.08;
    stroke.windUp.thighFront = 0.6;
    stroke.windUp.shinFront = -0.2;
    stroke.windUp.thighBack = -0.2;
    stroke.windUp.shinBack = -0.9;
    stroke.blow.lean = 0.6;
    // The spring forward: shift goes from -0.08 to 0.4, where thrust reaches 0.12 on its blow.
    stroke.blow.shift = 0.4;
    stroke.blow.lift = 0.03;
    stroke.blow.thighFront = 1.25;
    stroke.blow.shinFront = 0.35;
    stroke.blow.thighBack = -0.9;
    stroke.blow.shinBack = -1.2;
    stroke.blow.flow = 1;
    // A little less than on the blow, so the body stays close to where the bound took it until the
    // stroke settles.
    stroke.follow.shift = 0.32;
    stroke.follow.lean = 0.45;
    stroke.spark = 0.15;
    return stroke;
}

Stroke overhead(const HumanoidPose& ready, double leap) {
    // leap is the height of the wind-up: chop passes 0, leap-slash 0.1 and leapChop 0.15.
    // greatBlow borrows the blow pose from here, so a change to it shows in four moves.
    Stroke stroke{edited(ready,
                         [&](HumanoidPose& p) {
                             p.lift = leap;
                             p.lean = -0.15;
                             p.shoulderFront = M_PI + 0.3;
                             p.elbowFront = M_PI + 0.5;
                             p.weapon = M_PI + 0.9;
                             p.shoulderBack = M_PI + 0.1;
                             p.elbowBack = M_PI + 0.3;
                             // In the air the knees are drawn up, with thighs at 1.3 and 0.6; with
                             // leap 0 the feet stay apart on the ground, at 0.4 and -0.3.
                             p.thighFront = leap > 0 ? 1.3 : 0.4;
                             p.shinFront = leap > 0 ? -0.1 : 0.1;
                             p.thighBack = leap > 0 ? 0.6 : -0.3;
                             p.shinBack = -0.6;
                         }),
                  edited(ready,
                         [](HumanoidPose& p) {
                             // No lift is named, so the blow lands at the ready pose's height
                             // however high the leap was.
                             p.lean = 0.4;
                             p.shoulderFront = 1.2;
                             p.elbowFront = 1.1;
                             p.weapon = 0.95;
                             p.shoulderBack = 1.0;
                             p.elbowBack = 1.2;
                             p.thighFront = 1.1;
                             p.shinFront = 0.1;
                             p.thighBack = -0.6;
                             p.shinBack = -1.2;
                         }),
                  {}};
    // Fills the pose left empty above. With follow-through and blow alike, the weapon rests where
    // it landed from strike 0 to 0.5 before the figure straightens.
    stroke.follow = stroke.blow;
    stroke.spark = 0.2;
    return stroke;
}

Stroke jab(const HumanoidPose& ready) {
    // The shoulders work against each other: the front one goes from 0.3 to 1.6 while the back one
    // goes from 0.9 to -0.3. flashDash also takes its blow and follow-through from here.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.05;
                       p.shoulderFront = 0.3;
                       p.elbowFront = 2.7;
                       p.shoulderBack = 0.9;
                       p.elbowBack = 2.0;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.3;
                       p.shoulderFront = 1.6;
                       p.elbowFront = 1.6;
                       p.shoulderBack = -0.3;
                       p.elbowBack = 0.9;
                       p.thighFront = 0.6;
                       p.thighBack = -0.45;
                       p.shinBack = -0.5;
                       p.shift = 0.06;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.2;
                       p.shoulderFront = 1.2;
                       p.elbowFront = 2.0;
                       p.thighFront = 0.5;
                       p.thighBack = -0.4;
                   }),
            0.1,
            HumanoidFlourish::WeaponEnd,
            false};
}

Stroke kick(const HumanoidPose& ready) {
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.1;
                       // The knee comes up first with the shin hanging, so that the leg can snap
                       // out from the knee on the blow.
                       p.thighFront = 1.3;
                       p.shinFront = -0.3;
                       p.thighBack = -0.05;
                       p.shinBack = -0.05;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.35;
                       // Thigh and shin nearly agree, so the leg is almost straight and a little
                       // above level, with the body leaning back against it.
                       p.thighFront = 1.95;
                       p.shinFront = 1.9;
                       p.thighBack = -0.1;
                       p.shinBack = -0.1;
                       p.shoulderFront = 0.3;
                       p.elbowFront = 1.6;
                       p.shoulderBack = -0.9;
                       p.elbowBack = -0.5;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       // Arms and back leg are not named, so they return to their ready angles by
                       // strike 0.5.
                       p.lean = -0.15;
                       p.thighFront = 1.0;
                       p.shinFront = 0.3;
                   }),
            0.12,
            HumanoidFlourish::FrontFoot,
            false};
}

Stroke uppercut(const HumanoidPose& ready) {
    // The front forearm climbs from 1.0 to 3.0, almost upright, while the legs push out of a
    // crouch. lift goes to 0.08 on the blow and 0.03 in the follow-through, so the body comes down
    // in steps.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.35;
                       p.shoulderFront = -0.2;
                       p.elbowFront = 1.0;
                       p.thighFront = 0.85;
                       p.shinFront = 0.1;
                       p.thighBack = -0.5;
                       p.shinBack = -1.0;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.15;
                       p.lift = 0.08;
                       p.shoulderFront = 2.8;
                       p.elbowFront = 3.0;
                       p.shoulderBack = -0.5;
                       p.elbowBack = 0.5;
                       p.thighFront = 0.3;
                       p.thighBack = -0.1;
                       p.shinBack = -0.5;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.1;
                       p.lift = 0.03;
                       p.shoulderFront = 2.5;
                       p.elbowFront = 2.9;
                   }),
            0.13,
            HumanoidFlourish::WeaponEnd,
            false};
}

Stroke flyingKick(const HumanoidPose& ready) {
    // The wind-up crouches on the ground with no lift of its own, so the whole jump to 0.28 falls
    // between strike -0.45 and 0. The follow-through at 0.1 is on the way down.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.2;
                       p.thighFront = 0.9;
                       p.shinFront = 0.1;
                       p.thighBack = -0.6;
                       p.shinBack = -1.1;
                       p.shoulderFront = -0.6;
                       p.elbowFront = -0.2;
                       p.shoulderBack = -0.8;
                       p.elbowBack = -0.4;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lift = 0.28;
                       p.lean = -0.3;
                       // Equal angles for thigh and shin make the kicking leg straight, while the
                       // back leg stays tucked beneath.
                       p.thighFront = 1.75;
                       p.shinFront = 1.75;
                       p.thighBack = 0.6;
                       p.shinBack = -0.8;
                       p.shoulderFront = 0.8;
                       p.elbowFront = 2.0;
                       p.shoulderBack = -1.2;
                       p.elbowBack = -0.9;
                       p.flow = 1;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lift = 0.1;
                       p.thighFront = 1.0;
                       p.shinFront = 0.5;
                   }),
            0.16,
            HumanoidFlourish::FrontFoot,
            false};
}

/// A bolt from the staff: the orb flares on the blow.
HumanoidStance cast(const Stroke& stroke, const MoveTime& time, const HumanoidLook& look) {
    // played supplies the pose; its smear and spark are then overwritten, so a spark size given to
    // a staff stroke has no effect here. Keep the overrides after this call.
    HumanoidStance stance = played(stroke, time, look);
    stance.flourish.smear = false;
    stance.flourish.spark = 0;
    // 1 on the blow and 0 from 0.625 away on either side. At strike -0.25 it is 1 - 0.4 = 0.6,
    // which makes tipLight 0.06 + 0.072 = 0.132; its peak is 0.18.
    double nearBlow = 1 - std::min(1.0, std::abs(time.strike) * 1.6);
    stance.flourish.tipLight = 0.06 + 0.12 * nearBlow;
    // The hand's light grows from 0 at strike -1 towards 0.05 and goes out at strike 0, when the
    // orb is brightest.
    stance.flourish.handLight = time.strike < 0 ? 0.05 * (1 + time.strike) : 0;
    if (onBlow(time.strike))
        stance.flourish.spark = 0.1;
    return stance;
}

/// A straight thrust: the staff driven forward at the waist, the orb dipping toward the foe.
Stroke staffThrust(const HumanoidPose& ready) {
    // The staff is held at 1.6, drops to 1.415 on the blow and comes back to 1.6, which is the dip
    // of the orb. The rest of the motion is the arm and body driving forward.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.12;
                       p.shoulderFront = -0.35;
                       p.elbowFront = 1.2;
                       p.weapon = 1.6;
                       p.shoulderBack = 0.6;
                       p.elbowBack = 1.4;
                       p.thighFront = 0.3;
                       p.thighBack = -0.25;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.3;
                       p.shoulderFront = 1.5;
                       p.elbowFront = 1.55;
                       p.weapon = 1.415;
                       p.shoulderBack = -0.7;
                       p.elbowBack = -0.3;
                       p.thighFront = 0.75;
                       p.shinFront = 0.2;
                       p.thighBack = -0.55;
                       p.shinBack = -0.7;
                       p.shift = 0.08;
                       p.flow = 0.5;
                   }),
            edited(ready, [](HumanoidPose& p) {
                p.lean = 0.2;
                p.shoulderFront = 1.3;
                p.elbowFront = 1.5;
                p.weapon = 1.6;
                p.thighFront = 0.6;
                p.thighBack = -0.45;
                p.shift = 0.06;
            })};
}

/// A flick from the shoulder: the staff raised high and its orb snapped out above the head.
Stroke staffHigh(const HumanoidPose& ready) {
    // The staff tips from 3.5, behind the head, to level at 1.57 and springs back to 2.6. The blow
    // names no leg, so the crouch of the wind-up straightens into the ready stance as the orb
    // snaps out.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.1;
                       p.shoulderFront = 0.2;
                       p.elbowFront = 0.9;
                       p.weapon = 3.5;
                       p.thighFront = 0.5;
                       p.shinFront = 0.0;
                       p.thighBack = -0.3;
                       p.shinBack = -0.6;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.1;
                       p.shoulderFront = 1.75;
                       p.elbowFront = 1.85;
                       p.weapon = 1.57;
                       p.shoulderBack = 2.6;
                       p.elbowBack = 2.9;
                   }),
            edited(ready, [](HumanoidPose& p) {
                p.shoulderFront = 2.3;
                p.elbowFront = 2.6;
                p.weapon = 2.6;
                p.shoulderBack = 1.5;
                p.elbowBack = 2.0;
            })};
}

/// An overhead swing: the staff brought from behind the head over and down to chest height.
Stroke staffSwing(const HumanoidPose& ready) {
    // Both arms go up past pi and come down together. The weapon falls from about 4.44 to 1.1 and
    // 0.6; on the blow the arms are still high, and the follow-through brings them down.
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.2;
                       p.nod = -0.15;
                       p.shoulderFront = M_PI + 0.5;
                       p.elbowFront = M_PI + 0.8;
                       p.weapon = M_PI + 1.3;
                       p.shoulderBack = M_PI + 0.1;
                       p.elbowBack = M_PI + 0.4;
                       p.thighFront = 0.4;
                       p.thighBack = -0.3;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.3;
                       p.nod = 0.1;
                       p.shoulderFront = 2.45;
                       p.elbowFront = 2.2;
                       p.weapon = 1.1;
                       p.shoulderBack = 2.2;
                       p.elbowBack = 2.4;
                       p.thighFront = 0.85;
                       p.shinFront = 0.15;
                       p.thighBack = -0.55;
                       p.shinBack = -0.9;
                       p.shift = 0.06;
                       p.flow = 0.7;
                   }),
            edited(ready, [](HumanoidPose& p) {
                p.lean = 0.35;
                p.shoulderFront = 1.9;
                p.elbowFront = 1.5;
                p.weapon = 0.6;
                p.shoulderBack = 1.4;
                p.elbowBack = 1.8;
                p.thighFront = 0.75;
                p.thighBack = -0.5;
                p.shift = 0.05;
            })};
}

/// A two-handed cast from a deep crouch: both hands on the staff, its orb aimed up at the foe.
Stroke staffPush(const HumanoidPose& ready) {
    return {edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = -0.05;
                       p.shoulderFront = 0.1;
                       p.elbowFront = 2.0;
                       p.weapon = 2.6;
                       p.shoulderBack = -0.2;
                       p.elbowBack = 1.9;
                   }),
            edited(ready,
                   [](HumanoidPose& p) {
                       p.lean = 0.25;
                       // Both arms have nearly the same angles here (1.05 and 1.75 against 1.05
                       // and 1.8), which brings the hands together on the staff. Change one arm
                       // and the other has to follow.
                       p.shoulderFront = 1.05;
                       p.elbowFront = 1.75;
                       p.weapon = 1.8;
                       p.shoulderBack = 1.05;
                       p.elbowBack = 1.8;
                       // The deep crouch: front thigh close to level with the shin upright beneath
                       // it, back shin folded far behind.
                       p.thighFront = 1.25;
                       p.shinFront = 0.05;
                       p.thighBack = -0.6;
                       p.shinBack = -1.5;
                       p.flow = 0.4;
                   }),
            edited(ready, [](HumanoidPose& p) {
                p.lean = 0.15;
                p.shoulderFront = 1.0;
                p.elbowFront = 1.6;
                p.weapon = 2.1;
                p.shoulderBack = 0.8;
                p.elbowBack = 1.4;
                p.thighFront = 0.9;
                p.thighBack = -0.5;
                p.shinBack = -1.0;
            })};
}

// The swordsman's skills.

/// The run of a dash: a stride that loops on the frames before the blow.
void dashStride(HumanoidPose& p, double angle) {
    // Changes the caller's pose in place: legs, lean, lift and flow. Arms and weapon are left for
    // the caller to set. The thighs swing about 0.5 and -0.3, so the stride stays stretched; at a
    // quarter turn they stand at 1.1 and -0.9.
    double swing = std::sin(angle);
    p.lean = 0.5;
    p.thighFront = 0.5 + 0.6 * swing;
    p.shinFront = p.thighFront - 0.3 - 0.8 * std::max(0.0, std::cos(angle));
    p.thighBack = -0.3 - 0.6 * swing;
    p.shinBack = p.thighBack - 0.4 - 0.8 * std::max(0.0, -std::cos(angle));
    p.lift = 0.04;
    p.flow = 1;
}

HumanoidStance dashSlash(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    // The approach is a dash with poses of its own and returns early, so slash's wind-up is not
    // played; played takes over once strike reaches 0.
    if (time.strike < 0) {
        HumanoidStance stance;
        stance.pose = edited(ready, [&](HumanoidPose& p) {
            // strike + 1 goes from 0 to 1 over the approach, which is one full stride. A strike of
            // -0.75 gives a quarter turn.
            dashStride(p, (time.strike + 1) * TURN);
            p.shoulderFront = 1.2;
            p.elbowFront = 1.5;
            p.weapon = 1.62;
            p.shoulderBack = -1.1;
            p.elbowBack = -0.7;
        });
        stance.flourish.ghosts = 2;
        stance.flourish.ghostGap = 0.18;
        stance.flourish.streaks = 1;
        stance.flourish.tipLight = 0.05;
        return stance;
    }
    Stroke stroke = slash(ready);
    stroke.windUp.weapon = 1.62;
    MoveTime after = time;
    HumanoidStance stance = played(stroke, after, look);
    if (onBlow(time.strike)) {
        // Replaces the 1.62 that played copied from the wind-up. That is where the dash carries
        // the sword, just 0.27 from the blow's 1.35; pi + 1.4, about 4.54, starts the smear behind
        // the head.
        stance.flourish.smearFrom = M_PI + 1.4;
        stance.flourish.spark = 0.2;
        stance.flourish.cuts = 1;
    }
    return stance;
}

HumanoidStance multiSlash(const MoveTime& time, const HumanoidLook& look) {
    // The weapon's angle at each step: down, up, down, and then up twice to finish. Steps are not
    // blended, so the blade jumps from one angle to the next and the smear joins them.
    static constexpr double BLADE[] = {3.7, 1.1, 2.6, 0.7, 2.2, 3.9};
    static constexpr int STROKES = sizeof(BLADE) / sizeof(BLADE[0]);
    // Steps beyond the table stay on its last angle and negative ones on its first, which keeps
    // both lookups below in range.
    int at = std::clamp(time.step, 0, STROKES - 1);
    HumanoidStance stance;
    stance.pose = edited(HumanoidMoves::ready(look), [&](HumanoidPose& p) {
        p.lean = 0.15 + 0.08 * (at % 2);
        p.weapon = BLADE[at];
        // The arm is worked out from the blade so that they move as one: a blade at 0.7 gives
        // shoulder 0.885 and elbow 0.6, one at 3.7 gives 2.535 and 3.6.
        p.shoulderFront = 0.55 * BLADE[at] + 0.5;
        p.elbowFront = BLADE[at] - 0.1;
        p.shoulderBack = -0.5;
        p.elbowBack = 0.1;
        p.thighFront = 0.55;
        p.shinFront = 0.1;
        p.thighBack = -0.5;
        p.shinBack = -0.5;
    });
    // The first stroke has no earlier angle to smear from; later ones start where the previous
    // blade stood.
    if (at > 0) {
        stance.flourish.smear = true;
        stance.flourish.smearFrom = BLADE[at - 1];
    }
    if (time.strike >= 0) {
        // Goes 1, 2, 3 and then starts again, by step.
        stance.flourish.cuts = 1 + at % 3;
        stance.flourish.spark = 0.1;
    }
    return stance;
}

HumanoidStance whirlwind(const MoveTime& time, const HumanoidLook& look) {
    // The pose stays the same through the spin; facing alone changes. Its sign turns in the second
    // half, and its size does not drop below 0.8.
    static constexpr double FACING[] = {1, 0.8, -1, -0.8};
    // The small addition puts a cycle that rounding left just under a quarter into the quarter it
    // belongs to. The remainder takes cycle 1 back to the first entry. cycle must not be negative,
    // since the remainder would be too and could not index the table.
    int quarter = static_cast<int>(std::floor(time.cycle * 4 + ON_BLOW)) % 4;
    HumanoidStance stance;
    stance.pose = edited(HumanoidMoves::ready(look), [&](HumanoidPose& p) {
        p.facing = FACING[quarter];
        p.lean = 0.1;
        p.shoulderFront = 1.57;
        p.elbowFront = 1.57;
        p.weapon = 1.6;
        p.shoulderBack = 1.4;
        p.elbowBack = 1.3;
        p.thighFront = 0.45;
        p.thighBack = -0.45;
        p.shinBack = -0.3;
        p.lift = 0.04;
        p.flow = 1;
    });
    stance.flourish.whirl = 0.7;
    return stance;
}

// Crouches, raises the weapon, leaps, strikes, then holds the blow before rising. The hold comes
// from giving keyed the same pose at 0 and 0.6.
HumanoidStance greatBlow(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose gather = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.3;
        p.shoulderFront = -0.3;
        p.elbowFront = 0.2;
        p.weapon = -1.0;
        p.thighFront = 0.9;
        p.shinFront = 0.1;
        p.thighBack = -0.5;
        p.shinBack = -1.1;
    });
    HumanoidPose raised = edited(ready, [](HumanoidPose& p) {
        p.lean = -0.05;
        p.shoulderFront = M_PI - 0.6;
        p.elbowFront = M_PI - 0.35;
        p.weapon = M_PI + 0.6;
        p.shoulderBack = M_PI - 0.1;
        p.elbowBack = M_PI;
    });
    // Starts from raised, not from ready, so the back arm stays up without being named.
    HumanoidPose leap = edited(raised, [](HumanoidPose& p) {
        p.lift = 0.04;
        p.lean = -0.2;
        p.shoulderFront = M_PI - 0.15;
        p.elbowFront = M_PI + 0.15;
        p.weapon = M_PI + 1.0;
        p.thighFront = 1.4;
        p.shinFront = 0.0;
        p.thighBack = 0.7;
        p.shinBack = -0.5;
        p.flow = 1;
    });
    // overhead's grounded blow with the weapon brought lower, 0.7 in place of 0.95.
    HumanoidPose blow = overhead(ready, 0).blow;
    blow.weapon = 0.7;
    HumanoidStance stance;
    stance.pose =
        keyed({{-1, gather}, {-0.55, raised}, {-0.2, leap}, {0, blow}, {0.6, blow}, {1, ready}}, time.strike);
    // The aura and the light on the tip grow together through the approach: at strike -0.2 they
    // are 0.28 and 0.12. Both stop at strike 0.
    if (time.strike < 0)
        stance.flourish.aura = 0.35 * (1 + time.strike);
    stance.flourish.tipLight = time.strike < 0 ? 0.15 * (1 + time.strike) : 0;
    if (onBlow(time.strike)) {
        stance.flourish.smear = true;
        stance.flourish.smearFrom = M_PI + 0.9;
        stance.flourish.spark = 0.3;
        // Full on the blow, then 0.6 while the blow pose is held. From strike 0.6, as the figure
        // starts to rise, the quake is left at its default.
        stance.flourish.quake = 1;
    } else if (time.strike > 0 && time.strike < 0.6) {
        stance.flourish.quake = 0.6;
    }
    return stance;
}

// The magician's skills.

HumanoidStance dash(const MoveTime& time, const HumanoidLook& look) {
    // Has no blow, so it is timed by t alone: one blend from the crouch to the body stretched out
    // in flight.
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose crouch = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.3;
        p.weapon = 3.8;
        p.thighFront = 0.9;
        p.shinFront = 0.1;
        p.thighBack = -0.5;
        p.shinBack = -1.0;
    });
    HumanoidPose away = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.6;
        p.lift = 0.08;
        p.shoulderFront = -0.9;
        p.elbowFront = -0.7;
        p.weapon = -1.45;
        p.shoulderBack = 1.2;
        p.elbowBack = 1.6;
        p.thighFront = 1.1;
        p.shinFront = 0.5;
        p.thighBack = -0.8;
        p.shinBack = -1.3;
        p.flow = 1;
    });
    HumanoidStance stance;
    stance.pose = keyed({{0, crouch}, {1, away}}, time.t);
    // The ghosts appear at once past the halfway mark, whereas the streaks grow evenly with t and
    // the aura fades from 0.15 to 0.
    stance.flourish.ghosts = time.t > 0.5 ? 3 : 0;
    stance.flourish.ghostGap = 0.11;
    stance.flourish.streaks = time.t;
    stance.flourish.aura = 0.15 * (1 - time.t);
    return stance;
}

HumanoidStance summon(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    // The front arm is not named and keeps its ready hold, with the weapon upright; the back hand
    // is the one that gathers.
    HumanoidPose gather = edited(ready, [](HumanoidPose& p) {
        p.lean = -0.05;
        p.weapon = M_PI;
        p.shoulderBack = 0.3;
        p.elbowBack = 2.2;
    });
    HumanoidPose call = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.1;
        p.shoulderFront = 2.0;
        p.elbowFront = 2.15;
        p.weapon = 2.2;
        p.shoulderBack = 2.0;
        p.elbowBack = 2.2;
        p.thighFront = 0.45;
        p.thighBack = -0.35;
    });
    HumanoidStance stance;
    // The call is held from the blow until 0.7, and the last 0.3 takes the figure back to ready.
    stance.pose = keyed({{-1, gather}, {0, call}, {0.7, call}, {1, ready}}, time.strike);
    // Brightest on the blow, at 0.12, and down to 0.06 at strike -1 and 1.
    stance.flourish.handLight = 0.06 + 0.06 * (1 - std::abs(time.strike));
    stance.flourish.tipLight = 0.08;
    // The ring appears with the blow and widens afterwards, from 0.35 at strike 0 to 0.6 at strike
    // 1.
    if (time.strike >= 0)
        stance.flourish.ring = 0.35 + 0.25 * time.strike;
    if (onBlow(time.strike))
        stance.flourish.spark = 0.12;
    return stance;
}

HumanoidStance raise(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose up = edited(ready, [](HumanoidPose& p) {
        p.lean = -0.12;
        p.nod = -0.25;
        p.shoulderFront = 1.95;
        p.elbowFront = 2.1;
        p.weapon = 2.15;
        p.shoulderBack = 2.3;
        p.elbowBack = 2.7;
    });
    HumanoidStance stance;
    // Starts and ends exactly in the ready pose, with the raised pose held from the blow to 0.8.
    stance.pose = keyed({{-1, ready}, {0, up}, {0.8, up}, {1, ready}}, time.strike);
    // Climbs from 0 to 1 in the approach, stays at 1 while the pose is held and drops to 0.3 as
    // the arms come down. The tip's light follows it: 0.08, then 0.18, then 0.11.
    double power = time.strike < 0 ? 1 + time.strike : (time.strike < 0.8 ? 1 : 0.3);
    stance.flourish.tipLight = 0.08 + 0.1 * power;
    // Both halves give 0.3 at strike 0, so the swirl grows without a jump, up to 0.7 at strike 1.
    // Changing one 0.3 means changing the other.
    stance.flourish.swirl = time.strike < 0 ? 0.3 * power : 0.3 + 0.4 * time.strike;
    if (onBlow(time.strike))
        stance.flourish.spark = 0.14;
    return stance;
}

HumanoidStance blast(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose aim = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.15;
        p.shoulderFront = 1.45;
        p.elbowFront = 1.6;
        p.weapon = 1.65;
        p.shoulderBack = 1.3;
        p.elbowBack = 1.5;
        p.thighFront = 0.55;
        p.thighBack = -0.5;
        p.shinBack = -0.5;
        p.flow = 0.6;
    });
    HumanoidStance stance;
    // Takes aim in the first 0.12 of the move and holds it until 0.9. There is no single blow, so
    // no effect here depends on strike.
    stance.pose = keyed({{0, ready}, {0.12, aim}, {0.9, aim}, {1, ready}}, time.t);
    stance.flourish.tipLight = 0.12;
    // Grows from 0.3 to 1.5 and is full from t 0.92, just after the aim starts to drop. At t 0.46
    // it is 0.9.
    stance.flourish.blast = 0.3 + 1.2 * std::min(1.0, time.t / 0.92);
    stance.flourish.aura = 0.1;
    return stance;
}

// The monk's skills.

HumanoidStance flashDash(const MoveTime& time, const HumanoidLook& look) {
    // Where in strike the gathering ends and the rush begins, leaving the last quarter of the
    // approach for the dash.
    constexpr double DASH_FROM = -0.25;
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose gather = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.2;
        p.shoulderFront = 0.6;
        p.elbowFront = 2.6;
        p.shoulderBack = 0.5;
        p.elbowBack = 2.5;
        p.thighFront = 0.8;
        p.shinFront = 0.1;
        p.thighBack = -0.55;
        p.shinBack = -1.1;
    });
    HumanoidPose rush = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.7;
        p.lift = 0.06;
        p.shoulderFront = 1.75;
        p.elbowFront = 1.7;
        p.shoulderBack = -1.3;
        p.elbowBack = -1.0;
        p.thighFront = 1.0;
        p.shinFront = 0.4;
        p.thighBack = -1.0;
        p.shinBack = -1.3;
        p.flow = 1;
    });
    // The wind-up of this jab is not used, since the rush leads straight into its blow.
    Stroke punch = jab(ready);
    HumanoidStance stance;
    if (time.strike < DASH_FROM) {
        // The factor 2 makes the gathering quick: the value passed to ease is 0 at strike -1 and
        // already 1 at -0.625, halfway through this phase.
        stance.pose = HumanoidPose::mix(ready, gather, ease((time.strike + 1) / (1 + DASH_FROM) * 2));
        stance.flourish.aura = 0.3 * (time.strike + 1);
        stance.flourish.handLight = 0.05 + 0.05 * (time.strike + 1);
    } else if (time.strike < 0) {
        // One fixed pose for the whole rush; the speed is told by ghosts and streaks.
        stance.pose = rush;
        stance.flourish.ghosts = 4;
        stance.flourish.ghostGap = 0.14;
        stance.flourish.streaks = 1;
        stance.flourish.handLight = 0.08;
    } else {
        // The recovery ends fully in the ready pose, where a stroke run through played would stop
        // short of it.
        stance.pose = keyed({{0, punch.blow}, {0.5, punch.follow}, {1, ready}}, time.strike);
        if (onBlow(time.strike)) {
            stance.flourish.spark = 0.25;
            stance.flourish.palms = 1;
        }
    }
    return stance;
}

HumanoidStance palmBarrage(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose drawn = edited(ready, [](HumanoidPose& p) {
        p.lean = -0.05;
        p.shoulderFront = -0.3;
        p.elbowFront = 1.6;
        p.shoulderBack = -0.4;
        p.elbowBack = 1.5;
        p.thighFront = 0.55;
        p.thighBack = -0.5;
        p.shinBack = -0.6;
    });
    HumanoidStance stance;
    if (time.strike < 0) {
        // The arms are already on their way back in the first frame: ease gets 0.5 at strike -1
        // and 1 at -0.5.
        stance.pose = HumanoidPose::mix(ready, drawn, ease(time.strike + 1.5));
        stance.flourish.handLight = 0.05 + 0.08 * (time.strike + 1);
        stance.flourish.aura = 0.2 * (time.strike + 1);
        return stance;
    }
    // The hand is chosen by step and not by strike, so the arms swap on successive steps: even
    // steps strike with the front hand, odd ones with the back.
    bool frontHand = time.step % 2 == 0;
    // Starts from drawn, so the wide legs hold still while the arms change.
    stance.pose = edited(drawn, [&](HumanoidPose& p) {
        p.lean = 0.25;
        p.shift = 0.04;
        p.shoulderFront = frontHand ? 1.6 : 0.6;
        p.elbowFront = frontHand ? 1.6 : 2.2;
        p.shoulderBack = frontHand ? 0.6 : 1.6;
        p.elbowBack = frontHand ? 2.2 : 1.6;
    });
    // Thins out for the last tenth of the move, while the light and the spark stay on.
    stance.flourish.palms = time.strike < 0.9 ? 5 : 2;
    stance.flourish.handLight = 0.08;
    stance.flourish.spark = 0.1;
    return stance;
}

HumanoidStance spinKick(const MoveTime& time, const HumanoidLook& look) {
    double angle = time.cycle * TURN;
    double facing = std::cos(angle);
    HumanoidStance stance;
    stance.pose = edited(HumanoidMoves::ready(look), [&](HumanoidPose& p) {
        // Follows the cosine of the spin but keeps its size at 0.8 or more. At cycle 0.3 the
        // cosine is about -0.31 and facing becomes -0.8; at cycle 0.5 it is -1. A cosine of
        // exactly 0 counts as facing forward.
        p.facing = facing < 0 ? std::min(-0.8, facing) : std::max(0.8, facing);
        p.lift = 0.12;
        p.lean = -0.25;
        p.thighFront = 1.7;
        p.shinFront = 1.7;
        p.thighBack = 0.1;
        p.shinBack = -0.5;
        p.shoulderFront = 1.0;
        p.elbowFront = 2.2;
        p.shoulderBack = -1.3;
        p.elbowBack = -1.0;
        p.flow = 1;
    });
    stance.flourish.whirl = 0.8;
    // Flickers: even steps have a spark at the foot and odd ones none.
    stance.flourish.spark = time.step % 2 == 0 ? 0.08 : 0;
    stance.flourish.sparkAt = HumanoidFlourish::FrontFoot;
    return stance;
}

HumanoidStance leapSlam(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose rise = edited(ready, [](HumanoidPose& p) {
        p.lift = 0.4;
        p.lean = -0.1;
        p.shoulderFront = M_PI - 0.1;
        p.elbowFront = M_PI + 0.2;
        p.shoulderBack = M_PI - 0.2;
        p.elbowBack = M_PI + 0.1;
        p.thighFront = 1.5;
        p.shinFront = 0.1;
        p.thighBack = 0.9;
        p.shinBack = -0.3;
        p.flow = 1;
    });
    // Starts from rise, so the tucked legs and raised arms carry over; height and spin are what
    // change.
    HumanoidPose peak = edited(rise, [](HumanoidPose& p) {
        p.lift = 0.55;
        p.spin = -0.3;
    });
    HumanoidPose slam = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.55;
        p.shoulderFront = 0.6;
        p.elbowFront = 0.4;
        p.shoulderBack = 0.4;
        p.elbowBack = 0.3;
        p.thighFront = 1.2;
        p.shinFront = 0.1;
        p.thighBack = -0.6;
        p.shinBack = -1.45;
    });
    HumanoidStance stance;
    // The first key is already in the air, 0.4 up, so the move opens mid-jump. It ends 0.6 of the
    // way from the slam back to ready.
    stance.pose =
        keyed({{0, rise}, {0.33, peak}, {0.67, slam}, {1, HumanoidPose::mix(slam, ready, 0.6)}}, time.t);
    // The effects have three phases of their own, set apart from the key times: light and streaks
    // until 0.5, then the spark and full quake around the slam at 0.67, and from 0.8 a fading
    // quake.
    if (time.t < 0.5) {
        stance.flourish.handLight = 0.1;
        stance.flourish.aura = 0.25;
        stance.flourish.streaks = 0.6;
    } else if (time.t < 0.8) {
        stance.flourish.spark = 0.3;
        stance.flourish.sparkAt = HumanoidFlourish::GroundAhead;
        stance.flourish.quake = 1;
    } else {
        stance.flourish.quake = 0.5;
    }
    return stance;
}

HumanoidStance wheelThrow(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    HumanoidPose hold = edited(ready, [](HumanoidPose& p) {
        p.lean = -0.15;
        p.nod = -0.2;
        p.shoulderFront = M_PI - 0.25;
        p.elbowFront = M_PI - 0.1;
        p.shoulderBack = M_PI + 0.3;
        p.elbowBack = M_PI + 0.4;
        p.thighFront = 0.45;
        p.thighBack = -0.4;
    });
    HumanoidPose throwing = edited(ready, [](HumanoidPose& p) {
        p.lean = 0.35;
        p.shoulderFront = 1.6;
        p.elbowFront = 1.5;
        p.shoulderBack = -0.9;
        p.elbowBack = -0.5;
        p.thighFront = 0.9;
        p.shinFront = 0.3;
        p.thighBack = -0.7;
        p.shinBack = -0.8;
        p.shift = 0.08;
    });
    HumanoidStance stance;
    // The wheel is held overhead from -0.6 to -0.2, which leaves a short, fast throw to strike 0.
    stance.pose = keyed({{-1, ready}, {-0.6, hold}, {-0.2, hold}, {0, throwing}, {1, ready}}, time.strike);
    // The wheel is drawn up to and including strike 0 and then leaves the figure. It grows from
    // 0.2 at strike -1 to 0.32 at -0.4 and keeps that size until thrown.
    if (time.strike <= 0)
        stance.flourish.wheel = 0.12 + 0.2 * std::min(1.0, time.strike + 1.4);
    if (onBlow(time.strike))
        stance.flourish.streaks = 0.8;
    return stance;
}

// A monster's skill: a leap and a chop.

HumanoidStance leapChop(const MoveTime& time, const HumanoidLook& look) {
    HumanoidPose ready = HumanoidMoves::ready(look);
    // The chop of overhead with a higher leap than leap-slash has. The aura swells to 0.2 during
    // the approach and is cut off at the blow, where the quake takes over.
    Stroke chop = overhead(ready, 0.15);
    HumanoidStance stance = played(chop, time, look);
    stance.flourish.aura = time.strike < 0 ? 0.2 * (1 + time.strike) : 0;
    if (onBlow(time.strike))
        stance.flourish.quake = 1;
    return stance;
}

using Move = std::function<HumanoidStance(const MoveTime&, const HumanoidLook&)>;

// Wraps a function that builds a stroke from the ready pose as a table entry. The stroke is built
// again at each call, because its poses depend on the figure's weapon. overhead has a second
// parameter and does not fit, hence the small lambdas in the table.
Move stroked(Stroke (*make)(const HumanoidPose&)) {
    return [make](const MoveTime& time, const HumanoidLook& look) {
        return played(make(HumanoidMoves::ready(look)), time, look);
    };
}

// The same wrapping for staff strokes, but through cast, so that lights replace the smear.
Move casting(Stroke (*make)(const HumanoidPose&)) {
    return [make](const MoveTime& time, const HumanoidLook& look) {
        return cast(make(HumanoidMoves::ready(look)), time, look);
    };
}

// The one list of moves, used by both knows and stance, so a new move needs just an entry here. It
// is built at the first call and constant after that. std::less<> lets a string_view be looked up
// without making a string of it.
const std::map<std::string, Move, std::less<>>& moves() {
    static const std::map<std::string, Move, std::less<>> all{
        {"breathe", breathe},
        {"run", run},
        {"fall", fall},
        {"slash", stroked(slash)},
        {"upswing", stroked(upswing)},
        {"thrust", stroked(thrust)},
        {"lunge", stroked(lunge)},
        {"chop",
         [](const MoveTime& time, const HumanoidLook& look) {
             return played(overhead(HumanoidMoves::ready(look), 0), time, look);
         }},
        {"leap-slash",
         [](const MoveTime& time, const HumanoidLook& look) {
             // Differs from chop by the leap in the wind-up and by a quake on the blow, set after
             // played has filled the flourish.
             HumanoidStance stance = played(overhead(HumanoidMoves::ready(look), 0.1), time, look);
             if (onBlow(time.strike))
                 stance.flourish.quake = 0.8;
             return stance;
         }},
        {"jab", stroked(jab)},
        {"kick", stroked(kick)},
        {"uppercut", stroked(uppercut)},
        {"flying-kick", stroked(flyingKick)},
        {"cast", casting(staffThrust)},
        {"cast-high", casting(staffHigh)},
        {"cast-swing", casting(staffSwing)},
        {"cast-push", casting(staffPush)},
        {"dash-slash", dashSlash},
        {"multi-slash", multiSlash},
        {"whirlwind", whirlwind},
        {"great-blow", greatBlow},
        {"dash", dash},
        {"summon", summon},
        {"raise", raise},
        {"blast", blast},
        {"flash-dash", flashDash},
        {"palm-barrage", palmBarrage},
        {"spin-kick", spinKick},
        {"leap-slam", leapSlam},
        {"wheel-throw", wheelThrow},
        {"leap-chop", leapChop},
    };
    return all;
}

} // namespace

// Names must match exactly, including case and hyphens. Asking here first avoids the ArtError that
// stance throws for an unknown name.
bool HumanoidMoves::knows(std::string_view move) {
    return moves().contains(move);
}

// Looks the move up and passes time and look on unchanged; checking their ranges is left to the
// moves.
HumanoidStance HumanoidMoves::stance(std::string_view move, const MoveTime& time, const HumanoidLook& look) {
    auto found = moves().find(move);
    if (found == moves().end())
        throw ArtError("the humanoid body has no move " + std::string(move));
    return found->second(time, look);
}

// The stance that the moves start from or return to, chosen by weapon. A change here reaches the
// poses above wherever they leave a joint unnamed.
HumanoidPose HumanoidMoves::ready(const HumanoidLook& look) {
    HumanoidPose pose;
    // The guard: both forearms raised in front of the body. weapon is left at its default.
    if (look.weapon == "fists") {
        pose.shoulderFront = 0.7;
        pose.elbowFront = 2.4;
        pose.shoulderBack = 0.35;
        pose.elbowBack = 2.2;
        pose.thighFront = 0.35;
        pose.thighBack = -0.3;
    } else if (look.weapon == "staff" || look.weapon == "halberd" || look.weapon == "spear") {
        // Long weapons share one hold, almost upright at 0.12 short of pi. The back arm and legs
        // keep their defaults, and a weapon that neither branch names keeps the default pose
        // whole.
        pose.shoulderFront = 0.3;
        pose.elbowFront = 1.25;
        pose.weapon = M_PI - 0.12;
    }
    return pose;
}

} // namespace tq::content::anim
