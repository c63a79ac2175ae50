#pragma once
// The game's clock of the server's time: each heartbeat answer sets it, and between answers it
// runs on the host's millisecond clock. Every read folds the time passed since the last update
// or read into the stored date, so a heartbeat corrects the drift by replacing the base. It lives
// for the whole run; a reset leaves it as it is.

#include <string>

#include "runtime/core/Value.h"

namespace game {

class ServerDateTime {
public:
    ServerDateTime() = delete;

    /// The server's time, from now on.
    static void setServerTime(const rt::Date& date);
    /// The stored date advanced by the milliseconds passed since the last update or read; before
    /// the first update, the device's own time.
    static rt::Date getServerTime();
    /// "2014-3-5 09:07:02" for 5 March 2014, 9:07:02 with "-": year, month and day without
    /// leading zeros, then hours, minutes and seconds of two digits, in the local time zone.
    static std::string getDateString(const rt::Date& date, const std::string& separator = "-");

    /// Forgets the stored date, so that the next read starts from the device's time again.
    static void reset();
};

} // namespace game
