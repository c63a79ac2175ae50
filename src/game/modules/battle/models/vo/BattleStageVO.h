#pragma once
// The records of a battle stage file: the name of its battle map and the enemies it places, in
// placing order. A campaign stage, the tutorial and each wave of the beast cave have one; the
// battle model turns each enemy entry into an enemy record.

#include <string>
#include <vector>

#include "runtime/core/Describe.h"
#include "runtime/core/Value.h"

namespace game {

/// One enemy placed by a stage file.
class BattleStageUnitVO : public rt::Object {
    RT_CLASS(BattleStageUnitVO, rt::Object, "game.modules.battle.models.vo")

public:
    /// Face towards larger x, or towards smaller x.
    static constexpr int FACE_RIGHT = 1;
    static constexpr int FACE_LEFT = -1;
    /// giftRule: no gifts; 0 (or any value below NO_GIFTS) gifts by the battle's own rule.
    static constexpr int NO_GIFTS = -1;
    static constexpr int BATTLE_GIFT_RULE = 0;

    /// The wave-unit row that gives the unit, its AI and its body.
    int id = 0;
    /// Field x; in a campaign its stretch of 2048 px is also its wave.
    double x = 0;
    /// Field y, on the road (468 to 768).
    double y = 0;
    int face = FACE_RIGHT;
    int level = 1;
    bool isBoss = false;
    bool isShowSymbol = false;
    /// Above 0: this gift rule, rolled giftTimesMin to giftTimesMax times.
    int giftRule = BATTLE_GIFT_RULE;
    int giftTimesMin = 0;
    int giftTimesMax = 0;
    /// Shown on its boss symbol.
    std::string name;

    static void declare(rt::Describer<BattleStageUnitVO>& d);
};

/// A whole stage file.
class BattleStageVO : public rt::Object {
    RT_CLASS(BattleStageVO, rt::Object, "game.modules.battle.models.vo")

public:
    /// Where stage files lie and how they end.
    static constexpr const char* CAMPAIGN_FOLDER = "assets/res/campaigns/";
    static constexpr const char* CAVE_FOLDER = "assets/res/wudishouxue/";
    static constexpr const char* SUFFIX = ".tq418BattleStage";
    static constexpr const char* ROOKIE_STAGE = "rookie";

    /// The base name of the battle map file.
    std::string mapName;
    std::vector<rt::Ref<BattleStageUnitVO>> units;

    /// The stage of a file's bytes (header skipped, members read by name); throws rt::DataError
    /// for bytes that are not a stage.
    static rt::Ref<BattleStageVO> read(const rt::Bytes& bytes);
    /// "assets/res/campaigns/" + the stage's file name + the suffix; throws rt::SecurityError for a
    /// name that would leave the folder.
    static std::string campaignStageUrl(const std::string& mapUrl);
    /// The beast cave's wave n of the level with that static id.
    static std::string caveStageUrl(int levelCid, int wave);
    /// The battle map file that the stage names ("assets/res/map/" + mapName + ".tq418BattleMap").
    std::string mapUrl() const;

    static void declare(rt::Describer<BattleStageVO>& d);
};

} // namespace game
