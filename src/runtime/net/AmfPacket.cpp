/*
 * Turns remote-call packets into bytes and back. encode() writes the version, a header count of
 * zero and then the messages, each body encoded apart because its length goes before it. decode()
 * walks the same layout, passes over the headers and reads every body with one AmfBudget shared by
 * the whole packet. The arguments flag of a message chooses between an argument list and a single
 * value when writing, and is found again from the first byte of the body when reading.
 */
#include "runtime/net/AmfPacket.h"

#include <limits>

#include <fmt/format.h>

#include "runtime/bytes/Amf0Marker.h"
#include "runtime/bytes/Amf0Reader.h"
#include "runtime/bytes/Amf0Writer.h"
#include "runtime/bytes/ByteReader.h"
#include "runtime/bytes/ByteWriter.h"
#include "runtime/bytes/DataError.h"

namespace rt {
namespace {

constexpr std::string_view noResponse = "null";
/// A header: its name, its must-understand flag and its length, before its value.
constexpr std::size_t headerLeastBytes = 2 + 1 + 4;
/// A message: its target, its response id and its length, before its body.
constexpr std::size_t messageLeastBytes = 2 + 2 + 4;

// The length goes first in 16 bits, so "/1" gives 00 02 2F 31. The check has to come before the
// cast, which would turn 65537 into 1.
void writeShortString(ByteWriter& out, std::string_view text) {
    if (text.size() > amf0::maxShortString)
        throw DataError(fmt::format("a name of {} bytes is too long for a packet", text.size()));
    out.writeU16(static_cast<std::uint16_t>(text.size()));
    out.writeString(text);
}

std::string readShortString(ByteReader& in) {
    std::size_t length = in.readU16();
    return in.readString(length);
}

// A call must hold an array, of which only the dense part is written; any other body goes out as
// one value.
Bytes encodeBody(const AmfMessage& message) {
    Bytes body;
    ByteWriter out(body);
    Amf0Writer writer(out);
    if (message.arguments) {
        const ValueArray* list = message.body.asArray();
        if (!list)
            throw DataError("the arguments of a call must be an array");
        writer.writeArguments(list->dense);
    } else {
        writer.writeSwitched(message.body);
    }
    return body;
}

/// A header's value is read only to be passed over when its length is not given.
void skipHeader(ByteReader& in, AmfBudget& budget) {
    readShortString(in);
    in.readU8();
    std::uint32_t length = in.readU32();
    if (length != AmfPacket::unknownLength) {
        in.skip(length);
        return;
    }
    // Without a length, the only way to find the end of the value is to read it, and that draws on
    // the packet's budget.
    Amf0Reader reader(in, budget);
    reader.readValue();
}

/// The body starts afresh with its own reference tables. A strict array is a call's arguments.
Value readBody(ByteReader& in, AmfBudget& budget, bool& arguments) {
    // Looks at the marker and goes back, since the reader needs to see that byte as well.
    std::size_t start = in.position();
    arguments = in.readU8() == amf0::StrictArray;
    in.setPosition(start);
    Amf0Reader reader(in, budget);
    return reader.readValue();
}

AmfMessage readMessage(ByteReader& in, AmfBudget& budget) {
    AmfMessage message;
    message.target = readShortString(in);
    message.response = readShortString(in);
    std::uint32_t length = in.readU32();
    // With no length given, the body is read straight from the packet, and the next message starts
    // where its value ended.
    if (length == AmfPacket::unknownLength) {
        message.body = readBody(in, budget, message.arguments);
    } else {
        // A body of known length cannot read into the next message.
        ByteReader body(in.readSpan(length));
        message.body = readBody(body, budget, message.arguments);
    }
    return message;
}

} // namespace

AmfPacket AmfPacket::call(std::string method, std::string responseId, std::vector<Value> arguments) {
    AmfPacket packet;
    packet.messages.push_back(
        {std::move(method), std::move(responseId), Value::array(std::move(arguments)), true});
    return packet;
}

AmfPacket AmfPacket::answer(std::string_view responseId, Value body, bool fault) {
    AmfPacket packet;
    // For the response id "/1" the target becomes "/1/onResult", or "/1/onStatus" for a fault.
    std::string target = std::string(responseId) + std::string(fault ? statusSuffix : resultSuffix);
    packet.messages.push_back({std::move(target), std::string(noResponse), std::move(body), false});
    return packet;
}

Bytes AmfPacket::encode() const {
    // The count has 16 bits; 65536 messages would otherwise be written as 0.
    if (messages.size() > std::numeric_limits<std::uint16_t>::max())
        throw DataError(fmt::format("{} messages are too many for one packet", messages.size()));
    Bytes bytes;
    ByteWriter out(bytes);
    out.writeU16(version);
    out.writeU16(0);
    out.writeU16(static_cast<std::uint16_t>(messages.size()));
    for (const AmfMessage& message : messages) {
        writeShortString(out, message.target);
        writeShortString(out, message.response);
        Bytes body = encodeBody(message);
        // The bound itself is refused too, because a length of 0xFFFFFFFF means that the length is
        // unknown.
        if (body.size() >= unknownLength)
            throw DataError(fmt::format("a body of {} bytes is too long for a packet", body.size()));
        out.writeU32(static_cast<std::uint32_t>(body.size()));
        out.writeBytes(body);
    }
    return bytes;
}

AmfPacket AmfPacket::decode(std::span<const std::uint8_t> data, const AmfLimits& limits) {
    ByteReader in(data);
    AmfBudget budget(limits);
    AmfPacket packet;
    packet.version = in.readU16();
    std::size_t headerCount = in.readU16();
    // Each count is held against the bytes left before anything is read or reserved for it: 10
    // headers take at least 70 bytes, 10 messages at least 80.
    AmfBudget::checkCount(headerCount, headerLeastBytes, in.remaining(), "the headers of a packet");
    for (std::size_t i = 0; i < headerCount; ++i)
        skipHeader(in, budget);
    std::size_t messageCount = in.readU16();
    AmfBudget::checkCount(messageCount, messageLeastBytes, in.remaining(), "the messages of a packet");
    packet.messages.reserve(messageCount);
    for (std::size_t i = 0; i < messageCount; ++i)
        packet.messages.push_back(readMessage(in, budget));
    return packet;
}

} // namespace rt
