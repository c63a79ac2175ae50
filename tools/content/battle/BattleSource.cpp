/*
 * Reads numbers, lists sources, dates folders and encodes files for the battle builders, reporting
 * a bad attribute through node.fail but treating a missing source folder as one without sources.
 */
#include "tools/content/battle/BattleSource.h"

#include <algorithm>
#include <charconv>

#include "runtime/bytes/Amf3Writer.h"
#include "runtime/bytes/ByteWriter.h"

namespace tq::content::battle {

namespace fs = std::filesystem;

int intOf(const SourceNode& node, std::string_view name) {
    const std::string& text = node.required(name);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12px" parses as 12 but stops before the end, while an empty text or
    // one too large for an int sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        node.fail(std::string(name) + " is not a whole number: " + text);
    return value;
}

int intOr(const SourceNode& node, std::string_view name, int fallback) {
    return node.attribute(name) ? intOf(node, name) : fallback;
}

std::vector<std::string> sourceNames(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder))
        return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            names.push_back(entry.path().stem().string());
    // Directory iteration has no set order, so sorting keeps builds and reports repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

fs::file_time_type newestIn(const fs::path& folder) {
    fs::file_time_type newest = fs::last_write_time(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        newest = std::max(newest, entry.last_write_time());
    return newest;
}

rt::Bytes battleFile(std::string_view header, const rt::Value& body) {
    rt::Bytes out;
    rt::ByteWriter writer(out);
    writer.writeU16(static_cast<std::uint16_t>(header.size()));
    writer.writeString(header);
    // The length counts bytes, so after the 18 bytes of "tq418BattleStage 1" the AMF3 value starts
    // at offset 20.
    writer.writeBytes(rt::Amf3Writer::encode(body));
    return out;
}

} // namespace tq::content::battle
