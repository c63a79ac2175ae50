/*
 * Walks the built campaign folder and follows each stage to its map and from there to the map's
 * pictures. A broken link anywhere on that path fails the test, while a missing folder only skips
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "game/modules/battle/models/vo/BattleMapConfigVO.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path BUILT = TQ_BUILT_CONTENT;

// A file that cannot be opened gives empty bytes rather than an error here, so a missing map first
// shows up in the reader that is handed them.
rt::Bytes bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// The sample content's stage and map files, as the content builder wrote them, read by the
/// game's own readers: the two sides of the file formats agree.
class BattleFilesContentTest : public ::testing::Test {
protected:
    void TearDown() override { rt::Object::collect(); }
};

TEST_F(BattleFilesContentTest, EveryBuiltStageReadsAndNamesAMapWhosePicturesAreThere) {
    fs::path stages = BUILT / BattleStageVO::CAMPAIGN_FOLDER;
    if (!fs::is_directory(stages))
        GTEST_SKIP() << "the content is not built yet";
    int read = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(stages)) {
        if (entry.path().extension() != BattleStageVO::SUFFIX)
            continue;
        rt::Ref<BattleStageVO> stage = BattleStageVO::read(bytesOf(entry.path()));
        EXPECT_FALSE(stage->units.empty()) << entry.path();
        rt::Ref<BattleMapConfigVO> map = BattleMapConfigVO::read(bytesOf(BUILT / stage->mapUrl()));
        // The ground must be at least 4 x 2048 = 8192 wide.
        EXPECT_GE(map->groundWidth, 4 * 2048) << "four waves' stretches, " << stage->mapName;
        EXPECT_TRUE(fs::is_regular_file(BUILT / BattleDataFile::pictureUrl(map->groundKey())));
        for (const auto* layer : {&map->backGround, &map->foreGround})
            for (const rt::Ref<BattleMapCfgAdornVO>& adorn : *layer)
                EXPECT_TRUE(fs::is_regular_file(BUILT / BattleDataFile::pictureUrl(adorn->asset)))
                    << adorn->asset;
        ++read;
    }
    // Without this count, a folder that exists but holds no stage files would pass with nothing
    // checked.
    EXPECT_GE(read, 12);
}

} // namespace
} // namespace game
