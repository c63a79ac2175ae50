/*
 * Encodes values as AMF0, choosing a marker from the value's type and handing over to an AMF3
 * writer where no case here fits. Arrays and objects first pass through writeReference(), which
 * either writes a back reference or gives them a place in the table and leaves the body to the
 * caller. The places must agree with those Amf0Reader assigns, so objectCount_ rises once for each
 * array or object written inline. A second set holds the containers whose bodies are still open,
 * which is how cycles are found.
 */
#include "runtime/bytes/Amf0Writer.h"

#include <limits>
#include <string>

#include <fmt/format.h>

#include "runtime/bytes/Amf0Marker.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/DataError.h"

namespace rt {
Amf0Writer::Amf0Writer(ByteWriter& output, const Externalizables* externals, std::size_t maxDepth)
    : output_(output), externals_(externals), budget_(AmfLimits{.maxDepth = maxDepth}) {}

Amf0Writer::~Amf0Writer() = default;

void Amf0Writer::writeValue(const Value& value) {
    switch (value.type()) {
    case Value::Type::Undefined: output_.writeU8(amf0::Undefined); break;
    case Value::Type::Null: output_.writeU8(amf0::Null); break;
    case Value::Type::Bool:
        output_.writeU8(amf0::Boolean);
        output_.writeU8(value.toBool() ? 1 : 0);
        break;
    case Value::Type::Int:
    case Value::Type::Double:
        output_.writeU8(amf0::Number);
        // AMF0 has a single number type, so an int is written as an eight-byte double too.
        output_.writeF64(value.toNumber());
        break;
    case Value::Type::String: writeString(*value.asString()); break;
    case Value::Type::Date:
        output_.writeU8(amf0::Date);
        output_.writeF64(value.asDate()->millis);
        output_.writeU16(0); // the time zone, which readers ignore
        break;
    case Value::Type::Xml:
        // Only the legacy document has a marker in AMF0; other XML takes the switch.
        if (!value.asXml()->legacyDocument) {
            writeSwitched(value);
            break;
        }
        output_.writeU8(amf0::XmlDocument);
        writeCount(value.asXml()->text.size());
        output_.writeString(value.asXml()->text);
        break;
    case Value::Type::Array:
        if (!writeReference(value.asArray(), value))
            writeArray(*value.asArray());
        break;
    case Value::Type::Object:
        if (!writeReference(value.asObject(), value))
            writeObject(*value.asObject());
        break;
    default: writeSwitched(value); break;
    }
}

void Amf0Writer::writeSwitched(const Value& value) {
    if (!amf3_)
        amf3_ = std::make_unique<Amf3Writer>(output_, externals_, budget_.limits().maxDepth);
    output_.writeU8(amf0::SwitchToAmf3);
    amf3_->writeValue(value);
}

void Amf0Writer::writeArguments(std::span<const Value> arguments) {
    ++objectCount_; // the reader gives the argument array a place in its table
    output_.writeU8(amf0::StrictArray);
    writeCount(arguments.size());
    for (const Value& argument : arguments)
        writeSwitched(argument);
}

void Amf0Writer::writeCount(std::size_t count) {
    if (count > std::numeric_limits<std::uint32_t>::max())
        throw DataError(fmt::format("{} is too long for AMF0", count));
    output_.writeU32(static_cast<std::uint32_t>(count));
}

void Amf0Writer::writeShortString(std::string_view text) {
    if (text.size() > amf0::maxShortString)
        throw DataError(fmt::format("a name of {} bytes is too long for AMF0", text.size()));
    output_.writeU16(static_cast<std::uint16_t>(text.size()));
    output_.writeString(text);
}

void Amf0Writer::writeString(std::string_view text) {
    // The limit is in bytes: 65535 bytes still fit the 16-bit length, and 65536 need the long
    // form.
    if (text.size() <= amf0::maxShortString) {
        output_.writeU8(amf0::String);
        writeShortString(text);
    } else {
        output_.writeU8(amf0::LongString);
        writeCount(text.size());
        output_.writeString(text);
    }
}

// True means a reference was written and the value is done. False means the caller must write the
// body and then erase the identity from inProgress_, or the next appearance would be taken for a
// cycle.
bool Amf0Writer::writeReference(const void* identity, const Value& holder) {
    if (auto found = objects_.find(identity); found != objects_.end()) {
        // Checked before a reference is written, because a reference to an unfinished object is
        // refused by the reader.
        if (inProgress_.count(identity))
            throw DataError("a value contains itself; cycles cannot be written");
        // Places 0 to 65535 fit the 16-bit reference. The map keeps the first place, so a value
        // first written at 70000 goes inline each time it appears.
        if (found->second <= amf0::maxReference) {
            output_.writeU8(amf0::Reference);
            output_.writeU16(static_cast<std::uint16_t>(found->second));
            return true;
        }
        // Past the reach of a reference it goes inline again, and takes a new place as the reader
        // gives it one.
    } else {
        objects_.emplace(identity, objectCount_);
    }
    ++objectCount_;
    inProgress_.insert(identity);
    // The table is keyed by address. Holding the value keeps its object alive, so that no other
    // object can take the same address and be mistaken for it.
    held_.push_back(holder);
    return false;
}

void Amf0Writer::writeMember(std::string_view name, const Value& value) {
    // The empty name ends a member list, so a member cannot bear it.
    if (name.empty())
        throw DataError("a member with an empty name cannot be written");
    writeShortString(name);
    writeValue(value);
}

void Amf0Writer::writeObjectEnd() {
    // The empty name is a zero 16-bit length, so a member list ends in the bytes 00 00 09.
    writeShortString("");
    output_.writeU8(amf0::ObjectEnd);
}

void Amf0Writer::writeObject(const ValueObject& object) {
    AmfBudget::Nesting nesting(budget_);
    if (object.className.empty()) {
        output_.writeU8(amf0::Object);
    } else {
        output_.writeU8(amf0::TypedObject);
        writeShortString(object.className);
    }
    for (const auto& [name, member] : object.members)
        writeMember(name, member);
    writeObjectEnd();
    // The body is complete, so from here a further appearance is a plain repeat and may be a
    // reference.
    inProgress_.erase(&object);
}

void Amf0Writer::writeArray(const ValueArray& array) {
    AmfBudget::Nesting nesting(budget_);
    // A strict array has no room for names, so one named member turns the whole array associative.
    // Dense items a, b and a member x go out with count 3 under the names "0", "1" and "x". The
    // dense items must come first, as Amf0Reader takes only leading indexes back into the dense
    // part.
    if (array.named.empty()) {
        output_.writeU8(amf0::StrictArray);
        writeCount(array.dense.size());
        for (const Value& item : array.dense)
            writeValue(item);
    } else {
        output_.writeU8(amf0::EcmaArray);
        writeCount(array.dense.size() + array.named.size());
        for (std::size_t i = 0; i < array.dense.size(); ++i)
            writeMember(std::to_string(i), array.dense[i]);
        for (const auto& [name, member] : array.named)
            writeMember(name, member);
        writeObjectEnd();
    }
    inProgress_.erase(&array);
}

} // namespace rt
