/*
 * Blends two poses by walking a table of pointers to the pose's fields.
 */
#include "tools/content/anim/humanoid/HumanoidPose.h"

#include <array>

namespace tq::content::anim {
namespace {

// Every field of HumanoidPose has to be listed: one left out would keep its value from the first
// pose throughout a blend.
constexpr std::array<double HumanoidPose::*, 19> FIELDS{
    &HumanoidPose::lean,          &HumanoidPose::nod,        &HumanoidPose::breath,
    &HumanoidPose::shoulderFront, &HumanoidPose::elbowFront, &HumanoidPose::shoulderBack,
    &HumanoidPose::elbowBack,     &HumanoidPose::thighFront, &HumanoidPose::shinFront,
    &HumanoidPose::thighBack,     &HumanoidPose::shinBack,   &HumanoidPose::weapon,
    &HumanoidPose::lift,          &HumanoidPose::shift,      &HumanoidPose::spin,
    &HumanoidPose::facing,        &HumanoidPose::fall,       &HumanoidPose::flow,
    &HumanoidPose::heap};

} // namespace

HumanoidPose HumanoidPose::mix(const HumanoidPose& from, const HumanoidPose& to, double amount) {
    HumanoidPose mixed = from;
    // Angles blend as plain numbers, not by the shorter way round, and amount is not clamped.
    // Facing from 1 to -1 is 0 at amount 0.5.
    for (double HumanoidPose::*field : FIELDS)
        mixed.*field = from.*field + (to.*field - from.*field) * amount;
    return mixed;
}

} // namespace tq::content::anim
