/*
 * Strict checks on source text, which throw at the attribute's own line or simply answer no.
 */
#include "tools/content/sound/SourceValues.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "tools/content/ContentError.h"

namespace tq::content::sound {
namespace {
constexpr std::string_view MP3_EXTENSION = ".mp3";
} // namespace

double boundedNumber(const SourceAttribute& attribute, double least, double most) {
    double value = 0;
    const std::string& text = attribute.value;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as 0.5s; the finite test refuses nan, which would
    // slip through both range comparisons below.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw ContentError(*attribute.file, attribute.line,
                           attribute.name + "=\"" + text + "\" is not a number");
    if (value < least || value > most)
        throw ContentError(*attribute.file, attribute.line,
                           fmt::format("{}={} lies outside {} to {}", attribute.name, text, least, most));
    return value;
}

// The size test stands first so that front() never meets an empty name. A bare .mp3 and A.MP3 are
// both refused.
bool isMp3FileName(std::string_view name) {
    return name.size() > MP3_EXTENSION.size() && name.ends_with(MP3_EXTENSION) &&
           name.find_first_of("/\\") == std::string_view::npos && name.front() != '.';
}

} // namespace tq::content::sound
