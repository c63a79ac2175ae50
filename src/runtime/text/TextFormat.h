#pragma once
// The look of a run of characters and of the paragraph that holds it. A member left unset says
// "no opinion", so formats merge: a field lays a run's format over its default format, and
// reading the format of a range keeps only what every character of it shares.

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextAlign : unsigned char { Left, Center, Right, Justify };

struct TextFormat {
    /// The face that the field uses where no format names one; it has the Chinese characters.
    static constexpr const char* DEFAULT_FONT = "WenQuanYi Micro Hei";
    static constexpr double DEFAULT_SIZE = 12;

    std::optional<std::string> font;
    /// In pixels.
    std::optional<double> size;
    /// 0xRRGGBB.
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    // The paragraph members below are read from a paragraph's first character.
    std::optional<TextAlign> align;
    /// Extra pixels between the lines of a paragraph.
    std::optional<double> leading;
    /// Extra pixels between characters.
    std::optional<double> letterSpacing;
    /// Pixels before the first line of a paragraph, beyond the left margin.
    std::optional<double> indent;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;

    /// Every member set: what a field starts with.
    static TextFormat defaults();

    /// Takes every member that `over` sets.
    void merge(const TextFormat& over);
    TextFormat mergedWith(const TextFormat& over) const;
    /// Unsets every member that differs from `other`'s.
    void intersect(const TextFormat& other);
    /// Whether no member is set.
    bool empty() const;

    bool operator==(const TextFormat&) const = default;
};

} // namespace rt
