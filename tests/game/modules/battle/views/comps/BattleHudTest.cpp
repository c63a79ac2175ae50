/*
 * Runs the battle screen's small views frame by frame and checks what they show: skill buttons,
 * call buttons, portraits, the combo counter and the joystick. BattleHudTest adds skin-building
 * helpers to the player-side fixture, and the call, combo and stick suites put their own set-up on
 * top of it. A view built here gets its skin first, then its data and input, and frames(n) moves
 * the timers on between checks. A frame lasts about 41.7 ms, so frame counts are times: 12 frames
 * make 500 ms. Each teardown clears its own suite's objects before calling the base.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/views/comps/BattleBossSymbol.h"
#include "game/modules/battle/views/comps/BattleCombHitsTip.h"
#include "game/modules/battle/views/comps/BattleDirectionHandle.h"
#include "game/modules/battle/views/comps/BattleRoleSymbol.h"
#include "game/modules/battle/views/comps/BattleUnitForCallItem.h"
#include "game/modules/battle/views/comps/BattleUnitSkillItem.h"
#include "game/modules/main/views/ExpBarView.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "game/service/HTTPSevice.h"
#include "orvane/framework/kui/KUINumber.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/text/TextField.h"
#include "tests/game/modules/battle/scripts/ai/PlayerSideFixture.h"
#include "tests/game/support/StickFixture.h"

namespace game {
namespace {

using test::PlayerSideFixture;
using test::TestRole;

class BattleHudTest : public PlayerSideFixture {
protected:
    // A test need not have used the service, so it is asked for only when exists() says there is
    // one. It goes before the base fixture clears its content.
    void tearDownContent() override {
        if (HTTPSevice::exists())
            HTTPSevice::Instance().dispose();
        PlayerSideFixture::tearDownContent();
    }
    /// A skin holding a container or a text field for each name.
    static rt::Ref<rt::Sprite> skinWith(std::initializer_list<const char*> containers,
                                        std::initializer_list<const char*> texts = {}) {
        // Parts are looked up by name, as callButton() does with prgHP. Containers go in before
        // texts, which puts the texts on top. Children of a part, such as the fill of the HP bar,
        // are left to the caller.
        auto skin = rt::make<rt::Sprite>();
        for (const char* name : containers) {
            auto child = rt::make<rt::Sprite>();
            child->setName(name);
            skin->addChild(child);
        }
        for (const char* name : texts) {
            auto child = rt::make<rt::TextField>();
            child->setName(name);
            skin->addChild(child);
        }
        return skin;
    }
    // A null field reads as "?", so a missing part fails the comparison instead of being read
    // through.
    static std::string textOf(const rt::Ref<rt::TextField>& field) { return field ? field->text() : "?"; }
};

// ---- skill buttons ----

TEST_F(BattleHudTest, AFiredSkillHoldsEveryButtonThenCoolsForItsCDTimeOnTheTimer) {
    TestRole& unit = role();
    giveButtons(unit);
    auto& buttons = unit.ai().buttons;
    ASSERT_EQ(buttons[1]->ringFrame(), BattleUnitSkillItem::RING_READY_FRAME);

    EXPECT_TRUE(buttons[0]->tryActive());
    EXPECT_EQ(unit.mp(), 490);
    for (const auto& button : buttons) {
        EXPECT_TRUE(button->forbidden());
        EXPECT_EQ(button->ringFrame(), BattleUnitSkillItem::RING_FIRST_FRAME);
    }
    // The hold of 300 ms ends on the 8th frame (333 ms); a ready button shows its ring full again.
    frames(7);
    // Seven frames come to about 292 ms, still inside the hold.
    EXPECT_TRUE(buttons[1]->forbidden());
    frames(1);
    EXPECT_FALSE(buttons[1]->forbidden());
    EXPECT_TRUE(buttons[1]->activeabled());
    EXPECT_EQ(buttons[1]->ringFrame(), BattleUnitSkillItem::RING_READY_FRAME);
    // Then 50 ticks of 100 ms, the first after the hold, the ring filling as they go.
    EXPECT_EQ(buttons[0]->cdTicks(), 0);
    EXPECT_EQ(buttons[0]->ringFrame(), BattleUnitSkillItem::RING_FIRST_FRAME);
    // -1 means not sampled yet. A 100 ms tick spans two or three frames, so the count stands at 25
    // for more than one of them, and only the first reading is kept.
    int ticksWhenHalf = -1;
    // The bound of 60 lies past the 50 ticks expected, so a button that overruns leaves the loop
    // and fails the checks below.
    while (!buttons[0]->activeabled() && buttons[0]->cdTicks() < 60) {
        frames(1);
        if (buttons[0]->cdTicks() == 25 && ticksWhenHalf < 0)
            ticksWhenHalf = buttons[0]->ringFrame();
    }
    EXPECT_TRUE(buttons[0]->activeabled());
    EXPECT_EQ(buttons[0]->cdTicks(), CD_SECONDS * 10);
    // Integer division: 39 / 2 is 19, so at 25 of 50 ticks the ring stands on frame 20.
    EXPECT_EQ(ticksWhenHalf, 1 + 39 / 2);
    EXPECT_EQ(buttons[0]->ringFrame(), BattleUnitSkillItem::RING_READY_FRAME);
}

TEST_F(BattleHudTest, ASkillThatTheRoleCannotPayForStartsNoCoolDownAndHoldsNoButton) {
    TestRole& unit = role(5);
    giveButtons(unit);
    // The refused press must leave no trace: neither the pressed button nor its neighbours may be
    // held.
    EXPECT_FALSE(unit.ai().buttons[0]->tryActive());
    for (const auto& button : unit.ai().buttons)
        EXPECT_TRUE(button->activeabled());
}

TEST_F(BattleHudTest, TheRolesDeathDimsItsLinkedButtonAndTheReviveBrightensIt) {
    TestRole& unit = role();
    giveButtons(unit);
    BattleUnitSkillItem* linked = unit.skillButtonItem();
    ASSERT_EQ(linked, unit.ai().buttons[3].get());
    linked->setEnabled(false);
    EXPECT_FALSE(linked->activeabled());
    EXPECT_DOUBLE_EQ(linked->skin()->alpha(), BattleUnitSkillItem::DISABLED_ALPHA);
    linked->setEnabled(true);
    EXPECT_TRUE(linked->activeabled());
}

TEST_F(BattleHudTest, TheFourthSkillOpenedAtTheRolesLevelFliesOntoItsButtonOnce) {
    // The key point's save goes out silently, and is never waited for.
    HTTPSevice::Instance().setHttpHost("http://127.0.0.1:9/gateway");
    rt::Ref<RookieGuideModel> guide = registry().fetchModel<RookieGuideModel>();
    // The completed list is emptied before the buttons are handed out, because giveButtons()
    // starts the flight and a point already completed would hold it back.
    guide->setKeyPointsCompleted({});
    TestRole& unit = role();
    giveButtons(unit);
    BattleUnitSkillItem& fourth = *unit.ai().buttons[3];
    // The point is marked when the flight starts, not when it lands, and the third skill's point
    // stays untouched.
    EXPECT_TRUE(guide->isGuideKLeyPointCompleted("new4thBattleSkill"));
    EXPECT_FALSE(guide->isGuideKLeyPointCompleted("new3rdBattleSkill"));
    ASSERT_EQ(tips->numChildren(), 1);
    EXPECT_FALSE(fourth.ldIcon->visible());
    // A second of fading in, a second of flight, then the button shows its icon again.
    frames(50);
    EXPECT_EQ(tips->numChildren(), 0);
    EXPECT_TRUE(fourth.ldIcon->visible());
    // The same unit is handed over again; the completed point keeps a second icon from flying.
    fourth.setData(rt::Value(rt::Ref<Unit>(&unit)));
    EXPECT_EQ(tips->numChildren(), 0);
}

// ---- call buttons ----

class CallButtonTest : public BattleHudTest {
protected:
    // Builds a button whose skin, with a fill inside the HP bar, is set and on the stage before
    // the beast's data arrives. It is also kept in `buttons`, so it lives until teardown even if a
    // test drops its own reference.
    rt::Ref<BattleUnitForCallItem> callButton(int hp = 800) {
        rt::Ref<rt::Sprite> skin = skinWith({"ldIcon", "cdRing", "prgHP", "mcDeadFlag"});
        auto fill = rt::make<rt::Sprite>();
        fill->setName(BattleUnitForCallItem::HP_BAR_FILL);
        dynamic_cast<rt::Sprite*>(skin->getChildByName("prgHP"))->addChild(fill);
        stage().addChild(skin);
        auto button = rt::make<BattleUnitForCallItem>();
        button->setSkin(skin);
        button->setInitValue(0);
        auto beast = rt::make<UnitVO>();
        beast->hp = hp;
        button->setData(rt::Value(beast));
        buttons.push_back(button);
        return button;
    }
    void tearDownContent() override {
        buttons.clear();
        BattleHudTest::tearDownContent();
    }
    /// The 20 ticks of 500 ms: 12 frames each.
    void coolDown() { frames(BattleUnitForCallItem::_CD_TOTAL_COUNTS * 12 + 1); }

    std::vector<rt::Ref<BattleUnitForCallItem>> buttons;
};

TEST_F(CallButtonTest, AnotherCallCoolsTheButtonForTenSeconds) {
    rt::Ref<BattleUnitForCallItem> button = callButton();
    button->restartCD();
    EXPECT_FALSE(button->tryCall());
    // 20 * 12 - 12 is 228 frames, 19 of the 20 ticks, so the button must still be cooling.
    frames(BattleUnitForCallItem::_CD_TOTAL_COUNTS * 12 - 12);
    EXPECT_FALSE(button->cdOver());
    coolDown();
    EXPECT_TRUE(button->cdOver());
    EXPECT_TRUE(button->tryCall());
    EXPECT_TRUE(button->selected());
    EXPECT_FALSE(button->mouseEnabled());
}

TEST_F(CallButtonTest, TheCoolDownDoesNotMakeADeadBeastCallable) {
    rt::Ref<BattleUnitForCallItem> button = callButton();
    // Death comes first and the cool-down runs out after it. Each blocks the call by itself, so
    // the end of one must not lift the other.
    button->unitDead();
    button->restartCD();
    coolDown();
    EXPECT_TRUE(button->isDead());
    EXPECT_TRUE(button->forbidden());
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_FALSE(button->tryCall());
    // The revive of the side frees it, with the HP full.
    button->setHP(100, 800);
    // The HP was just set to 100 of 800, so the 800 read below is the work of recover().
    button->recover();
    EXPECT_EQ(button->hp(), 800);
    EXPECT_TRUE(button->tryCall());
}

// ---- portraits ----

TEST_F(BattleHudTest, TheRolesPortraitShowsHPAndMPAgainstTheirTotals) {
    auto portrait = rt::make<BattleRoleSymbol>();
    portrait->setSkin(skinWith({"prgHP", "prgMP", "ldIcon"}, {"txtHP", "txtMP", "txtName", "txtLevel"}));
    // As the role unit does: HP 0 at first, then its first HP set raises the bar.
    portrait->setInitValue(0, 500, "1", "云游剑客", 12);
    // The total starts at 0, so 3000 becomes both the HP and the total. The later 1200 is below
    // that total and leaves it alone, which gives 1200/3000.
    portrait->setHP(3000);
    EXPECT_EQ(textOf(portrait->txtHP), "3000/3000");
    EXPECT_EQ(textOf(portrait->txtMP), "500/500");
    EXPECT_EQ(textOf(portrait->txtName), "云游剑客");
    EXPECT_EQ(textOf(portrait->txtLevel), "12");
    portrait->setHP(1200);
    portrait->setMP(80);
    EXPECT_EQ(textOf(portrait->txtHP), "1200/3000");
    EXPECT_EQ(textOf(portrait->txtMP), "80/500");
    portrait->dispose();
}

TEST_F(BattleHudTest, TheBossPortraitFollowsItsUnitAndHidesWhenItDies) {
    auto portrait = rt::make<BattleBossSymbol>();
    portrait->setSkin(skinWith({"prgHP", "prgBody", "ldIcon"}, {"txtHP", "txtBody", "txtName", "txtLevel"}));
    EXPECT_FALSE(portrait->visible());
    rt::Ref<test::SkillTestUnit> first = unitAt(*bots, 1500, GROUND, 1000);
    rt::Ref<test::SkillTestUnit> boss = unitAt(*bots, 1600, GROUND, 2000);
    portrait->show(first.get());
    // This replaces the first unit. From here on neither damage to that unit nor its death may
    // change the portrait.
    portrait->show(boss.get());
    EXPECT_TRUE(portrait->visible());
    EXPECT_EQ(textOf(portrait->txtHP), "血量:2000");
    EXPECT_EQ(textOf(portrait->txtBody), "霸体:10");
    boss->hurt(300, 0, nullptr, false, false, false);
    // At full HP the text held one number; after 300 damage it gives two, 2000 - 300 = 1700
    // against the total.
    EXPECT_EQ(textOf(portrait->txtHP), "血量:1700/2000");
    // The first unit is no longer followed.
    first->hurt(300, 0, nullptr, false, false, false);
    EXPECT_EQ(textOf(portrait->txtHP), "血量:1700/2000");
    portrait->unitDead(first.get());
    EXPECT_TRUE(portrait->visible());
    portrait->unitDead(boss.get());
    EXPECT_FALSE(portrait->visible());
    portrait->dispose();
}

// ---- the combo counter ----

class ComboTest : public BattleHudTest {
protected:
    // Makes the digits the counter draws with: ten pictures of 20 by 40, each a child named after
    // its digit. The combo skin's txtCounts refers to the digit item by name, so both places must
    // use the same one. The library is loaded before getSprite() asks for the skin.
    void SetUp() override {
        BattleHudTest::SetUp();
        using orvane::test::child;
        using orvane::test::spriteItem;
        std::vector<rt::Ref<orvane::KUIChildVO>> digits;
        orvane::test::LayoutLibrary library;
        for (int d = 0; d <= 9; ++d) {
            digits.push_back(child(std::to_string(d), "Bmp_ComboDigit" + std::to_string(d)));
            library.picture("Bmp_ComboDigit" + std::to_string(d), 20, 40);
        }
        comboSkins =
            library.item("KUI_TestDigits", spriteItem<orvane::KUINumberLibItemVO>("KUI_TestDigits", digits))
                .item("KUI_TestCombo",
                      spriteItem("KUI_TestCombo",
                                 {child<orvane::KUINumberChildVO>("txtCounts", "KUI_TestDigits")}))
                .load("comboSkins");
        tip = rt::make<BattleCombHitsTip>();
        rt::Ref<rt::DisplayObjectContainer> skin = orvane::KUIManager::Instance().getSprite("KUI_TestCombo");
        stage().addChild(skin);
        tip->setSkin(skin);
    }
    // The tip is disposed while the package with its pictures is still held; the package and the
    // base content follow.
    void tearDownContent() override {
        tip->dispose();
        tip = nullptr;
        comboSkins = nullptr;
        BattleHudTest::tearDownContent();
    }
    // Runs one frame after the hit so that the tip can draw the new count. Timings in the tests
    // must include that frame.
    void hit() {
        tip->addHitCounts(1);
        frames(1);
    }

    rt::Ref<BattleCombHitsTip> tip;
    rt::Ref<rt::Package> comboSkins;
};

TEST_F(ComboTest, TheCounterShowsFromTheThirdHitWithTheCountLessOne) {
    hit();
    hit();
    EXPECT_FALSE(tip->showing());
    hit();
    EXPECT_TRUE(tip->showing());
    EXPECT_EQ(tip->shownNumber(), 2);
    EXPECT_EQ(tip->txtCounts->characters()->numChildren(), 1)
        << "the digit is drawn on the frame the tip appears";
    hit();
    EXPECT_EQ(tip->shownNumber(), 3);
    // It stays up for 20 frames after the last hit.
    frames(19);
    // The last hit() ran one frame itself, so 20 have passed since the count went up; the next one
    // hides the tip.
    EXPECT_TRUE(tip->showing());
    frames(1);
    EXPECT_FALSE(tip->showing());
}

TEST_F(ComboTest, ANewComboShowsItsOwnCountOnTheFrameItAppears) {
    for (int i = 0; i < 12; ++i)
        hit();
    EXPECT_EQ(tip->txtCounts->characters()->numChildren(), 2) << "11";
    // 60 frames are 2.5 s, enough for the tip to hide and the combo to lapse, so the next three
    // hits count from one.
    frames(60);
    ASSERT_FALSE(tip->showing());
    for (int i = 0; i < 3; ++i)
        hit();
    ASSERT_TRUE(tip->showing());
    EXPECT_EQ(tip->txtCounts->characters()->numChildren(), 1) << "2, not the last combo's 11";
}

TEST_F(ComboTest, AHitMoreThanTwoSecondsAfterTheLastStartsANewCombo) {
    hit();
    hit();
    frames(51); // 2.1 s
    hit();
    // Two seconds are 48 frames. The third hit comes later than that, so the count restarts at 1,
    // short of the three hits the tip needs.
    EXPECT_EQ(tip->count(), 1);
    EXPECT_FALSE(tip->showing());
}

// ---- the joystick ----

/// A stick whose skin the test can release, as the battle screen does when it closes.
class OpenStick : public BattleDirectionHandle {
public:
    void release() { _releaseSkin(); }
};

class BattleStickTest : public test::StickFixture<BattleHudTest, OpenStick> {
protected:
    void key(std::uint32_t code, bool down) {
        if (down)
            stage().keyDown(code);
        else
            stage().keyUp(code);
    }
};

TEST_F(BattleStickTest, LettingGoOfTheLastKeyStopsTheRole) {
    key(rt::Keyboard::D, true);
    EXPECT_EQ(lastDistance, RoleDirectionHandle::KEY_DISTANCE);
    EXPECT_DOUBLE_EQ(stick->radian(), 0);
    key(rt::Keyboard::W, true);
    // The newest key wins: W turns the stick straight up instead of mixing with the D still held.
    // Up is negative because y grows downwards.
    EXPECT_DOUBLE_EQ(stick->radian(), -std::numbers::pi / 2);
    key(rt::Keyboard::D, false);
    EXPECT_EQ(lastDistance, RoleDirectionHandle::KEY_DISTANCE);
    key(rt::Keyboard::W, false);
    // Four key strokes make three events: releasing D while W steers changes nothing, so nothing
    // is reported.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(lastDistance, 0);
}

TEST_F(BattleStickTest, ATouchAnywhereInTheLowerLeftCornerTakesTheStickThoughTheScreenShowsNothingThere) {
    // The surface draws nothing: the battle screen shows the field through its empty parts.
    struct Case {
        double x, y;
        bool taken;
    };
    // The first two points lie in the corner; (700, 700) is too far right and (300, 400) too high.
    // Each pointer is lifted again so that the next case finds the stick free.
    for (Case c : {Case{300, 700, true}, Case{20, 500, true}, Case{700, 700, false}, Case{300, 400, false}}) {
        stage().pointerDown(2, c.x, c.y);
        EXPECT_EQ(stick->touchID() == 2, c.taken) << c.x << ", " << c.y;
        stage().pointerUp(2, c.x, c.y);
    }
}

TEST_F(BattleStickTest, TheKeysEndWithTheStick) {
    stick->release();
    key(rt::Keyboard::D, true);
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace game
