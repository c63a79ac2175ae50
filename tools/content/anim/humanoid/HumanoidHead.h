#pragma once
// The head of a humanoid figure, drawn about its centre with the face to the right: a face of
// the look's kind (human, bald, skull, dog, lizard, demon, mask, puppet), what it wears on it and
// its horns.

#include <cairo.h>

#include "tools/content/anim/humanoid/HumanoidLook.h"

namespace tq::content::anim {

class HumanoidHead {
public:
    explicit HumanoidHead(const HumanoidLook& look) : look_(look) {}

    /// Draws the head of radius r centred on (0, 0), upright.
    void draw(cairo_t* cr, double r) const;

private:
    void drawFace(cairo_t* cr, double r) const;
    void drawSkull(cairo_t* cr, double r) const;
    void drawDog(cairo_t* cr, double r) const;
    void drawLizard(cairo_t* cr, double r) const;
    void drawPuppet(cairo_t* cr, double r) const;
    /// The round head of flesh that the human, bald, demon and masked faces share.
    void drawFleshHead(cairo_t* cr, double r) const;
    void drawHuman(cairo_t* cr, double r) const;
    void drawBald(cairo_t* cr, double r) const;
    void drawDemon(cairo_t* cr, double r) const;
    void drawMask(cairo_t* cr, double r) const;
    void drawHelm(cairo_t* cr, double r) const;
    void drawHood(cairo_t* cr, double r) const;
    void drawWizardHat(cairo_t* cr, double r) const;
    void drawHorns(cairo_t* cr, double r) const;
    void eye(cairo_t* cr, double x, double y, double size) const;
    void glowingEye(cairo_t* cr, double x, double y, double size) const;

    const HumanoidLook& look_;
};

} // namespace tq::content::anim
