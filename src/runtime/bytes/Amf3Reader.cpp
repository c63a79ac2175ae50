/*
 * Decodes AMF3 by recursive descent from a marker byte. Most bodies open with a variable-length
 * header whose lowest bit tells an inline value from a reference, and there are separate tables
 * for strings, objects and class traits. Container readers follow one order: resolve a reference,
 * take a place in the object table, enter a nesting level, read the contents, then finish the
 * place. Counts and lengths are held against the bytes left before memory is reserved, and a
 * budget bounds the totals. Objects with an externalizable class are read by a registered codec.
 */
#include "runtime/bytes/Amf3Reader.h"

#include <fmt/format.h>

#include "runtime/bytes/Amf3Marker.h"
#include "runtime/bytes/DataError.h"
#include "runtime/bytes/Externalizables.h"
#include "runtime/bytes/MemberList.h"

namespace rt {
namespace {

// Three bytes of seven bits and a last one of eight make up the 29 bits.
constexpr std::size_t u29MaxBytes = 4;
constexpr std::uint32_t u29SignBit = 0x10000000;
constexpr std::uint32_t u29Span = 0x20000000;

// The fewest bytes one item can take in the input: fixed widths for the numeric kinds, and for
// objects the single marker byte.
std::size_t itemBytes(ValueVector::Kind kind) {
    switch (kind) {
    case ValueVector::Kind::Int:
    case ValueVector::Kind::Uint: return 4;
    case ValueVector::Kind::Double: return 8;
    default: return 1;
    }
}

} // namespace

Amf3Reader::Amf3Reader(ByteReader& input, const AmfLimits& limits, const Externalizables* externals)
    : ownBudget_(limits), budget_(ownBudget_), input_(input),
      externals_(externals ? *externals : Externalizables::shared()) {}

// Borrows the caller's budget, so that values reached through an AMF0 switch count towards the
// same totals as those around them.
Amf3Reader::Amf3Reader(ByteReader& input, AmfBudget& budget, const Externalizables* externals)
    : budget_(budget), input_(input), externals_(externals ? *externals : Externalizables::shared()) {}

// Reads one value; bytes that follow it are left unread and raise no error.
Value Amf3Reader::decode(std::span<const std::uint8_t> data, const AmfLimits& limits) {
    ByteReader input(data);
    Amf3Reader reader(input, limits);
    return reader.readValue();
}

// Takes the high bits first; the top bit of each of the first three bytes says that another
// follows. The bytes 0x81 0x00 give (1 << 7) | 0 = 128, and four bytes of 0xFF give 0x1FFFFFFF,
// the maximum.
std::uint32_t Amf3Reader::readU29() {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < u29MaxBytes; ++i) {
        std::uint8_t b = input_.readU8();
        // The fourth byte has no continuation bit and gives all eight of its bits, hence the shift
        // by 8 and not 7.
        if (i == u29MaxBytes - 1)
            return (value << 8) | b;
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    return value;
}

// Above the inline bit stands a byte length or a table index: header 0x07 announces three bytes of
// text, header 0x02 refers to string 1.
std::string Amf3Reader::readString() {
    std::uint32_t header = readU29();
    if (!(header & amf3::inlineFlag)) {
        std::size_t index = header >> 1;
        if (index >= strings_.size())
            throw DataError(fmt::format("a reference to string {} of only {} read", index, strings_.size()));
        // A reference costs a byte or so of input but yields a full copy, so its text is charged
        // each time; otherwise a short input could expand one long string without bound.
        budget_.countText(strings_[index].size());
        return strings_[index];
    }
    std::size_t length = header >> 1;
    input_.require(length);
    budget_.countText(length);
    std::string text = input_.readString(length);
    // The empty string is never sent by reference, so it takes no place in the table.
    if (!text.empty())
        strings_.push_back(text);
    return text;
}

// On true, `out` holds the earlier value and the caller is done. On false, `header` has lost its
// inline bit, and what remains is a length, a count or traits bits as the caller's type requires:
// 0x09 comes back as 4.
bool Amf3Reader::resolveReference(std::uint32_t& header, Value& out) {
    header = readU29();
    if (header & amf3::inlineFlag) {
        header >>= 1;
        return false;
    }
    std::size_t index = header >> 1;
    if (index >= objects_.size())
        throw DataError(fmt::format("a reference to object {} of only {} read", index, objects_.size()));
    if (!complete_[index])
        throw DataError(fmt::format("object {} refers to itself; cycles are refused", index));
    out = objects_[index];
    // Repeated XML is charged for its text again, as a repeated string is.
    if (const Xml* xml = out.asXml())
        budget_.countText(xml->text.size());
    return true;
}

// Must run before any nested value is read, since the position in the table is what later
// references count by.
std::size_t Amf3Reader::remember(Value value) {
    objects_.push_back(std::move(value));
    complete_.push_back(false);
    return objects_.size() - 1;
}

Value Amf3Reader::readValue() {
    budget_.countElement();
    std::uint8_t marker = input_.readU8();
    switch (marker) {
    case amf3::Undefined: return Value();
    case amf3::Null: return Value(nullptr);
    case amf3::False: return Value(false);
    case amf3::True: return Value(true);
    case amf3::Integer: return readInteger();
    case amf3::Double: return Value(input_.readF64());
    case amf3::String: return Value(readString());
    case amf3::XmlDocument: return readXml(true);
    case amf3::Date: return readDate();
    case amf3::Array: return readArray();
    case amf3::Object: return readObject();
    case amf3::Xml: return readXml(false);
    case amf3::ByteArray: return readByteArray();
    case amf3::VectorInt: return readVector(ValueVector::Kind::Int);
    case amf3::VectorUint: return readVector(ValueVector::Kind::Uint);
    case amf3::VectorDouble: return readVector(ValueVector::Kind::Double);
    case amf3::VectorObject: return readVector(ValueVector::Kind::Object);
    case amf3::Dictionary: return readDictionary();
    default:
        throw DataError(
            fmt::format("unknown AMF3 marker 0x{:02x} at offset {}", marker, input_.position() - 1));
    }
}

Value Amf3Reader::readInteger() {
    std::uint32_t bits = readU29();
    // Restores the sign of a 29-bit two's complement number: 0x1FFFFFFF becomes 536870911 -
    // 536870912 = -1, and 0x10000000 becomes -268435456. The subtraction is done in 64 bits
    // because unsigned 32-bit arithmetic would wrap.
    std::int64_t value = (bits & u29SignBit) ? std::int64_t(bits) - u29Span : std::int64_t(bits);
    return Value(static_cast<std::int32_t>(value));
}

Value Amf3Reader::readXml(bool legacyDocument) {
    std::uint32_t length;
    Value earlier;
    if (resolveReference(length, earlier))
        return earlier;
    input_.require(length);
    budget_.countText(length);
    std::size_t index = remember(Value(Xml{input_.readString(length), legacyDocument}));
    // XML holds no further values, so its place can be finished at once; dates and byte arrays do
    // the same.
    finish(index);
    return objects_[index];
}

Value Amf3Reader::readDate() {
    // For an inline date the rest of the header carries nothing; it is read only to step over it.
    std::uint32_t unused;
    Value earlier;
    if (resolveReference(unused, earlier))
        return earlier;
    std::size_t index = remember(Value(Date{input_.readF64()}));
    finish(index);
    return objects_[index];
}

Value Amf3Reader::readArray() {
    std::uint32_t denseCount;
    Value earlier;
    if (resolveReference(denseCount, earlier))
        return earlier;
    auto array = std::make_shared<ValueArray>();
    std::size_t index = remember(Value(array));
    AmfBudget::Nesting nesting(budget_);
    MemberList named(array->named);
    // The named part comes first and ends at an empty key, although the dense count was already in
    // the header.
    for (std::string key = readString(); !key.empty(); key = readString())
        named.put(std::move(key), readValue());
    // Checked only now, when the named part has been consumed and the bytes left are those the
    // dense items can use.
    AmfBudget::checkCount(denseCount, 1, input_.remaining(), "an array");
    array->dense.reserve(denseCount);
    for (std::uint32_t i = 0; i < denseCount; ++i)
        array->dense.push_back(readValue());
    finish(index);
    return objects_[index];
}

// Works on the full header. 0x05 has the inline-traits bit clear and refers to traits 1; 0x13
// describes a class inline with one sealed member; 0x0B describes a dynamic class with none.
std::shared_ptr<const Amf3Reader::Traits> Amf3Reader::readTraits(std::uint32_t header) {
    if (!(header & amf3::inlineTraitsFlag)) {
        std::size_t index = header >> amf3::traitsReferenceShift;
        if (index >= traits_.size())
            throw DataError(fmt::format("a reference to traits {} of only {} read", index, traits_.size()));
        return traits_[index];
    }
    auto traits = std::make_shared<Traits>();
    traits->externalizable = header & amf3::externalizableFlag;
    traits->className = readString();
    // An externalizable class sends only its name, so neither the dynamic bit nor a sealed count
    // is taken from its header.
    if (!traits->externalizable) {
        traits->dynamic = header & amf3::dynamicFlag;
        std::size_t sealedCount = header >> amf3::sealedCountShift;
        AmfBudget::checkCount(sealedCount, 1, input_.remaining(), "the sealed members of a class");
        traits->sealed.reserve(sealedCount);
        for (std::size_t i = 0; i < sealedCount; ++i)
            traits->sealed.push_back(readString());
    }
    // Stored after the names are read; traits contain only strings, so no other traits can claim
    // the place in between.
    traits_.push_back(traits);
    return traits;
}

Value Amf3Reader::readObject() {
    std::uint32_t header;
    Value earlier;
    if (resolveReference(header, earlier))
        return earlier;
    // resolveReference took off the inline bit; put the header back as the traits bits expect.
    auto traits = readTraits((header << 1) | amf3::inlineFlag);
    auto object = std::make_shared<ValueObject>();
    object->className = traits->className;
    object->dynamic = traits->dynamic;
    // The object takes its place after its traits but before its members, so objects nested in it
    // are numbered after it.
    std::size_t index = remember(Value(object));
    AmfBudget::Nesting nesting(budget_);
    if (traits->externalizable) {
        readExternalBody(*traits, *object);
    } else {
        readSealedMembers(*traits, *object);
        if (traits->dynamic)
            readDynamicMembers(*object);
    }
    finish(index);
    return objects_[index];
}

void Amf3Reader::readSealedMembers(const Traits& traits, ValueObject& object) {
    // The traits may come from a reference, so their count was checked at an earlier point in the
    // input. Each member still needs at least one byte here.
    AmfBudget::checkCount(traits.sealed.size(), 1, input_.remaining(), "the members of an object");
    object.members.reserve(traits.sealed.size());
    for (const std::string& name : traits.sealed) {
        // Names are sent once with the traits but listed in every object, so each object is
        // charged for them.
        budget_.countText(name.size());
        object.members.emplace_back(name, readValue());
    }
    // Marks the border: members before this count are sealed, and any dynamic ones are appended
    // after it.
    object.sealedCount = object.members.size();
}

void Amf3Reader::readDynamicMembers(ValueObject& object) {
    MemberList members(object.members);
    for (std::string key = readString(); !key.empty(); key = readString())
        members.put(std::move(key), readValue());
}

void Amf3Reader::readExternalBody(const Traits& traits, ValueObject& object) {
    // The body carries no length, so without a codec there is no telling where the next value
    // starts, and decoding has to stop.
    const Externalizables::Codec* codec = externals_.find(traits.className);
    if (!codec || !codec->read)
        throw DataError(fmt::format("no reader is registered for the externalizable class \"{}\", "
                                    "and its body cannot be skipped",
                                    traits.className));
    // The codec receives this very reader, so what it reads through it uses the same tables and
    // budget.
    codec->read(*this, object);
}

Value Amf3Reader::readByteArray() {
    std::uint32_t length;
    Value earlier;
    if (resolveReference(length, earlier))
        return earlier;
    // The bytes are copied out of the input span, so the value does not depend on the input
    // buffer.
    auto bytes = input_.readSpan(length);
    std::size_t index = remember(Value::bytes(Bytes(bytes.begin(), bytes.end())));
    finish(index);
    return objects_[index];
}

Value Amf3Reader::readVector(ValueVector::Kind kind) {
    std::uint32_t count;
    Value earlier;
    if (resolveReference(count, earlier))
        return earlier;
    auto vector = std::make_shared<ValueVector>();
    vector->kind = kind;
    std::size_t index = remember(Value(vector));
    AmfBudget::Nesting nesting(budget_);
    // The fixed-length flag follows the header, and only object vectors then carry a type name;
    // both must be consumed before the items.
    vector->fixed = input_.readU8() != 0;
    if (kind == ValueVector::Kind::Object)
        vector->typeName = readString();
    readVectorItems(*vector, count);
    finish(index);
    return objects_[index];
}

void Amf3Reader::readVectorItems(ValueVector& vector, std::size_t count) {
    // The width makes the check strict: 1000 doubles need 8000 bytes left, 1000 ints 4000.
    AmfBudget::checkCount(count, itemBytes(vector.kind), input_.remaining(), "a vector");
    vector.items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        switch (vector.kind) {
        case ValueVector::Kind::Int: vector.items.emplace_back(input_.readI32()); break;
        case ValueVector::Kind::Uint: vector.items.emplace_back(input_.readU32()); break;
        case ValueVector::Kind::Double: vector.items.emplace_back(input_.readF64()); break;
        case ValueVector::Kind::Object: vector.items.push_back(readValue()); break;
        }
    }
}

Value Amf3Reader::readDictionary() {
    std::uint32_t count;
    Value earlier;
    if (resolveReference(count, earlier))
        return earlier;
    auto dictionary = std::make_shared<ValueDictionary>();
    std::size_t index = remember(Value(dictionary));
    AmfBudget::Nesting nesting(budget_);
    dictionary->weakKeys = input_.readU8() != 0;
    // An entry takes at least two bytes, the marker of its key and that of its value.
    AmfBudget::checkCount(count, 2, input_.remaining(), "a dictionary");
    dictionary->entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The key is read in its own statement because C++ does not fix the order in which call
        // arguments are evaluated; two reads in one call could swap key and value.
        Value key = readValue();
        dictionary->entries.emplace_back(std::move(key), readValue());
    }
    finish(index);
    return objects_[index];
}

} // namespace rt
