#pragma once
// A growable buffer of bytes with a read and write position, big-endian unless told otherwise:
// numbers, texts, AMF3 values and zlib compression, as the game reads its data base, layouts and
// stored records. It is an Object, shared by reference; it may share its bytes with a byte array
// inside a Value, so that what one writes the other sees.
//
// Reads past the end throw EOFError and leave the position where it was; writes past the end
// grow the buffer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/bytes/AmfLimits.h"
#include "runtime/bytes/Endian.h"
#include "runtime/bytes/Zlib.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace rt {

class ByteReader;

class ByteArray : public Object {
public:
    ByteArray();
    explicit ByteArray(Bytes data);
    /// Shares these bytes rather than copying them.
    explicit ByteArray(std::shared_ptr<Bytes> data);
    /// Over the bytes of a Value that holds a byte array, shared; throws std::invalid_argument
    /// for a Value of another type.
    static Ref<ByteArray> over(const Value& byteArray);

    const Bytes& bytes() const { return *data_; }
    /// The bytes, shared: put into a Value, they stay the same bytes.
    std::shared_ptr<Bytes> shared() const { return data_; }
    /// Hands the bytes out and leaves this empty.
    Bytes take();

    std::size_t length() const { return data_->size(); }
    /// Cuts or extends with zeros; a position past the new end moves to it.
    void setLength(std::size_t length);
    std::size_t position() const { return position_; }
    /// May stand past the end: reads there fail, a write there fills the gap with zeros.
    void setPosition(std::size_t position) { position_ = position; }
    std::size_t bytesAvailable() const { return position_ < length() ? length() - position_ : 0; }
    Endian endian() const { return endian_; }
    void setEndian(Endian endian) { endian_ = endian; }
    /// Empties the buffer and returns to the start.
    void clear();

    std::int8_t readByte();
    std::uint8_t readUnsignedByte();
    bool readBoolean();
    std::int16_t readShort();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    /// A text after its 16-bit length.
    std::string readUTF();
    std::string readUTFBytes(std::size_t length);
    /// Moves `length` bytes (every available one when 0) into `into`, from its `offset` on.
    void readBytes(ByteArray& into, std::size_t offset = 0, std::size_t length = 0);
    Bytes readBytes(std::size_t length);
    /// One AMF3 value from the position on.
    Value readObject(const AmfLimits& limits = {});

    /// The low 8 bits.
    void writeByte(int value);
    void writeBoolean(bool value);
    /// The low 16 bits.
    void writeShort(int value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    /// Throws std::length_error for a text longer than 65535 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    /// Writes `length` bytes (every one from `offset` on when 0) of `from`.
    void writeBytes(const ByteArray& from, std::size_t offset = 0, std::size_t length = 0);
    void writeBytes(std::span<const std::uint8_t> bytes);
    void writeObject(const Value& value);

    /// Replaces the whole content with its zlib stream; the position goes to the end.
    void compress();
    /// Replaces the whole content with what its zlib stream holds; the position goes to the start.
    /// A stream that is corrupt or inflates past the limits throws DataError and changes nothing.
    void uncompress(const InflateLimits& limits = {});

    std::string describe() const override;

private:
    /// Reads one thing through a cursor at the position, moving the position only on success.
    template <class F>
    auto readWith(F&& read);
    void put(std::span<const std::uint8_t> bytes);

    std::shared_ptr<Bytes> data_;
    std::size_t position_ = 0;
    Endian endian_ = Endian::Big;
};

} // namespace rt
