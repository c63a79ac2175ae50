/*
 * Draws one frame of a hovering creature, as a crystal, a ghost or a plague spirit. The painter
 * resolves the animation's parameters into a FloaterLook and the current move into a FloaterPose,
 * then places the origin at the body's centre above the ground. One of three body functions draws
 * about that origin from these two structs alone, painting back to front, so the order of calls
 * decides what hides what. The y axis points down, so negative values are higher up. The body
 * functions may leave the cairo transform changed, and paint's outer save and restore undoes it.
 */
#include "tools/content/anim/spirits/FloaterPainter.h"

#include <cmath>
#include <string>

#include "tools/content/anim/spirits/SpiritKit.h"

namespace tq::content::anim {
namespace {

/// The body's centre stands this far above its lowest point.
constexpr double CENTRE_HEIGHT = 45;
// Layout units above and below the hover height, used only while idle or running.
constexpr double FLOATER_BOB = 4;
constexpr int SHARDS = 3;
/// A floater on the move leans into it, surges forward and back once a loop and, unless it is rigid,
/// draws out long behind.
constexpr double FLOATER_RUSH_LEAN = 20 * DEGREE;
// Layout units either way along the body's path.
constexpr double RUSH_SURGE = 5;
constexpr double FLOATER_RUSH_STRETCH = 1.12;
constexpr double RUSH_STRETCH_BEAT = 0.04;

// The parameters resolved for one frame. paint fills this by position, so reordering the three
// colours would swap them without a compile error.
struct FloaterLook {
    std::string kind;
    Colour colour;
    Colour trim;
    Colour light;
};

// Fields that the current move does not set stay at zero or false, which means no effect. The
// drawing code relies on this to use charge and fall without asking which move is playing.
struct FloaterPose {
    double cycle = 0;
    double lunge = 0;
    double charge = 0;
    double fall = 0;
    bool attacking = false;
    bool casting = false;
    bool dead = false;
    bool strike = false;
    bool cast = false;
    double flicker = 0;
    /// Of a run: how far the body leans into its flight.
    double lean = 0;
};

// Turns the move and its timing into neutral drawing amounts; a move with no case here, such as
// idle, keeps just the cycle and the flicker.
FloaterPose floaterPoseOf(const UnitMotion& motion, const FrameArt& frame) {
    FloaterPose pose;
    pose.cycle = pose::cycle(frame);
    // A phase in radians that grows by 0.43 a frame and does not wrap with the loop.
    pose.flicker = frame.frame * 0.43;
    switch (motion.kind) {
    case UnitMotion::Run: pose.lean = FLOATER_RUSH_LEAN; break;
    case UnitMotion::Attack:
        pose.attacking = true;
        pose.lunge = pose::lunge(motion.strike);
        // The strike time is a floating-point value that is zero at the moment of impact, so it is
        // matched within a tolerance.
        pose.strike = std::abs(motion.strike) < 0.01;
        break;
    case UnitMotion::Skill:
        pose.casting = true;
        pose.charge = pose::charge(motion.strike);
        pose.cast = std::abs(motion.strike) < 0.01;
        break;
    case UnitMotion::Dead:
        pose.dead = true;
        pose.fall = pose::fall(motion);
        break;
    default: break;
    }
    return pose;
}

// Drawn last by the body functions so that it lies over them, and does nothing unless a skill is
// charging.
void auraOf(cairo_t* cr, const FloaterLook& look, const FloaterPose& pose) {
    if (pose.charge <= 0)
        return;
    // The glow swells from 40 to 64 and its opacity rises to 0.45 as the charge goes from 0 to 1.
    glow(cr, 0, 0, 40 + pose.charge * 24, look.light.withAlpha(0.45 * pose.charge));
    if (!pose.cast)
        return;
    cairo_set_line_width(cr, 2.5);
    look.light.lighter(0.4).use(cr);
    for (int ring = 0; ring < 3; ++ring) {
        // Starting a new sub-path keeps cairo from joining the end of one arc to the start of the
        // next with a straight line; the single stroke below then draws all three.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 8, -4, 30 + ring * 12, -50 * DEGREE, 50 * DEGREE);
    }
    cairo_stroke(cr);
}

void orb(cairo_t* cr, const Colour& light, const Colour& core, Point at, double size) {
    glow(cr, at.x, at.y, size * 2.4, light.withAlpha(0.75));
    ellipsePath(cr, at.x, at.y, size, size);
    fillShaded(cr, core, 1.5);
}

// The crystal.

void gem(cairo_t* cr, const FloaterLook& look, double size, double turn) {
    double top = -45 * size, bottom = 40 * size, upper = -15 * size, lower = 15 * size;
    double half = 17 * size;
    // Sliding the front facet sideways makes the flat gem seem to turn. At size 1 it moves at most
    // 5.95, so its upper corner reaches 12.75 and stays inside the half width of 17.
    double middle = std::sin(turn) * half * 0.35;
    polygonPath(
        cr,
        {{0, top}, {half, upper}, {half * 0.85, lower}, {0, bottom}, {-half * 0.85, lower}, {-half, upper}});
    fillShaded(cr, look.colour);
    polygonPath(cr, {{0, top},
                     {middle + half * 0.4, upper},
                     {middle + half * 0.35, lower},
                     {0, bottom},
                     {middle - half * 0.35, lower},
                     {middle - half * 0.4, upper}});
    fillShaded(cr, look.trim.withAlpha(0.85), 1.2);
    cairo_set_line_width(cr, 1.2);
    look.light.withAlpha(0.8).use(cr);
    cairo_move_to(cr, -half, upper);
    cairo_line_to(cr, half, upper);
    cairo_move_to(cr, -half * 0.85, lower);
    cairo_line_to(cr, half * 0.85, lower);
    cairo_stroke(cr);
}

// Shards follow a flat ellipse, a third of a loop apart and each 4 lower than the last. In an
// attack a negative lunge pulls them towards the centre and a positive one throws them ahead.
Point shardAt(const FloaterPose& pose, int shard) {
    double angle = 2 * M_PI * (pose.cycle + static_cast<double>(shard) / SHARDS);
    Point at{std::cos(angle) * 34, std::sin(angle) * 9 - 6 + shard * 4};
    if (pose.attacking) {
        // Only one of these two can be above zero. A lunge of -0.25 gives a gather of 0.5,
        // shrinking the orbit to 0.7; a lunge of 1 throws the shards 60, 74 and 88 ahead, fanned
        // by -10, 0 and 10.
        double out = std::max(0.0, pose.lunge);
        double gather = std::max(0.0, -pose.lunge) * 2;
        at.x = at.x * (1 - gather * 0.6) + out * (60 + shard * 14);
        at.y = at.y * (1 - gather * 0.6) + out * (shard - 1) * 10;
    }
    return at;
}

void shard(cairo_t* cr, const FloaterLook& look, Point at, double size, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, tilt);
    polygonPath(cr, {{0, -9 * size}, {4 * size, 0}, {0, 8 * size}, {-4 * size, 0}});
    fillShaded(cr, look.colour.lighter(0.15), 1.6);
    cairo_restore(cr);
}

void crystalOf(cairo_t* cr, const FloaterLook& look, const FloaterPose& pose) {
    if (pose.dead) {
        // It cracks on the hit, then breaks and its pieces fall and lie on the ground.
        double fall = pose.fall;
        // Before the fall begins the gem is still whole, with a crack drawn over it.
        if (fall == 0) {
            gem(cr, look, 1, 0);
            OUTLINE.use(cr);
            cairo_set_line_width(cr, 1.8);
            cairo_move_to(cr, -4, -30);
            cairo_line_to(cr, 4, -10);
            cairo_line_to(cr, -3, 4);
            cairo_line_to(cr, 6, 22);
            cairo_stroke(cr);
            return;
        }
        // The pieces start stacked 8 apart down the gem's height and spread as they drop: at fall
        // 1 they lie at x -28, -14, 0, 14 and 28.
        for (int piece = 0; piece < 5; ++piece) {
            double spread = (piece - 2) * 14 * fall;
            double drop = fall * (CENTRE_HEIGHT - 6 - (piece % 2) * 4);
            shard(cr, look, {spread, -20 + piece * 8 * (1 - fall) + drop}, 1.6 - (piece % 3) * 0.3,
                  (piece - 2) * fall * 0.9 + fall * 1.2);
        }
        return;
    }
    // Shards on the far half of the orbit go behind the gem. The later loop tests the exact
    // opposite, so each is drawn once. At cycle 0 shard 2, at 240 degrees, is behind and the other
    // two are in front; during an attack all are in front.
    for (int index = 0; index < SHARDS; ++index)
        if (std::sin(2 * M_PI * (pose.cycle + static_cast<double>(index) / SHARDS)) < 0 && !pose.attacking)
            shard(cr, look, shardAt(pose, index), 1, 0.3);
    glow(cr, 0, 0, 50, look.light.withAlpha(0.35 + pose.charge * 0.3));
    // The gem takes its own lean here because paint does not rotate a crystal, which leaves the
    // shards' orbit level.
    double tilt = pose.lean + (pose.attacking ? -pose.lunge * 8 * DEGREE : 0);
    cairo_save(cr);
    cairo_rotate(cr, tilt);
    // One full turn a loop, so the last frame runs on into the first.
    gem(cr, look, 1, 2 * M_PI * pose.cycle);
    glowingEye(cr, 2, -6, 4, look.light);
    cairo_restore(cr);
    // Thrown shards are turned a quarter circle so that their points lie along the flight.
    for (int index = 0; index < SHARDS; ++index)
        if (std::sin(2 * M_PI * (pose.cycle + static_cast<double>(index) / SHARDS)) >= 0 || pose.attacking)
            shard(cr, look, shardAt(pose, index), 1, pose.attacking ? M_PI / 2 : 0.3);
    if (pose.strike)
        glow(cr, 90, 0, 26, look.light.withAlpha(0.9));
    auraOf(cr, look, pose);
}

// The ghost.

void ghostOf(cairo_t* cr, const FloaterLook& look, const FloaterPose& pose) {
    // The ghost fades from 0.92 to 0.46 and shrinks to 0.3 of its size over the fall.
    double alpha = 0.92 * (1 - pose.fall * 0.5);
    double shrink = 1 - pose.fall * 0.7;
    // At fall 1 paint holds the centre 45 above the ground and the shift here is 41, leaving the
    // pool 4 above it. The pool is drawn before the shrinking scale, so it keeps its own size.
    if (pose.dead && pose.fall > 0.7) {
        // What is left of a ghost: a fading wisp sinking into a pool of mist.
        cairo_translate(cr, 0, pose.fall * (CENTRE_HEIGHT - 4));
        ellipsePath(cr, 0, 0, 30 * (0.6 + pose.fall * 0.6), 5);
        fillShaded(cr, look.colour.withAlpha(0.7), 1.5);
    }
    cairo_scale(cr, shrink, shrink);
    // The tail's points add or subtract this by turns, which makes it ripple instead of moving as
    // one.
    double wave = std::sin(2 * M_PI * pose.cycle + pose.flicker) * 4;
    // The wind-up, a negative lunge, is dropped, so the ghost's arms only ever reach forward.
    double reachOut = pose.attacking ? std::max(0.0, pose.lunge) : 0;
    glow(cr, 0, -6, 56, look.light.withAlpha(0.3 * alpha));
    // The back arm, then the sheet of the body with its trailing tail.
    tube(cr, {{-6, 2}, {6 + reachOut * 10, 12}, {14 + reachOut * 22, 14 - reachOut * 8}}, {8, 6, 3},
         look.colour.darker(0.2).withAlpha(alpha));
    smoothClosedPath(cr, {{2, -44},
                          {16, -36},
                          {21, -14},
                          {18, 10},
                          {8, 26},
                          {-10, 34 + wave},
                          {-34, 32 - wave},
                          {-50, 20 + wave},
                          {-36, 20},
                          {-22, 12 - wave * 0.5},
                          {-18, -12},
                          {-12, -34}});
    fillShaded(cr, look.colour.withAlpha(alpha));
    // Half the mouth's height: 4 at rest, 7 on the strike, and 7 to 10 as a skill charges.
    double mouth = pose.strike || pose.casting ? 7 + pose.charge * 3 : 4;
    for (double x : {3.0, 13.0}) {
        ellipsePath(cr, x, -26, 4, 5.5);
        OUTLINE.withAlpha(alpha).use(cr);
        cairo_fill(cr);
        glowingEye(cr, x + 1, -25, 1.4, look.light);
    }
    ellipsePath(cr, 10, -12, 4, mouth);
    OUTLINE.withAlpha(alpha).use(cr);
    cairo_fill(cr);
    // The arm ends here and the fingers start here. At full reach it is (50, -4), just short of
    // the claw marks that begin at x 52.
    Point hand{24 + reachOut * 26, 6 - reachOut * 10};
    tube(cr, {{4, 4}, {14 + reachOut * 12, 10}, hand}, {9, 7, 4}, look.colour.withAlpha(alpha));
    for (int finger = -1; finger <= 1; ++finger)
        tube(cr, {hand, {hand.x + 6, hand.y + finger * 3.5 + 2}}, {3, 1.5}, look.colour.withAlpha(alpha));
    if (pose.strike)
        for (int claw = -1; claw <= 1; ++claw) {
            cairo_set_line_width(cr, 3);
            Colour{1, 1, 1, 0.85}.use(cr);
            cairo_move_to(cr, 52, -24 + claw * 8);
            cairo_line_to(cr, 66, -4 + claw * 8);
            cairo_stroke(cr);
        }
    auraOf(cr, look, pose);
}

// The plague spirit.

void miasmaOf(cairo_t* cr, const FloaterLook& look, const FloaterPose& pose, double alpha) {
    for (int puff = 0; puff < 7; ++puff) {
        // Odd and even puffs circle in opposite directions, each making one whole turn a loop so
        // that the cloud repeats without a jump.
        double angle = puff * 0.9 + 2 * M_PI * pose.cycle * (puff % 2 ? 1 : -1);
        double x = std::cos(angle) * (30 + puff * 3);
        double y = std::sin(angle) * 14 + 10 - puff * 3;
        glow(cr, x, y, 16 + puff % 3 * 5, look.trim.withAlpha(0.5 * alpha));
        ellipsePath(cr, x, y, 2 + puff % 2, 2 + puff % 2);
        look.light.withAlpha(0.8 * alpha).use(cr);
        cairo_fill(cr);
    }
}

/// The censer that the plague spirit swings from its back hand, smoking with sickness.
void censerOf(cairo_t* cr, const FloaterLook& look, const FloaterPose& pose, Point hand, double alpha) {
    if (pose.fall > 0.5)
        return;
    // An angle from straight down, up to 0.35 radians either way, for a chain 18 long; hence sine
    // for x and cosine for y.
    double swing = std::sin(2 * M_PI * pose.cycle) * 0.35;
    Point censer{hand.x + std::sin(swing) * 18, hand.y + std::cos(swing) * 18};
    cairo_set_line_width(cr, 1.4);
    OUTLINE.use(cr);
    cairo_move_to(cr, hand.x, hand.y);
    cairo_line_to(cr, censer.x, censer.y - 5);
    cairo_stroke(cr);
    glow(cr, censer.x, censer.y, 14, look.light.withAlpha(0.5 * alpha));
    polygonPath(cr, {{censer.x - 5, censer.y - 5},
                     {censer.x + 5, censer.y - 5},
                     {censer.x + 4, censer.y + 5},
                     {censer.x - 4, censer.y + 5}});
    fillShaded(cr, Colour{0.55, 0.45, 0.25, 1}, 1.5);
    ellipsePath(cr, censer.x, censer.y, 2.2, 2.5);
    look.light.use(cr);
    cairo_fill(cr);
}

// Draws the robe, then the hood, then the dark opening of the face. The eyes are added by plagueOf
// and must come after this.
void robeOf(cairo_t* cr, const FloaterLook& look, const FloaterPose& pose) {
    double flutter = std::sin(2 * M_PI * pose.cycle + pose.flicker) * 3;
    // The outline runs down the front, back along the ragged hem and up the rear; points added out
    // of that order would make it cross itself.
    std::vector<Point> hem{{22, -8}, {20, 14}, {16, 34}};
    for (int rag = 0; rag < 5; ++rag) {
        double x = 12 - rag * 9;
        // Even rags hang to 44 and odd ones to 34, and the flutter moves them in opposite
        // directions by up to 3.
        hem.push_back({x, 40 + (rag % 2 ? -6 : 4) + (rag % 2 ? flutter : -flutter)});
    }
    hem.push_back({-34, 30 + flutter});
    hem.push_back({-22, 8});
    hem.push_back({-18, -20});
    polygonPath(cr, hem);
    fillShaded(cr, look.colour);
    // The hood.
    smoothClosedPath(cr, {{-16, -26}, {-10, -46}, {6, -50}, {20, -38}, {22, -18}, {8, -14}, {-10, -12}});
    fillShaded(cr, look.colour.lighter(0.08));
    smoothClosedPath(cr, {{4, -40}, {16, -36}, {18, -22}, {8, -18}, {2, -26}});
    fillShaded(cr, OUTLINE.lighter(0.05), 0);
}

// Layers the miasma, back arm, robe, censer, eyes and front hand in that order.
void plagueOf(cairo_t* cr, const FloaterLook& look, const FloaterPose& pose) {
    if (pose.dead && pose.fall > 0) {
        // The robe empties and settles on the ground as a heap of rags, the hood on top.
        cairo_translate(cr, 0, pose.fall * (CENTRE_HEIGHT - 8));
        cairo_scale(cr, 1 + pose.fall * 0.3, 1 - pose.fall * 0.62);
    }
    double alpha = 1 - pose.fall * 0.5;
    miasmaOf(cr, look, pose, alpha);
    // Unlike the ghost's, this reach keeps the wind-up: a lunge of -0.5 draws the hand back from x
    // 20 to 10.
    double reachOut = pose.attacking ? pose.lunge : 0;
    Colour bone{0.85, 0.86, 0.74, 1};
    limb(cr, -6, -14, -2 - reachOut * 4, 6, 7, 5, look.colour.darker(0.25));
    robeOf(cr, look, pose);
    // The censer swings from the back hand, which shows at the robe's side.
    limb(cr, -14, -18, -24, -6, 6, 4, look.colour.darker(0.15));
    censerOf(cr, look, pose, {-25, -5}, alpha);
    if (pose.fall < 0.5) {
        glowingEye(cr, 10, -30, 2.2, look.light);
        glowingEye(cr, 16, -29, 2, look.light);
    }
    // An attack carries the hand forward and a little up, while a full charge raises it by 20.
    Point hand{20 + reachOut * 20, -6 - reachOut * 8 - pose.charge * 20};
    limb(cr, 6, -16, hand.x, hand.y, 9, 6, look.colour.darker(0.05));
    for (int finger = -1; finger <= 1; ++finger)
        limb(cr, hand.x, hand.y, hand.x + 7, hand.y + finger * 3 - 2, 2.5, 1.5, bone);
    // The orb appears once the lunge passes 0.2, riding just ahead of the fingers, and jumps 18
    // further on the strike frame.
    if (pose.attacking && pose.lunge > 0.2)
        orb(cr, look.light, look.trim, {hand.x + 10 + (pose.strike ? 18 : 0), hand.y - 2}, 6);
    auraOf(cr, look, pose);
}

} // namespace

