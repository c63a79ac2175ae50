#pragma once
// A bounds-checked cursor over bytes that it does not own: numbers in either byte order, texts
// and runs of bytes. Reading past the end throws EOFError; nothing is read from outside the span.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "runtime/bytes/Endian.h"

namespace rt {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data, Endian endian = Endian::Big);

    std::size_t size() const { return data_.size(); }
    std::size_t position() const { return position_; }
    /// Throws EOFError past the end; the end itself is a valid position.
    void setPosition(std::size_t position);
    std::size_t remaining() const { return data_.size() - position_; }
    Endian endian() const { return endian_; }
    void setEndian(Endian endian) { endian_ = endian; }

    std::uint8_t readU8();
    std::int8_t readI8();
    std::uint16_t readU16();
    std::int16_t readI16();
    std::uint32_t readU32();
    std::int32_t readI32();
    float readF32();
    double readF64();
    std::span<const std::uint8_t> readSpan(std::size_t length);
    std::string readString(std::size_t length);
    void skip(std::size_t length);

    /// Throws EOFError unless `length` more bytes are there.
    void require(std::size_t length) const;

private:
    std::uint64_t readUnsigned(std::size_t width);

    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
    Endian endian_;
};

} // namespace rt
