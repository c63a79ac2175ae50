/*
 * Turns a frame of a unit into its place in the move: which move it is, how far through it stands
 * and how near it is to the strike. UnitMotion::of reads the kind from the segment's label; for an
 * attack it first narrows the segment to the phase around the frame, so that each phase has a
 * strike of its own.
 */
#include "tools/content/anim/UnitMotion.h"

#include <algorithm>

namespace tq::content::anim {
namespace {

constexpr const char* ELSE_PREFIX = "else_";
constexpr const char* ACTION_PREFIX = "attack_action";

UnitMotion::Kind kindOf(const std::string& label) {
    if (label == "idle_1")
        return UnitMotion::Idle;
    if (label == "rush")
        return UnitMotion::Run;
    if (label == "attack")
        return UnitMotion::Attack;
    if (label.rfind("skill_", 0) == 0)
        return UnitMotion::Skill;
    if (label == "dead_1")
        return UnitMotion::Dead;
    return UnitMotion::Other;
}

/// The span of the hero attack phase that holds the frame: from "attack" or else_K to the frame
/// before the next else_K or the segment's end, with its attack_actionK.
struct Phase {
    int first;
    int last;
    int action;
    int number;
};

// With "attack" on 10, else_1 on 15 and else_2 on 20, frame 17 belongs to phase 2, which runs from
// 15 to 19.
Phase phaseOf(const FrameArt& art) {
    const orvane::AnimationSegment& segment = *art.segment;
    const auto& frames = art.animation.document.arFrames;
    Phase phase{segment.first, segment.last, 0, 1};
    int number = 1;
    for (int frame = segment.first + 1; frame <= segment.last; ++frame) {
        const auto& label = frames[static_cast<std::size_t>(frame - 1)].frameLabel;
        if (!label || label->rfind(ELSE_PREFIX, 0) != 0)
            continue;
        if (frame <= art.frame) {
            phase.first = frame;
            // Skips the five characters of "else_". For "else_start_3" atoi gives 0, so max keeps
            // the number already reached.
            number = std::max(number, std::atoi(label->c_str() + 5) + 1);
        } else {
            phase.last = std::min(phase.last, frame - 1);
            break;
        }
    }
    phase.number = number;
    for (int frame = phase.first; frame <= phase.last; ++frame) {
        const auto& label = frames[static_cast<std::size_t>(frame - 1)].frameLabel;
        if (label && label->rfind(ACTION_PREFIX, 0) == 0 && phase.action == 0)
            phase.action = frame;
    }
    return phase;
}

double strikeOf(int first, int last, int action, int frame) {
    // Without an action frame the middle is used, rounded up: 5 to 10 gives 8.
    if (action == 0)
        action = (first + last + 1) / 2;
    // The tests for equal frames avoid dividing by zero. For 5 to 10 with action 8, frame 5 gives
    // -1 and frame 9 gives 0.5.
    if (frame <= action)
        return action == first ? 0.0 : -static_cast<double>(action - frame) / (action - first);
    return last == action ? 1.0 : static_cast<double>(frame - action) / (last - action);
}

} // namespace

UnitMotion UnitMotion::of(const FrameArt& art) {
    UnitMotion motion;
    if (!art.segment)
        return motion;
    motion.label = art.segment->label;
    motion.kind = kindOf(motion.label);
    motion.t = art.progress();
    if (motion.kind == Attack) {
        Phase phase = phaseOf(art);
        motion.number = phase.number;
        motion.strike = strikeOf(phase.first, phase.last, phase.action, art.frame);
    } else if (motion.kind == Skill) {
        motion.number = std::max(1, std::atoi(motion.label.c_str() + 6));
        int action = art.segment->action ? art.segment->action->second : 0;
        motion.strike = strikeOf(art.segment->first, art.segment->last, action, art.frame);
    }
    return motion;
}

} // namespace tq::content::anim
