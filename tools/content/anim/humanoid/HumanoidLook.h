#pragma once
// The look of a humanoid figure as a document's art attributes tell it: its size, its colours,
// its face and headgear, what it wears and what it holds. Every unit of the body differs from the
// next only here.

#include <optional>
#include <string>

#include "orvane/assets/bmpMC/AnimationSource.h"
#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim {

struct HumanoidLook {
    /// From the soles to the crown when standing straight, in pixels.
    double height = 180;
    /// Widens the body and limbs.
    double bulk = 1;
    double headSize = 1;
    /// How far the weapon reaches, as a share of the height.
    double reach = 0.5;

    Colour skin{0.93, 0.75, 0.58};
    Colour hair{0.30, 0.18, 0.10};
    Colour cloth{0.55, 0.22, 0.16};
    Colour trim{0.85, 0.65, 0.25};
    Colour legs{0.32, 0.24, 0.18};
    Colour boots{0.28, 0.17, 0.10};
    Colour metal{0.78, 0.80, 0.84};
    Colour glow{1.0, 0.85, 0.45};
    Colour eyes{0.12, 0.08, 0.06};
    std::optional<Colour> armour;
    std::optional<Colour> cape;
    std::optional<Colour> robe;
    std::optional<Colour> tail;
    std::optional<Colour> horns;
    std::optional<Colour> beads;
    std::optional<Colour> wings;
    /// A light that always hangs about the figure.
    std::optional<Colour> aura;

    /// human, bald, skull, dog, lizard, demon, mask, puppet.
    std::string face = "human";
    /// none, helm, hood, crest, topknot, wizard.
    std::string hat = "none";
    /// sword, greatsword, scimitar, halberd, spear, staff, club, fists.
    std::string weapon = "sword";
    /// flesh, bone, wood: how arms and legs are built.
    std::string limbs = "flesh";
    /// How many of the figure stand together (a band of small folk).
    int band = 1;
    /// Whether the figure falls on its back or on its face when it dies.
    bool fallsForward = false;

    /// Reads the animation's own art attributes; throws ArtError naming the document.
    static HumanoidLook of(const orvane::AnimationSource& animation);
    /// Throws ArtError, naming the document, for an attribute the body does not know or cannot
    /// read, on the animation, a segment or a frame.
    static void check(const orvane::AnimationSource& animation);
};

} // namespace tq::content::anim
