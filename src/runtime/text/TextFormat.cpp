/*
 * Merging and intersecting both walk one shared member list, with a small rule per member deciding
 * what the left-hand format keeps.
 */
#include "runtime/text/TextFormat.h"

namespace rt {

namespace {

template <class T>
void takeIfSet(std::optional<T>& member, const std::optional<T>& over) {
    // Tests whether a value is present, not what it is, so a set false or 0 still replaces: bold
    // true merged with bold false gives false.
    if (over)
        member = over;
}

template <class T>
void keepIfEqual(std::optional<T>& member, const std::optional<T>& other) {
    // Unset differs from any set value, so sizes 12 and 14 leave the size unset, and a later 12
    // can't bring it back.
    if (member != other)
        member.reset();
}

/// Calls f(member of a, member of b) for every member, so that the lists stand once.
template <class F>
void forEachMember(TextFormat& a, const TextFormat& b, F&& f) {
    // A member missing from this list would be skipped by merge and intersect, though equality and
    // empty() would still count it.
    f(a.font, b.font);
    f(a.size, b.size);
    f(a.color, b.color);
    f(a.bold, b.bold);
    f(a.italic, b.italic);
    f(a.underline, b.underline);
    f(a.align, b.align);
    f(a.leading, b.leading);
    f(a.letterSpacing, b.letterSpacing);
    f(a.indent, b.indent);
    f(a.leftMargin, b.leftMargin);
    f(a.rightMargin, b.rightMargin);
}

} // namespace

TextFormat TextFormat::defaults() {
    // Designated initialisers must keep the order in which the struct declares its members.
    return TextFormat{.font = DEFAULT_FONT,
                      .size = DEFAULT_SIZE,
                      .color = 0x000000,
                      .bold = false,
                      .italic = false,
                      .underline = false,
                      .align = TextAlign::Left,
                      .leading = 0,
                      .letterSpacing = 0,
                      .indent = 0,
                      .leftMargin = 0,
                      .rightMargin = 0};
}

void TextFormat::merge(const TextFormat& over) {
    forEachMember(*this, over, [](auto& member, const auto& value) { takeIfSet(member, value); });
}

TextFormat TextFormat::mergedWith(const TextFormat& over) const {
    TextFormat out = *this;
    out.merge(over);
    return out;
}

void TextFormat::intersect(const TextFormat& other) {
    forEachMember(*this, other, [](auto& member, const auto& value) { keepIfEqual(member, value); });
}

bool TextFormat::empty() const {
    return *this == TextFormat{};
}

} // namespace rt
