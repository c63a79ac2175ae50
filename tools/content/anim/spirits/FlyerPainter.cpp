#include "tools/content/anim/spirits/FlyerPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/content/anim/spirits/FlyerParts.h"
#include "tools/content/anim/spirits/SpiritKit.h"

namespace tq::content::anim {
namespace {

/// How high the chest stands above the feet, or above the lowest point of a body without legs.
constexpr double PERSON_CHEST = 58;
constexpr double BEAST_CHEST = 28;
/// How far a falling beast dives nose first before it turns over.
constexpr double DIVE = 80 * DEGREE;
/// How high the chest of a fallen figure lies: a person on its back, a beast on its back with its
/// legs in the air.
constexpr double LYING_PERSON = 15;
constexpr double LYING_BEAST = 26;
/// A dragon on its back rests on its raised head and neck, which lie below its chest.
constexpr double LYING_DRAGON = 48;
constexpr double BOB = 3;
/// A flyer on the move leans into its flight, stretched long, and beats its wings past their idle
/// reach; its body rises on each down-stroke.
constexpr double RUSH_LEAN = 18 * DEGREE;
constexpr double PERSON_RUSH_LEAN = 38 * DEGREE;
constexpr double RUSH_STRETCH = 1.14;
constexpr double RUSH_BEAT = 1.3;
constexpr double RUSH_HEAVE = 6;
/// Where the first mote of a "scatter" lands ahead of the ground point, and how far apart the
/// motes land; how high the flyer rises to scatter them.
constexpr double SCATTER_FROM = 16;
constexpr double SCATTER_STEP = 11;
constexpr double SCATTER_RISE = 6;

flyer::Pose poseOf(const UnitMotion& motion, const FrameArt& frame, const std::string& move) {
    flyer::Pose pose;
    pose.flicker = frame.frame * 0.41;
    double cycle = pose::cycle(frame);
    switch (motion.kind) {
    case UnitMotion::Idle: pose.flap = std::sin(2 * M_PI * cycle); break;
    case UnitMotion::Run:
        pose.rushing = true;
        pose.flap = RUSH_BEAT * std::sin(2 * M_PI * cycle);
        break;
    case UnitMotion::Attack:
        pose.attacking = true;
        pose.lunge = pose::lunge(motion.strike);
        pose.flap = 0.8 - std::max(0.0, pose.lunge) * 1.4;
        pose.strike = std::abs(motion.strike) < 0.01;
        break;
    case UnitMotion::Skill:
        pose.casting = true;
        pose.charge = pose::charge(motion.strike);
        pose.flap = 0.9 - (1 - pose.charge) * 0.6;
        pose.cast = std::abs(motion.strike) < 0.01;
        if (move == "scatter")
            pose.scatter = motion.strike < 0 ? motion.strike + 1 : 1;
        break;
    case UnitMotion::Dead:
        pose.dead = true;
        pose.fall = pose::fall(motion);
        pose.flap = 0.6 - pose.fall * 0.6;
        break;
    case UnitMotion::Other: break;
    }
    return pose;
}

/// The "scatter" skill: motes of light rain from under the body onto the ground ahead, and each
/// burns on where it lands. Drawn about the ground point, the chest `chest` above it.
void scatterOf(cairo_t* cr, const flyer::Dress& dress, const flyer::Pose& pose, double chest) {
    constexpr int MOTES = 7;
    for (int mote = 0; mote < MOTES; ++mote) {
        // Each mote leaves the body a little after the one before it and lands further ahead.
        double drop = std::clamp((pose.scatter - mote * 0.05) * 1.6, 0.0, 1.0);
        if (drop <= 0)
            continue;
        double landX = SCATTER_FROM + mote * SCATTER_STEP;
        double startX = 8 + mote * 3;
        double x = mix(startX, landX, drop);
        double y = -chest + 8 + (chest - 8) * drop * drop;
        double twinkle = 0.75 + 0.25 * std::sin(pose.flicker * 5 + mote * 1.9);
        if (drop < 1) {
            glow(cr, x, y, 11 * twinkle, dress.wing.withAlpha(0.7));
            glow(cr, x, y, 5, Colour{1, 1, 1, 0.95});
            continue;
        }
        // Landed, it burns as long as the power lasts.
        double tall = (12 + 5 * std::sin(pose.flicker * 3 + mote * 2.3)) * pose.charge;
        glow(cr, x, -tall * 0.4, tall + 8, dress.wing.withAlpha(0.75));
        glow(cr, x, -tall * 0.5, tall * 0.5 + 3, dress.light.lighter(0.5).withAlpha(0.95 * twinkle));
    }
}

/// The hover: a slow bob while idle or casting, a steady height while running.
double liftOf(const UnitMotion& motion, const FrameArt& frame, double hover) {
    double cycle = pose::cycle(frame);
    switch (motion.kind) {
    case UnitMotion::Idle: return hover + std::cos(2 * M_PI * cycle) * BOB;
    // The wings are at their lowest a quarter beat after the top of the sine, so the body is
    // highest just after it.
    case UnitMotion::Run: return hover + std::cos(2 * M_PI * cycle) * RUSH_HEAVE;
    default: return hover;
    }
}

/// An upright body tips over onto its back; a beast dives nose first and lands belly up.
void fallOf(cairo_t* cr, bool upright, double fall) {
    if (upright) {
        cairo_rotate(cr, -18 * DEGREE - fall * 70 * DEGREE);
    } else if (fall <= 0.5) {
        cairo_rotate(cr, fall * 2 * DIVE - (1 - fall * 2) * 15 * DEGREE);
    } else {
        cairo_scale(cr, 1, -1);
        cairo_rotate(cr, -(1 - fall) * 2 * DIVE);
    }
}

} // namespace

FlyerPainter::FlyerPainter()
    : look_("flyer",
            {{"shape", SpiritLook::ChoiceValue, {"demon", "angel", "temptress", "dragon", "locust", "bat"}},
             {"wings", SpiritLook::ChoiceValue, {"bat", "feather", "insect", "butterfly"}},
             {"horns", SpiritLook::ChoiceValue, {"none", "curled", "straight"}},
             {"weapon", SpiritLook::ChoiceValue, {"none", "sword", "claws", "orb"}},
             {"colour", SpiritLook::ColourValue},
             {"trim", SpiritLook::ColourValue},
             {"wing", SpiritLook::ColourValue},
             {"light", SpiritLook::ColourValue},
             {"hair", SpiritLook::ColourValue},
             {"height", SpiritLook::NumberValue},
             {"wingspan", SpiritLook::NumberValue},
             {"hover", SpiritLook::NumberValue},
             {"move", SpiritLook::ChoiceValue, {"cast", "scatter"}}}) {}

void FlyerPainter::check(const orvane::AnimationSource& animation) const {
    look_.check(animation);
}

void FlyerPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    flyer::Dress dress{look_.choice(frame, "shape", "demon"),    look_.choice(frame, "wings", "bat"),
                       look_.choice(frame, "horns", "none"),     look_.choice(frame, "weapon", "none"),
                       look_.colour(frame, "colour", "#9a3a3a"), look_.colour(frame, "trim", "#3a2a3a"),
                       look_.colour(frame, "wing", "#6a2a3a"),   look_.colour(frame, "light", "#ffcf4a"),
                       look_.colour(frame, "hair", "#3a2020"),   look_.number(frame, "wingspan", 1)};
    UnitMotion motion = UnitMotion::of(frame);
    flyer::Pose pose = poseOf(motion, frame, look_.choice(frame, "move", "cast"));
    double scale = look_.number(frame, "height", 200) / LAYOUT_HEIGHT;
    double hover = look_.number(frame, "hover", 20);
    double lift = liftOf(motion, frame, hover) + (pose.scatter > 0 ? pose.charge * SCATTER_RISE : 0);

