/*
 * Holds one painter's list of known attributes and uses it in two ways. Before drawing, check
 * walks the attributes of the animation, its segments and its frames and throws at the first one
 * that is unknown or unreadable. While drawing, the typed readers look a value up through the
 * frame and use the caller's default if there is none. The readers do not consult the list, so
 * they rely on check having run first.
 */
#include "tools/content/anim/spirits/SpiritLook.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

namespace tq::content::anim {
namespace {

/// The one attribute every document carries for the catalogue: the painter's own name.
constexpr const char* PAINTER_ATTRIBUTE = "art";

// Succeeds only if the whole text is one number: 12px is refused, and so are a leading space or
// plus sign. Text that does not begin with a number leaves value untouched.
bool readNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

SpiritLook::SpiritLook(std::string painter, std::vector<Attribute> attributes)
    : painter_(std::move(painter)), attributes_(std::move(attributes)) {}

// Values on all three levels are checked, even one that a nearer level overrides.
void SpiritLook::check(const orvane::AnimationSource& animation) const {
    checkAll(animation, animation.art);
    for (const auto& segment : animation.segments)
        checkAll(animation, segment.art);
    for (const auto& frame : animation.frameArt)
        checkAll(animation, frame);
}

void SpiritLook::checkAll(const orvane::AnimationSource& animation, const orvane::ArtAttributes& art) const {
    for (const auto& item : art.items)
        if (item.name != PAINTER_ATTRIBUTE)
            checkOne(animation, item);
}

void SpiritLook::checkOne(const orvane::AnimationSource& animation, const rt::XmlAttribute& item) const {
    // Looked up outside the try below, as its error already names the animation and would
    // otherwise be wrapped a second time.
    const Attribute* attribute = find(item.name);
    if (!attribute)
        throw ArtError(fmt::format("animation {}: the {} painter knows no attribute {}", animation.name,
                                   painter_, item.name));
    try {
        double value = 0;
        switch (attribute->kind) {
        // The parsed colour is dropped; only whether parsing throws matters.
        case ColourValue: Colour::parse(item.value); break;
        case NumberValue:
            if (!readNumber(item.value, value))
                throw ArtError("\"" + item.value + "\" is not a number");
            break;
        case ChoiceValue:
            if (std::find(attribute->choices.begin(), attribute->choices.end(), item.value) ==
                attribute->choices.end())
                throw ArtError("\"" + item.value + "\" is none of " +
                               fmt::format("{}", fmt::join(attribute->choices, ", ")));
            break;
        }
    } catch (const ArtError& error) {
        // Adds the animation and attribute names, which the inner messages lack.
        throw ArtError(fmt::format("animation {}: {}: {}", animation.name, item.name, error.what()));
    }
}

// The pointer refers into attributes_ and stays valid as long as this object is not changed or
// destroyed.
const SpiritLook::Attribute* SpiritLook::find(const std::string& name) const {
    for (const auto& attribute : attributes_)
        if (attribute.name == name)
            return &attribute;
    return nullptr;
}

// The default is text and goes through the same parser, so it must be a valid colour too.
Colour SpiritLook::colour(const FrameArt& frame, const char* name, const char* fallback) const {
    const std::string* value = frame.art(name);
    return Colour::parse(value ? *value : fallback);
}

double SpiritLook::number(const FrameArt& frame, const char* name, double fallback) const {
    const std::string* text = frame.art(name);
    // Starts from the default, so text without a number falls back to it.
    double value = fallback;
    if (text)
        readNumber(*text, value);
    return value;
}

std::string SpiritLook::choice(const FrameArt& frame, const char* name, const char* fallback) const {
    const std::string* value = frame.art(name);
    return value ? *value : fallback;
}

} // namespace tq::content::anim
