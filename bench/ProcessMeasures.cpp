#include "bench/ProcessMeasures.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bench {
namespace {

constexpr double KIB_PER_MIB = 1024;
constexpr double MS_PER_SECOND = 1000;
constexpr double NS_PER_MS = 1e6;
/// Of /proc/self/stat, counting from 1: the start time, in ticks since the boot.
constexpr int START_TIME_FIELD = 22;
/// The fields that follow the command's name, which stands in parentheses and may hold spaces.
constexpr int FIRST_FIELD_AFTER_NAME = 3;

} // namespace

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream in(line.substr(line.find(':') + 1));
            double kib = 0;
            in >> kib;
            return kib / KIB_PER_MIB;
        }
    return 0;
}

double millisSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream in(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = FIRST_FIELD_AFTER_NAME; i < START_TIME_FIELD; ++i)
        in >> field;
    double startTicks = 0;
    in >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs =
        static_cast<double>(now.tv_sec) * MS_PER_SECOND + static_cast<double>(now.tv_nsec) / NS_PER_MS;
    return nowMs - startTicks * MS_PER_SECOND / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace bench
