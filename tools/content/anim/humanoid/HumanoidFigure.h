#pragma once
// Draws one humanoid figure in a stance: the jointed body (legs, torso, arms, head) in the look's
// colours and gear, then the flourish of the move over it. The ground point under the figure is
// (0, 0); the figure faces right.

#include <cairo.h>

#include "tools/content/anim/humanoid/HumanoidLook.h"
#include "tools/content/anim/humanoid/HumanoidPose.h"

namespace tq::content::anim {

struct Point {
    double x = 0;
    double y = 0;
};

class HumanoidFigure {
public:
    explicit HumanoidFigure(const HumanoidLook& look) : look_(look) {}

    void draw(cairo_t* cr, const HumanoidStance& stance) const;

private:
    /// Where the joints of a pose fall, before the whole figure is turned or laid down.
    struct Joints {
        Point hip, neck, shoulder, head;
        Point elbowFront, handFront, elbowBack, handBack;
        Point kneeFront, footFront, kneeBack, footBack;
        Point weaponEnd;
        double headAngle = 0;
    };

    Joints jointsOf(const HumanoidPose& pose) const;
    /// The far end of a pole or staff, behind the hand.
    Point weaponButt(const HumanoidPose& pose, const Joints& joints) const;
    double restingLift(const HumanoidPose& pose, const Joints& joints, double pivot) const;
    void turn(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const;
    void drawBody(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const;
    void drawGhosts(cairo_t* cr, const HumanoidStance& stance, const Joints& joints) const;

    void drawWings(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const;
    void drawCape(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const;
    void drawTail(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const;
    void drawLeg(cairo_t* cr, Point hip, Point knee, Point foot, bool back) const;
    void drawArm(cairo_t* cr, Point shoulder, Point elbow, Point hand, bool back) const;
    void drawRobe(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const;
    void drawTorso(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const;
    void drawHead(cairo_t* cr, const Joints& joints) const;
    void drawFace(cairo_t* cr, double r) const;
    void drawHat(cairo_t* cr, double r) const;
    void drawWeapon(cairo_t* cr, const HumanoidPose& pose, const Joints& joints) const;

    void drawUnderlay(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& flourish,
                      const Joints& joints) const;
    void drawOverlay(cairo_t* cr, const HumanoidPose& pose, const HumanoidFlourish& flourish,
                     const Joints& joints) const;

    /// 1 for a figure that falls on its face, -1 for one that falls on its back.
    double fallSide() const { return look_.fallsForward ? 1 : -1; }
    double unit(double share) const { return share * look_.height; }

    const HumanoidLook& look_;
};

} // namespace tq::content::anim
