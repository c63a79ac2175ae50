#pragma once
// Writes Value as AMF0 where AMF0 has the type, and switches to AMF3 (marker 0x11) for what it
// lacks: byte arrays, vectors, dictionaries and E4X XML. A call's arguments go as a strict array
// of switched values. Within one writer the AMF3 tables last from one switch to the next.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/bytes/AmfLimits.h"
#include "runtime/bytes/ByteWriter.h"
#include "runtime/core/Value.h"

namespace rt {

class Amf3Writer;
class Externalizables;

class Amf0Writer {
public:
    explicit Amf0Writer(ByteWriter& output, const Externalizables* externals = nullptr,
                        std::size_t maxDepth = AmfLimits{}.maxDepth);
    ~Amf0Writer();
    Amf0Writer(const Amf0Writer&) = delete;
    Amf0Writer& operator=(const Amf0Writer&) = delete;

    void writeValue(const Value& value);
    /// The switch marker and one AMF3 value.
    void writeSwitched(const Value& value);
    /// A strict array whose items are each switched to AMF3: the body of a call.
    void writeArguments(std::span<const Value> arguments);

private:
    void writeString(std::string_view text);
    void writeShortString(std::string_view text);
    void writeObject(const ValueObject& object);
    void writeArray(const ValueArray& array);
    void writeMember(std::string_view name, const Value& value);
    void writeObjectEnd();
    void writeCount(std::size_t count);
    bool writeReference(const void* identity, const Value& holder);

    ByteWriter& output_;
    const Externalizables* externals_;
    AmfBudget budget_;
    std::unique_ptr<Amf3Writer> amf3_;
    std::unordered_map<const void*, std::size_t> objects_;
    std::size_t objectCount_ = 0;
    std::unordered_set<const void*> inProgress_;
    std::vector<Value> held_;
};

} // namespace rt
