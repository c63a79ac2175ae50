/*
 * Checks the super-VIP window against the user and role records: which of the four gifts can be
 * claimed, which weapon is shown, and what an answer to a claim changes. A test fills the main
 * model through records(), opens the window with show() and reads buttons, texts and the weapon
 * from it. SVIPRewardCommand then plays the server's answer: it makes an open window read the
 * records again, and a list of items opens the reward pane. The records must therefore be in place
 * before the window is shown or the command is sent.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/utils/ServerDateTime.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/operation/commands/SVIPRewardCommand.h"
#include "game/modules/operation/views/SuperVIPWindow.h"
#include "game/modules/operation/views/SvipDailyRewardPane.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

using test::fillTable;
using test::record;
using test::table;

constexpr double SUPER_VIP_WINDOW_NOW = 1.7e12;
constexpr double HOUR = 3'600'000;
constexpr int SUPER_VIP_WINDOW_WARRIOR = 999991;

class SuperVIPWindowTest : public test::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        ServerDateTime::setServerTime(rt::Date{SUPER_VIP_WINDOW_NOW});
        // Weapons of levels 1, 10 and 30 for the warrior, and one of level 30 for another kind.
        fillTable<CEquipmentItemDBModel>(table({
            {"700001", weapon(700001, SUPER_VIP_WINDOW_WARRIOR, 1, "700001")},
            {"700002", record({{"id", 700002},
                               {"type", 2},
                               {"useRoleType", SUPER_VIP_WINDOW_WARRIOR},
                               {"useRoleLevel", 30}})},
            {"700171", weapon(700171, SUPER_VIP_WINDOW_WARRIOR, 10, "700001")},
            {"700172", weapon(700172, SUPER_VIP_WINDOW_WARRIOR, 30, "700001")},
            {"700174", weapon(700174, 999992, 30, "700001")},
        }));
        skins = layouts().load("operation");
        main = registry().fetchModel<MainModel>();
        window = registry().fetchView<SuperVIPWindow>();
        window->registerKUI(SuperVIPWindow::LAYOUT);
    }
    void tearDownContent() override {
        ServerDateTime::reset();
        window = nullptr;
        main = nullptr;
        skins = nullptr;
        RewardsFixture::tearDownContent();
    }
    // A row of type 1, the type taken for a weapon here. The table also holds 700002, of type 2
    // but with the role type and level of 700172, and 700174 for another role type, so a search
    // that skips a condition can pick a wrong row.
    static rt::Value weapon(int id, int roleType, int level, const char* icon) {
        return record({{"id", id},
                       {"type", 1},
                       {"useRoleType", roleType},
                       {"useRoleLevel", level},
                       {"icon", icon},
                       {"quality", 2},
                       {"name_lang_id", 891408}});
    }

    // The defaults describe a super-VIP who can claim all four gifts, so a case names just the
    // fields it changes.
    struct Records {
        int isSVIP = 1;
        int freeDiamonds = 300;
        int level = 30;
        // Milliseconds from now until the daily gift; at 0 and below it is due.
        double dailyIn = 0;
        int eggs = 0;
        // The level of the next weapon to claim. It may reach the role's own level: at level 30 a
        // weapon of 30 can be claimed and one of 31 cannot.
        int weaponLevel = 30;
    };
    // Builds new user and role objects rather than changing the old ones, and fields that a test
    // leaves out go back to their defaults, not to their previous values.
    void records(const Records& r) {
        auto user = rt::make<UserVO>();
        user->isSVIP = r.isSVIP;
        user->svipRechargeFreediamond = r.freeDiamonds;
        auto role = rt::make<RoleVO>();
        role->cunitId = SUPER_VIP_WINDOW_WARRIOR;
        role->level = r.level;
        role->svipLoginGiftsTime = rt::Date{SUPER_VIP_WINDOW_NOW + r.dailyIn};
        role->svipGiftsEggs = r.eggs;
        role->svipGiftsEquipLevel = r.weaponLevel;
        main->setUserVO(user);
        main->setCurrentRoleVO(role);
    }
    void show() {
        window->show(false);
        frames(6);
    }
    struct Buttons {
        bool daily, egg, weapon, diamonds;
        bool operator==(const Buttons&) const = default;
    };
    Buttons buttons() {
        // A claim button and its disabled picture share one place, so exactly one of them must
        // show. With both or neither the test fails here, but the flags are still returned for the
        // comparison.
        for (auto [button, disabled] : {std::pair{window->bnGetDaily, window->bnDailyDisable},
                                        {window->bnGetEgg, window->bnEggDisable},
                                        {window->bnGetWeapon, window->bnWeaponDisable},
                                        {window->bnGetDiamond, window->bnDiamonDisable}})
            EXPECT_NE(button->visible(), disabled->visible()) << "the button or its disabled picture";
        return {window->bnGetDaily->visible(), window->bnGetEgg->visible(), window->bnGetWeapon->visible(),
                window->bnGetDiamond->visible()};
    }
    int weaponShown() { return window->weaponShown() ? window->weaponShown()->id : 0; }

    rt::Ref<SuperVIPWindow> window;
    rt::Ref<MainModel> main;
    rt::Ref<rt::Package> skins;

private:
    // The names must match the parts that the window and the tests reach for. Each disabled
    // picture has the coordinates of its button, such as (-367, 90) for the daily gift.
    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        library.sprite("KUI_SvipDailyRewardPaneUI",
                       {picture("bg", "Bmp_Pane", -200, -150),
                        part("ldIcon", "KUI_IconWithNumNoBdUI", -38, -64), button("bnOK", -74, 64)});
        library.sprite("KUI_vipWindowUI",
                       {picture("bg", "Bmp_Pane", -410, -270), picture("imgIamSVIP", "Bmp_Face", 250, -226),
                        picture("bnDailyDisable", "Bmp_Face", -367, 90), button("bnGetDaily", -367, 90),
                        picture("bnEggDisable", "Bmp_Face", -175, 90), button("bnGetEgg", -175, 90),
                        empty("ldWeapon", 53, -96, 76, 76), picture("bnWeaponDisable", "Bmp_Face", 17, 90),
                        button("bnGetWeapon", 17, 90), text("txtDiamon", 194, -34),
                        picture("bnDiamonDisable", "Bmp_Face", 209, 90), button("bnGetDiamond", 209, 90),
                        part("mcRewardPane", "KUI_SvipDailyRewardPaneUI"),
                        picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Pane", 820, 540);
        return library;
    }
};

TEST_F(SuperVIPWindowTest, ASuperVipSeesAClaimButtonForEachGiftThatTheRecordsAllow) {
    struct Case {
        const char* what;
        Records records;
        Buttons buttons;
        std::string diamonds;
    };
    // A case changes at most one field. One millisecond ago is already due, and weapon level 31
    // against role level 30 is the first step too high. Without super-VIP the 300 diamonds are
    // still written, though all four buttons are gone.
    for (const Case& c : {
             Case{"everything claimable", {}, {true, true, true, true}, "×300"},
             Case{"the daily gift an hour away", {.dailyIn = HOUR}, {false, true, true, true}, "×300"},
             Case{"the daily gift due a moment ago", {.dailyIn = -1}, {true, true, true, true}, "×300"},
             Case{"the egg claimed", {.eggs = 1}, {true, false, true, true}, "×300"},
             Case{"the weapon level one above the role's",
                  {.weaponLevel = 31},
                  {true, true, false, true},
                  "×300"},
             Case{"no free diamonds", {.freeDiamonds = 0}, {true, true, true, false}, "×0"},
             Case{"no super-VIP", {.isSVIP = 0}, {false, false, false, false}, "×300"},
         }) {
        records(c.records);
        show();
        EXPECT_EQ(buttons(), c.buttons) << c.what;
        EXPECT_EQ(textOf(window->txtDiamon), c.diamonds) << c.what;
        EXPECT_EQ(window->imgIamSVIP->visible(), c.records.isSVIP == 1) << c.what;
        EXPECT_FALSE(window->mcRewardPane->visible()) << c.what;
        // Closed before the next case, so that show() works the window out afresh from the new
        // records.
        window->hide();
    }
}

TEST_F(SuperVIPWindowTest, TheWeaponFollowsTheRecordOrForOthersTheRolesOwnTenLevels) {
    struct Case {
        const char* what;
        Records records;
        int weapon;
    };
    // A super-VIP sees the weapon of the recorded level, 10 here, though the role is at 30. For
    // others the recorded 0 plays no part: level 37 goes down to 30, and level 5, below the first
    // ten, gives the weapon of level 1.
    for (const Case& c : {
             Case{"a super-VIP's next weapon", {.level = 30, .weaponLevel = 10}, 700171},
             Case{"not a super-VIP at level 37", {.isSVIP = 0, .level = 37, .weaponLevel = 0}, 700172},
             Case{"not a super-VIP at level 5", {.isSVIP = 0, .level = 5, .weaponLevel = 0}, 700001},
         }) {
        records(c.records);
        show();
        EXPECT_EQ(weaponShown(), c.weapon) << c.what;
        EXPECT_EQ(window->ldWeapon->numChildren(), 1) << c.what;
        window->hide();
    }
}

TEST_F(SuperVIPWindowTest, AfterTheWeaponIsClaimedTheClaimedWeaponDoesNotStayWhenNoneFollows) {
    records({});
    show();
    ASSERT_EQ(weaponShown(), 700172);
    // The table has no weapon of level 40, so nothing follows, and the holder must be emptied
    // instead of keeping the old icon.
    records({.weaponLevel = 40});
    // A null answer carries no items but still makes the open window read the records again.
    registry().sendCommand<SVIPRewardCommand>(nullptr);
    EXPECT_EQ(weaponShown(), 0);
    EXPECT_EQ(window->ldWeapon->numChildren(), 0) << "the claimed weapon is not shown as the next one";
    EXPECT_FALSE(buttons().weapon);
}

TEST_F(SuperVIPWindowTest, TheDailyGiftShowsItsFirstItemInThePaneUntilOK) {
    records({});
    show();
    registry().sendCommand<SVIPRewardCommand>(
        rt::Value::array({rt::Value::object().set("cid", 110001).set("qty", 5),
                          rt::Value::object().set("cid", 150001).set("qty", 5000)}));
    ASSERT_TRUE(window->mcRewardPane->visible());
    // Two items were sent, and the pane keeps to the first, 5 of 110001.
    EXPECT_EQ(window->mcRewardPane->ldIcon->data()["cid"].toInt(), 110001);
    EXPECT_EQ(textOf(window->mcRewardPane->ldIcon->txtQty), "x5");
    rt::Rectangle ok = window->mcRewardPane->bnOK->getBounds(&stage());
    host_->tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
    frames(1);
    EXPECT_FALSE(window->mcRewardPane->visible());

    registry().sendCommand<SVIPRewardCommand>(rt::Value::array());
    EXPECT_TRUE(window->mcRewardPane->visible()) << "an empty list opens the pane with an empty item";
    EXPECT_TRUE(window->mcRewardPane->ldIcon->data().isNothing());
}

// The pane stands in the window, which goes to the new screen's centre; its dimmer is drawn for the
// new size and covers the wider screen's right side too.
TEST_F(SuperVIPWindowTest, TheDailyGiftsDimmerCoversANewScreen) {
    records({});
    show();
    registry().sendCommand<SVIPRewardCommand>(
        rt::Value::array({rt::Value::object().set("cid", 110001).set("qty", 5)}));
    ASSERT_TRUE(window->mcRewardPane->visible());
    // The pane stays open from one size to the next, so its dimmer has to follow first a wider and
    // then a smaller screen.
    for (auto [width, height] : {std::pair{2340, 1080}, {1024, 768}}) {
        fitTheScreenTo(width, height);
        // Looked up again after each resize, so the check does not rest on a pointer to a child
        // that may have been replaced.
        rt::DisplayObject* dimmer =
            window->mcRewardPane->skin()->getChildByName(SvipDailyRewardPane::BACKDROP);
        ASSERT_TRUE(dimmer);
        EXPECT_TRUE(coversTheScreen(*dimmer)) << width << "x" << height;
    }
}

TEST_F(SuperVIPWindowTest, ALateAnswerDoesNothingToAClosedWindow) {
    records({});
    show();
    window->hide();
    // An open window would hide bnGetEgg for eggs = 1; this one was closed with the button showing
    // and keeps it.
    records({.eggs = 1});
    registry().sendCommand<SVIPRewardCommand>(rt::Value::array({rt::Value::object().set("cid", 110001)}));
    EXPECT_FALSE(window->mcRewardPane->visible());
    EXPECT_TRUE(window->bnGetEgg->visible()) << "the closed window is not worked out again";
}

} // namespace
} // namespace game
