/*
 * Decodes numbers, texts and spans from borrowed bytes at a moving position. Number reads go
 * through readUnsigned, which checks the length, joins the bytes in the current byte order and
 * advances; signed and floating-point reads only reinterpret the resulting bits. The length check
 * precedes any movement, so a read that throws leaves the position where it was.
 */
#include "runtime/bytes/ByteReader.h"

#include <bit>

#include <fmt/format.h>

#include "runtime/bytes/DataError.h"

namespace rt {

ByteReader::ByteReader(std::span<const std::uint8_t> data, Endian endian) : data_(data), endian_(endian) {}

void ByteReader::setPosition(std::size_t position) {
    // Keeps position_ at or below the size; otherwise the unsigned subtraction in remaining()
    // would wrap.
    if (position > data_.size())
        throw EOFError(fmt::format("position {} is past the end of {} bytes", position, data_.size()));
    position_ = position;
}

void ByteReader::require(std::size_t length) const {
    // Comparing with what remains, rather than adding length to position_, keeps a huge length
    // from overflowing.
    if (length > remaining())
        throw EOFError(fmt::format("the data ends early: {} bytes wanted at offset {}, only {} left", length,
                                   position_, remaining()));
}

std::uint64_t ByteReader::readUnsigned(std::size_t width) {
    require(width);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // Picks the most significant byte first. In little-endian order with width 2, bytes 01 02
        // are taken as 02, then 01, giving 0x0201.
        std::size_t at = endian_ == Endian::Big ? i : width - 1 - i;
        value = (value << 8) | data_[position_ + at];
    }
    position_ += width;
    return value;
}

std::uint8_t ByteReader::readU8() {
    return static_cast<std::uint8_t>(readUnsigned(1));
}

std::int8_t ByteReader::readI8() {
    return static_cast<std::int8_t>(readU8());
}

std::uint16_t ByteReader::readU16() {
    return static_cast<std::uint16_t>(readUnsigned(2));
}

std::int16_t ByteReader::readI16() {
    return static_cast<std::int16_t>(readU16());
}

std::uint32_t ByteReader::readU32() {
    return static_cast<std::uint32_t>(readUnsigned(4));
}

std::int32_t ByteReader::readI32() {
    return static_cast<std::int32_t>(readU32());
}

float ByteReader::readF32() {
    return std::bit_cast<float>(readU32());
}

double ByteReader::readF64() {
    return std::bit_cast<double>(readUnsigned(8));
}

std::span<const std::uint8_t> ByteReader::readSpan(std::size_t length) {
    require(length);
    // The result points into the underlying bytes and is valid only while they are; readString
    // copies instead.
    auto part = data_.subspan(position_, length);
    position_ += length;
    return part;
}

std::string ByteReader::readString(std::size_t length) {
    auto part = readSpan(length);
    return std::string(part.begin(), part.end());
}

void ByteReader::skip(std::size_t length) {
    require(length);
    position_ += length;
}

} // namespace rt
