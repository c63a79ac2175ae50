/*
 * Checks a byte array that reads and writes at a moving position: numbers in both byte orders,
 * texts, runs of bytes, AMF3 objects and compression. The fixture makes one empty array per test,
 * and most tests write, move the position back and read the same data again. Writing advances the
 * position, so the setPosition() call between the two halves is essential. TearDown() then checks
 * that no object outlives the test.
 */
#include <gtest/gtest.h>

#include "runtime/bytes/ByteArray.h"
#include "runtime/bytes/DataError.h"
#include "tests/runtime/bytes/AmfSamples.h"

namespace rt {
namespace {

using test::bytesOf;

class ByteArrayTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The fixture's own reference has to go first, or the array would survive collect() and
        // the counts would differ by one.
        bytes_ = nullptr;
        Object::collect();
        EXPECT_EQ(Object::liveCount(), before_);
    }
    // Declared ahead of bytes_ because members are initialised in order of declaration: the count
    // has to be taken before make() adds the array.
    std::size_t before_ = Object::liveCount();
    Ref<ByteArray> bytes_ = make<ByteArray>();
};

// The expected bytes are two's complement and IEEE 754 with the high byte first: -2 is FE, -5 is
// FF FF FF FB, 1.5f is 3F C0 00 00. Both fractions are exact in binary, so they can be compared
// with plain equality.
TEST_F(ByteArrayTest, WritesAndReadsNumbersBigEndianByDefault) {
    bytes_->writeByte(-2);
    bytes_->writeBoolean(true);
    bytes_->writeShort(0x1234);
    bytes_->writeInt(-5);
    bytes_->writeUnsignedInt(0xDEADBEEF);
    bytes_->writeFloat(1.5f);
    bytes_->writeDouble(-0.25);
    EXPECT_EQ(bytes_->bytes(),
              bytesOf({0xFE, 0x01, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFB, 0xDE, 0xAD, 0xBE, 0xEF,
                       0x3F, 0xC0, 0x00, 0x00, 0xBF, 0xD0, 0,    0,    0,    0,    0,    0}));
    bytes_->setPosition(0);
    EXPECT_EQ(bytes_->readByte(), -2);
    EXPECT_TRUE(bytes_->readBoolean());
    EXPECT_EQ(bytes_->readShort(), 0x1234);
    EXPECT_EQ(bytes_->readInt(), -5);
    EXPECT_EQ(bytes_->readUnsignedInt(), 0xDEADBEEFu);
    EXPECT_EQ(bytes_->readFloat(), 1.5f);
    EXPECT_EQ(bytes_->readDouble(), -0.25);
    EXPECT_EQ(bytes_->bytesAvailable(), 0u);
}

// The byte order applies to reading as well: 04 03 02 01 comes back as 0x01020304. A value written
// unsigned may be read signed, since only the four bytes are stored.
TEST_F(ByteArrayTest, LittleEndianTurnsTheBytes) {
    bytes_->setEndian(Endian::Little);
    bytes_->writeShort(0x1234);
    bytes_->writeUnsignedInt(0x01020304);
    EXPECT_EQ(bytes_->bytes(), bytesOf({0x34, 0x12, 0x04, 0x03, 0x02, 0x01}));
    bytes_->setPosition(0);
    EXPECT_EQ(bytes_->readUnsignedShort(), 0x1234);
    EXPECT_EQ(bytes_->readInt(), 0x01020304);
}

// With two bytes and the position at 1, one byte is left and readInt() needs four, so it must fail
// before it consumes anything. A position beyond the end is allowed; bytesAvailable() then gives 0
// instead of wrapping round below zero.
TEST_F(ByteArrayTest, AReadPastTheEndThrowsAndLeavesThePosition) {
    bytes_->writeShort(7);
    bytes_->setPosition(1);
    EXPECT_THROW(bytes_->readInt(), EOFError);
    EXPECT_EQ(bytes_->position(), 1u);
    bytes_->setPosition(10);
    EXPECT_THROW(bytes_->readByte(), EOFError);
    EXPECT_THROW(bytes_->readUTFBytes(1), EOFError);
    EXPECT_EQ(bytes_->bytesAvailable(), 0u);
}

// writeUTF() puts a two-byte length before the text, and each of the two characters takes three
// bytes in UTF-8, hence 2 + 6; writeUTFBytes() adds just its 2. The prefix can count to 65535 at
// most, so 70000 bytes are refused.
TEST_F(ByteArrayTest, TextsCarryTheirLengthOrNot) {
    bytes_->writeUTF("汉字");
    bytes_->writeUTFBytes("ab");
    EXPECT_EQ(bytes_->length(), 2u + 6u + 2u);
    bytes_->setPosition(0);
    EXPECT_EQ(bytes_->readUTF(), "汉字");
    EXPECT_EQ(bytes_->readUTFBytes(2), "ab");
    EXPECT_THROW(bytes_->writeUTF(std::string(70000, 'x')), std::length_error);
}

