#pragma once
// What a device keeps between runs: named blobs that a caller reads, replaces and removes whole.
// A name is a relative path of plain segments ("TQ418/so_setting"); names that could leave the
// storage's folder are refused. A write is durable when it returns.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace rt {

/// A refused name, or a failure of the medium underneath.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Storage {
public:
    /// The longest name, and the largest blob, that a storage accepts.
    static constexpr std::size_t maxNameLength = 200;
    static constexpr std::size_t maxBlobBytes = 16u << 20;

    virtual ~Storage();

    /// The blob stored under the name, or nothing when there is none.
    virtual std::optional<Bytes> read(std::string_view name) = 0;
    /// Replaces the blob under the name; the old one stays whole if the write fails.
    virtual void write(std::string_view name, std::span<const std::uint8_t> data) = 0;
    /// Answers whether there was a blob to remove.
    virtual bool remove(std::string_view name) = 0;
    bool contains(std::string_view name) { return read(name).has_value(); }

    /// Throws StorageError unless the name is a relative path of segments made of letters, digits,
    /// '_', '-' and '.', none of them empty, "." or "..".
    static void checkName(std::string_view name);
    /// Throws StorageError when the blob is larger than maxBlobBytes.
    static void checkSize(std::size_t bytes, std::string_view name);
};

} // namespace rt
