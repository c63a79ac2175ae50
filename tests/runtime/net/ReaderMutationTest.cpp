// Seeded random damage to valid samples, fed to every reader of outside bytes: each must answer
// with a value or a DataError, never a crash, a hang, a huge allocation or another exception.
// The fuzz targets under tests/fuzz go much further; this keeps every build exercising the same.

#include <gtest/gtest.h>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Zlib.h"
#include "runtime/host/Random.h"
#include "runtime/net/AmfPacket.h"
#include "tests/runtime/bytes/AmfSamples.h"

namespace rt {
namespace {

constexpr int mutationsPerSample = 3000;
constexpr int mostEditsPerMutation = 4;
/// Values that sit at the edges of lengths, markers and flags.
constexpr std::uint8_t edgeBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x09, 0x0A, 0x11};

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    Bytes mutate(Bytes bytes) {
        int edits = 1 + below(mostEditsPerMutation);
        for (int i = 0; i < edits; ++i)
            edit(bytes);
        return bytes;
    }

private:
    int below(std::size_t n) { return n == 0 ? 0 : static_cast<int>(random_.nextBits() % n); }

    void edit(Bytes& bytes) {
        std::size_t at = static_cast<std::size_t>(below(bytes.size() + 1));
        auto it = bytes.begin() + static_cast<std::ptrdiff_t>(at);
        switch (below(5)) {
        case 0:
            if (at < bytes.size())
                bytes[at] ^= static_cast<std::uint8_t>(1u << below(8));
            break;
        case 1:
            if (at < bytes.size())
                bytes[at] = edgeBytes[below(std::size(edgeBytes))];
            break;
        case 2: bytes.insert(it, static_cast<std::uint8_t>(random_.nextBits())); break;
        case 3:
            if (at < bytes.size())
                bytes.erase(it);
            break;
        default: bytes.resize(at); break;
        }
    }

    Random random_;
};

template <class Read>
void survivesMutations(const Bytes& sample, std::uint64_t seed, Read&& read) {
    Mutator mutator(seed);
    int refused = 0;
    for (int i = 0; i < mutationsPerSample; ++i) {
        Bytes damaged = mutator.mutate(sample);
        try {
            read(damaged);
        } catch (const DataError&) {
            ++refused;
        }
    }
    // Some damage is harmless (a flipped bit in a number), most is not.
    EXPECT_GT(refused, mutationsPerSample / 4);
}

/// Whatever decodes must write back to the bytes that its own encoding decodes from.
void decodesStably(std::span<const std::uint8_t> bytes) {
    Bytes once = Amf3Writer::encode(Amf3Reader::decode(bytes));
    EXPECT_EQ(Amf3Writer::encode(Amf3Reader::decode(once)), once);
}

TEST(ReaderMutation, Amf3ReaderAnswersDamagedSamplesWithAValueOrADataError) {
    survivesMutations(Amf3Writer::encode(test::everyKindOfValue()), 1, decodesStably);
}

TEST(ReaderMutation, PacketReaderAnswersDamagedPacketsWithAPacketOrADataError) {
    Bytes call = AmfPacket::call("svc.m", "/1", {test::everyKindOfValue(), 5}).encode();
    survivesMutations(call, 2, [](const Bytes& bytes) { AmfPacket::decode(bytes); });
    Bytes answer = AmfPacket::answer("/1", test::everyKindOfValue()).encode();
    survivesMutations(answer, 3, [](const Bytes& bytes) { AmfPacket::decode(bytes); });
}

TEST(ReaderMutation, InflationAnswersDamagedStreamsWithBytesOrADataError) {
    Bytes stream = Zlib::deflate(Amf3Writer::encode(test::everyKindOfValue()));
    survivesMutations(stream, 4, [](const Bytes& bytes) {
        Bytes inflated = Zlib::inflate(bytes, {.maxBytes = 1 << 20});
        decodesStably(inflated);
    });
}

} // namespace
} // namespace rt
