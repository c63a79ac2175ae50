#pragma once
// The small markup that fields show as rich text: <font color="#rrggbb" size="n" face="...">,
// <b>, <i>, <u>, <br>, <p align="left|center|right|justify">, and the entities &lt; &gt; &amp;
// &quot; &apos; and &#n; &#xh;. Nothing in it loads or links: <img> is dropped, <a> and unknown
// tags are dropped with their text kept. Unclosed or stray tags and stray '<' or '&' are read
// the sane way (closed at the end, ignored, literal); only input past the bounds of size or
// nesting is refused, with a TextMarkupError.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/text/StyledText.h"

namespace rt {

class TextMarkupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextMarkup {
public:
    static constexpr std::size_t MAX_BYTES = std::size_t(1) << 20;
    static constexpr std::size_t MAX_NESTING = 32;

    /// The styled text of the markup; every character's format is `base` with the markup's
    /// members laid over it.
    static StyledText read(std::string_view markup, const TextFormat& base = {});
    /// Markup that reads back to the same characters and formats, one <p> a paragraph.
    static std::string write(const StyledText& text);
    /// The text with the characters that markup gives a meaning to written as entities.
    static std::string escape(std::u32string_view text);
};

} // namespace rt
