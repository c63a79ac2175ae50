#pragma once
// The type markers of AMF3 and the bits of its headers, shared by the reader and the writer.

#include <cstdint>

namespace rt::amf3 {

enum Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUint = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

/// Bit 0 of a header: set for an inline value, clear for a reference.
constexpr std::uint32_t inlineFlag = 0x01;
/// Object headers: bit 1 set for inline traits, bit 2 for an externalizable class, bit 3 for a
/// dynamic one; the count of sealed members stands above.
constexpr std::uint32_t inlineTraitsFlag = 0x02;
constexpr std::uint32_t externalizableFlag = 0x04;
constexpr std::uint32_t dynamicFlag = 0x08;
constexpr unsigned sealedCountShift = 4;
constexpr unsigned traitsReferenceShift = 2;

/// The largest value of the variable-length 29-bit integer, and the signed range it carries.
constexpr std::uint32_t maxU29 = 0x1FFFFFFF;
constexpr std::int32_t minInteger = -(1 << 28);
constexpr std::int32_t maxInteger = (1 << 28) - 1;
/// Lengths and counts are shifted left by one in their header.
constexpr std::uint32_t maxLength = maxU29 >> 1;

} // namespace rt::amf3
