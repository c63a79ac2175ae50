/*
 * Checks the moves an animation names and paints its frames. For each frame, paint reads the look,
 * has playingOf settle on one move and its timing, and draws a figure for each member of the band
 * in the stance HumanoidMoves gives. Timing comes from the frame's own run of moves where it names
 * one, and from UnitMotion otherwise. The painting relies on check having passed, since playingOf
 * takes the first word of a frame's own move without testing that there is one.
 */
#include "tools/content/anim/humanoid/HumanoidPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "tools/content/anim/humanoid/HumanoidFigure.h"

namespace tq::content::anim {
namespace {

/// The figures of a band stand behind the first, each this far back and up, a little smaller.
constexpr double BAND_STEP_BACK = 0.5;
constexpr double BAND_STEP_UP = 0.12;
// Compounds with each place back: the third figure is drawn at 0.9 * 0.9 = 0.81 of the first one's
// size.
constexpr double BAND_SHRINK = 0.9;
constexpr double BAND_SHADE = 0.12;
constexpr double BAND_STEP_OUT = 0.37;

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Frames count from 1 and frameArt from 0, hence the step down. Null when the frame names no move
// of its own.
const std::string* ownMove(const orvane::AnimationSource& animation, int frame) {
    return animation.frameArt[static_cast<std::size_t>(frame - 1)].find("move");
}

} // namespace

void HumanoidPainter::check(const orvane::AnimationSource& animation) const {
    HumanoidLook::check(animation);
    auto checkMoves = [&](const orvane::ArtAttributes& art) {
        if (const std::string* moves = art.find("move")) {
            std::vector<std::string> words = wordsOf(*moves);
            if (words.empty())
                throw ArtError(fmt::format("animation {}: an empty move", animation.name));
            for (const std::string& word : words)
                if (!HumanoidMoves::knows(word))
                    throw ArtError(
                        fmt::format("animation {}: the humanoid body has no move {}", animation.name, word));
        }
    };
    for (const orvane::AnimationSegment& segment : animation.segments)
        checkMoves(segment.art);
    for (const orvane::ArtAttributes& frame : animation.frameArt)
        checkMoves(frame);
}

std::string HumanoidPainter::defaultMove(const UnitMotion& motion, const HumanoidLook& look) {
    switch (motion.kind) {
    case UnitMotion::Run: return "run";
    case UnitMotion::Dead: return "fall";
    case UnitMotion::Attack:
        if (look.weapon == "fists")
            return "jab";
        if (look.weapon == "staff")
            return "cast";
        if (look.weapon == "spear" || look.weapon == "halberd")
            return "thrust";
        // Any other weapon ends up here, so a new one slashes until it gets a branch above.
        return "slash";
    case UnitMotion::Skill: return look.weapon == "staff" ? "raise" : "leap-chop";
    default: return "breathe";
    }
}

// In a run of frames 4 to 8 without an action frame, the blow falls on (4 + 8 + 1) / 2 = 6. Frame
// 7 then has step 3, t 3/4, cycle 3/5 and strike (7 - 6) / (8 - 6) = 0.5.
MoveTime HumanoidPainter::runTime(const FrameArt& frame, const std::string& move) {
    const orvane::AnimationSource& animation = frame.animation;
    int least = frame.segment ? frame.segment->first : 1;
    int most = frame.segment ? frame.segment->last : static_cast<int>(animation.frameArt.size());
    auto same = [&](int at) {
        const std::string* own = ownMove(animation, at);
        // The whole text is compared, so "slash" and "slash thrust" next to each other are two
        // runs, though both play slash.
        return own && *own == move;
    };
    int first = frame.frame, last = frame.frame;
    while (first > least && same(first - 1))
        --first;
    while (last < most && same(last + 1))
        ++last;
    int count = last - first + 1;
    int step = frame.frame - first;
    int action = (first + last + 1) / 2;
    // The segment's action frame replaces the middle only when it lies in this run; outside it,
    // strike would leave the range -1 to 1.
    if (frame.segment && frame.segment->action && frame.segment->action->second >= first &&
        frame.segment->action->second <= last)
        action = frame.segment->action->second;
    MoveTime time;
    time.step = step;
    time.t = count > 1 ? static_cast<double>(step) / (count - 1) : 0;
    time.cycle = static_cast<double>(step) / count;
    // A blow on the run's first frame has no wind-up to divide by. In the other branch last is
    // beyond action, so that divisor is at least 1.
    if (frame.frame <= action)
        time.strike = action == first ? 0 : -static_cast<double>(action - frame.frame) / (action - first);
    else
        time.strike = static_cast<double>(frame.frame - action) / (last - action);
    return time;
}

HumanoidPainter::Playing HumanoidPainter::playingOf(const FrameArt& frame, const HumanoidLook& look) {
    UnitMotion motion = UnitMotion::of(frame);
    Playing playing;
    if (const std::string* own = ownMove(frame.animation, frame.frame)) {
        playing.move = wordsOf(*own).front();
        playing.time = runTime(frame, *own);
        return playing;
    }
    const std::string* named = frame.art("move");
    std::vector<std::string> words = named ? wordsOf(*named) : std::vector<std::string>{};
    if (words.empty())
        words.push_back(defaultMove(motion, look));
    // Each numbered attack plays its own word, and numbers past the end repeat the last: with
    // "slash thrust", attacks 2 and 3 both thrust. The number has to start at 1, as the index is
    // one less.
    std::size_t phase = motion.kind == UnitMotion::Attack ? static_cast<std::size_t>(motion.number) : 1;
    playing.move = words[std::min(phase, words.size()) - 1];
    playing.time.t = motion.t;
    playing.time.strike = motion.strike;
    playing.time.step = frame.step;
    playing.time.cycle = static_cast<double>(frame.step) / frame.steps;
    return playing;
}

void HumanoidPainter::paint(cairo_t* cr, const FrameArt& frame) const {
    HumanoidLook look = HumanoidLook::of(frame.animation);
    Playing playing = playingOf(frame, look);
    HumanoidFigure figure(look);
    // Drawn from the rearmost to the first, so that nearer figures cover those behind. The first
    // has behind 0 and is neither moved, shrunk nor shaded.
    for (int behind = look.band - 1; behind >= 0; --behind) {
        // The members of a band breathe and run out of step, so that they do not move as one.
        MoveTime time = playing.time;
        if (playing.move == "breathe" || playing.move == "run")
            time.cycle = std::fmod(time.cycle + BAND_STEP_OUT * behind, 1.0);
        HumanoidStance stance = HumanoidMoves::stance(playing.move, time, look);
        cairo_save(cr);
        // Moved before scaling, so the gaps between figures are measured in the full height and do
        // not shrink with them.
        cairo_translate(cr, -look.height * BAND_STEP_BACK * behind, -look.height * BAND_STEP_UP * behind);
        double scale = std::pow(BAND_SHRINK, behind);
        cairo_scale(cr, scale, scale);
        // The group holds this figure alone, so the shade painted atop it darkens only its own
        // pixels and not the figures or background already on the canvas. Popping the group also
        // brings back the former operator.
        cairo_push_group(cr);
        figure.draw(cr, stance);
        // Those further back stand in a little shade.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, 0, 0, 0, BAND_SHADE * behind);
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

} // namespace tq::content::anim
