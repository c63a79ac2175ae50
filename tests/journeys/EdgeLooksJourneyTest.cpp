// What the battle shows at the screen's sides, on the built content: the veteran's role, driven
// back to the battle area's left edge by hits, stands clear of the joystick and its numbers show
// whole; a state's tip is as wide as its word and shows whole over a unit at mid-screen and at
// either side of the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/language/Language.h"
#include "game/modules/battle/scripts/ai/BotsCamp.h"
#include "game/modules/battle/scripts/ai/UserCamp.h"
#include "game/modules/battle/views/comps/BattleDirectionHandle.h"
#include "game/modules/battle/views/map/BattleMapField.h"
#include "game/modules/battle/views/units/PrimaryUnit.h"
#include "runtime/text/TextField.h"
#include "tests/journeys/support/BattleJourneyFixture.h"

namespace journeys {
namespace {

constexpr int SCREEN_WIDTH = 1280;
/// Less than a pixel of the screen.
constexpr double ROUNDING = 0.5;
/// A crushing blow makes the role retreat; this many drive it from well inside to the edge.
constexpr int BLOWS = 5;
constexpr int DAMAGE = 88;
/// Half a second for each retreat, and the camera's easing after the last.
constexpr int FRAMES_A_BLOW = 14;
constexpr int SETTLE_FRAMES = 24 * 3;
/// The share of the role's box that the stick may still cover: a sword's tip, no more.
constexpr double EDGE_LOOKS_MOST_COVERED = 0.1;
/// The stick's round base.
constexpr const char* EDGE_LOOKS_STICK_PICTURE = "imgBase";
/// Two states of the content: a short name ("减速") and a longer one ("幽魂印记").
constexpr int SHORT_STATE = 180002;
constexpr int LONG_STATE = 180014;

class EdgeLooksJourney : public BattleJourneyFixture {
protected:
    /// The veteran in the first stage's fight, with every AI held so that nothing moves but what
    /// the journey moves.
    void reachTheFirstStagesFight() {
        enterTheHub();
        openTheCampaignMap();
        ASSERT_NO_FATAL_FAILURE(startTheStage(FIRST_STAGE));
        ASSERT_TRUE(control());
        control()->botsCamp()->setAllAIPaused(true);
        ASSERT_TRUE(role());
        ASSERT_FALSE(control()->botsCamp()->units().empty());
    }
    game::PrimaryUnit* role() { return game::PrimaryUnit::current(); }

