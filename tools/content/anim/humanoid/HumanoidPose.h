#pragma once
// A humanoid figure's pose in one frame, and the flourish drawn with it (smears, lights, sparks).
// Angles are directions in radians in picture space: 0 points down, a quarter turn points
// forward (to the right, where the figure faces), a half turn up. Limb angles are absolute, so a
// move is written as the directions its limbs point in, and two poses blend field by field.

namespace tq::content::anim {

struct HumanoidPose {
    /// Of the torso from upright, forward positive.
    double lean = 0.05;
    /// Of the head against the torso.
    double nod = 0;
    /// How far the chest is raised by breath, as a share of the torso.
    double breath = 0;
    double shoulderFront = 0.5;
    double elbowFront = 1.3;
    double shoulderBack = -0.25;
    double elbowBack = 0.2;
    double thighFront = 0.25;
    double shinFront = 0.05;
    double thighBack = -0.2;
    double shinBack = -0.12;
    /// Of the held weapon, from the front hand to its striking end.
    double weapon = 2.5;
    /// Of the lowest foot above the ground, as a share of the height.
    double lift = 0;
    /// Of the hips forward of the origin, as a share of the height.
    double shift = 0;
    /// The whole figure turned about the hips.
    double spin = 0;
    /// 1 facing forward, -1 facing back: a figure that whirls passes through 0.
    double facing = 1;
    /// From standing (0) to lying on the back (1).
    double fall = 0;
    /// From standing (0) to fallen apart into a heap of bones (1), for a figure of bones.
    double heap = 0;
    /// How far cape, robe and hair stream back, 0 at rest and 1 at a run.
    double flow = 0;

    static HumanoidPose mix(const HumanoidPose& from, const HumanoidPose& to, double amount);
};

/// The light and motion drawn over a pose. Sizes are shares of the figure's height.
struct HumanoidFlourish {
    /// A swept arc behind the weapon's end, from this weapon angle to the pose's.
    bool smear = false;
    double smearFrom = 0;
    /// A light at the weapon's end (a staff's orb, a blade's point).
    double tipLight = 0;
    /// A light on the front hand.
    double handLight = 0;
    /// A star of sparks where the blow lands: the hit.
    double spark = 0;
    enum Target { WeaponEnd, FrontFoot, GroundAhead };
    Target sparkAt = WeaponEnd;
    /// Crossed cuts of light in front of the figure.
    int cuts = 0;
    /// A glowing circle on the ground in front of the figure.
    double ring = 0;
    /// A glow around the whole body.
    double aura = 0;
    /// Afterimages trailing behind, and how far apart.
    int ghosts = 0;
    double ghostGap = 0;
    /// Rings of wind around the body.
    double whirl = 0;
    /// A blazing wheel held on the front hand, of this radius.
    double wheel = 0;
    /// How far a widening blast reaches from the weapon's end.
    double blast = 0;
    /// Palms of light struck out in front.
    int palms = 0;
    /// Streaks of speed behind the figure.
    double streaks = 0;
    /// A spiral of light over the weapon's end.
    double swirl = 0;
    /// A crack of light on the ground where a blow lands.
    double quake = 0;
};

struct HumanoidStance {
    HumanoidPose pose;
    HumanoidFlourish flourish;
};

} // namespace tq::content::anim
