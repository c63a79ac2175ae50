#include "runtime/host/Host.h"

#include <stdexcept>

namespace rt {
namespace {
Host* g_current = nullptr;
}

Host::~Host() {
    resign();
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
    if (g_current == this)
        g_current = nullptr;
}

} // namespace rt
