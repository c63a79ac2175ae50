#include "runtime/text/Utf8.h"

#include <cstdint>

namespace rt {

namespace {

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the sequence that the lead byte opens, and the bits it contributes; 0 for a
/// byte that cannot lead.
int sequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        bits = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        bits = lead & 0x0F;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

char32_t smallestOfLength(int length) {
    switch (length) {
    case 2: return 0x80;
    case 3: return 0x800;
    case 4: return 0x10000;
    default: return 0;
    }
}

} // namespace

bool isScalarValue(char32_t c) {
    return c <= kLastCodePoint && (c < kFirstSurrogate || c > kLastSurrogate);
}

std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t c = 0;
        int length = sequenceLength(static_cast<unsigned char>(bytes[i]), c);
        int taken = 1;
        while (length > 1 && taken < length && i + taken < bytes.size() &&
               isContinuation(static_cast<unsigned char>(bytes[i + taken]))) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + taken]) & 0x3F);
            ++taken;
        }
        bool whole = length > 0 && taken == length;
        // Overlong forms and surrogates are refused, as a strict decoder must.
        if (!whole || c < smallestOfLength(length) || !isScalarValue(c))
            c = kReplacementCharacter;
        out += c;
        i += whole ? static_cast<std::size_t>(length) : static_cast<std::size_t>(taken);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (!isScalarValue(c))
        c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

} // namespace rt
