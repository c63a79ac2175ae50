/*
 * Resolves an id in two steps: the row's column is read first, then numbered marks in that string
 * are replaced. A failed lookup gives "#" and the id, which passes through the same filling step.
 */
#include "game/common/language/Language.h"

#include <unordered_set>

#include "game/modules/config/models/tables/CLanguage.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/core/Log.h"

namespace game {

namespace {

constexpr std::string_view DEFAULT_LANGUAGE = "zh_cn";

std::unordered_set<int>& loggedMissing() {
    static std::unordered_set<int> ids;
    return ids;
}

std::string placeholder(std::size_t index) {
    return "[$_var" + std::to_string(index) + "$]";
}

} // namespace

std::string Language::language(DEFAULT_LANGUAGE);

std::string Language::getDisplayText(int id, const std::vector<rt::Value>& args) {
    if (id == 0)
        return std::string(UNDEFINED_ID_TEXT);
    std::string text = lookUp(id);
    fillPlaceholders(text, args);
    return text;
}

std::string Language::lookUp(int id) {
    rt::Ref<CLanguageVo> record =
        orvane::MVCCharge::Instance().fetchSingleton<CLanguageDBModel>()->getCLanguageVo(id);
    if (!record)
        return missing(id, "has no row");
    const rt::Value& text = record->data()[language];
    // An empty string still counts as a text and is returned as it is.
    if (!text.isString())
        return missing(id, "has no text in the column " + language);
    return *text.asString();
}

std::string Language::missing(int id, std::string_view why) {
    // insert() reports true only for a new id, so repeated failures stay silent until
    // forgetMissing().
    if (loggedMissing().insert(id).second)
        rt::log("language: text", id, why);
    return "#" + std::to_string(id);
}

void Language::fillPlaceholders(std::string& text, const std::vector<rt::Value>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string mark = placeholder(i);
        // With i = 1 and the argument 25, "[$_var1$]" becomes "25"; an argument without a mark is
        // skipped.
        if (std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), args[i].toString());
    }
}

void Language::forgetMissing() {
    loggedMissing().clear();
}

} // namespace game
