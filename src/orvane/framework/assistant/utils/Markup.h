#pragma once
// Text from outside (a role's or a beast's name, a mail from another player) must not be read as
// markup when it is put into a rich text: escape it first, and only the characters that it holds
// show, however many '<' or '&' it holds.
//
//   MsgBox::ask("放生" + Markup::escape(beast.name) + "？", ...);

#include <string>
#include <string_view>

namespace orvane {

class Markup {
public:
    Markup() = delete;

    /// The UTF-8 text with '<', '>', '&', '"' and '\'' written as entities.
    static std::string escape(std::string_view text);
};

} // namespace orvane
