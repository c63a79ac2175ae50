/*
 * Checks the clock and the date text of ServerDateTime against a host clock that moves only when a
 * test moves it. A test stores a server time, advances the host and expects the server time to
 * have advanced by the same milliseconds. The stored time is static, so it outlives each fixture
 * and has to be reset after every test.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "game/common/utils/ServerDateTime.h"
#include "tests/orvane/support/ClockHost.h"

namespace game {
namespace {

/// The date of a moment of the local time zone.
rt::Date localDate(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 2014 goes in as 114 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date. A fixed
    // 0 could shift summer dates by an hour in some zones.
    local.tm_isdst = -1;
    return rt::Date{static_cast<double>(std::mktime(&local)) * 1000};
}

class ServerDateTimeTest : public ::testing::Test {
protected:
    void TearDown() override { ServerDateTime::reset(); }
    orvane::test::ClockHost host;
};

TEST_F(ServerDateTimeTest, RunsOnTheLocalClockBetweenHeartbeatsAndTakesEachNewTime) {
    host.setMillis(5000);
    rt::Date server = localDate(2014, 3, 5, 9, 7, 2);
    ServerDateTime::setServerTime(server);
    host.advance(1000);
    rt::Date first = ServerDateTime::getServerTime();
    EXPECT_EQ(first.millis, server.millis + 1000);
    host.advance(1000);
    EXPECT_EQ(ServerDateTime::getServerTime().millis, first.millis + 1000);

    // An earlier time moves the clock back.
    ServerDateTime::setServerTime(server);
    // The host has not moved since the second call, so the result is exactly the stored time with
    // nothing added.
    EXPECT_EQ(ServerDateTime::getServerTime().millis, server.millis);
}

TEST_F(ServerDateTimeTest, BeforeAnyHeartbeatItShowsTheDevicesTime) {
    host.setMillis(123456);
    EXPECT_EQ(ServerDateTime::getServerTime().millis, 123456);
}

TEST_F(ServerDateTimeTest, FormatsDatesWithoutLeadingZerosButWithTwoDigitTimes) {
    struct Case {
        rt::Date date;
        const char* separator;
        const char* text;
    };
    for (const Case& c : {Case{localDate(2014, 3, 5, 9, 7, 2), "-", "2014-3-5 09:07:02"},
                          Case{localDate(2013, 12, 31, 23, 59, 59), "/", "2013/12/31 23:59:59"},
                          Case{localDate(2015, 1, 9, 0, 0, 0), "-", "2015-1-9 00:00:00"}})
        EXPECT_EQ(ServerDateTime::getDateString(c.date, c.separator), c.text);
}

} // namespace
} // namespace game
