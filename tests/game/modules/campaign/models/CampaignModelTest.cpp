#include <gtest/gtest.h>

#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/config/models/tables/CPlotDialog.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/game/support/Tables.h"

namespace game {
namespace {

using test::record;

class CampaignModelTest : public test::ScreenFixture {
protected:
    static rt::Value line(int id, int stage, int wave, int phase) {
        return record({{"id", id}, {"stageId", stage}, {"waveIndex", wave}, {"phase", phase}, {"side", 1}});
    }
    /// Lines as the data base yields them; key order is the table's order.
    void fillPlots(std::initializer_list<rt::Value> lines) {
        rt::Value raw = rt::Value::object();
        for (const rt::Value& each : lines)
            raw.set(std::to_string(each["id"].toInt()), each);
        test::fillTable<CPlotDialogDBModel>(raw);
    }
    static std::vector<int> ids(const std::vector<rt::Ref<CPlotDialogVo>>& lines) {
        std::vector<int> out;
        for (const rt::Ref<CPlotDialogVo>& each : lines)
            out.push_back(each->id);
        return out;
    }
};

TEST_F(CampaignModelTest, PlotsAreFoundByStageWaveAndPhaseInTheTablesOrder) {
    fillPlots({line(1, 900001, 0, 1), line(2, 900001, 0, 2), line(3, 900001, 0, 1), line(4, 900001, 1, 1),
               line(5, 900002, 0, 1)});
    rt::Ref<CampaignModel> model = registry().fetchModel<CampaignModel>();
    EXPECT_FALSE(model->plotsIndexed());
    EXPECT_EQ(ids(model->getPlots(900001, 0, CampaignModel::PHASE_BEFORE)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(model->plotsIndexed());
    EXPECT_EQ(ids(model->getPlots(900001, 0, CampaignModel::PHASE_AFTER)), (std::vector<int>{2}));
    EXPECT_EQ(ids(model->getPlots(900001, 1, CampaignModel::PHASE_BEFORE)), (std::vector<int>{4}));
    EXPECT_TRUE(model->getPlots(900001, 1, CampaignModel::PHASE_AFTER).empty()) << "a wave without lines";
    EXPECT_TRUE(model->getPlots(900003, 0, CampaignModel::PHASE_BEFORE).empty()) << "a stage without lines";
}

TEST_F(CampaignModelTest, AVictoryEarnsStarsByTheCalledBeastsThatDied) {
    struct Case {
        int dead;
        int stars;
    };
    for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{3, 1}})
        EXPECT_EQ(CampaignModel::starsFor(c.dead), c.stars) << c.dead << " dead";
}

TEST_F(CampaignModelTest, StagesAndCampaignsTheModelDoesNotHoldChangeNothing) {
    rt::Ref<CampaignModel> model = registry().fetchModel<CampaignModel>();
    EXPECT_FALSE(model->openCampaign(800009));
    model->refreshStageState(900009, -1);
    EXPECT_FALSE(model->stageOf(900009));
    EXPECT_TRUE(model->campaignsOpened().empty());
}

} // namespace
} // namespace game