TEST_F(ByteArrayTest, LengthAndPositionFollowTheirRules) {
    bytes_->setPosition(3);
    bytes_->writeByte(9); // fills the gap with zeros
    EXPECT_EQ(bytes_->bytes(), bytesOf({0, 0, 0, 9}));
    // The position stands at 4 after the write, and shortening the array pulls it back to the new
    // end.
    bytes_->setLength(2);
    EXPECT_EQ(bytes_->position(), 2u);
    bytes_->setPosition(0);
    bytes_->writeShort(0x0102); // overwrites rather than inserts
    EXPECT_EQ(bytes_->bytes(), bytesOf({1, 2}));
    bytes_->clear();
    EXPECT_EQ(bytes_->length(), 0u);
    EXPECT_EQ(bytes_->position(), 0u);
}

TEST_F(ByteArrayTest, CopiesRunsOfBytesBetweenArrays) {
    bytes_->writeBytes(bytesOf({1, 2, 3, 4}));
    bytes_->setPosition(1);
    Ref<ByteArray> into = make<ByteArray>(bytesOf({9}));
    // The target holds one byte and the offset is 2, so index 1 is filled with a zero before 2, 3
    // and 4 land.
    bytes_->readBytes(*into, 2); // every available byte, after a gap
    EXPECT_EQ(into->bytes(), bytesOf({9, 0, 2, 3, 4}));
    bytes_->setPosition(4);
    // Source and target are the same buffer, which grows during the call; the bytes copied must
    // still be the 2 and 3 that stood there before.
    bytes_->writeBytes(*bytes_, 1, 2); // from itself
    EXPECT_EQ(bytes_->bytes(), bytesOf({1, 2, 3, 4, 2, 3}));
    // The source has five bytes, and offset 4 plus count 2 would reach 6.
    EXPECT_THROW(bytes_->writeBytes(*into, 4, 2), std::out_of_range);
}

TEST_F(ByteArrayTest, SharesItsBytesWithAValue) {
    Value value = Value::bytes({1});
    Ref<ByteArray> shared = ByteArray::over(value);
    // Moves past the existing byte, so that the write appends to the value's bytes instead of
    // replacing the 1.
    shared->setPosition(1);
    shared->writeByte(2);
    EXPECT_EQ(*value.asBytes(), bytesOf({1, 2}));
    Value back(shared->shared());
    EXPECT_EQ(back.asBytes(), shared->shared().get());
    EXPECT_EQ(shared->take(), bytesOf({1, 2}));
    EXPECT_EQ(shared->length(), 0u);
    EXPECT_THROW(ByteArray::over(Value(1)), std::invalid_argument);
}

TEST_F(ByteArrayTest, ObjectsGoThroughAmf3FromThePosition) {
    Value sample = test::everyKindOfValue();
    bytes_->setEndian(Endian::Little); // which AMF3 ignores
    bytes_->writeByte(0x7F);
    bytes_->writeObject(sample);
    bytes_->writeObject("after");
    // Skips the plain byte 0x7F, which is no part of an object. The first read must stop exactly
    // where "after" begins, or the second would fail.
    bytes_->setPosition(1);
    EXPECT_TRUE(bytes_->readObject().deepEquals(sample));
    EXPECT_EQ(bytes_->readObject().toString(), "after");
    EXPECT_EQ(bytes_->bytesAvailable(), 0u);
}

TEST_F(ByteArrayTest, CompressesAndUncompressesTheWholeContent) {
    bytes_->writeObject(test::everyKindOfValue());
    Bytes plain = bytes_->bytes();
    bytes_->compress();
    EXPECT_EQ(bytes_->position(), bytes_->length());
    bytes_->uncompress();
    EXPECT_EQ(bytes_->bytes(), plain);
    EXPECT_EQ(bytes_->position(), 0u);

    bytes_->compress();
    Bytes packed = bytes_->bytes();
    // One byte less than the content needs is enough to refuse it. The array still holds the
    // packed bytes afterwards, which the next step cuts short.
    EXPECT_THROW(bytes_->uncompress({.maxBytes = plain.size() - 1}), DataError);
    bytes_->setLength(packed.size() - 1);
    EXPECT_THROW(bytes_->uncompress(), DataError);
    EXPECT_EQ(bytes_->length(), packed.size() - 1); // unchanged by the failure
}

} // namespace
} // namespace rt