    cairo_save(cr);
    clipBelowGround(cr);
    cairo_scale(cr, scale, scale);
    groundShadow(cr, 56 * (1 - 0.3 * pose.fall));
    cairo_save(cr);
    bool person = dress.shape == "demon" || dress.shape == "angel" || dress.shape == "temptress";
    double chest = (person ? PERSON_CHEST : BEAST_CHEST) + lift;
    // It drops slowly at first and faster as it nears the ground, so that the body tipping over
    // in the air clears it.
    double lying = person ? LYING_PERSON : dress.shape == "dragon" ? LYING_DRAGON : LYING_BEAST;
    chest += (lying - chest) * pose.fall * pose.fall;
    cairo_translate(cr, pose.attacking ? pose.lunge * 8 : 0, -chest);
    if (pose.attacking)
        cairo_rotate(cr, std::max(0.0, pose.lunge) * 14 * DEGREE);
    if (pose.rushing) {
        cairo_rotate(cr, person ? PERSON_RUSH_LEAN : RUSH_LEAN);
        windStreaks(cr, pose::cycle(frame), -40, -16);
        // Drawn out along the body: head to feet for a person, nose to tail for a beast.
        if (person)
            cairo_scale(cr, 1 / RUSH_STRETCH, RUSH_STRETCH);
        else
            cairo_scale(cr, RUSH_STRETCH, 1 / RUSH_STRETCH);
    }
    if (pose.dead)
        fallOf(cr, flyer::upright(dress), pose.fall);
    // The near wing of the small shapes beats in front of the body; a person's stays behind it.
    bool nearInFront = dress.shape == "dragon" || dress.shape == "locust" || dress.shape == "bat";
    // The dead fold their wings while still in the air, before they could strike the ground.
    double fold = std::min(1.0, 2 * pose.fall);
    flyer::wingOf(cr, dress, pose.flap * 0.9 - 0.1, true, fold);
    if (!nearInFront)
        flyer::wingOf(cr, dress, pose.flap, false, fold);
    if (dress.shape == "dragon")
        flyer::dragonOf(cr, dress, pose);
    else if (dress.shape == "locust")
        flyer::locustOf(cr, dress, pose);
    else if (dress.shape == "bat")
        flyer::batOf(cr, dress, pose);
    else
        flyer::humanoidOf(cr, dress, pose);
    if (nearInFront)
        flyer::wingOf(cr, dress, pose.flap, false, fold);
    cairo_restore(cr);
    if (pose.scatter > 0)
        scatterOf(cr, dress, pose, chest);
    cairo_restore(cr);
}

} // namespace tq::content::anim
