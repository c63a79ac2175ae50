/*
 * Reads and writes typed values at one shared position in a byte buffer. Every read goes through
 * readWith, which runs a temporary ByteReader and takes over its position on success; every typed
 * write is encoded first and then stored by put, which grows the buffer as needed. The buffer is
 * held by shared pointer and changed in place, so whoever shares it sees each change, while
 * position and byte order belong to this object alone.
 */
#include "runtime/bytes/ByteArray.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/ByteReader.h"
#include "runtime/bytes/ByteWriter.h"
#include "runtime/bytes/DataError.h"

namespace rt {

ByteArray::ByteArray() : data_(std::make_shared<Bytes>()) {}

ByteArray::ByteArray(Bytes data) : data_(std::make_shared<Bytes>(std::move(data))) {}

// A null pointer is replaced by an empty buffer, since the other methods dereference data_ without
// a check.
ByteArray::ByteArray(std::shared_ptr<Bytes> data)
    : data_(data ? std::move(data) : std::make_shared<Bytes>()) {}

Ref<ByteArray> ByteArray::over(const Value& byteArray) {
    Bytes* bytes = byteArray.asBytes();
    if (!bytes)
        throw std::invalid_argument(fmt::format("a {} is not a byte array", typeName(byteArray.type())));
    // The deleter keeps the value, and with it the bytes, for as long as the buffer is shared.
    return make<ByteArray>(std::shared_ptr<Bytes>(bytes, [keep = byteArray](Bytes*) {}));
}

// Moves the contents out but keeps the same buffer object, so those who share it find it empty as
// well. The clear is needed because a moved-from vector is only promised to be valid, not empty.
Bytes ByteArray::take() {
    Bytes out = std::move(*data_);
    data_->clear();
    position_ = 0;
    return out;
}

void ByteArray::setLength(std::size_t length) {
    data_->resize(length);
    position_ = std::min(position_, length);
}

void ByteArray::clear() {
    data_->clear();
    position_ = 0;
}

template <class F>
auto ByteArray::readWith(F&& read) {
    // A position exactly at the end passes, so reading zero bytes there succeeds; one past the end
    // fails even for zero bytes.
    if (position_ > length())
        throw EOFError(fmt::format("the position {} is past the end of {} bytes", position_, length()));
    ByteReader reader(*data_, endian_);
    reader.setPosition(position_);
    auto result = read(reader);
    // Reached only when the read did not throw, which is what leaves the position in place after a
    // failure.
    position_ = reader.position();
    return result;
}

std::int8_t ByteArray::readByte() {
    return readWith([](ByteReader& r) { return r.readI8(); });
}

std::uint8_t ByteArray::readUnsignedByte() {
    return readWith([](ByteReader& r) { return r.readU8(); });
}

bool ByteArray::readBoolean() {
    return readUnsignedByte() != 0;
}

std::int16_t ByteArray::readShort() {
    return readWith([](ByteReader& r) { return r.readI16(); });
}

std::uint16_t ByteArray::readUnsignedShort() {
    return readWith([](ByteReader& r) { return r.readU16(); });
}

std::int32_t ByteArray::readInt() {
    return readWith([](ByteReader& r) { return r.readI32(); });
}

std::uint32_t ByteArray::readUnsignedInt() {
    return readWith([](ByteReader& r) { return r.readU32(); });
}

float ByteArray::readFloat() {
    return readWith([](ByteReader& r) { return r.readF32(); });
}

double ByteArray::readDouble() {
    return readWith([](ByteReader& r) { return r.readF64(); });
}

// Length and text are read through one cursor, so when the text is cut short the position returns
// to before the length, not between the two.
std::string ByteArray::readUTF() {
    return readWith([](ByteReader& r) {
        std::size_t length = r.readU16();
        return r.readString(length);
    });
}

std::string ByteArray::readUTFBytes(std::size_t length) {
    return readWith([length](ByteReader& r) { return r.readString(length); });
}

Bytes ByteArray::readBytes(std::size_t length) {
    return readWith([length](ByteReader& r) {
        auto part = r.readSpan(length);
        return Bytes(part.begin(), part.end());
    });
}

// The bytes are copied out before the target is resized, so `into` may be this same buffer. An
// offset past the target's end fills the gap with zeros, and the target's own position does not
// move.
void ByteArray::readBytes(ByteArray& into, std::size_t offset, std::size_t length) {
    Bytes part = readBytes(length == 0 ? bytesAvailable() : length);
    if (into.length() < offset + part.size())
        into.data_->resize(offset + part.size());
    std::copy(part.begin(), part.end(), into.data_->begin() + static_cast<std::ptrdiff_t>(offset));
}

// Each call starts a new reader with empty reference tables and a new budget, which matches
// writeObject: references never reach from one stored value to another.
Value ByteArray::readObject(const AmfLimits& limits) {
    return readWith([&limits](ByteReader& r) {
        // Set on the temporary cursor only, so endian_ stays as it was for later reads.
        r.setEndian(Endian::Big); // AMF3 is big-endian whatever the buffer's own order
        Amf3Reader reader(r, limits);
        return reader.readValue();
    });
}

// Overwrites in place and grows only for what passes the end. With 4 bytes and the position at 6,
// writing 2 bytes makes the length 8, with zeros at 4 and 5.
void ByteArray::put(std::span<const std::uint8_t> bytes) {
    if (length() < position_ + bytes.size())
        data_->resize(position_ + bytes.size());
    std::copy(bytes.begin(), bytes.end(), data_->begin() + static_cast<std::ptrdiff_t>(position_));
    position_ += bytes.size();
}

namespace {
/// The encoded form of one number in the given byte order.
template <class F>
Bytes encoded(Endian endian, F&& write) {
    Bytes out;
    ByteWriter writer(out, endian);
    write(writer);
    return out;
}
} // namespace

void ByteArray::writeByte(int value) {
    std::uint8_t byte = static_cast<std::uint8_t>(value);
    put({&byte, 1});
}

void ByteArray::writeBoolean(bool value) {
    writeByte(value ? 1 : 0);
}

// The cast keeps the low bits of negative numbers as well, so -1 is stored as FF FF and readShort
// gives -1 again.
void ByteArray::writeShort(int value) {
    put(encoded(endian_, [value](ByteWriter& w) { w.writeU16(static_cast<std::uint16_t>(value)); }));
}

void ByteArray::writeInt(std::int32_t value) {
    put(encoded(endian_, [value](ByteWriter& w) { w.writeI32(value); }));
}

void ByteArray::writeUnsignedInt(std::uint32_t value) {
    put(encoded(endian_, [value](ByteWriter& w) { w.writeU32(value); }));
}

void ByteArray::writeFloat(float value) {
    put(encoded(endian_, [value](ByteWriter& w) { w.writeF32(value); }));
}

void ByteArray::writeDouble(double value) {
    put(encoded(endian_, [value](ByteWriter& w) { w.writeF64(value); }));
}

void ByteArray::writeUTF(std::string_view text) {
    // Tested before anything is written: the 16-bit prefix would otherwise wrap, and a text of
    // 65536 bytes would announce a length of 0.
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error(fmt::format("a text of {} bytes is too long for writeUTF", text.size()));
    writeShort(static_cast<int>(text.size()));
    writeUTFBytes(text);
}

void ByteArray::writeUTFBytes(std::string_view text) {
    put({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ByteArray::writeBytes(const ByteArray& from, std::size_t offset, std::size_t length) {
    if (offset > from.length())
        throw std::out_of_range(fmt::format("offset {} is past the end of {} bytes", offset, from.length()));
    std::size_t count = length == 0 ? from.length() - offset : length;
    // Compared with what is left after the offset rather than by adding offset and count, a sum
    // that could overflow for a huge length.
    if (count > from.length() - offset)
        throw std::out_of_range(
            fmt::format("{} bytes from offset {} pass the end of {}", count, offset, from.length()));
    // Copied first: `from` may be this very buffer.
    Bytes part(from.data_->begin() + static_cast<std::ptrdiff_t>(offset),
               from.data_->begin() + static_cast<std::ptrdiff_t>(offset + count));
    put(part);
}

void ByteArray::writeBytes(std::span<const std::uint8_t> bytes) {
    put(bytes);
}

// The value is encoded completely before put, so one that cannot be written throws and leaves the
// buffer and position unchanged. The buffer's byte order is not passed on.
void ByteArray::writeObject(const Value& value) {
    put(Amf3Writer::encode(value));
}

// The result is assigned into the existing buffer rather than to a new one, so those who share the
// bytes see the compressed form too.
void ByteArray::compress() {
    *data_ = Zlib::deflate(*data_);
    position_ = length();
}

// The assignment happens only once inflate has returned, so a stream that fails leaves the
// compressed bytes and the position intact.
void ByteArray::uncompress(const InflateLimits& limits) {
    *data_ = Zlib::inflate(*data_, limits);
    position_ = 0;
}

std::string ByteArray::describe() const {
    return fmt::format("[ByteArray length={} position={}]", length(), position_);
}

} // namespace rt
