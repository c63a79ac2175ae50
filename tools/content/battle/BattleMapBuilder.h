#pragma once
// Builds the battle maps: each <source>/battle/maps/<name>.xml describes one scrolling field whose
// pictures are the SVG drawings of <source>/battle/maps/<name>/:
//
//   <battlemap skyColor="#8fc4e4" groundWidth="8192" bgWidth="3072">
//       <ground picture="ground" count="16" cellWidth="512"/>
//       <back picture="hills_west" x="0" y="0"/>
//       <fore picture="oak" x="140" y="150"/>
//   </battlemap>
//
// The far layer's pictures (<back>) scroll more slowly; the ground tiles stand side by side at
// y 368 and the near pictures (<fore>) over them, behind the fighters. The build refuses, with
// the file and line, a drawing that is missing, ground tiles that leave a gap or do not reach the
// map's end, a far layer that leaves part of its width bare, and a near picture that reaches down
// into the road (below y 480), where it would hide the fighters.
//
// It writes <output>/assets/res/map/<name>.tq418BattleMap (a text header, then one AMF3 object of
// the class alias game.modules.battle.models.vo.BattleMapConfigVO whose picture lists are object
// vectors of ...BattleMapCfgAdornVO) and the drawings as PNG under assets/res/battleMap/: the
// ground tile as ground/<name>/<picture>.png, the others as <name>/<picture>.png; again only when
// a source of the map is newer than its file.

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace tq::content::battle {

class BattleMapBuilder {
public:
    struct Report {
        std::vector<std::string> built;
        std::vector<std::string> upToDate;
    };

    static constexpr const char* SOURCE_FOLDER = "battle/maps";
    static constexpr const char* MAP_FOLDER = "assets/res/map";
    static constexpr const char* MAP_SUFFIX = ".tq418BattleMap";
    static constexpr const char* PICTURE_FOLDER = "assets/res/battleMap";
    static constexpr const char* GROUND_PREFIX = "ground/";
    static constexpr const char* CONFIG_ALIAS = "game.modules.battle.models.vo.BattleMapConfigVO";
    static constexpr const char* ADORN_ALIAS = "game.modules.battle.models.vo.BattleMapCfgAdornVO";
    static constexpr const char* HEADER = "tq418BattleMap 1";
    static constexpr int MAP_HEIGHT = 768;
    static constexpr int GROUND_Y = 368;
    /// How far a near picture may reach past the road's top (468).
    static constexpr int FORE_LOWEST = 480;

    /// Nothing to do without map sources; throws ContentError for a source that is wrong.
    static Report build(const std::filesystem::path& source, const std::filesystem::path& output, bool force);
    /// The names of the maps that the sources describe, in name order.
    static std::vector<std::string> mapNames(const std::filesystem::path& source);
    /// The map record of one source as it is written, read and checked (the drawings are drawn
    /// to learn their sizes).
    static rt::Value mapOf(const std::filesystem::path& source, const std::string& name);
    /// The written file: the header and the record.
    static rt::Bytes fileOf(const rt::Value& map);
};

} // namespace tq::content::battle
