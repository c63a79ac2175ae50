#pragma once
// Conversions between UTF-8 and code points. Text fields count and index characters as code
// points; bytes that are not valid UTF-8 read as U+FFFD rather than failing.

#include <string>
#include <string_view>

namespace rt {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

/// Whether c is a code point that may stand in text (not a surrogate, not beyond the last one).
bool isScalarValue(char32_t c);

std::u32string decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

} // namespace rt
