/*
 * Reads and writes the common frame of battle files: a two-byte length, a header of that many
 * bytes, then one AMF3 value. It also builds file addresses from names found in data, refusing a
 * name before it is joined to its folder.
 */
#include "game/modules/battle/models/vo/BattleDataFile.h"

#include <fmt/format.h>

#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/ByteWriter.h"
#include "runtime/bytes/DataError.h"
#include "runtime/load/ContentRoot.h"

namespace game {
namespace {

/// The header's length is an unsigned 16-bit number.
constexpr std::size_t HEADER_MAX = 0xFFFF;

// Characters with a meaning in an address are refused along with the path tricks, since '%' could
// hide an encoded dot or slash, and '?' or '#' would cut the suffix off the path.
bool leavesFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find(':') != std::string_view::npos || name.find('?') != std::string_view::npos ||
        name.find('#') != std::string_view::npos || name.find('%') != std::string_view::npos)
        return true;
    std::size_t start = 0;
    // The bound includes the size itself so that a trailing slash is caught: "a/" leaves start at
    // 2, the last step is empty and the name is refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        std::string_view step = name.substr(start, end == std::string_view::npos ? name.npos : end - start);
        if (step.empty() || step == "." || step == "..")
            return true;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return false;
}

} // namespace

rt::Value BattleDataFile::readBody(const rt::Bytes& bytes) {
    if (bytes.size() < 2)
        throw rt::EOFError("a battle file ends before its header");
    // The high byte comes first: bytes 01 02 give a header of 258 bytes, so the body starts at
    // 260.
    std::size_t headerLength = (std::size_t(bytes[0]) << 8) | bytes[1];
    std::size_t bodyStart = 2 + headerLength;
    // Equality fails too, because the body needs at least one byte.
    if (bodyStart >= bytes.size())
        throw rt::EOFError(fmt::format("a battle file ends inside its header of {} bytes", headerLength));
    return rt::Amf3Reader::decode(std::span<const std::uint8_t>(bytes).subspan(bodyStart));
}

rt::Bytes BattleDataFile::write(std::string_view header, const rt::Value& body) {
    // Checked before the cast below, which would turn 65536 into 0.
    if (header.size() > HEADER_MAX)
        throw std::invalid_argument("a battle file's header is at most 65535 bytes");
    rt::Bytes out;
    rt::ByteWriter writer(out);
    writer.writeU16(std::uint16_t(header.size()));
    writer.writeString(header);
    writer.writeBytes(rt::Amf3Writer::encode(body));
    return out;
}

std::string BattleDataFile::fileIn(std::string_view folder, std::string_view name, std::string_view suffix) {
    if (leavesFolder(name))
        throw rt::SecurityError(
            fmt::format("the name \"{}\" from data does not name a file of {}", name, folder));
    return std::string(folder) + std::string(name) + std::string(suffix);
}

} // namespace game
