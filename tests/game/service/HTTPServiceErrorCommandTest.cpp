/*
 * Sends HTTPServiceErrorCommand with server state numbers and checks the message box that results:
 * its texts, its skin, its buttons and what closing it sets off. The tests go through fail(),
 * which hands the state to MVCCharge, and then look at the top child of the fixture's box layer.
 * The expected texts come from the tables that the fixture loads, so a change to those rows must
 * be matched here.
 */
#include <gtest/gtest.h>

#include "game/common/events/ResetGameEvent.h"
#include "game/service/HTTPServiceErrorCommand.h"
#include "orvane/framework/OrvaneFactory.h"
#include "tests/game/service/ServiceFixture.h"

namespace game {
namespace {

/// The not-enough-diamonds box: its message is part of the layout.
struct DiamondBoxSkin : test::BoxSkin {
    RT_CLASS(DiamondBoxSkin, test::BoxSkin, "test.service")
};

class HTTPServiceErrorCommandTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        orvane::AssetUtil::Instance().registerClass(std::string(HTTPServiceErrorCommand::NO_DIAMONDS_LAYOUT),
                                                    [] { return rt::make<DiamondBoxSkin>(); });
    }
    void fail(int state) { orvane::MVCCharge::Instance().sendCommand<HTTPServiceErrorCommand>(state); }
    // Needs at least one box on the layer: with none the child index would be -1, so assert
    // boxCount() before calling it.
    const rt::DisplayObject* topBoxPart(const std::string& name) const {
        return orvane::test::findNamed(boxes->getChildAt(boxes->numChildren() - 1), name);
    }
};

TEST_F(HTTPServiceErrorCommandTest, EachStateShowsItsOwnTextUnderTheImportantTitle) {
    struct Case {
        int state;
        const char* text;
    };
    // States 3, 64 and -2000 have rows in the fixture's state table. -1026 and -1025 have none
    // there, yet each still shows its own text, from language rows 890944 and 890945.
    for (const Case& c : {Case{3, "体力不足"}, Case{64, "已领取过"}, Case{-2000, "服务器维护中"},
                          Case{-1026, "登录已失效"}, Case{-1025, "心跳已停止"}}) {
        SCOPED_TRACE(c.state);
        fail(c.state);
        ASSERT_EQ(boxCount(), 1);
        EXPECT_EQ(topBoxText("txtContent"), c.text);
        EXPECT_EQ(topBoxText("txtTitle"), "重要提示");
        closeTopBox();
        EXPECT_EQ(boxCount(), 0);
    }
}

TEST_F(HTTPServiceErrorCommandTest, EveryStateShowsABoxOfItsOwn) {
    fail(3);
    fail(3);
    fail(-1025);
    EXPECT_EQ(boxCount(), 3);
}

TEST_F(HTTPServiceErrorCommandTest, TheDiamondStatesShowTheirOwnBoxWithOnlyItsOKButton) {
    for (int state : {11, 19}) {
        SCOPED_TRACE(state);
        fail(state);
        ASSERT_EQ(boxCount(), 1);
        EXPECT_TRUE(topBoxPart("bnOK")->visible());
        EXPECT_FALSE(topBoxPart("bnYes")->visible());
        EXPECT_FALSE(topBoxPart("bnNo")->visible());
        EXPECT_EQ(topBoxText("txtContent"), "");
        EXPECT_EQ(topBoxText("txtTitle"), "");
        // The button's parent is the skin itself. DiamondBoxSkin inherits the child names of
        // BoxSkin, so only its type tells the two layouts apart.
        EXPECT_NE(dynamic_cast<const DiamondBoxSkin*>(topBoxPart("bnOK")->parent()), nullptr);
        closeTopBox();
    }
}

TEST_F(HTTPServiceErrorCommandTest, AStateThatTheTableLacksShowsItsNumberAndIsLogged) {
    fail(77);
    ASSERT_EQ(boxCount(), 1);
    EXPECT_EQ(topBoxText("txtContent"), "服务器状态 77");
    EXPECT_TRUE(loggedAnything("no row for state 77"));
}

TEST_F(HTTPServiceErrorCommandTest, OnlyClosingTheBoxOfALostSignInStartsTheGameAfresh) {
    int resets = 0;
    orvane::OrvaneFactory::GBC().addEventListener(ResetGameEvent::RESET,
                                                  rt::Listener::fn([&resets](rt::Event&) { ++resets; }));
    // The counter is never set back, so the one state that raises it has to come last: the check
    // before closing expects 0 in each round.
    for (auto [state, expected] : {std::pair{-1025, 0}, {3, 0}, {-1026, 1}}) {
        fail(state);
        EXPECT_EQ(resets, 0) << "the box waits for the player";
        closeTopBox();
        EXPECT_EQ(resets, expected) << state;
    }
    // The listener holds a reference to the local counter, while GBC outlives the test.
    orvane::OrvaneFactory::GBC().removeAllEventListeners();
}

} // namespace
} // namespace game
