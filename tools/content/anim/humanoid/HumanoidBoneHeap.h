#pragma once
// What is left of a skeleton that falls apart: its bones in a heap on the ground, the skull on
// top and its rag or cape beneath, centred on the ground point.

#include <cairo.h>

#include "tools/content/anim/humanoid/HumanoidLook.h"

namespace tq::content::anim {

class HumanoidBoneHeap {
public:
    explicit HumanoidBoneHeap(const HumanoidLook& look) : look_(look) {}

    void draw(cairo_t* cr) const;

private:
    void drawCloth(cairo_t* cr) const;
    void drawBones(cairo_t* cr) const;
    void drawRibs(cairo_t* cr) const;
    void drawSkull(cairo_t* cr) const;

    double unit(double share) const { return share * look_.height; }

    const HumanoidLook& look_;
};

} // namespace tq::content::anim
