#pragma once
// The trace: a plain line of the arguments, separated by one blank, with no levels.
// Errors that no caller caught go to reportError(), which the host calls at each frame, input
// event and completion; a test can count them.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace rt {

using LogSink = std::function<void(std::string_view line)>;

/// Replaces where log lines go (standard error by default); returns the one before.
LogSink setLogSink(LogSink sink);
void logLine(std::string_view line);

namespace detail {
inline void appendPart(std::string& out, std::string_view s) {
    out += s;
}
inline void appendPart(std::string& out, const std::string& s) {
    out += s;
}
inline void appendPart(std::string& out, const char* s) {
    out += s;
}
template <class T>
void appendPart(std::string& out, const T& v) {
    if constexpr (requires { v.describe(); })
        out += v.describe();
    else if constexpr (requires { v->describe(); })
        out += v ? v->describe() : std::string("null");
    else
        out += fmt::format("{}", v);
}
} // namespace detail

template <class... A>
void log(const A&... parts) {
    std::string line;
    bool first = true;
    ((line += first ? "" : " ", first = false, detail::appendPart(line, parts)), ...);
    logLine(line);
}

/// Where uncaught errors go: logged, and counted.
void reportError(const std::exception& error, std::string_view where);
void reportUnknownError(std::string_view where);
std::size_t reportedErrorCount();

/// Runs f, reporting anything it throws; answers whether it ran through.
template <class F>
bool guarded(std::string_view where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        reportError(e, where);
    } catch (...) {
        reportUnknownError(where);
    }
    return false;
}

} // namespace rt
