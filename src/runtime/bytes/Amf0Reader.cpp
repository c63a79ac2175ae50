/*
 * Decodes AMF0 by recursive descent: a marker byte picks the reader of the body, and objects and
 * arrays come back to readValue() for their contents. Objects and arrays enter a table before
 * their contents are read, so that later references can name them by position, and a parallel flag
 * tells whether each is finished. Every value is counted in a budget that is shared with the AMF3
 * reader used for switched values.
 */
#include "runtime/bytes/Amf0Reader.h"

#include <fmt/format.h>

#include "runtime/bytes/Amf0Marker.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/DataError.h"
#include "runtime/bytes/MemberList.h"

namespace rt {

Amf0Reader::Amf0Reader(ByteReader& input, AmfBudget& budget, const Externalizables* externals)
    : input_(input), budget_(budget), externals_(externals) {}

Amf0Reader::~Amf0Reader() = default;

Value Amf0Reader::readValue() {
    budget_.countElement();
    return readValueWithMarker(input_.readU8());
}

Value Amf0Reader::readValueWithMarker(std::uint8_t marker) {
    switch (marker) {
    case amf0::Number: return Value(input_.readF64());
    case amf0::Boolean: return Value(input_.readU8() != 0);
    case amf0::String: return Value(readShortString());
    case amf0::Object: return readObject({});
    case amf0::Null: return Value(nullptr);
    case amf0::Undefined:
    // The unsupported marker has no body and reads as undefined. Markers without a case, such as
    // MovieClip and RecordSet, end in the DataError below.
    case amf0::Unsupported: return Value();
    case amf0::Reference: return readReference();
    case amf0::EcmaArray: return readEcmaArray();
    case amf0::StrictArray: return readStrictArray();
    case amf0::Date: {
        double millis = input_.readF64();
        input_.readI16(); // the time zone, which readers ignore
        return Value(Date{millis});
    }
    case amf0::LongString: return Value(readLongString());
    case amf0::XmlDocument: return Value(Xml{readLongString(), true});
    case amf0::TypedObject: {
        std::string className = readShortString();
        return readObject(std::move(className));
    }
    case amf0::SwitchToAmf3: return readSwitched();
    default:
        // The marker has already been consumed, hence the one taken off the position.
        throw DataError(
            fmt::format("unsupported AMF0 marker 0x{:02x} at offset {}", marker, input_.position() - 1));
    }
}

std::string Amf0Reader::readShortString() {
    std::size_t length = input_.readU16();
    // The length is checked against the bytes left before any text is built, so a false length
    // fails without a large allocation.
    input_.require(length);
    budget_.countText(length);
    return input_.readString(length);
}

std::string Amf0Reader::readLongString() {
    std::size_t length = input_.readU32();
    input_.require(length);
    budget_.countText(length);
    return input_.readString(length);
}

// Positions follow the order in which objects begin: an outer object takes 0 and the first object
// inside it 1. Callers keep the index and not a reference, since nested values can grow the vector
// and move its items.
std::size_t Amf0Reader::remember(Value value) {
    objects_.push_back(std::move(value));
    complete_.push_back(false);
    return objects_.size() - 1;
}

void Amf0Reader::readMembers(const std::function<void(std::string, Value)>& put) {
    for (;;) {
        std::string name = readShortString();
        if (name.empty()) {
            std::uint8_t end = input_.readU8();
            if (end != amf0::ObjectEnd)
                throw DataError(
                    fmt::format("an empty member name is followed by 0x{:02x}, not the object end", end));
            return;
        }
        put(std::move(name), readValue());
    }
}

Value Amf0Reader::readObject(std::string className) {
    auto object = std::make_shared<ValueObject>();
    object->className = std::move(className);
    std::size_t index = remember(Value(object));
    AmfBudget::Nesting nesting(budget_);
    MemberList members(object->members);
    readMembers([&](std::string name, Value value) { members.put(std::move(name), std::move(value)); });
    complete_[index] = true;
    return objects_[index];
}

Value Amf0Reader::readEcmaArray() {
    input_.readU32(); // a count that writers fill in loosely; the end marker is what counts
    auto array = std::make_shared<ValueArray>();
    std::size_t index = remember(Value(array));
    AmfBudget::Nesting nesting(budget_);
    MemberList named(array->named);
    // Leading members named 0, 1, 2... are the dense part, as a writer of a mixed array puts it.
    readMembers([&](std::string name, Value value) {
        // Names are compared as text with the next dense index. Members "0", "1", "x", "2" give
        // two dense items, and then both "x" and "2" go to the named part, because the dense run
        // ends at the first other name; "00" never counts as an index.
        if (array->named.empty() && name == std::to_string(array->dense.size()))
            array->dense.push_back(std::move(value));
        else
            named.put(std::move(name), std::move(value));
    });
    complete_[index] = true;
    return objects_[index];
}

Value Amf0Reader::readStrictArray() {
    std::size_t count = input_.readU32();
    auto array = std::make_shared<ValueArray>();
    std::size_t index = remember(Value(array));
    AmfBudget::Nesting nesting(budget_);
    // Each item takes at least its one marker byte, so the count is held against the bytes left
    // before it is used to reserve memory.
    AmfBudget::checkCount(count, 1, input_.remaining(), "an array");
    array->dense.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        array->dense.push_back(readValue());
    complete_[index] = true;
    return objects_[index];
}

Value Amf0Reader::readReference() {
    std::size_t index = input_.readU16();
    if (index >= objects_.size())
        throw DataError(fmt::format("a reference to object {} of only {} read", index, objects_.size()));
    // The flag stays false while an object's contents are being read, so a reference met then
    // points at an enclosing object.
    if (!complete_[index])
        throw DataError(fmt::format("object {} refers to itself; cycles are refused", index));
    return objects_[index];
}

Value Amf0Reader::readSwitched() {
    // Built on the first switch and then kept. It reads from the same input, so this reader goes
    // on just after the switched value.
    if (!amf3_)
        amf3_ = std::make_unique<Amf3Reader>(input_, budget_, externals_);
    return amf3_->readValue();
}

} // namespace rt
