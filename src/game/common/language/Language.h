#pragma once
// Turns a language id into the text of the configured language and fills its numbered
// placeholders. The texts are the rows of the language table of the static data base.

#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace game {

class Language {
public:
    Language() = delete;

    /// The text of id 0, which no row holds.
    static constexpr std::string_view UNDEFINED_ID_TEXT = "未定义ID=0的语言";

    /// The column of the language table that every text is read from; set by the configuration.
    static std::string language;

    /// The text of the id in the configured language, the first occurrence of each placeholder
    /// "[$_var<i>$]" filled with argument i. An id without a text shows as "#" + id and is logged
    /// once.
    static std::string getDisplayText(int id, const std::vector<rt::Value>& args = {});

    /// Forgets which missing ids were logged already.
    static void forgetMissing();

private:
    static std::string lookUp(int id);
    static std::string missing(int id, std::string_view why);
    static void fillPlaceholders(std::string& text, const std::vector<rt::Value>& args);
};

} // namespace game
