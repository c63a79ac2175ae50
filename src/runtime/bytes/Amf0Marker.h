#pragma once
// The type markers of AMF0, shared by its reader and writer.

#include <cstdint>

namespace rt::amf0 {

enum Marker : std::uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    MovieClip = 0x04,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    RecordSet = 0x0E,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    /// What follows is one AMF3 value.
    SwitchToAmf3 = 0x11,
};

constexpr std::size_t maxShortString = 0xFFFF;
constexpr std::size_t maxReference = 0xFFFF;

} // namespace rt::amf0
