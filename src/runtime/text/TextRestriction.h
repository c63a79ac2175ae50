#pragma once
// The characters that a user may type into a field, written as a pattern: characters and
// ranges ("a-z0-9_") that are accepted; a caret ("^") switches to characters that are refused
// from there on, and a second one switches back ("A-Z^Q": capitals but Q). A pattern that opens
// with a caret accepts everything that it does not refuse. A backslash takes the next character
// literally ("\-", "\^", "\\"). The last rule that names a character decides.

#include <string_view>
#include <vector>

namespace rt {

class TextRestriction {
public:
    /// Accepts every character.
    TextRestriction() = default;
    /// The pattern in UTF-8; an empty pattern accepts nothing.
    explicit TextRestriction(std::string_view pattern);

    bool allows(char32_t c) const;
    /// The characters of text that it allows, in order.
    std::u32string filter(std::u32string_view text) const;

private:
    struct Rule {
        char32_t first;
        char32_t last;
        bool accept;
    };
    void parse(std::u32string_view pattern);
    std::vector<Rule> rules_;
    bool acceptsByDefault_ = true;
};

} // namespace rt
