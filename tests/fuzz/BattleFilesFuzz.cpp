// Feeds the battle's files anything at all, the same bytes as a stage, as a map and as the skills
// file, and follows every name they hold to the file it would load.

#include <cstddef>
#include <cstdint>

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "game/modules/battle/models/vo/BattleMapConfigVO.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "game/modules/battle/scripts/skill/SkillCfgVO.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/bytes/DataError.h"
#include "runtime/core/Describe.h"
#include "runtime/load/ContentRoot.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void readStage(const rt::Bytes& bytes) {
    rt::Ref<game::BattleStageVO> stage;
    try {
        stage = game::BattleStageVO::read(bytes);
    } catch (const rt::DataError&) {
        return;
    }
    try {
        game::BattleStageVO::campaignStageUrl(stage->mapName);
        game::BattleDataFile::mapUrl(stage->mapName);
    } catch (const rt::SecurityError&) {
    }
    for (const auto& unit : stage->units)
        unit->describe();
}

void readMap(const rt::Bytes& bytes) {
    rt::Ref<game::BattleMapConfigVO> map;
    try {
        map = game::BattleMapConfigVO::read(bytes);
    } catch (const rt::DataError&) {
        return;
    }
    map->describe();
}

/// As the hub reads it: a text header, then one object of each skill's settings.
void readSkills(const rt::Bytes& bytes) {
    rt::Value config;
    try {
        rt::Ref<rt::ByteArray> file = rt::make<rt::ByteArray>(bytes);
        file->readUTF();
        config = file->readObject();
    } catch (const rt::DataError&) {
        return;
    }
    if (const rt::ValueObject* skills = config.asObject()) {
        for (const auto& [id, settings] : skills->members) {
            try {
                if (rt::Ref<game::SkillCfgVO> skill = game::SkillCfgVO::fromValue(settings))
                    skill->hitPeriod();
            } catch (const rt::DescriptionError&) {
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EndOfInput atEnd;
    fuzz::host();
    rt::Bytes bytes(data, data + size);
    readStage(bytes);
    readMap(bytes);
    readSkills(bytes);
    return 0;
}
