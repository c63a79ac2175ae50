/*
 * Keeps one shared pair: a date and the host's millisecond reading at which it held. Setting and
 * reading the time renew both together.
 */
#include "game/common/utils/ServerDateTime.h"

#include <cmath>
#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "runtime/host/Host.h"

namespace game {
namespace {

struct Clock {
    std::optional<rt::Date> date;
    double timer = 0;
};

Clock& clock() {
    static Clock shared;
    return shared;
}

constexpr double kMillisPerSecond = 1000;

} // namespace

void ServerDateTime::setServerTime(const rt::Date& date) {
    clock().date = date;
    clock().timer = rt::Host::current().millis();
}

rt::Date ServerDateTime::getServerTime() {
    Clock& c = clock();
    rt::Host& host = rt::Host::current();
    double now = host.millis();
    if (!c.date)
        c.date = rt::Date{host.epochMillis()};
    else
        c.date->millis += now - c.timer;
    // Moved along with the date, or the same time would be added twice: a date of 10000 set at 500
    // and read at 800 becomes 10300, and the next read counts from 800.
    c.timer = now;
    return *c.date;
}

std::string ServerDateTime::getDateString(const rt::Date& date, const std::string& separator) {
    // Rounds down before 1970 too: -1 millisecond belongs to second -1, not 0.
    auto seconds = static_cast<std::time_t>(std::floor(date.millis / kMillisPerSecond));
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{}{}{}{}{} {:02}:{:02}:{:02}", local.tm_year + 1900, separator, local.tm_mon + 1,
                       separator, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void ServerDateTime::reset() {
    clock() = Clock{};
}

} // namespace game
