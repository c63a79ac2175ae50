#include <gtest/gtest.h>

#include "runtime/bytes/DataError.h"
#include "runtime/net/AmfPacket.h"
#include "tests/runtime/bytes/AmfSamples.h"

namespace rt {
namespace {

using test::bytesOf;
using test::textBytes;
using test::operator+;

const Bytes packetStart = bytesOf({0x00, 0x03, 0x00, 0x00, 0x00, 0x01});

TEST(AmfPacket, EncodesACallAsWorkedOutByHand) {
    Bytes expected = packetStart + bytesOf({0x00, 0x05}) + textBytes("svc.m") +
                     bytesOf({0x00, 0x02, '/', '1'}) +
                     bytesOf({0x00, 0x00, 0x00, 0x08,       // body length
                              0x0A, 0x00, 0x00, 0x00, 0x01, // a strict array of one
                              0x11, 0x04, 0x05});           // AMF3 integer 5
    EXPECT_EQ(AmfPacket::call("svc.m", "/1", {5}).encode(), expected);

    AmfPacket read = AmfPacket::decode(expected);
    EXPECT_EQ(read.version, 3);
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].target, "svc.m");
    EXPECT_EQ(read.messages[0].response, "/1");
    EXPECT_TRUE(read.messages[0].arguments);
    EXPECT_TRUE(read.messages[0].body.deepEquals(Value::array({5})));
}

TEST(AmfPacket, EncodesAnAnswerAsWorkedOutByHand) {
    Bytes expected = packetStart + bytesOf({0x00, 0x0B}) + textBytes("/1/onResult") + bytesOf({0x00, 0x04}) +
                     textBytes("null") + bytesOf({0x00, 0x00, 0x00, 0x05, 0x11, 0x06, 0x05, 'o', 'k'});
    EXPECT_EQ(AmfPacket::answer("/1", "ok").encode(), expected);
    EXPECT_EQ(AmfPacket::answer("/2", 0, true).messages[0].target, "/2/onStatus");
    AmfPacket read = AmfPacket::decode(expected);
    EXPECT_FALSE(read.messages[0].arguments);
    EXPECT_EQ(read.messages[0].body.toString(), "ok");
}

TEST(AmfPacket, SkipsHeadersAndReadsBodiesOfUnknownLengthOrInPlainAmf0) {
    Bytes bytes = bytesOf({0x00, 0x03, 0x00, 0x02}) +
                  // a header of known length: "h", must understand, 2 bytes, AMF0 true
                  bytesOf({0x00, 0x01, 'h', 0x01, 0x00, 0x00, 0x00, 0x02, 0x01, 0x01}) +
                  // a header of unknown length, its AMF0 string read only to be passed over
                  bytesOf({0x00, 0x01, 'g', 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x01, 'x'}) +
                  bytesOf({0x00, 0x02}) +
                  // an answer whose body length is unknown
                  bytesOf({0x00, 0x0B}) + textBytes("/1/onResult") + bytesOf({0x00, 0x00}) +
                  bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x04, 0x07}) +
                  // a fault in plain AMF0: an object with a code
                  bytesOf({0x00, 0x0B}) + textBytes("/2/onStatus") + bytesOf({0x00, 0x00}) +
                  bytesOf({0x00, 0x00, 0x00, 0x0E, 0x03, 0x00, 0x04, 'c', 'o', 'd', 'e', 0x02, 0x00, 0x01,
                           'E', 0x00, 0x00, 0x09});
    AmfPacket read = AmfPacket::decode(bytes);
    ASSERT_EQ(read.messages.size(), 2u);
    EXPECT_EQ(read.messages[0].body.toInt(), 7);
    EXPECT_EQ(read.messages[1].target, "/2/onStatus");
    EXPECT_EQ(read.messages[1].body["code"].toString(), "E");
}

TEST(AmfPacket, RoundTripsEveryKindOfArgument) {
    Value sample = test::everyKindOfValue();
    AmfPacket read = AmfPacket::decode(AmfPacket::call("m", "/9", {sample, "second"}).encode());
    EXPECT_TRUE(read.messages[0].body.deepEquals(Value::array({sample, "second"})));
}

TEST(AmfPacket, RefusesBrokenPackets) {
    Bytes good = AmfPacket::call("svc.m", "/1", {5}).encode();
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_THROW(AmfPacket::decode(std::span(good.data(), cut)), DataError) << "cut at " << cut;

    // A body that claims fewer bytes than its value needs cannot read into what follows.
    Bytes shortBody = good;
    shortBody[packetStart.size() + 2 + 5 + 2 + 2 + 3] = 0x07;
    EXPECT_THROW(AmfPacket::decode(shortBody), DataError);
    // 65535 messages declared in a few bytes.
    EXPECT_THROW(AmfPacket::decode(bytesOf({0x00, 0x03, 0x00, 0x00, 0xFF, 0xFF, 0x00})), DataError);
}

} // namespace
} // namespace rt
