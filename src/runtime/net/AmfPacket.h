#pragma once
// The packet of a remote call, big-endian: a 16-bit version (3), headers, and messages that each
// name a target and a response id and carry a body. A call's body is its argument list, an AMF0
// strict array of AMF3 values; an answer's target is the call's response id and "/onResult" or
// "/onStatus", its body one AMF3 value (or a plain AMF0 value from some servers). Headers are
// skipped by the reader, and the writer writes none.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/bytes/AmfLimits.h"
#include "runtime/core/Value.h"

namespace rt {

struct AmfMessage {
    /// The method of a call, or the response id and the outcome of an answer.
    std::string target;
    /// The id that a call's answer will name; "/1" and so on. An answer's is "null" by custom.
    std::string response;
    Value body;
    /// The body is the argument list of a call: an array, written as a strict array of AMF3 values.
    bool arguments = false;
};

class AmfPacket {
public:
    static constexpr std::uint16_t currentVersion = 3;
    static constexpr std::string_view resultSuffix = "/onResult";
    static constexpr std::string_view statusSuffix = "/onStatus";
    /// The body length of a message that did not say how long it is.
    static constexpr std::uint32_t unknownLength = 0xFFFFFFFF;

    std::uint16_t version = currentVersion;
    std::vector<AmfMessage> messages;

    /// A packet of one call.
    static AmfPacket call(std::string method, std::string responseId, std::vector<Value> arguments);
    /// A packet of one answer to the call with that response id.
    static AmfPacket answer(std::string_view responseId, Value body, bool fault = false);

    Bytes encode() const;
    /// Throws DataError or EOFError for bytes that are not a whole packet.
    static AmfPacket decode(std::span<const std::uint8_t> data, const AmfLimits& limits = {});
};

} // namespace rt
