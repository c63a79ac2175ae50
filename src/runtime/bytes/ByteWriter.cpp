/*
 * Appends to the caller's buffer, held by reference, so the buffer must outlive the writer.
 * Multi-byte numbers first grow the buffer and then go through store, which patchU32 shares to
 * overwrite bytes in place.
 */
#include "runtime/bytes/ByteWriter.h"

#include <bit>
#include <stdexcept>

namespace rt {

ByteWriter::ByteWriter(Bytes& out, Endian endian) : out_(out), endian_(endian) {}

void ByteWriter::store(std::size_t offset, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        // The loop takes the low byte first, so big-endian order fills from the end: 0x0102 with
        // width 2 puts 02 at offset + 1, then 01 at offset.
        std::size_t at = endian_ == Endian::Big ? width - 1 - i : i;
        out_[offset + at] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void ByteWriter::writeUnsigned(std::uint64_t value, std::size_t width) {
    std::size_t offset = out_.size();
    out_.resize(offset + width);
    store(offset, value, width);
}

void ByteWriter::writeU8(std::uint8_t value) {
    out_.push_back(value);
}

void ByteWriter::writeU16(std::uint16_t value) {
    writeUnsigned(value, 2);
}

void ByteWriter::writeU32(std::uint32_t value) {
    writeUnsigned(value, 4);
}

void ByteWriter::writeF32(float value) {
    writeUnsigned(std::bit_cast<std::uint32_t>(value), 4);
}

void ByteWriter::writeF64(double value) {
    writeUnsigned(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteWriter::writeBytes(std::span<const std::uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeString(std::string_view text) {
    out_.insert(out_.end(), text.begin(), text.end());
}

// Uses the byte order in force at the time of the call, not the one in which the four bytes were
// first written.
void ByteWriter::patchU32(std::size_t offset, std::uint32_t value) {
    if (offset + 4 > out_.size())
        throw std::out_of_range("patching past the end of the written bytes");
    store(offset, value, 4);
}

} // namespace rt
