#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/modules/campaign/views/CampaignItem.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "runtime/bytes/Amf3Reader.h"
#include "runtime/bytes/Zlib.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path CAMPAIGN_CONTENT_BUILT = TQ_BUILT_CONTENT;
/// The height of a campaign's map picture, below the page's width.
constexpr double MAP_HEIGHT = 500;

/// The sample content's campaigns as the built data base holds them: every stage has a place on
/// its campaign's map, within the page that shows it.
TEST(CampaignContentTest, EveryStageOfACampaignStandsOnItsMap) {
    const fs::path file = CAMPAIGN_CONTENT_BUILT / "gameres/config/total.bin";
    if (!fs::is_regular_file(file))
        GTEST_SKIP() << "the content is not built yet";
    std::ifstream in(file, std::ios::binary);
    rt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rt::Value tables = rt::Amf3Reader::decode(rt::Zlib::inflate(bytes));
    const rt::Value& campaigns = tables["CCampaign"];
    ASSERT_TRUE(campaigns.isObject());
    int checked = 0;
    for (const auto& [key, campaign] : campaigns.asObject()->members) {
        SCOPED_TRACE(key);
        const rt::Value& stages = campaign["stages"];
        const rt::Value& positions = campaign["postions"];
        ASSERT_EQ(positions.size(), stages.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const CampaignItem::Place place = CampaignItem::placeOf(positions[i].toString());
            EXPECT_GT(place.at.x, 0);
            EXPECT_LT(place.at.x, CampaignWindow::PAGE_WIDTH);
            EXPECT_GT(place.at.y, 0);
            EXPECT_LE(place.at.y, MAP_HEIGHT);
        }
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

} // namespace
} // namespace game
