/*
 * Holds what the painters of this folder share: the test of an animation's art attributes against
 * a fixed list, and typed reads of them with fallbacks. The check throws ArtError for an unknown
 * name, a malformed number or a word outside its list. The readers used while painting repeat none
 * of these tests, so the source should pass the check before a frame is drawn. Phases are not
 * stored anywhere; they are worked out anew from the neighbouring frames on each call.
 */
#include "tools/content/anim/effects/EffectPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace tq::content::anim {
namespace {

// The result points into the given vector and holds only while that vector is unchanged. The first
// entry with the name wins, and null means that there is none.
const EffectPainter::Attribute* findAttribute(const std::vector<EffectPainter::Attribute>& known,
                                              std::string_view name) {
    auto found = std::find_if(known.begin(), known.end(),
                              [&](const EffectPainter::Attribute& a) { return a.name == name; });
    return found == known.end() ? nullptr : &*found;
}

bool isNumber(const std::string& text) {
    // Without this test an empty text would pass, because strtod then leaves end at the start,
    // which is also the end of the text.
    if (text.empty())
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // The number must use up the whole text: "12px" stops at the p and is refused.
    return end == text.c_str() + text.size();
}

// A frame without the attribute gives an empty name, so neighbouring frames without a phase form
// one run of their own.
std::string phaseName(const orvane::AnimationSource& animation, int frame) {
    const std::string* name = FrameArt::of(animation, frame).art("phase");
    return name ? *name : std::string();
}

} // namespace

double EffectPhase::progress() const {
    // Three steps give 0, 0.5 and 1. The test keeps a phase of one frame from dividing by zero.
    return steps > 1 ? static_cast<double>(step) / (steps - 1) : 0.0;
}

double EffectPhase::share() const {
    return static_cast<double>(step + 1) / steps;
}

EffectPainter::EffectPainter(std::vector<Attribute> known, std::vector<std::string> phases)
    : known_(std::move(known)) {
    // A painter that passes no phases gets an empty word list here, and so refuses every value of
    // `phase`.
    known_.push_back({"phase", Kind::Word, std::move(phases)});
    known_.push_back({"seed", Kind::Number});
}

void EffectPainter::check(const orvane::AnimationSource& animation) const {
    checkAttributes(animation.art, true, animation.name);
    for (const orvane::AnimationSegment& segment : animation.segments)
        checkAttributes(segment.art, false, animation.name + " " + segment.label);
    // Frames are counted from 1 in the messages, as FrameArt counts them, while the vector counts
    // from 0.
    for (std::size_t i = 0; i < animation.frameArt.size(); ++i)
        checkAttributes(animation.frameArt[i], false, fmt::format("{} frame {}", animation.name, i + 1));
}

void EffectPainter::checkAttributes(const orvane::ArtAttributes& attributes, bool ofAnimation,
                                    const std::string& where) const {
    for (const rt::XmlAttribute& item : attributes.items) {
        // The exemption holds for the animation's own attributes alone. On a segment or a frame
        // `art` is looked up like any other name, and refused unless the painter lists it.
        if (item.name == "art" && ofAnimation)
            continue;
        const Attribute* attribute = findAttribute(known_, item.name);
        if (!attribute)
            throw ArtError(fmt::format("{}: the painter knows no art attribute {}", where, item.name));
        checkValue(*attribute, item.value, where);
    }
}

void EffectPainter::checkValue(const Attribute& attribute, const std::string& value,
                               const std::string& where) const {
    switch (attribute.kind) {
    // The colour itself is dropped; the call is made for parse's own verdict on the value.
    case Kind::Colour: Colour::parse(value); return;
    case Kind::Number:
        if (!isNumber(value))
            throw ArtError(fmt::format("{}: {}=\"{}\" is not a number", where, attribute.name, value));
        return;
    case Kind::Word:
        if (std::find(attribute.words.begin(), attribute.words.end(), value) == attribute.words.end())
            throw ArtError(
                fmt::format("{}: {}=\"{}\" is none of the known words", where, attribute.name, value));
        return;
    case Kind::Text: return;
    }
}

Colour EffectPainter::colour(const FrameArt& frame, std::string_view name, const Colour& fallback) {
    const std::string* text = frame.art(name);
    return text ? Colour::parse(*text) : fallback;
}

double EffectPainter::number(const FrameArt& frame, std::string_view name, double fallback) {
    const std::string* text = frame.art(name);
    // With no end pointer, text after the number would be ignored and a word would read as 0; the
    // check refuses both beforehand.
    return text ? std::strtod(text->c_str(), nullptr) : fallback;
}

std::string EffectPainter::word(const FrameArt& frame, std::string_view name, std::string_view fallback) {
    const std::string* text = frame.art(name);
    return text ? *text : std::string(fallback);
}

int EffectPainter::seed(const FrameArt& frame) {
    // The cast cuts off the fraction, so 2.9 becomes seed 2.
    return static_cast<int>(number(frame, "seed", 1));
}

// Widens from the frame in both directions while the name stays the same. With the phases a, a, b,
// b, b, frame 4 finds first 3 and last 5, which gives step 1 of 3. A name that returns after
// another phase starts a new run.
EffectPhase EffectPainter::phaseOf(const FrameArt& frame) {
    const orvane::AnimationSource& animation = frame.animation;
    int count = static_cast<int>(animation.frameArt.size());
    std::string name = phaseName(animation, frame.frame);
    int first = frame.frame;
    while (first > 1 && phaseName(animation, first - 1) == name)
        --first;
    int last = frame.frame;
    while (last < count && phaseName(animation, last + 1) == name)
        ++last;
    return {name, frame.frame - first, last - first + 1};
}

EffectPainter::Corner EffectPainter::corner(const FrameArt& frame, Corner fallback) {
    // Frames count from 1, so a frame number of 0 would wrap round to a huge index.
    std::size_t index = static_cast<std::size_t>(frame.frame - 1);
    if (frame.animation.fixedOffset[index]) {
        const orvane::BmpFrameRecord& record = frame.animation.document.arFrames[index];
        return {static_cast<double>(record.x), static_cast<double>(record.y)};
    }
    return {number(frame, "left", fallback.x), number(frame, "top", fallback.y)};
}

void EffectPainter::clipToCorner(cairo_t* cr, Corner corner) {
    constexpr double REACH = 4096;
    cairo_new_path(cr);
    cairo_rectangle(cr, corner.x, corner.y, REACH, REACH);
    // The clip narrows whatever clip is already set and lasts until the caller restores an earlier
    // cairo state.
    cairo_clip(cr);
}

} // namespace tq::content::anim
