/*
 * Checks the art attributes of an animation against a painter's list of fields, then reads them
 * back frame by frame. check walks the art of the animation, its segments and its frames, and
 * throws ArtError at the first attribute that is unknown or badly set. number and choice report no
 * bad value themselves, so they count on check having run first.
 */
#include "tools/content/anim/beasts/BeastLook.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace tq::content::anim::beasts {
namespace {

// Takes the text only when it is a number from end to end: "12.5" gives 12.5, while "12px" stops
// at the p and gives nothing.
std::optional<double> numberIn(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Compares whole words, so "roc" does not match a list holding "rock". After the last word, at
// becomes size + 1, which ends the loop.
bool isChoice(std::string_view choices, std::string_view value) {
    std::size_t at = 0;
    while (at <= choices.size()) {
        std::size_t stop = choices.find(' ', at);
        if (stop == std::string_view::npos)
            stop = choices.size();
        if (choices.substr(at, stop - at) == value)
            return true;
        at = stop + 1;
    }
    return false;
}

} // namespace

// Copies the fields but not their text: name and choices are views, so what they point at, such as
// string literals, has to outlive this object.
BeastLook::BeastLook(std::string painter, std::initializer_list<ArtField> fields)
    : painter_(std::move(painter)), fields_(fields) {}

const ArtField* BeastLook::field(std::string_view name) const {
    for (const ArtField& known : fields_)
        if (known.name == name)
            return &known;
    return nullptr;
}

void BeastLook::check(const orvane::AnimationSource& animation) const {
    checkAll(animation, animation.art);
    for (const orvane::AnimationSegment& segment : animation.segments)
        checkAll(animation, segment.art);
    for (const orvane::ArtAttributes& art : animation.frameArt)
        checkAll(animation, art);
}

void BeastLook::checkAll(const orvane::AnimationSource& animation, const orvane::ArtAttributes& art) const {
    for (const rt::XmlAttribute& item : art.items) {
        const ArtField* known = field(item.name);
        if (!known)
            throw ArtError(fmt::format("animation {} (line {}): the {} painter knows no art attribute {}",
                                       animation.name, art.line, painter_, item.name));
        try {
            checkValue(*known, item.value);
        } catch (const ArtError& error) {
            // checkValue is not told the animation or the line, so they are put in front of its
            // message here.
            throw ArtError(fmt::format("animation {} (line {}): {}", animation.name, art.line, error.what()));
        }
    }
}

void BeastLook::checkValue(const ArtField& known, const std::string& value) const {
    switch (known.kind) {
    case ArtField::Colour: anim::Colour::parse(value); break;
    case ArtField::Number:
        if (!numberIn(value))
            throw ArtError(fmt::format("{}=\"{}\" is not a number", known.name, value));
        break;
    case ArtField::Choice:
        if (!isChoice(known.choices, value))
            throw ArtError(fmt::format("{}=\"{}\" is none of {}", known.name, value, known.choices));
        break;
    case ArtField::Any: break;
    }
}

anim::Colour BeastLook::colour(const FrameArt& frame, std::string_view name,
                               std::string_view fallback) const {
    const std::string* value = frame.art(name);
    return anim::Colour::parse(value ? std::string_view(*value) : fallback);
}

bool BeastLook::has(const FrameArt& frame, std::string_view name) const {
    return frame.art(name) != nullptr;
}

double BeastLook::number(const FrameArt& frame, std::string_view name, double fallback) const {
    const std::string* value = frame.art(name);
    // Text that is no number gives the fallback without an error; it is check that reports it.
    return value ? numberIn(*value).value_or(fallback) : fallback;
}

std::string BeastLook::choice(const FrameArt& frame, std::string_view name, std::string_view fallback) const {
    const std::string* value = frame.art(name);
    return value ? *value : std::string(fallback);
}

} // namespace tq::content::anim::beasts
