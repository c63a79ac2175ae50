#pragma once
// The parts of the winged bodies, each drawn about the chest of the figure (x forward, y down)
// from the pose that the flyer painter works out for the frame.

#include <cairo.h>

#include <string>

#include "tools/content/anim/ArtKit.h"

namespace tq::content::anim::flyer {

struct Dress {
    std::string shape;
    std::string wings;
    std::string horns;
    std::string weapon;
    Colour colour;
    Colour trim;
    Colour wing;
    Colour light;
    Colour hair;
    /// The wings' length against the body's, 1 for the usual wing.
    double wingspan = 1;
};

struct Pose {
    /// -1 to 1: the wings from fully down to fully up.
    double flap = 0;
    /// -0.5 wound up, 1 at the action frame, 0 at rest.
    double lunge = 0;
    /// 0 to 1: the power gathered while casting.
    double charge = 0;
    /// 0 upright to 1 lying.
    double fall = 0;
    bool dead = false;
    bool strike = false;
    bool cast = false;
    bool attacking = false;
    bool casting = false;
    bool rushing = false;
    /// Of a "scatter" skill, in place of a breath: how far the rain of motes from the body onto
    /// the ground has come, 0 to 1 at the action frame and after it.
    double scatter = 0;
    /// Changes from frame to frame, for flames and flicker.
    double flicker = 0;
};

/// A wing at the flap of its beat; as fold goes from 0 to 1 it swings from there to lie along the
/// body, as the wings of the fallen do.
void wingOf(cairo_t* cr, const Dress& dress, double flap, bool far, double fold = 0);
void humanoidOf(cairo_t* cr, const Dress& dress, const Pose& pose);
void dragonOf(cairo_t* cr, const Dress& dress, const Pose& pose);
void locustOf(cairo_t* cr, const Dress& dress, const Pose& pose);
void batOf(cairo_t* cr, const Dress& dress, const Pose& pose);
/// Whether the shape holds its body upright, head over feet, as a person or a bat does.
bool upright(const Dress& dress);
/// Where each shape carries its wings, about the chest.
double wingRootX(const Dress& dress);
double wingRootY(const Dress& dress);

} // namespace tq::content::anim::flyer
