/*
 * Splits a move's effects into two passes around the painting of the figure, because cairo lays
 * later strokes over earlier ones. The caller runs drawUnder, paints the body, then runs drawOver,
 * with the same pose, flourish and joints for both so that the layers line up. The private
 * painters share one parameter list, even where a declaration leaves an argument unnamed. The sole
 * state is a reference to the look, and the methods are const, so the object remembers nothing
 * from one frame to the next.
 */
#pragma once
// The light and motion drawn with a humanoid's move: what goes behind the figure (auras, rings
// on the ground, streaks, the far side of a whirl) and what goes over it (smears, lights,
// sparks, blasts, a blazing wheel).

#include <cairo.h>

#include "tools/content/anim/humanoid/HumanoidLook.h"
#include "tools/content/anim/humanoid/HumanoidPose.h"
#include "tools/content/anim/humanoid/HumanoidShapes.h"

namespace tq::content::anim {

class HumanoidFlourishes {
public:
    // Binds the look by reference and makes no copy, so the look must outlive this object; a
    // temporary passed here would be gone by the first draw.
    explicit HumanoidFlourishes(const HumanoidLook& look) : look_(look) {}

    void drawUnder(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& f,
                   const humanoid::HumanoidJoints& j) const;
    void drawOver(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& f,
                  const humanoid::HumanoidJoints& j) const;

private:
    void drawLastingAura(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish&,
                         const humanoid::HumanoidJoints& j) const;
    void drawAura(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                  const humanoid::HumanoidJoints& j) const;
    void drawRing(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                  const humanoid::HumanoidJoints&) const;
    void drawStreaks(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                     const humanoid::HumanoidJoints& j) const;
    // A whirl comes in two halves so that the figure stands inside it: this one belongs behind the
    // body, and drawWhirlInFront supplies the near one.
    void drawWhirlBehind(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                         const humanoid::HumanoidJoints& j) const;
    void drawSmear(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& f,
                   const humanoid::HumanoidJoints& j) const;
    void drawWhirlInFront(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                          const humanoid::HumanoidJoints& j) const;
    void drawTipLight(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                      const humanoid::HumanoidJoints& j) const;
    void drawHandLight(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                       const humanoid::HumanoidJoints& j) const;
    void drawSwirl(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                   const humanoid::HumanoidJoints& j) const;
    void drawBlast(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                   const humanoid::HumanoidJoints& j) const;
    void drawWheel(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                   const humanoid::HumanoidJoints& j) const;
    void drawPalms(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                   const humanoid::HumanoidJoints& j) const;
    void drawCuts(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                  const humanoid::HumanoidJoints& j) const;
    void drawQuake(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                   const humanoid::HumanoidJoints& j) const;
    void drawSpark(cairo_t* cr, const HumanoidPose&, const HumanoidFlourish& f,
                   const humanoid::HumanoidJoints& j) const;

    // Turns a share of the figure's height into a length, so that effects grow with the figure:
    // unit(0.1) is 20 at a height of 200 and 40 at 400.
    double unit(double share) const { return share * look_.height; }

    const HumanoidLook& look_;
};

} // namespace tq::content::anim
