// A campaign battle on the built content, left in mid-fight: the veteran starts the first stage,
// reads the opening plot, asks to leave and stays, then leaves for the campaign window and fights
// the stage a second time, which it leaves as well; the second fight leaves no more objects alive
// than the first did.
#include <gtest/gtest.h>

#include "game/modules/battle/views/BattleView.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "tests/journeys/support/JourneyFixture.h"

#include <map>

namespace journeys {
namespace {

/// The first stage's flag on the campaign map, and the plot's strip, at 1280 x 768.
constexpr double FIRST_STAGE_X = 398;
constexpr double FIRST_STAGE_Y = 555;
constexpr double PLOT_X = 640;
constexpr double PLOT_Y = 660;
constexpr int PLOT_LINES = 4;

class BattleLeaveJourney : public JourneyFixture {
protected:
    void run(const std::string& line) {
        std::string failure;
        try {
            driver->run(line);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        ASSERT_EQ(failure, "") << line;
    }
    void signInAndOpenTheCampaign() {
        for (const char* line :
             {"wait KUI_LoginUI.bnOK", "frames 10", "tap KUI_LoginUI.txtName", "type veteran",
              "tap KUI_LoginUI.txtPswd", "type Old_Hand7", "tap KUI_LoginUI.bnOK",
              "wait KUI_RoleListUI.bnStart", "frames 30", "tap KUI_RoleListUI.bnStart", "wait bnCampaign",
              "frames 60", "tap bnCampaign", "wait KUI_CampaignStageItemUI", "frames 30"})
            ASSERT_NO_FATAL_FAILURE(run(line));
    }
    /// From the campaign map into the first stage's fight, past its opening plot.
    void fightTheFirstStage() {
        ASSERT_NO_FATAL_FAILURE(run(tapAt(FIRST_STAGE_X, FIRST_STAGE_Y)));
        ASSERT_NO_FATAL_FAILURE(run("wait bnStart"));
        ASSERT_NO_FATAL_FAILURE(run("frames 20"));
        ASSERT_NO_FATAL_FAILURE(run("tap bnStart"));
        ASSERT_NO_FATAL_FAILURE(run("wait bnAttack"));
        ASSERT_NO_FATAL_FAILURE(run("frames 200"));
        for (int line = 0; line < PLOT_LINES; ++line) {
            ASSERT_NO_FATAL_FAILURE(run(tapAt(PLOT_X, PLOT_Y)));
            ASSERT_NO_FATAL_FAILURE(run("frames 10"));
        }
        ASSERT_NO_FATAL_FAILURE(run("frames 60"));
    }
    void leaveForTheCampaign() {
        ASSERT_NO_FATAL_FAILURE(run("tap bnExit"));
        ASSERT_NO_FATAL_FAILURE(run("wait bnYes"));
        ASSERT_NO_FATAL_FAILURE(run("tap bnYes"));
        ASSERT_NO_FATAL_FAILURE(run("wait KUI_CampaignStageItemUI"));
        ASSERT_NO_FATAL_FAILURE(run("frames 120"));
    }
    /// Whether the frame, drawn as the stage stands, is red near the left end of the object,
    /// halfway down. A journey draws only some of its frames: this one draws its own.
    static bool drawnIsRed(const rt::DisplayObject& object) {
        rt::Rectangle box = object.getBounds(nullptr);
        orvane::OrvaneFactory::stage()->render();
        rt::Ref<rt::BitmapData> frame = orvane::OrvaneFactory::stage()->screenshot();
        std::uint32_t argb = frame->getPixel32(static_cast<int>(box.x + box.width / 8),
                                               static_cast<int>(box.y + box.height / 2));
        std::uint32_t red = (argb >> 16) & 0xFF;
        std::uint32_t green = (argb >> 8) & 0xFF;
        std::uint32_t blue = argb & 0xFF;
        return red > 2 * green && red > 2 * blue;
    }
    /// Whether the object lies on a layer of the game drawn over the battle's.
    static bool standsOverTheBattle(const rt::DisplayObject& object) {
        const rt::DisplayObject* battle = orvane::MVCCharge::Instance().fetchView<game::BattleView>().get();
        const rt::DisplayObjectContainer* game = battle ? layerOf(*battle)->parent() : nullptr;
        const rt::DisplayObject* layer = layerOf(object);
        return game && layer->parent() == game &&
               game->getChildIndex(*layer) > game->getChildIndex(*layerOf(*battle));
    }
    /// The child of the game that holds the object.
    static const rt::DisplayObject* layerOf(const rt::DisplayObject& object) {
        const rt::DisplayObject* layer = &object;
        while (layer->parent() && !dynamic_cast<const game::Game*>(layer->parent()))
            layer = layer->parent();
        return layer;
    }
    static std::string tapAt(double x, double y) {
        return "tap " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
    }
};

TEST_F(BattleLeaveJourney, AFightLeftByHandReturnsToTheCampaignWindowAndTheStageCanBeFoughtAgain) {
    startOn(builtContent());
    ASSERT_TRUE(runTheRoad());
    ASSERT_NO_FATAL_FAILURE(signInAndOpenTheCampaign());

    rt::Object::trackLive(true);
    ASSERT_NO_FATAL_FAILURE(fightTheFirstStage());
    shot("battle-leave-1-fight");
    ASSERT_NO_FATAL_FAILURE(run("tap bnExit"));
    ASSERT_NO_FATAL_FAILURE(run("wait bnNo"));
    EXPECT_TRUE(standsOverTheBattle(*driver->find("bnNo"))) << "the question shows over the fight";
    // The tap made the question after the last frame: the next one shows it.
    ASSERT_NO_FATAL_FAILURE(run("frames 1"));
    EXPECT_TRUE(drawnIsRed(*driver->find("imgBanner"))) << "the drawn frame shows the question's red banner";
    shot("battle-leave-2-question");
    ASSERT_NO_FATAL_FAILURE(run("tap bnNo"));
    ASSERT_NO_FATAL_FAILURE(run("frames 48"));
    ASSERT_NO_FATAL_FAILURE(run("wait bnAttack")) << "the fight goes on";
    ASSERT_NO_FATAL_FAILURE(leaveForTheCampaign());
    shot("battle-leave-3-campaign");
    auto firstObjects = settledObjects();
    std::size_t afterFirst = rt::Object::liveCount();

    ASSERT_NO_FATAL_FAILURE(fightTheFirstStage());
    shot("battle-leave-4-second-fight");
    ASSERT_NO_FATAL_FAILURE(leaveForTheCampaign());
    auto secondObjects = settledObjects();
    EXPECT_EQ(rt::Object::liveCount(), afterFirst) << "left behind by the second battle:\n"
                                                   << growth(firstObjects, secondObjects);
}

} // namespace
} // namespace journeys
