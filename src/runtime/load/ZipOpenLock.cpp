/*
 * Holds the one mutex, made on first use, which C++ makes thread-safe.
 */
#include "runtime/load/ZipOpenLock.h"

namespace rt {

std::mutex& zipOpenLock() {
    static std::mutex lock;
    return lock;
}

} // namespace rt
