/*
 * Sends trace lines to one replaceable sink, standard error at first, and counts the uncaught
 * errors reported here.
 */
#include "runtime/core/Log.h"

#include <cstdio>

namespace rt {
namespace {
LogSink& sink() {
    static LogSink s = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    };
    return s;
}
std::size_t g_errors = 0;
} // namespace

LogSink setLogSink(LogSink next) {
    LogSink before = std::move(sink());
    sink() = std::move(next);
    return before;
}

void logLine(std::string_view line) {
    // An empty sink drops the line; errors are still counted.
    if (sink())
        sink()(line);
}

void reportError(const std::exception& error, std::string_view where) {
    // Counted before logging, so the total is right even if the sink throws.
    ++g_errors;
    log("uncaught error in", where, ":", error.what());
}

void reportUnknownError(std::string_view where) {
    ++g_errors;
    log("uncaught error in", where);
}

std::size_t reportedErrorCount() {
    return g_errors;
}

} // namespace rt
