#pragma once
// Builds the battle stages: each <source>/battle/stages/<name>.xml places the enemies of one
// stage, wave by wave, on the battle map that it names:
//
//   <stage map="forest">
//       <wave>
//           <unit id="500001" x="900" y="620" face="left" level="2"/>
//           <unit id="500003" x="1200" y="600" face="left" level="3" boss="true" name="狗头人首领"
//                 gifts="3:1:2"/>
//       </wave>
//   </stage>
//
// A unit's x is counted from the left end of its wave's stretch of 2048 px and lies within the
// wave's battle area (0 to 1536); y lies on the road (468 to 768). `face` is "left" or "right"
// (left by default); `symbol="true"` shows a boss symbol without a boss; `gifts` is "none" (no
// gifts), "battle" (the stage's own rule, the default) or "rule:fewest:most" (that gift rule of
// tables/CGiftRule.csv, rolled so many times). The build refuses, with the file and line, a wave
// unit that tables/CWaveUnit.csv lacks, a gift rule that CGiftRule.csv lacks, a map without a
// source under battle/maps, an empty wave and a unit off its wave's ground.
//
// The beast cave's waves stand apart in <source>/battle/stages/wudishouxue/<level>_<wave>.xml,
// each one stage of one wave, and go to <output>/assets/res/wudishouxue/.
//
// It writes <output>/assets/res/campaigns/<name>.tq418BattleStage: a text header, then one AMF3
// object with `mapName` and the array `units`, each an object of `id`, `x` (the field x), `y`,
// `face`, `level`, `isBoss`, `isShowSymbol`, `giftRule`, `giftTimesMin`, `giftTimesMax` and
// `name`; again only when a stage source or a table it reads is newer than its file.

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace tq::content::battle {

class BattleStageBuilder {
public:
    struct Report {
        std::vector<std::string> built;
        std::vector<std::string> upToDate;
    };

    static constexpr const char* SOURCE_FOLDER = "battle/stages";
    static constexpr const char* STAGE_FOLDER = "assets/res/campaigns";
    /// The beast cave's waves: one stage of one wave each, named by the level and the wave.
    static constexpr const char* CAVE_SUBFOLDER = "wudishouxue";
    static constexpr const char* CAVE_STAGE_FOLDER = "assets/res/wudishouxue";
    static constexpr const char* STAGE_SUFFIX = ".tq418BattleStage";
    static constexpr const char* HEADER = "tq418BattleStage 1";
    static constexpr int STRETCH_WIDTH = 2048;
    static constexpr int BATTLE_AREA_WIDTH = 1536;
    static constexpr int ROAD_TOP = 468;
    static constexpr int MAP_HEIGHT = 768;
    static constexpr int FACE_RIGHT = 1;
    static constexpr int FACE_LEFT = -1;
    static constexpr int NO_GIFTS = -1;
    static constexpr int BATTLE_GIFT_RULE = 0;

    /// Nothing to do without stage sources; throws ContentError for a source that is wrong.
    static Report build(const std::filesystem::path& source, const std::filesystem::path& output, bool force);
    static std::vector<std::string> stageNames(const std::filesystem::path& source);
    /// The stage record of one source as it is written, read and checked.
    static rt::Value stageOf(const std::filesystem::path& source, const std::string& name);
    static rt::Bytes fileOf(const rt::Value& stage);
};

} // namespace tq::content::battle
