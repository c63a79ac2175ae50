#pragma once
// A storage that lives in memory only: for tests and the headless host. It checks names and sizes
// as a file storage does, so a caller's mistake shows in a test too.

#include <map>

#include "runtime/store/Storage.h"

namespace rt {

class MemoryStorage : public Storage {
public:
    std::optional<Bytes> read(std::string_view name) override;
    void write(std::string_view name, std::span<const std::uint8_t> data) override;
    bool remove(std::string_view name) override;

    /// Every stored name, in order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Bytes, std::less<>> blobs_;
};

} // namespace rt
