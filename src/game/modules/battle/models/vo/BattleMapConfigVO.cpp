/*
 * Turns a map file's bytes into a map record by skipping the header, checking the value's class
 * and filling the declared members by name. Whatever standard exception the filling raises leaves
 * as a DataError, so callers have one kind to expect for bad content.
 */
#include "game/modules/battle/models/vo/BattleMapConfigVO.h"

#include <fmt/format.h>

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "runtime/bytes/DataError.h"
#include "runtime/core/ClassAlias.h"

namespace game {

rt::Ref<BattleMapConfigVO> BattleMapConfigVO::read(const rt::Bytes& bytes) {
    rt::Value body = BattleDataFile::readBody(bytes);
    const rt::ValueObject* object = body.asObject();
    // Unlike a stage, a map must carry the exact class alias; a plain object with the right
    // members is refused.
    if (!object || object->className != ALIAS)
        throw rt::DataError(fmt::format("a battle map holds {}, not a {}", body.describe(), ALIAS));
    try {
        auto map = rt::make<BattleMapConfigVO>();
        rt::fillFromPlain(*map, body);
        return map;
    } catch (const std::exception& error) {
        throw rt::DataError(std::string("a battle map cannot be read: ") + error.what());
    }
}

// These names are the file's member names, so renaming one here stops it from matching existing
// map files.
void BattleMapConfigVO::declare(rt::Describer<BattleMapConfigVO>& d) {
    d.variable("skyColor", &BattleMapConfigVO::skyColor);
    d.variable("groundAsset", &BattleMapConfigVO::groundAsset);
    d.variable("groundAssetNum", &BattleMapConfigVO::groundAssetNum);
    d.variable("groundCellWidth", &BattleMapConfigVO::groundCellWidth);
    d.variable("groundWidth", &BattleMapConfigVO::groundWidth);
    d.variable("bgWidth", &BattleMapConfigVO::bgWidth);
    d.variable("backGround", &BattleMapConfigVO::backGround);
    d.variable("foreGround", &BattleMapConfigVO::foreGround);
}

} // namespace game
