/*
 * Loads stage files through the loader and checks which of its two callbacks answers. A case
 * writes its files, starts a load with both callbacks bound to an Outcome, and runs frames until
 * the loader is done. The Outcome then holds either a stage or a reason, or neither if the load
 * was closed first.
 */
#include <gtest/gtest.h>

#include "game/modules/battle/models/BattleStageLoader.h"
#include "game/modules/battle/models/vo/BattleDataFile.h"
#include "game/modules/battle/models/vo/BattleStageVO.h"
#include "tests/game/support/ScreenFixture.h"

namespace game {
namespace {

/// Hears what the loader hands back.
struct Outcome : rt::Object {
    void onLoaded(const rt::Ref<BattleStageVO>& loaded) { stage = loaded; }
    void onFailed(const std::string& text) { reason = text; }
    rt::Ref<BattleStageVO> stage;
    std::string reason;
};

class BattleStageLoaderTest : public test::ScreenFixture {
protected:
    void load(const std::string& url) {
        // A new Outcome for each load keeps an earlier stage or reason from passing for the
        // present one.
        outcome = rt::make<Outcome>();
        loader = rt::make<BattleStageLoader>();
        loader->load(url, BattleStageLoader::Loaded::of(outcome.get(), &Outcome::onLoaded),
                     BattleStageLoader::Failed::of(outcome.get(), &Outcome::onFailed));
        // The answer arrives over later frames. The limit of 30 keeps a load that never ends from
        // hanging the test; the Outcome is then still empty and the checks fail.
        for (int i = 0; i < 30 && loader->loading(); ++i)
            frames(1);
    }
    void tearDownContent() override {
        // The loader is used without a null check, so each case must have created one by the time
        // it ends.
        loader->dispose();
        loader = nullptr;
        outcome = nullptr;
        ScreenFixture::tearDownContent();
    }
    rt::Ref<BattleStageLoader> loader;
    rt::Ref<Outcome> outcome;
};

TEST_F(BattleStageLoaderTest, HandsTheStageOrTheReasonItCouldNotBeHad) {
    rt::Value stage = rt::Value::object();
    stage.set("mapName", "pass");
    stage.set("units", rt::Value::array());
    writeFile("assets/res/campaigns/stage_1.tq418BattleStage", BattleDataFile::write("h", stage));
    // This file exists but holds no stage, so its failure comes from its content and not from its
    // absence.
    writeFile("assets/res/campaigns/broken.tq418BattleStage", rt::Bytes{0, 1, 'h', 0x0A});

    load(BattleStageVO::campaignStageUrl("stage_1"));
    ASSERT_TRUE(outcome->stage) << outcome->reason;
    EXPECT_EQ(outcome->stage->mapName, "pass");
    struct Case {
        const char* name;
        const char* says;
    };
    for (Case c :
         {Case{"absent", "absent.tq418BattleStage cannot be loaded"}, Case{"broken", "cannot be loaded"}}) {
        // load() replaces the loader, so the previous one is disposed of first; tearDownContent
        // reaches the last one only.
        loader->dispose();
        load(std::string("assets/res/campaigns/") + c.name + ".tq418BattleStage");
        EXPECT_FALSE(outcome->stage) << c.name;
        EXPECT_NE(outcome->reason.find(c.says), std::string::npos) << outcome->reason;
    }
}

TEST_F(BattleStageLoaderTest, AClosedLoadAnswersNothing) {
    rt::Value stage = rt::Value::object();
    stage.set("mapName", "pass");
    writeFile("assets/res/campaigns/stage_1.tq418BattleStage", BattleDataFile::write("h", stage));
    outcome = rt::make<Outcome>();
    loader = rt::make<BattleStageLoader>();
    loader->load("assets/res/campaigns/stage_1.tq418BattleStage",
                 BattleStageLoader::Loaded::of(outcome.get(), &Outcome::onLoaded),
                 BattleStageLoader::Failed::of(outcome.get(), &Outcome::onFailed));
    loader->close();
    // The load was closed before a single frame ran; these frames give a late answer time to
    // arrive, and neither callback may be called.
    frames(10);
    EXPECT_FALSE(outcome->stage);
    EXPECT_TRUE(outcome->reason.empty());
}

} // namespace
} // namespace game
