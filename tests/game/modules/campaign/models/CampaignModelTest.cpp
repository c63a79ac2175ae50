/*
 * Tests the campaign model on small tables built in code: finding plot lines, counting stars, and
 * taking and changing the campaigns of a server answer. The tables must be filled before the model
 * reads them, so each test that needs them does that first. takeCampaigns() then joins the
 * answer's records with the table rows, and the later calls work on what it kept.
 */
#include <gtest/gtest.h>

#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/config/models/tables/CCampaign.h"
#include "game/modules/config/models/tables/CPlotDialog.h"
#include "game/modules/config/models/tables/CStage.h"
#include "tests/game/support/ScreenFixture.h"
#include "tests/game/support/Tables.h"

namespace game {
namespace {

using test::record;

// Builds table rows and answer records in short form, and reduces the model's results to lists of
// ids, so that a failure prints numbers that can be compared.
class CampaignModelTest : public test::ScreenFixture {
protected:
    // The side is the same for all lines, as no test here looks at it.
    static rt::Value line(int id, int stage, int wave, int phase) {
        return record({{"id", id}, {"stageId", stage}, {"waveIndex", wave}, {"phase", phase}, {"side", 1}});
    }
    /// Lines as the data base yields them; key order is the table's order.
    void fillPlots(std::initializer_list<rt::Value> lines) {
        // The lines go in one after another under their ids, so the order of the arguments is the
        // order a lookup has to keep.
        rt::Value raw = rt::Value::object();
        for (const rt::Value& each : lines)
            raw.set(std::to_string(each["id"].toInt()), each);
        test::fillTable<CPlotDialogDBModel>(raw);
    }
    /// Two campaigns of two stages each have rows; 800009 and 900009 have none.
    void fillCampaignTables() {
        test::fillTable<CCampaignDBModel>(test::table({
            {"800001", record({{"id", 800001}, {"icon", "campaign_800001"}})},
            {"800002", record({{"id", 800002}, {"icon", "campaign_800002"}})},
        }));
        rt::Value stages = rt::Value::object();
        // The first two stages belong to campaign 800001 and the other two to 800002.
        for (int id : {900001, 900002, 900003, 900004})
            stages.set(std::to_string(id),
                       record({{"id", id}, {"campaignId", id < 900003 ? 800001 : 800002}}));
        test::fillTable<CStageDBModel>(stages);
    }
    static rt::Value stage(int cid, int state) {
        auto vo = rt::make<StageVO>();
        vo->cid = cid;
        vo->state = state;
        return rt::Value(vo);
    }
    // The stages are kept in the order given, which the tests rely on when they compare the
    // model's stage list.
    static rt::Value campaign(int cid, int state, std::vector<rt::Value> stages) {
        auto vo = rt::make<CampaignVO>();
        vo->cid = cid;
        vo->state = state;
        vo->stages = rt::Value::array(std::move(stages));
        return rt::Value(vo);
    }
    static std::vector<int> cidsOf(const std::vector<rt::Ref<CampaignItemVO>>& campaigns) {
        std::vector<int> out;
        for (const rt::Ref<CampaignItemVO>& each : campaigns)
            out.push_back(each->data->cid);
        return out;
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
    // The index is built by the first lookup, not when the model is fetched. The table is
    // therefore filled before the first getPlots().
    EXPECT_FALSE(model->plotsIndexed());
    EXPECT_EQ(ids(model->getPlots(900001, 0, CampaignModel::PHASE_BEFORE)), (std::vector<int>{1, 3}));
    EXPECT_TRUE(model->plotsIndexed());
    EXPECT_EQ(ids(model->getPlots(900001, 0, CampaignModel::PHASE_AFTER)), (std::vector<int>{2}));
    EXPECT_EQ(ids(model->getPlots(900001, 1, CampaignModel::PHASE_BEFORE)), (std::vector<int>{4}));
    // A key without lines gives an empty list, so callers can loop over the result without a
    // check.
    EXPECT_TRUE(model->getPlots(900001, 1, CampaignModel::PHASE_AFTER).empty()) << "a wave without lines";
    EXPECT_TRUE(model->getPlots(900003, 0, CampaignModel::PHASE_BEFORE).empty()) << "a stage without lines";
}

TEST_F(CampaignModelTest, AVictoryEarnsStarsByTheCalledBeastsThatDied) {
    struct Case {
        int dead;
        int stars;
    };
    // Each dead beast costs one star of three, but a victory keeps at least one: two dead give 3 -
    // 2 = 1, and three dead still give 1.
    for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{3, 1}})
        EXPECT_EQ(CampaignModel::starsFor(c.dead), c.stars) << c.dead << " dead";
}

TEST_F(CampaignModelTest, CampaignsAndStagesWithoutRowsAreLoggedAndLeftOut) {
    fillCampaignTables();
    rt::Ref<CampaignModel> model = registry().fetchModel<CampaignModel>();
    // The answer mixes three cases: a known campaign with an unknown stage in the middle, an
    // unknown campaign, and a known one that is not opened. An unknown record must be skipped
    // without losing those after it.
    model->takeCampaigns(
        rt::Value::array({campaign(800001, 1, {stage(900001, 3), stage(900009, -1), stage(900002, -1)}),
                          campaign(800009, 1, {stage(900003, -2)}),
                          campaign(800002, 0, {stage(900003, -2), stage(900004, -2)})}));
    EXPECT_EQ(cidsOf(model->campaignsOpened()), (std::vector<int>{800001}))
        << "only opened campaigns are listed";
    std::vector<int> stages;
    for (const rt::Ref<StageItemVO>& each : model->campaignOf(800001)->stageList())
        stages.push_back(each->data->cid);
    EXPECT_EQ(stages, (std::vector<int>{900001, 900002}))
        << "in the answer's order, the stage without a row left out";
    // What was left out cannot be found by id either, so callers get null for it.
    EXPECT_FALSE(model->campaignOf(800009));
    EXPECT_FALSE(model->stageOf(900009));
    // The log names the id that has no row, which is how a mismatch between the server's data and
    // the tables can be traced.
    EXPECT_TRUE(loggedStart("CampaignModel: the stage 900009"));
    EXPECT_TRUE(loggedStart("CampaignModel: the campaign 800009"));
}

TEST_F(CampaignModelTest, AWinOpensTheNextCampaignOnceAndMarksTheNextStageNew) {
    fillCampaignTables();
    rt::Ref<CampaignModel> model = registry().fetchModel<CampaignModel>();
    model->takeCampaigns(rt::Value::array({campaign(800001, 1, {stage(900001, 3), stage(900002, 2)}),
                                           campaign(800002, 0, {stage(900003, -2), stage(900004, -2)})}));
    // The campaign came with the answer but was not opened. Opening it changes its state and
    // returns it, which tells the caller to add a page.
    rt::Ref<CampaignItemVO> opened = model->openCampaign(800002);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->data->state, CampaignItemVO::STATE_OPENED);
    // Null here means that nothing new was opened. A caller that took the campaign from elsewhere
    // would show its page twice.
    EXPECT_FALSE(model->openCampaign(800002)) << "a campaign listed already gives no second page";
    EXPECT_EQ(cidsOf(model->campaignsOpened()), (std::vector<int>{800001, 800002}));
    // A stage is found by its id alone, whichever campaign it belongs to.
    model->refreshStageState(900003, StageItemVO::STATE_NEW);
    EXPECT_EQ(model->stageOf(900003)->state(), StageItemVO::STATE_NEW);

    // Nothing the model does not hold changes.
    EXPECT_FALSE(model->openCampaign(800009));
    model->refreshStageState(900009, StageItemVO::STATE_NEW);
    EXPECT_FALSE(model->stageOf(900009));

    // A new answer replaces the old state instead of adding to it, so both campaigns opened above
    // are gone.
    model->takeCampaigns(rt::Value::array());
    EXPECT_TRUE(model->campaignsOpened().empty()) << "an empty answer empties the map";
}

} // namespace
} // namespace game
