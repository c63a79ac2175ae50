#pragma once
// Draws one humanoid figure in a stance: the jointed body (legs, torso, arms, head) in the look's
// colours and gear, then the flourish of the move over it. The ground point under the figure is
// (0, 0); the figure faces right.

#include <cairo.h>

#include "tools/content/anim/humanoid/HumanoidLook.h"
#include "tools/content/anim/humanoid/HumanoidPose.h"
#include "tools/content/anim/humanoid/HumanoidShapes.h"

namespace tq::content::anim {

class HumanoidFigure {
public:
    explicit HumanoidFigure(const HumanoidLook& look) : look_(look) {}

    void draw(cairo_t* cr, const HumanoidStance& stance) const;

private:
    humanoid::HumanoidJoints jointsOf(const HumanoidPose& pose) const;
    /// The far end of a pole or staff, behind the hand.
    humanoid::Point weaponButt(const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;
    double restingLift(const HumanoidPose& pose, const humanoid::HumanoidJoints& joints, double pivot) const;
    void turn(cairo_t* cr, const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;
    void drawBody(cairo_t* cr, const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;
    /// The standing figure, the flourish and the afterimages of its move.
    void drawStanding(cairo_t* cr, const HumanoidStance& stance,
                      const humanoid::HumanoidJoints& joints) const;
    /// A figure of bones that falls apart: the heap it leaves, with its weapon beside it.
    void drawHeap(cairo_t* cr) const;
    void drawGhosts(cairo_t* cr, const HumanoidStance& stance, const humanoid::HumanoidJoints& joints) const;

    void drawWings(cairo_t* cr, const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;
    void drawCape(cairo_t* cr, const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;
    void drawTail(cairo_t* cr, const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;
    void drawLeg(cairo_t* cr, humanoid::Point hip, humanoid::Point knee, humanoid::Point foot,
                 bool back) const;
    void drawArm(cairo_t* cr, humanoid::Point shoulder, humanoid::Point elbow, humanoid::Point hand,
                 bool back) const;
    void drawRobe(cairo_t* cr, const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;
    void drawTorso(cairo_t* cr, const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;
    void drawHead(cairo_t* cr, const humanoid::HumanoidJoints& joints) const;
    void drawWeapon(cairo_t* cr, const HumanoidPose& pose, const humanoid::HumanoidJoints& joints) const;

    /// 1 for a figure that falls on its face, -1 for one that falls on its back.
    double fallSide() const { return look_.fallsForward ? 1 : -1; }
    double unit(double share) const { return share * look_.height; }

    const HumanoidLook& look_;
};

} // namespace tq::content::anim
