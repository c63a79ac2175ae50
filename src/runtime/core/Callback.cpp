/*
 * Makes distinct keys for function callbacks by storing an increasing counter in the method bytes.
 */
#include "runtime/core/Callback.h"

namespace rt::detail {

CallbackKey uniqueCallbackKey() {
    static std::uintptr_t next = 0;
    CallbackKey key;
    ++next;
    std::memcpy(key.method, &next, sizeof next);
    key.type = &typeid(CallbackKey);
    return key;
}

} // namespace rt::detail