// Declares the keys that paint looks up by name, so a key or kind added here needs its reading or
// drawing branch there.
FloaterPainter::FloaterPainter()
    : look_("floater", {{"kind", SpiritLook::ChoiceValue, {"crystal", "ghost", "plague"}},
                        {"colour", SpiritLook::ColourValue},
                        {"trim", SpiritLook::ColourValue},
                        {"light", SpiritLook::ColourValue},
                        {"height", SpiritLook::NumberValue},
                        {"hover", SpiritLook::NumberValue}}) {}

void FloaterPainter::check(const orvane::AnimationSource& animation) const {
    look_.check(animation);
}

void FloaterPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    FloaterLook look{look_.choice(frame, "kind", "ghost"), look_.colour(frame, "colour", "#dfeaf2"),
                     look_.colour(frame, "trim", "#9ab8d0"), look_.colour(frame, "light", "#bff4ff")};
    UnitMotion motion = UnitMotion::of(frame);
    FloaterPose pose = floaterPoseOf(motion, frame);
    // Everything after the scale is in layout units, the hover and bob included, so they grow with
    // the creature's height.
    double scale = look_.number(frame, "height", 200) / LAYOUT_HEIGHT;
    double hover = look_.number(frame, "hover", 18);
    double bob = motion.kind == UnitMotion::Idle || motion.kind == UnitMotion::Run
                     ? std::cos(2 * M_PI * pose.cycle) * FLOATER_BOB
                     : 0;

    cairo_save(cr);
    clipBelowGround(cr);
    cairo_scale(cr, scale, scale);
    // The shadow is drawn before the origin is lifted, so it stays at the ground point; it narrows
    // from 54 to 37.8 over the fall.
    groundShadow(cr, 54 * (1 - 0.3 * pose.fall));
    // Death takes away the hover but not the body's own height. With a hover of 18 the centre
    // sinks from 63 to 54 at half fall and to 45 at the end.
    double centre =
        (CENTRE_HEIGHT + hover + bob) * (pose.dead ? 1 - pose.fall * hover / (CENTRE_HEIGHT + hover) : 1);
    cairo_translate(cr, pose.attacking ? pose.lunge * 10 : 0, -centre);
    // A crystal tilts only its gem, in crystalOf. The others turn whole, and are jolted back 12
    // degrees by the killing hit before they start to fall.
    if (look.kind != "crystal")
        cairo_rotate(cr, pose.lean + (pose.dead && pose.fall == 0 ? -12 * DEGREE : 0));
    if (motion.kind == UnitMotion::Run) {
        // It surges forward once a loop, drawn out long behind its head, with the wind streaming past.
        double surge = std::sin(2 * M_PI * pose.cycle);
        // This follows the rotation, so a leaning body surges along its lean; the streaks come
        // before the stretch and are not drawn out with it.
        cairo_translate(cr, surge * RUSH_SURGE, 0);
        windStreaks(cr, pose.cycle, -30, -30);
        // The length swings between 1.08 and 1.16 with the surge while the height holds at about
        // 0.89. The crystal is rigid and keeps its shape.
        if (look.kind != "crystal")
            cairo_scale(cr, FLOATER_RUSH_STRETCH + surge * RUSH_STRETCH_BEAT, 1 / FLOATER_RUSH_STRETCH);
    }
    // The ghost is the fallback for a kind that matches neither name.
    if (look.kind == "crystal")
        crystalOf(cr, look, pose);
    else if (look.kind == "plague")
        plagueOf(cr, look, pose);
    else
        ghostOf(cr, look, pose);
    cairo_restore(cr);
}

} // namespace tq::content::anim
