#pragma once
// Text that comes from the server or the player (a role's name, a mail's title) is put into markup
// as plain characters: whatever it holds, it shows as written and never styles the text around it.

#include <string>
#include <string_view>

namespace game::TextEscape {

/// The UTF-8 text with the characters that markup gives a meaning to written as entities.
std::string forMarkup(std::string_view text);

} // namespace game::TextEscape
