/*
 * Maps each alias to a pair of read and write functions, with a shared registry built on first
 * use.
 */
#include "runtime/bytes/Externalizables.h"

namespace rt {

void Externalizables::add(std::string alias, Reader read, Writer write) {
    codecs_[std::move(alias)] = Codec{std::move(read), std::move(write)};
}

void Externalizables::remove(std::string_view alias) {
    if (auto found = codecs_.find(alias); found != codecs_.end())
        codecs_.erase(found);
}

// Null means unregistered. The pointer leads into the map, so removing that alias or clearing the
// registry invalidates it.
const Externalizables::Codec* Externalizables::find(std::string_view alias) const {
    auto found = codecs_.find(alias);
    return found == codecs_.end() ? nullptr : &found->second;
}

Externalizables& Externalizables::shared() {
    static Externalizables registry;
    return registry;
}

} // namespace rt
