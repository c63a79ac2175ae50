/*
 * Keeps track of the one running host and asks uname for the machine's names.
 */
#include "runtime/host/Host.h"

#include <stdexcept>
#include <string_view>

#include <sys/utsname.h>

namespace rt {
namespace {
// Not owned: makeCurrent sets it, and the host's destructor clears it through resign.
Host* g_current = nullptr;
}

Host::~Host() {
    resign();
}

std::string Host::processorName() const {
    utsname names{};
    if (uname(&names) != 0)
        return "unknown";
    std::string_view machine = names.machine;
    if (machine.starts_with("arm") || machine.starts_with("aarch64"))
        return "ARM";
    // Matches i386 to i686; "x86_64" falls through and is returned as it is.
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86")
        return "x86";
    return std::string(machine);
}

std::string Host::systemName() const {
    utsname names{};
    if (uname(&names) != 0)
        return "unknown";
    return std::string(names.sysname) + " " + names.release;
}

Host& Host::current() {
    if (!g_current)
        throw std::logic_error("no host is running");
    return *g_current;
}

bool Host::hasCurrent() {
    return g_current != nullptr;
}

void Host::makeCurrent() {
    g_current = this;
}

void Host::resign() {
    // A host that ends after another took over must leave the newer one in place.
    if (g_current == this)
        g_current = nullptr;
}

} // namespace rt
