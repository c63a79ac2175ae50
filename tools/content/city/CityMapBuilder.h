#pragma once
// Builds the city map: <source>/city/city.xml names the map's two widths and its parts, each an
// SVG drawing of <source>/city/ placed in the back or the fore layer:
//
//   <citymap fgWidth="3600" bgWidth="2400">
//       <part picture="back_west" x="0" y="0" layer="back"/>
//       <part picture="street_gate" x="0" y="0" layer="fore"/>
//   </citymap>
//
// Parts are loaded and stacked in the order written. The build writes the map file
// <output>/assets/res/city/config.cityMap (one AMF3 object: `group`, `fgWidth`, `bgWidth`, each
// part a record of `fileId`, `x`, `y` and `type`, 1 for the fore layer and 2 for the back) and
// each drawing as <output>/assets/res/city/imgs/<picture>.png, again only when a source or the
// folder is newer than the map file.

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace tq::content::city {

class CityMapBuilder {
public:
    struct Report {
        std::vector<std::string> built;
        std::vector<std::string> upToDate;
    };

    static constexpr const char* SOURCE_FOLDER = "city";
    static constexpr const char* SOURCE_FILE = "city.xml";
    static constexpr const char* MAP_FILE = "assets/res/city/config.cityMap";
    static constexpr const char* PICTURES = "assets/res/city/imgs";
    static constexpr int FORE_TYPE = 1;
    static constexpr int BACK_TYPE = 2;

    /// Nothing to do without a city source; throws ContentError for a source that is wrong.
    static Report build(const std::filesystem::path& source, const std::filesystem::path& output, bool force);
    /// The map record as it is written, read from the source and checked.
    static rt::Value mapOf(const std::filesystem::path& source);
};

} // namespace tq::content::city
