/*
 * Reads the CPU clock of the calling thread and joins its parts: 2 s and 500000 ns give 2000.5.
 */
#include "runtime/core/ThreadTime.h"

#include <time.h>

namespace rt {

double threadMillis() {
    constexpr double MS_PER_SECOND = 1000;
    constexpr double NS_PER_MS = 1e6;
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * MS_PER_SECOND + static_cast<double>(now.tv_nsec) / NS_PER_MS;
}

} // namespace rt
