#pragma once
// Characters with a format each, kept as runs of equal formats. It is what a text field holds
// and what its markup reads into: indices count characters (code points), ranges are
// [begin, end), and a run's format is whatever was laid on it, merged over the field's default
// when the text is laid out.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace rt {

class StyledText {
public:
    struct Run {
        std::size_t length;
        TextFormat format;
    };

    StyledText() = default;
    StyledText(std::u32string_view text, const TextFormat& format);

    const std::u32string& characters() const { return characters_; }
    std::size_t length() const { return characters_.size(); }
    bool empty() const { return characters_.empty(); }
    const std::vector<Run>& runs() const { return runs_; }

    /// Puts text of one format in place of [begin, end); indices beyond the end are clamped.
    void replace(std::size_t begin, std::size_t end, std::u32string_view text, const TextFormat& format);
    /// Puts another styled text, with its formats, in place of [begin, end).
    void replace(std::size_t begin, std::size_t end, const StyledText& inserted);
    void append(std::u32string_view text, const TextFormat& format);
    void append(const StyledText& other);

    /// Lays the members that `over` sets on every character of [begin, end).
    void applyFormat(std::size_t begin, std::size_t end, const TextFormat& over);
    /// The format of the character at the index, or of the last one when the index is past it.
    TextFormat formatAt(std::size_t index) const;
    /// The members that every character of [begin, end) shares; of the character at begin when
    /// the range is empty.
    TextFormat commonFormat(std::size_t begin, std::size_t end) const;

    /// The same characters in the given range, with their formats.
    StyledText slice(std::size_t begin, std::size_t end) const;

    bool operator==(const StyledText&) const = default;

private:
    /// Splits runs so that one starts at the index; answers that run's position.
    std::size_t splitAt(std::size_t index);
    /// Joins neighbours of equal format and drops empty runs.
    void coalesce();
    std::size_t clamp(std::size_t index) const { return index < length() ? index : length(); }

    std::u32string characters_;
    std::vector<Run> runs_;
};

} // namespace rt