    /// The screen boxes of the bubbles over units: numbers and state tips.
    static std::vector<std::pair<std::string, rt::Rectangle>> bubbles() {
        std::vector<std::pair<std::string, rt::Rectangle>> found;
        eachOnStage<rt::DisplayObjectContainer>(stage(), [&](const rt::DisplayObjectContainer& bubble) {
            auto* text = dynamic_cast<const rt::TextField*>(bubble.getChildByName("txtValue"));
            if (text && bubble.parent() && !text->text().empty())
                found.emplace_back(text->text(), bubble.getBounds(nullptr));
        });
        return found;
    }
    /// Every bubble stands wholly on the screen.
    static void expectBubblesOnTheScreen(const std::string& when) {
        for (const auto& [text, box] : bubbles()) {
            EXPECT_GE(box.left(), -ROUNDING) << text << " " << when;
            EXPECT_LE(box.right(), SCREEN_WIDTH + ROUNDING) << text << " " << when;
        }
    }
    /// The screen box of the state tip that says the text.
    static rt::Rectangle tipSaying(const std::string& text) {
        rt::Rectangle box;
        eachOnStage<rt::DisplayObjectContainer>(stage(), [&](const rt::DisplayObjectContainer& tip) {
            auto* word = dynamic_cast<const rt::TextField*>(tip.getChildByName("txtValue"));
            const rt::DisplayObject* back = tip.getChildByName("mcBg");
            if (word && back && word->text() == text)
                box = back->getBounds(nullptr);
        });
        return box;
    }
    /// The share of the body's box that the stick's disc covers, counted on a grid of points.
    static double coveredShare(const rt::Rectangle& body, const rt::Rectangle& stick) {
        constexpr int STEPS = 24;
        const double cx = stick.x + stick.width / 2;
        const double cy = stick.y + stick.height / 2;
        const double r = std::min(stick.width, stick.height) / 2;
        int covered = 0;
        for (int i = 0; i < STEPS; ++i)
            for (int j = 0; j < STEPS; ++j) {
                const double x = body.x + body.width * (i + 0.5) / STEPS;
                const double y = body.y + body.height * (j + 0.5) / STEPS;
                covered += (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
            }
        return double(covered) / (STEPS * STEPS);
    }
    rt::Ref<game::CStateVo> state(int id) {
        return registry().fetchModel<game::BattleModel>()->getCState(id);
    }
};

TEST_F(EdgeLooksJourney, TheRoleDrivenBackToTheAreasLeftEdgeStandsClearOfTheStickAndItsNumbersShowWhole) {
    ASSERT_NO_FATAL_FAILURE(reachTheFirstStagesFight());
    game::Unit* enemy = control()->botsCamp()->units().front().get();
    const int left = control()->getBattleLeft();
    // Low on the road, where the stick stands, and a few steps inside the area.
    role()->setX(left + game::Unit::RETREAT_DISTANCE * 3);
    role()->setY(game::BattleMapField::ROAD_BOTTOM - 10);
    role()->setFace(game::Unit::FACE_RIGHT);
    driver->frames(SETTLE_FRAMES);

    for (int blow = 0; blow < BLOWS; ++blow) {
        role()->hurt(DAMAGE, 0, enemy, true, false, true);
        for (int frame = 0; frame < FRAMES_A_BLOW; ++frame) {
            driver->frames(1);
            expectBubblesOnTheScreen("after blow " + std::to_string(blow));
        }
    }
    EXPECT_EQ(role()->x(), left + game::Unit::RETREAT_MARGIN) << "driven back to the edge";
    role()->hurt(DAMAGE, 0, enemy, true, false, true);
    driver->frames(SETTLE_FRAMES / 2);
    role()->hurt(DAMAGE, 0, enemy, false, false, true);
    driver->frames(3);
    expectBubblesOnTheScreen("at the edge");
    EXPECT_FALSE(bubbles().empty()) << "its number shows";

    const rt::Rectangle body = role()->clip()->getBounds(nullptr);
    const rt::Rectangle stick =
        view().directionHandle->skin()->getChildByName(EDGE_LOOKS_STICK_PICTURE)->getBounds(nullptr);
    EXPECT_GE(body.left(), 0) << "the whole role shows";
    EXPECT_GT(role()->localToGlobal({0, 0}).x, stick.right()) << "its feet stand right of the stick";
    EXPECT_LE(coveredShare(body, stick), EDGE_LOOKS_MOST_COVERED)
        << "the role at " << body.left() << ".." << body.right() << ", the stick at " << stick.left() << ".."
        << stick.right();
    shot("edge-role-hit");
}

TEST_F(EdgeLooksJourney, AStatesTipFitsItsWordAndShowsWholeOverAUnitAtMidScreenAndAtEitherSide) {
    ASSERT_NO_FATAL_FAILURE(reachTheFirstStagesFight());
    const std::vector<rt::Ref<game::Unit>>& enemies = control()->botsCamp()->units();
    ASSERT_GE(enemies.size(), 2u);
    // The role at mid-screen, where the camera holds it at the stretch's start; the enemies at
    // either side of the screen, the left one off the battle area, where only a camera that lags
    // shows a unit.
    role()->setX(SCREEN_WIDTH / 2.0);
    driver->frames(SETTLE_FRAMES);
    const double fieldX = view().mapFieldX();
    ASSERT_NEAR(role()->x() + fieldX, SCREEN_WIDTH / 2.0, 1);
    enemies[0]->setX(4 - fieldX);
    enemies[1]->setX(SCREEN_WIDTH - 4 - fieldX);
    driver->frames(2);

    ASSERT_TRUE(state(SHORT_STATE) && state(LONG_STATE));
    const std::string shortWord = game::Language::getDisplayText(state(SHORT_STATE)->tip_lang_id);
    const std::string longWord = game::Language::getDisplayText(state(LONG_STATE)->tip_lang_id);
    role()->appendBuffDebuff(state(LONG_STATE), nullptr, 0, false);
    driver->frames(1);
    const rt::Rectangle middleTip = tipSaying(longWord);
    enemies[0]->appendBuffDebuff(state(LONG_STATE), nullptr, 0, false);
    enemies[1]->appendBuffDebuff(state(SHORT_STATE), nullptr, 0, false);
    driver->frames(1);
    const rt::Rectangle leftTip = tipSaying(longWord);
    const rt::Rectangle rightTip = tipSaying(shortWord);
    driver->frames(4);
    shot("edge-state-tips");

    EXPECT_GT(rightTip.width, 0);
    EXPECT_LT(rightTip.width, middleTip.width) << "a short word has a shorter tip";
    EXPECT_LT(middleTip.width, SCREEN_WIDTH / 4.0) << "no tip is a wide bar";
    EXPECT_NEAR(middleTip.x + middleTip.width / 2, SCREEN_WIDTH / 2.0, 1) << "centred over its unit";
    for (const rt::Rectangle& tip : {middleTip, rightTip, leftTip}) {
        EXPECT_GE(tip.left(), -ROUNDING);
        EXPECT_LE(tip.right(), SCREEN_WIDTH + ROUNDING);
    }
    EXPECT_GT(rightTip.right(), SCREEN_WIDTH - 20) << "moved in no further than it needs";
    EXPECT_LT(leftTip.left(), 20) << "moved in no further than it needs";
}

} // namespace
} // namespace journeys
