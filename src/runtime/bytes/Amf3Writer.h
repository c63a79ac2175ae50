#pragma once
// Writes Value as AMF3, with the reference tables of the format: a string, array, object, byte
// array, vector or dictionary met again is written as a reference, and objects of the same class
// alias and sealed members share their traits. An object whose alias has an externalizable codec
// is written by that codec. A value that contains itself is refused (DataError), as the reader
// refuses it.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/bytes/AmfLimits.h"
#include "runtime/bytes/ByteWriter.h"
#include "runtime/core/Value.h"

namespace rt {

class Externalizables;

class Amf3Writer {
public:
    /// Appends to the writer's bytes; `externals` defaults to Externalizables::shared().
    explicit Amf3Writer(ByteWriter& output, const Externalizables* externals = nullptr,
                        std::size_t maxDepth = AmfLimits{}.maxDepth);
    Amf3Writer(const Amf3Writer&) = delete;
    Amf3Writer& operator=(const Amf3Writer&) = delete;

    static Bytes encode(const Value& value);

    void writeValue(const Value& value);

    // For externalizable bodies, which mix plain numbers with AMF3 values.
    ByteWriter& output() { return output_; }
    void writeU29(std::uint32_t value);
    void writeString(std::string_view text);

private:
    using TraitsKey = std::tuple<std::string, std::vector<std::string>, bool, bool>;

    void writeNumber(double value);
    void writeInteger(std::int32_t value);
    void writeXml(const Xml& xml);
    void writeDate(const Date& date);
    void writeArray(const ValueArray& array);
    void writeObject(const ValueObject& object);
    void writeTraits(const ValueObject& object, std::size_t sealedCount, bool externalizable);
    void writeByteArray(const Bytes& bytes);
    void writeVector(const ValueVector& vector);
    void writeDictionary(const ValueDictionary& dictionary);
    void writeMemberName(std::string_view name);
    void writeLength(std::size_t length);

    /// Writes the reference and answers true when the object was written before; otherwise
    /// gives it the next place in the table and marks it as being written.
    bool writeReference(const void* identity, const Value& holder);
    /// A value without identity (a date, an XML text) still takes a place in the table.
    void takeObjectPlace() { ++objectCount_; }
    void finish(const void* identity) { inProgress_.erase(identity); }

    ByteWriter& output_;
    const Externalizables& externals_;
    AmfBudget budget_;
    std::unordered_map<std::string, std::uint32_t> strings_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::uint32_t objectCount_ = 0;
    std::unordered_set<const void*> inProgress_;
    /// Keeps every written object alive, so that no address in the table is reused meanwhile.
    std::vector<Value> held_;
    std::map<TraitsKey, std::uint32_t> traits_;
};

} // namespace rt
