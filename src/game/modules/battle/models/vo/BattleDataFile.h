#pragma once
// What the stage and the map files of a battle share: a text header that nobody reads, then one
// AMF3 value; and the folders from which names in data may only pick a file, never leave.

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace game {

class BattleDataFile {
public:
    BattleDataFile() = delete;

    static constexpr const char* MAP_FOLDER = "assets/res/map/";
    static constexpr const char* MAP_SUFFIX = ".tq418BattleMap";
    static constexpr const char* PICTURE_FOLDER = "assets/res/battleMap/";

    /// The value after the header; throws rt::DataError (or EOFError) for bytes that are not one.
    static rt::Value readBody(const rt::Bytes& bytes);
    /// The header and the value as a file holds them, for the content builder and tests.
    static rt::Bytes write(std::string_view header, const rt::Value& body);

    /// folder + name + suffix, when the name stays in the folder (no "..", no absolute path, no
    /// scheme, no backslash, not empty); throws rt::SecurityError otherwise.
    static std::string fileIn(std::string_view folder, std::string_view name, std::string_view suffix = {});
    static std::string mapUrl(std::string_view mapName) { return fileIn(MAP_FOLDER, mapName, MAP_SUFFIX); }
    static std::string pictureUrl(std::string_view key) { return fileIn(PICTURE_FOLDER, key); }
};

} // namespace game
