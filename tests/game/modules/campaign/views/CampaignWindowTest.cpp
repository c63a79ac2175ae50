/*
 * Checks that the rookie guide points at the right stage marker each time the campaign map is
 * shown. The fixture builds the layouts and tables in code, starts the guide module, gives the
 * model one opened campaign with two stages and registers the window. The test then shows and
 * hides the window as battles would, and after each showing compares the place of the guide's
 * current tip with that of the stage's marker. The guide model holds the key points that decide
 * which of the two tips applies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/sound/BGMnSE.h"
#include "game/modules/campaign/models/CampaignModel.h"
#include "game/modules/campaign/views/CampaignItem.h"
#include "game/modules/campaign/views/CampaignStageItem.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "game/modules/config/models/tables/CCampaign.h"
#include "game/modules/config/models/tables/CStage.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/RookieGuideModule.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "runtime/core/Log.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

using test::record;

// These ids tie the table rows, the campaign of the answer and the markers together, so they have
// to agree in all three.
constexpr int CAMPAIGN = 800001;
constexpr int FIRST_STAGE = 900001;
constexpr int SECOND_STAGE = 900002;
/// The guide steps of the window's two tips, as the layout names them.
constexpr const char* FIRST_STEP = "campaignStage1";
constexpr const char* SECOND_STEP = "campaignStage2";
/// Enough frames for the pages, their markers and the guide's call-later.
constexpr int SETTLE_FRAMES = 8;

// Holds the guide, the model, the window and the skins as references for the length of a test and
// drops them before the base teardown.
class CampaignWindowTest : public test::RewardsFixture {
protected:
    // The order matters: the skins and tables come first, then the guide module, then the model's
    // campaigns, which need the table rows. The window is registered last, when all it draws on is
    // there.
    void SetUp() override {
        RewardsFixture::SetUp();
        campaignSkins = layouts().load("campaign");
        // There is one position for each stage, in the stages' order, as text with x and y first.
        // The two markers differ by 200 in x, so a tip at the wrong one cannot pass.
        test::fillTable<CCampaignDBModel>(test::table({
            {"800001", record({{"id", CAMPAIGN},
                               {"icon", ""},
                               {"postions", rt::Value::array({"100:200:0", "300:200:0"})}})},
        }));
        rt::Value stages = rt::Value::object();
        for (int id : {FIRST_STAGE, SECOND_STAGE})
            stages.set(std::to_string(id), record({{"id", id}, {"campaignId", CAMPAIGN}}));
        test::fillTable<CStageDBModel>(stages);
        orvane::OrvaneFactory::moduleLocator().fetchModule<RookieGuideModule>()->startUp();
        guide = registry().fetchModel<RookieGuideModel>();
        campaigns = registry().fetchModel<CampaignModel>();
        campaigns->takeCampaigns(rt::Value::array({campaign()}));
        window = registry().fetchView<CampaignWindow>();
        window->registerKUI(CampaignWindow::LAYOUT);
    }
    // The references go before the base class takes its content down. The music player is made on
    // demand, so it is disposed only if it exists; asking for its instance without the check would
    // create it.
    void tearDownContent() override {
        window = nullptr;
        campaigns = nullptr;
        guide = nullptr;
        campaignSkins = nullptr;
        RewardsFixture::tearDownContent();
        // The map's music started it.
        if (BGMnSE::exists())
            BGMnSE::Instance().dispose();
    }

    // Both stages are new, so what changes the guide's target between the cases is the key points
    // alone.
    static rt::Value campaign() {
        auto vo = rt::make<CampaignVO>();
        vo->cid = CAMPAIGN;
        vo->state = CampaignItemVO::STATE_OPENED;
        std::vector<rt::Value> stages;
        for (int cid : {FIRST_STAGE, SECOND_STAGE}) {
            auto stage = rt::make<StageVO>();
            stage->cid = cid;
            stage->state = StageItemVO::STATE_NEW;
            stages.emplace_back(stage);
        }
        vo->stages = rt::Value::array(std::move(stages));
        return rt::Value(vo);
    }
    // The tips are placed some frames after the window shows, so a check straight after show()
    // would come too early.
    void open() {
        window->show(false);
        frames(SETTLE_FRAMES);
    }
    /// How a battle started from the map leaves it: hidden, the hub's links untouched.
    void leaveForABattle() {
        window->hideWithOutCheckingLink();
        frames(SETTLE_FRAMES);
    }
    /// The guide's current tip, pointing at the marker's middle within a pixel.
    bool guidePointsAt(const char* step, int cid) {
        rt::Ref<orvane::KUIGuideTip> tip = guide->currentGuide();
        rt::Ref<CampaignStageItem> marker = CampaignStageItem::getItem(cid);
        // The tip must carry the wanted step and be on the stage itself. A tip that has ended but
        // is still referenced would otherwise pass. The null checks also guard the bounds read
        // below.
        if (!tip || tip->data() != step || !tip->stage() || !tip->focus() || !marker || !marker->skin())
            return false;
        // Both bounds are taken in the stage's coordinates, because the tip and the marker have
        // different parents.
        rt::Rectangle focus = tip->focus()->getBounds(&stage());
        rt::Rectangle target = marker->skin()->getBounds(&stage());
        // The middles are compared, not the corners, so the two may differ in size. A focus from
        // 80 to 120 has its middle at 100 and matches a marker whose middle lies between 99 and
        // 101.
        return std::abs((focus.x + focus.right()) / 2 - (target.x + target.right()) / 2) <= 1 &&
               std::abs((focus.y + focus.bottom()) / 2 - (target.y + target.bottom()) / 2) <= 1;
    }

    rt::Ref<RookieGuideModel> guide;
    rt::Ref<CampaignModel> campaigns;
    rt::Ref<CampaignWindow> window;
    rt::Ref<rt::Package> campaignSkins;

private:
    // The step is carried as the child's data, which is what guidePointsAt() later compares with.
    static rt::Ref<orvane::KUIGuideTipChildVO> tip(const std::string& name, const std::string& step) {
        auto vo = orvane::test::child<orvane::KUIGuideTipChildVO>(name, "KUI_TestTip", 0, 0);
        vo->data = step;
        return vo;
    }
    // Builds the least the window needs: a marker, a campaign page with its map and stage list,
    // the list of pages, and the window with its two tips. The names of the parts are what the
    // views look up, so they must match.
    orvane::test::LayoutLibrary layouts() const {
        using orvane::test::spriteItem;
        orvane::test::LayoutLibrary library;
        // The picture is 40 by 20 and sits at -20, -10, so its middle falls on the marker's
        // origin.
        library.sprite(CampaignStageItem::LAYOUT, {picture("imgBase", "Bmp_Marker", -20, -10)});
        library.sprite(CampaignItem::LAYOUT, {empty("ldMap", 0, 0, CampaignWindow::PAGE_WIDTH, 500),
                                              empty("listStage", 0, 0, CampaignWindow::PAGE_WIDTH, 500)});
        library.sprite("KUI_CampaignList", {empty("mcContainer", 0, 0, CampaignWindow::PAGE_WIDTH, 500)});
        library.sprite(CampaignWindow::LAYOUT,
                       {part("listCampaigns", "KUI_CampaignList", -351, -260),
                        tip("guideStart1stStage", FIRST_STEP), tip("guideStart2ndStage", SECOND_STEP),
                        picture("bnCloseWindow", "Bmp_Face", 0, 0)});
        library.item("KUI_TestTip",
                     spriteItem<orvane::KUIGuideTipLibItemVO>(
                         "KUI_TestTip", {picture("arrowFlag", "Bmp_Marker", 0, 0), text("txtContent", 0, 0),
                                         picture("focusFlag", "Bmp_Marker", 0, 0)}));
        library.picture("Bmp_Marker", 40, 20);
        return library;
    }
};

// A guide tip lasts one showing: it ends itself once it has left the stage. The map is hidden, not
// released, while a battle started from it runs, and shows again when the battle ends; with the
// guided battle not yet won the guide points at its stage once more.
TEST_F(CampaignWindowTest, TheGuidePointsAgainEachTimeTheMapShowsBeforeItsBattleIsWon) {
    struct Case {
        const char* what;
        std::vector<std::string> done;
        const char* step;
        int stage;
    };
    const std::string first(RookieGuideKeyPointDefine::FIRST_CAMPAIGN_BATTLE);
    // With no key point done the guide leads to the first stage; with the first battle won it
    // leads to the second.
    for (const Case& c : {Case{"the first battle", {}, FIRST_STEP, FIRST_STAGE},
                          Case{"the second battle", {first}, SECOND_STEP, SECOND_STAGE}}) {
        guide->setKeyPointsCompleted(c.done);
        // The model outlives a case, so what the guide stored there for the last battle is cleared
        // before the next one.
        campaigns->startCampainBattleGuideData.clear();
        // The count is taken before the window opens and compared at the end, so errors reported
        // during any of the showings fail the case, while earlier ones do not matter.
        const std::size_t errors = rt::reportedErrorCount();
        open();
        EXPECT_TRUE(guidePointsAt(c.step, c.stage)) << c.what << ", first showing";
        // Two more showings follow the first. The second return matters as well, since a tip that
        // was renewed just once would pass the first.
        for (int again = 1; again <= 2; ++again) {
            leaveForABattle();
            open();
            EXPECT_TRUE(guidePointsAt(c.step, c.stage)) << c.what << ", showing " << again + 1;
        }
        EXPECT_EQ(rt::reportedErrorCount(), errors) << c.what;
        // The case ends with an ordinary hide and the frames it needs, so that the next case
        // begins with the map closed.
        window->hide();
        frames(SETTLE_FRAMES);
    }
}

} // namespace
} // namespace game
