#pragma once
// Reads AMF0 values into Value, as the remote-call packet carries them: numbers, booleans,
// strings, objects (anonymous and typed), arrays (strict and associative), dates, XML, null,
// undefined, references, and the switch to AMF3. Within one reader the AMF3 tables last from one
// switch to the next, as they do within one message body.
//
// The same defences as the AMF3 reader: lengths checked against the bytes left, nesting and
// totals bounded, cycles refused, each failure a DataError or EOFError.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/bytes/AmfLimits.h"
#include "runtime/bytes/ByteReader.h"
#include "runtime/core/Value.h"

namespace rt {

class Amf3Reader;
class Externalizables;

class Amf0Reader {
public:
    Amf0Reader(ByteReader& input, AmfBudget& budget, const Externalizables* externals = nullptr);
    ~Amf0Reader();
    Amf0Reader(const Amf0Reader&) = delete;
    Amf0Reader& operator=(const Amf0Reader&) = delete;

    Value readValue();

private:
    Value readValueWithMarker(std::uint8_t marker);
    std::string readShortString();
    std::string readLongString();
    Value readObject(std::string className);
    Value readEcmaArray();
    Value readStrictArray();
    Value readReference();
    Value readSwitched();
    /// Members up to the empty name and the object-end marker, each handed to `put`.
    void readMembers(const std::function<void(std::string, Value)>& put);
    std::size_t remember(Value value);

    ByteReader& input_;
    AmfBudget& budget_;
    const Externalizables* externals_;
    std::unique_ptr<Amf3Reader> amf3_;
    std::vector<Value> objects_;
    std::vector<bool> complete_;
};

} // namespace rt
