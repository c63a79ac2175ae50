#pragma once
// The game's note to the attached text field of LoggerOutput: every argument turned into text,
// joined by two spaces, one line per call, the field scrolled to its last line. Without a field it
// does nothing. It is for the developer's eyes: nothing secret (a password, a token) goes into it.

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "runtime/core/Value.h"

namespace game {

namespace detail {
inline std::string loggerText(std::string_view text) {
    return std::string(text);
}
inline std::string loggerText(const std::string& text) {
    return text;
}
inline std::string loggerText(const char* text) {
    return text ? text : "null";
}
inline std::string loggerText(const rt::Value& value) {
    return value.toString();
}
inline std::string loggerText(bool value) {
    return value ? "true" : "false";
}
template <class T>
requires std::is_arithmetic_v<T> std::string loggerText(T value) {
    return fmt::format("{}", value);
}
void writeLoggerLine(const std::string& line);
bool hasLoggerOutput();
} // namespace detail

template <class First, class... Rest>
void Logger(const First& first, const Rest&... rest) {
    if (!detail::hasLoggerOutput())
        return;
    std::string line = detail::loggerText(first);
    ((line += "  ", line += detail::loggerText(rest)), ...);
    detail::writeLoggerLine(line);
}

} // namespace game
