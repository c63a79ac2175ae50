#pragma once
// Reads AMF3 values into Value: every type of the format, with its reference tables for strings,
// objects and traits. An object keeps its class alias in ValueObject::className; an alias that
// nobody registered reads as a plain object that keeps the name. Externalizable bodies go to the
// codec registered for their alias (Externalizables).
//
// Hostile input: every length and count is checked against the bytes left before anything is
// allocated for it, nesting and the totals are bounded (AmfLimits), and each failure is a
// DataError or EOFError. A reference to an object that is still being read (a cycle) is refused:
// values are reference-counted, so a cycle would never be freed.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/bytes/AmfLimits.h"
#include "runtime/bytes/ByteReader.h"
#include "runtime/core/Value.h"

namespace rt {

class Externalizables;

class Amf3Reader {
public:
    /// Reads from the reader's position on; `externals` defaults to Externalizables::shared().
    explicit Amf3Reader(ByteReader& input, const AmfLimits& limits = {},
                        const Externalizables* externals = nullptr);
    /// Counts against the budget of an enclosing reader (an AMF0 body that switches to AMF3).
    Amf3Reader(ByteReader& input, AmfBudget& budget, const Externalizables* externals = nullptr);
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;

    /// One value from the start of the data; what follows it is not looked at.
    static Value decode(std::span<const std::uint8_t> data, const AmfLimits& limits = {});

    Value readValue();

    // For externalizable bodies, which mix plain numbers with AMF3 values.
    ByteReader& input() { return input_; }
    std::uint32_t readU29();
    std::string readString();

private:
    struct Traits {
        std::string className;
        std::vector<std::string> sealed;
        bool dynamic = false;
        bool externalizable = false;
    };

    Value readInteger();
    Value readXml(bool legacyDocument);
    Value readDate();
    Value readArray();
    Value readObject();
    Value readByteArray();
    Value readVector(ValueVector::Kind kind);
    Value readDictionary();

    std::shared_ptr<const Traits> readTraits(std::uint32_t header);
    void readSealedMembers(const Traits& traits, ValueObject& object);
    void readDynamicMembers(ValueObject& object);
    void readExternalBody(const Traits& traits, ValueObject& object);
    void readVectorItems(ValueVector& vector, std::size_t count);

    /// The header of a value that may be a reference: answers true and fills `out` with the
    /// earlier value when it is one, else leaves the count or length in `header`.
    bool resolveReference(std::uint32_t& header, Value& out);
    std::size_t remember(Value value);
    void finish(std::size_t index) { complete_[index] = true; }

    AmfBudget ownBudget_;
    AmfBudget& budget_;
    ByteReader& input_;
    const Externalizables& externals_;
    std::vector<std::string> strings_;
    std::vector<std::shared_ptr<const Traits>> traits_;
    std::vector<Value> objects_;
    std::vector<bool> complete_;
};

} // namespace rt
