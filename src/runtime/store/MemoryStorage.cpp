/*
 * Keeps each blob in a sorted map under its name, copying the bytes in on write and out on read,
 * once the shared name check has passed.
 */
#include "runtime/store/MemoryStorage.h"

namespace rt {

std::optional<Bytes> MemoryStorage::read(std::string_view name) {
    checkName(name);
    auto found = blobs_.find(name);
    if (found == blobs_.end())
        return std::nullopt;
    return found->second;
}

void MemoryStorage::write(std::string_view name, std::span<const std::uint8_t> data) {
    checkName(name);
    // Both checks throw before the map is touched, so a refused write leaves the old blob.
    checkSize(data.size(), name);
    blobs_.insert_or_assign(std::string(name), Bytes(data.begin(), data.end()));
}

bool MemoryStorage::remove(std::string_view name) {
    checkName(name);
    auto found = blobs_.find(name);
    if (found == blobs_.end())
        return false;
    blobs_.erase(found);
    return true;
}

std::vector<std::string> MemoryStorage::names() const {
    std::vector<std::string> out;
    for (const auto& [name, blob] : blobs_)
        out.push_back(name);
    return out;
}

} // namespace rt
