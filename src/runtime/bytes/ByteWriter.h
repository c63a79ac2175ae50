#pragma once
// Appends numbers in either byte order, texts and runs of bytes to a buffer that it does not own.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/bytes/Endian.h"
#include "runtime/core/Value.h"

namespace rt {

class ByteWriter {
public:
    explicit ByteWriter(Bytes& out, Endian endian = Endian::Big);

    Bytes& bytes() { return out_; }
    std::size_t size() const { return out_.size(); }
    Endian endian() const { return endian_; }
    void setEndian(Endian endian) { endian_ = endian; }

    void writeU8(std::uint8_t value);
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    void writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }
    void writeF32(float value);
    void writeF64(double value);
    void writeBytes(std::span<const std::uint8_t> bytes);
    void writeString(std::string_view text);

    /// Overwrites four bytes written earlier: a length that is known only afterwards.
    void patchU32(std::size_t offset, std::uint32_t value);

private:
    void writeUnsigned(std::uint64_t value, std::size_t width);
    void store(std::size_t offset, std::uint64_t value, std::size_t width);

    Bytes& out_;
    Endian endian_;
};

} // namespace rt
