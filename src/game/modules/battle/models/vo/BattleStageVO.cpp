/*
 * Builds a stage from a battle file's bytes and forms the addresses of stage and map files. The
 * stage object is picked apart by hand, while each unit is filled through its declared members.
 * Names taken from data pass the folder check only when an address is built, not while the stage
 * is read.
 */
#include "game/modules/battle/models/vo/BattleStageVO.h"

#include <fmt/format.h>

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "runtime/bytes/DataError.h"
#include "runtime/core/ClassAlias.h"

namespace game {

void BattleStageUnitVO::declare(rt::Describer<BattleStageUnitVO>& d) {
    d.variable("id", &BattleStageUnitVO::id);
    d.variable("x", &BattleStageUnitVO::x);
    d.variable("y", &BattleStageUnitVO::y);
    d.variable("face", &BattleStageUnitVO::face);
    d.variable("level", &BattleStageUnitVO::level);
    d.variable("isBoss", &BattleStageUnitVO::isBoss);
    d.variable("isShowSymbol", &BattleStageUnitVO::isShowSymbol);
    d.variable("giftRule", &BattleStageUnitVO::giftRule);
    d.variable("giftTimesMin", &BattleStageUnitVO::giftTimesMin);
    d.variable("giftTimesMax", &BattleStageUnitVO::giftTimesMax);
    d.variable("name", &BattleStageUnitVO::name);
}

void BattleStageVO::declare(rt::Describer<BattleStageVO>& d) {
    d.variable("mapName", &BattleStageVO::mapName);
    d.variable("units", &BattleStageVO::units);
}

rt::Ref<BattleStageVO> BattleStageVO::read(const rt::Bytes& bytes) {
    rt::Value body = BattleDataFile::readBody(bytes);
    if (!body.asObject())
        throw rt::DataError(fmt::format("a battle stage holds {}, not an object", body.describe()));
    // The stage is read by name, whatever class the object says it is.
    auto stage = rt::make<BattleStageVO>();
    try {
        // A missing map name still gives a stage; it is mapUrl() that then throws, because an
        // empty name is refused there.
        stage->mapName = body["mapName"].isNothing() ? std::string() : body["mapName"].toString();
        const rt::Value& units = body["units"];
        // Missing units are let through, but a value of another kind is an error.
        if (!units.isNothing() && !units.isArray())
            throw rt::DataError("its units are " + units.describe() + ", not an array");
        for (std::size_t i = 0; i < units.size(); ++i) {
            // One bad entry rejects the whole stage, and the message gives its index counted from
            // 0.
            if (!units[i].asObject())
                throw rt::DataError(fmt::format("its unit {} is {}, not an object", i, units[i].describe()));
            auto unit = rt::make<BattleStageUnitVO>();
            rt::fillFromPlain(*unit, units[i]);
            stage->units.push_back(unit);
        }
    } catch (const rt::DataError&) {
        // Errors that already carry a precise message pass unchanged; this handler must stay ahead
        // of the general one, which would wrap them again.
        throw;
    } catch (const std::exception& error) {
        throw rt::DataError(std::string("a battle stage cannot be read: ") + error.what());
    }
    return stage;
}

// Throws rt::SecurityError when the name would leave the campaign folder.
std::string BattleStageVO::campaignStageUrl(const std::string& mapUrl) {
    return BattleDataFile::fileIn(CAMPAIGN_FOLDER, mapUrl, SUFFIX);
}

// Built from two integers, so no folder check is needed: level 12 and wave 3 give the file name
// "12_3" plus the suffix.
std::string BattleStageVO::caveStageUrl(int levelCid, int wave) {
    return fmt::format("{}{}_{}{}", CAVE_FOLDER, levelCid, wave, SUFFIX);
}

std::string BattleStageVO::mapUrl() const {
    return BattleDataFile::mapUrl(mapName);
}

} // namespace game
