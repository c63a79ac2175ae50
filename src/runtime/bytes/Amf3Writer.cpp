/*
 * Turns a Value tree into AMF3 bytes by recursion. writeValue puts out the type marker and hands
 * the body to a method for that type, which calls back into writeValue for what it contains.
 * Strings, objects and traits are numbered in separate tables in the order they are first written,
 * and a reader rebuilds the same numbering from the bytes alone, so the order of writes is part of
 * the format. The tables live as long as the writer, so a later writeValue on the same writer may
 * refer back to values from an earlier one.
 */
#include "runtime/bytes/Amf3Writer.h"

#include <algorithm>

#include <fmt/format.h>

#include "runtime/bytes/Amf3Marker.h"
#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Externalizables.h"

namespace rt {
namespace {

// First values that no longer fit in one, two or three bytes of a U29, which carry 7, 14 and 21
// bits.
constexpr std::uint32_t oneByteLimit = 0x80;
constexpr std::uint32_t twoByteLimit = 0x4000;
constexpr std::uint32_t threeByteLimit = 0x200000;

amf3::Marker vectorMarker(ValueVector::Kind kind) {
    switch (kind) {
    case ValueVector::Kind::Int: return amf3::VectorInt;
    case ValueVector::Kind::Uint: return amf3::VectorUint;
    case ValueVector::Kind::Double: return amf3::VectorDouble;
    default: return amf3::VectorObject;
    }
}

} // namespace

// The codec table is held by reference and must outlive the writer. Of the budget only the depth
// is used here: elements and text are not counted on writing.
Amf3Writer::Amf3Writer(ByteWriter& output, const Externalizables* externals, std::size_t maxDepth)
    : output_(output), externals_(externals ? *externals : Externalizables::shared()),
      budget_(AmfLimits{.maxDepth = maxDepth}) {}

// A fresh writer for each call, so the tables start empty and the result can be read on its own.
Bytes Amf3Writer::encode(const Value& value) {
    Bytes out;
    ByteWriter output(out);
    Amf3Writer writer(output);
    writer.writeValue(value);
    return out;
}

// Writes the high bits first, with 0x80 on a byte meaning that another follows. 300 takes two
// bytes: 300 >> 7 is 2, giving 0x82, and the low seven bits give 0x2C.
void Amf3Writer::writeU29(std::uint32_t value) {
    if (value > amf3::maxU29)
        throw DataError(fmt::format("{} does not fit in 29 bits", value));
    if (value < oneByteLimit) {
        output_.writeU8(static_cast<std::uint8_t>(value));
    } else if (value < twoByteLimit) {
        output_.writeU8(static_cast<std::uint8_t>((value >> 7) | 0x80));
        output_.writeU8(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < threeByteLimit) {
        output_.writeU8(static_cast<std::uint8_t>((value >> 14) | 0x80));
        output_.writeU8(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        output_.writeU8(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        // The fourth byte needs no continuation bit and carries eight bits, so 7 + 7 + 7 + 8 makes
        // 29. That is why the shifts are 22, 15 and 8 rather than multiples of 7: 0x200000 becomes
        // 80 C0 80 00.
        output_.writeU8(static_cast<std::uint8_t>((value >> 22) | 0x80));
        output_.writeU8(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        output_.writeU8(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        output_.writeU8(static_cast<std::uint8_t>(value & 0xFF));
    }
}

// The low bit tells an inline length from a reference, which leaves it 0: length 5 is written as
// 11, while a reference to place 5 is written as 10.
void Amf3Writer::writeLength(std::size_t length) {
    if (length > amf3::maxLength)
        throw DataError(fmt::format("a length of {} is too long for AMF3", length));
    writeU29((static_cast<std::uint32_t>(length) << 1) | amf3::inlineFlag);
}

void Amf3Writer::writeString(std::string_view text) {
    // The empty string is written inline each time and takes no place in the table; counting it
    // would shift the index of every later string.
    if (!text.empty()) {
        if (auto found = strings_.find(std::string(text)); found != strings_.end()) {
            writeU29(found->second << 1);
            return;
        }
    }
    writeLength(text.size());
    output_.writeString(text);
    if (!text.empty())
        strings_.emplace(std::string(text), static_cast<std::uint32_t>(strings_.size()));
}

bool Amf3Writer::writeReference(const void* identity, const Value& holder) {
    // The place is taken before the contents are written, so a container comes before what it
    // holds: an outer array is 0 and the first object in it 1. An identity found here but still in
    // progress is an enclosing value, hence a cycle. After an answer of false the body's writer
    // must call finish with the same pointer, or the next use of a shared value would be taken for
    // a cycle.
    if (auto found = objects_.find(identity); found != objects_.end()) {
        if (inProgress_.count(identity))
            throw DataError("a value contains itself; cycles cannot be written");
        writeU29(found->second << 1);
        return true;
    }
    objects_.emplace(identity, objectCount_++);
    inProgress_.insert(identity);
    held_.push_back(holder);
    return false;
}

// The marker precedes the reference check because a reference carries its type marker too.
// Identity is the address of the shared content, so two equal but separate arrays are both written
// in full.
void Amf3Writer::writeValue(const Value& value) {
    switch (value.type()) {
    case Value::Type::Undefined: output_.writeU8(amf3::Undefined); break;
    case Value::Type::Null: output_.writeU8(amf3::Null); break;
    case Value::Type::Bool: output_.writeU8(value.toBool() ? amf3::True : amf3::False); break;
    case Value::Type::Int: writeInteger(value.toInt()); break;
    case Value::Type::Double: writeNumber(value.toNumber()); break;
    case Value::Type::String:
        output_.writeU8(amf3::String);
        writeString(*value.asString());
        break;
    case Value::Type::Date: writeDate(*value.asDate()); break;
    case Value::Type::Xml: writeXml(*value.asXml()); break;
    case Value::Type::Array:
        output_.writeU8(amf3::Array);
        if (!writeReference(value.asArray(), value))
            writeArray(*value.asArray());
        break;
    case Value::Type::Object:
        output_.writeU8(amf3::Object);
        if (!writeReference(value.asObject(), value))
            writeObject(*value.asObject());
        break;
    case Value::Type::ByteArray:
        output_.writeU8(amf3::ByteArray);
        if (!writeReference(value.asBytes(), value))
            writeByteArray(*value.asBytes());
        break;
    case Value::Type::Vector:
        output_.writeU8(vectorMarker(value.asVector()->kind));
        if (!writeReference(value.asVector(), value))
            writeVector(*value.asVector());
        break;
    case Value::Type::Dictionary:
        output_.writeU8(amf3::Dictionary);
        if (!writeReference(value.asDictionary(), value))
            writeDictionary(*value.asDictionary());
        break;
    default: throw DataError(fmt::format("a {} has no AMF3 form", typeName(value.type())));
    }
}

// Integers have only 29 bits with the sign, so one outside that range goes out as a double, which
// holds every 32-bit integer exactly; 268435456 is the first positive one. It reads back as a
// double.
void Amf3Writer::writeInteger(std::int32_t value) {
    if (value < amf3::minInteger || value > amf3::maxInteger) {
        writeNumber(value);
        return;
    }
    output_.writeU8(amf3::Integer);
    // The mask keeps the low 29 bits of the two's complement form: -1 becomes 0x1FFFFFFF, written
    // as FF FF FF FF.
    writeU29(static_cast<std::uint32_t>(value) & amf3::maxU29);
}

void Amf3Writer::writeNumber(double value) {
    output_.writeU8(amf3::Double);
    output_.writeF64(value);
}

void Amf3Writer::writeXml(const Xml& xml) {
    output_.writeU8(xml.legacyDocument ? amf3::XmlDocument : amf3::Xml);
    // Takes a number although this writer never refers back to it, because readers count it. In an
    // array holding a date and then an object, the array is 0, the date 1 and the object 2;
    // without this step, later references would point one place too low.
    takeObjectPlace();
    writeLength(xml.text.size());
    output_.writeString(xml.text);
}

void Amf3Writer::writeDate(const Date& date) {
    output_.writeU8(amf3::Date);
    takeObjectPlace();
    writeU29(amf3::inlineFlag);
    output_.writeF64(date.millis);
}

void Amf3Writer::writeMemberName(std::string_view name) {
    // The empty name ends a member list, so a member cannot bear it.
    if (name.empty())
        throw DataError("a member with an empty name cannot be written");
    writeString(name);
}

// The order is fixed: dense count, named members, the empty name that ends them, then the dense
// items without keys. The array [7, 8] without named members gives the count 5, the empty string 1
// and the two items.
void Amf3Writer::writeArray(const ValueArray& array) {
    AmfBudget::Nesting nesting(budget_);
    writeLength(array.dense.size());
    for (const auto& [name, member] : array.named) {
        writeMemberName(name);
        writeValue(member);
    }
    writeString("");
    for (const Value& item : array.dense)
        writeValue(item);
    finish(&array);
}

void Amf3Writer::writeObject(const ValueObject& object) {
    AmfBudget::Nesting nesting(budget_);
    const Externalizables::Codec* codec =
        object.className.empty() ? nullptr : externals_.find(object.className);
    // A codec that has no write function is passed over, and the object is written as a plain one.
    // A codec that has one writes the whole body through this writer, so values inside it share
    // the tables and the depth bound.
    if (codec && codec->write) {
        writeTraits(object, 0, true);
        codec->write(*this, object);
    } else {
        // A sealed object has no other place for its members than its traits.
        std::size_t sealedCount =
            object.dynamic ? std::min(object.sealedCount, object.members.size()) : object.members.size();
        // Names go out with the traits and values follow without them, so both loops must walk the
        // members in the same order. A dynamic object with 5 members and a sealedCount of 2 sends
        // the first 2 this way and the other 3 as name and value pairs.
        writeTraits(object, sealedCount, false);
        for (std::size_t i = 0; i < sealedCount; ++i)
            writeValue(object.members[i].second);
        if (object.dynamic) {
            for (std::size_t i = sealedCount; i < object.members.size(); ++i) {
                writeMemberName(object.members[i].first);
                writeValue(object.members[i].second);
            }
            writeString("");
        }
    }
    finish(&object);
}

void Amf3Writer::writeTraits(const ValueObject& object, std::size_t sealedCount, bool externalizable) {
    bool dynamic = !externalizable && object.dynamic;
    std::vector<std::string> names;
    names.reserve(sealedCount);
    for (std::size_t i = 0; i < sealedCount; ++i)
        names.push_back(object.members[i].first);
    // Everything that shapes the header or the names belongs in the key. Two objects of one alias
    // whose sealed names differ, even only in order, need separate traits, since a reference would
    // assign the values to the wrong names.
    TraitsKey key{object.className, std::move(names), dynamic, externalizable};
    if (auto found = traits_.find(key); found != traits_.end()) {
        writeU29((found->second << amf3::traitsReferenceShift) | amf3::inlineFlag);
        return;
    }
    // Checked before the shift below, so that the count cannot run past the 29 bits of the header.
    if (sealedCount > (amf3::maxU29 >> amf3::sealedCountShift))
        throw DataError(fmt::format("{} sealed members are too many for AMF3", sealedCount));
    std::uint32_t header = amf3::inlineFlag | amf3::inlineTraitsFlag;
    if (externalizable)
        header |= amf3::externalizableFlag;
    if (dynamic)
        header |= amf3::dynamicFlag;
    // The flags fill the low four bits and the count sits above them: a dynamic object with 2
    // sealed members gives 3 + 8 + 32 = 43.
    header |= static_cast<std::uint32_t>(sealedCount) << amf3::sealedCountShift;
    writeU29(header);
    writeString(object.className);
    for (const std::string& name : std::get<1>(key))
        writeString(name);
    // The key is moved from only after its names have been written. The index is the table's size
    // before insertion, so the first traits are number 0.
    traits_.emplace(std::move(key), static_cast<std::uint32_t>(traits_.size()));
}

// Holds no further values, so it opens no nesting level, but it does need finish to be shared
// later.
void Amf3Writer::writeByteArray(const Bytes& bytes) {
    writeLength(bytes.size());
    output_.writeBytes(bytes);
    finish(&bytes);
}

void Amf3Writer::writeVector(const ValueVector& vector) {
    AmfBudget::Nesting nesting(budget_);
    writeLength(vector.items.size());
    output_.writeU8(vector.fixed ? 1 : 0);
    if (vector.kind == ValueVector::Kind::Object)
        writeString(vector.typeName);
    // Numeric items are written bare, without a marker, since the vector's own marker gives their
    // type; items of an object vector are full values with markers of their own.
    for (const Value& item : vector.items) {
        switch (vector.kind) {
        case ValueVector::Kind::Int: output_.writeI32(item.toInt()); break;
        case ValueVector::Kind::Uint: output_.writeU32(toUint(item.toNumber())); break;
        case ValueVector::Kind::Double: output_.writeF64(item.toNumber()); break;
        case ValueVector::Kind::Object: writeValue(item); break;
        }
    }
    finish(&vector);
}

// The length counts pairs, not values. Keys are written as full values, so an object can be a key
// and takes its place in the table before the item.
void Amf3Writer::writeDictionary(const ValueDictionary& dictionary) {
    AmfBudget::Nesting nesting(budget_);
    writeLength(dictionary.entries.size());
    output_.writeU8(dictionary.weakKeys ? 1 : 0);
    for (const auto& [key, item] : dictionary.entries) {
        writeValue(key);
        writeValue(item);
    }
    finish(&dictionary);
}

} // namespace rt
