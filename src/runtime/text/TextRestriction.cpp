#include "runtime/text/TextRestriction.h"

#include <string>

#include "runtime/text/Utf8.h"

namespace rt {

namespace {
constexpr char32_t kEscape = U'\\';
constexpr char32_t kNegation = U'^';
constexpr char32_t kRange = U'-';
} // namespace

TextRestriction::TextRestriction(std::string_view pattern) {
    parse(decodeUtf8(pattern));
}

void TextRestriction::parse(std::u32string_view pattern) {
    acceptsByDefault_ = !pattern.empty() && pattern.front() == kNegation;
    bool accepting = true;
    std::size_t i = 0;
    // Reads one character of the pattern, honouring an escape; `literal` tells whether it was one.
    auto next = [&](bool& literal) {
        literal = pattern[i] == kEscape && i + 1 < pattern.size();
        if (literal)
            ++i;
        return pattern[i++];
    };
    while (i < pattern.size()) {
        bool literal = false;
        char32_t first = next(literal);
        if (!literal && first == kNegation) {
            accepting = !accepting;
            continue;
        }
        char32_t last = first;
        // A dash between two characters makes a range; at either end it stands for itself.
        if (i + 1 < pattern.size() && pattern[i] == kRange) {
            ++i;
            bool ignored = false;
            last = next(ignored);
        }
        rules_.push_back({first, last, accepting});
    }
}

bool TextRestriction::allows(char32_t c) const {
    bool allowed = acceptsByDefault_;
    for (const Rule& rule : rules_)
        if (c >= rule.first && c <= rule.last)
            allowed = rule.accept;
    return allowed;
}

std::u32string TextRestriction::filter(std::u32string_view text) const {
    std::u32string out;
    for (char32_t c : text)
        if (allows(c))
            out += c;
    return out;
}

} // namespace rt
