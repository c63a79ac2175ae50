/*
 * Checks deflate and inflate against each other, against a stream written by hand, and against
 * damaged or oversized input. Apart from the round trips and the hand-made stream, the tests
 * expect inflate() to throw DataError instead of returning partial data.
 */
#include <gtest/gtest.h>

#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Zlib.h"
#include "tests/runtime/bytes/AmfSamples.h"

namespace rt {
namespace {

// 7919 shares no factor with 1000, so the numbers run through all values below 1000 in a scattered
// order (0, 919, 838) and then repeat: the text is the same on each run and compresses well.
Bytes sampleText() {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "row " + std::to_string(i * 7919 % 1000) + ";";
    return test::textBytes(text);
}

TEST(Zlib, RoundTripsInBothFormats) {
    Bytes data = sampleText();
    for (Zlib::Format format : {Zlib::Format::Zlib, Zlib::Format::Raw}) {
        Bytes packed = Zlib::deflate(data, format);
        EXPECT_LT(packed.size(), data.size());
        EXPECT_EQ(Zlib::inflate(packed, {}, format), data);
    }
    EXPECT_EQ(Zlib::inflate(Zlib::deflate({})), Bytes());
}

// The block states its length as 1 and then the complement, FE FF. Both Adler-32 sums come to 1 +
// 97 = 98, or 0x62.
TEST(Zlib, ReadsAStreamWorkedOutByHand) {
    // "a" in a zlib stream of one stored block: header, block, Adler-32 of "a".
    Bytes stream = test::bytesOf({0x78, 0x01, 0x01, 0x01, 0x00, 0xFE, 0xFF, 'a', 0x00, 0x62, 0x00, 0x62});
    EXPECT_EQ(Zlib::inflate(stream), test::textBytes("a"));
}

// Starts with no input at all and ends with just the last checksum byte missing.
TEST(Zlib, EveryTruncationIsAnError) {
    Bytes packed = Zlib::deflate(sampleText());
    for (std::size_t cut = 0; cut < packed.size(); ++cut)
        EXPECT_THROW(Zlib::inflate(std::span(packed.data(), cut)), DataError) << "cut at " << cut;
}

TEST(Zlib, CorruptionAndTrailingBytesAreErrors) {
    Bytes packed = Zlib::deflate(sampleText());
    Bytes badChecksum = packed;
    badChecksum.back() ^= 0x01;
    EXPECT_THROW(Zlib::inflate(badChecksum), DataError);
    Bytes badHeader = packed;
    badHeader[0] = 0x00;
    EXPECT_THROW(Zlib::inflate(badHeader), DataError);
    Bytes trailing = packed;
    trailing.push_back(0);
    EXPECT_THROW(Zlib::inflate(trailing), DataError);
}

TEST(Zlib, InflationStopsAtItsLimits) {
    Bytes zeros(8 << 20, 0);
    Bytes bomb = Zlib::deflate(zeros, Zlib::Format::Zlib, 9); // about a thousand to one
    EXPECT_THROW(Zlib::inflate(bomb), DataError);
    // Raising the ratio alone lets the stream through, so it was the default ratio that refused it
    // above. The byte limit is inclusive: the exact size passes and one less throws.
    EXPECT_EQ(Zlib::inflate(bomb, {.maxRatio = 2000}).size(), zeros.size());
    EXPECT_THROW(Zlib::inflate(bomb, {.maxBytes = zeros.size() - 1, .maxRatio = 2000}), DataError);
    EXPECT_EQ(Zlib::inflate(bomb, {.maxBytes = zeros.size(), .maxRatio = 2000}).size(), zeros.size());
}

} // namespace
} // namespace rt
