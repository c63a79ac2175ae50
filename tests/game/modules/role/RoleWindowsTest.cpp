/*
 * Checks the texts of the equipment tip and the behaviour of the three role windows. The text
 * tests call static functions and need only the tables. The window tests put a role into MainModel
 * or pass a record on opening, run some frames so the window can draw, and then read the bound
 * children back. Where the role came from decides what happens later: a property window opened
 * without data follows the model, one opened with a role keeps that role.
 */
#include <gtest/gtest.h>

#include "game/common/components/ComplexTipVO.h"
#include "game/common/components/LoadFailureNotice.h"
#include "game/modules/arena/models/ArenaModel.h"
#include "game/modules/bag/BagModule.h"
#include "game/modules/bag/utils/EquipmentTools.h"
#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/role/RoleModule.h"
#include "game/modules/role/views/EquipmentDetailUI.h"
#include "game/modules/role/views/RoleInfoWindow.h"
#include "game/modules/role/views/RoleOtherInfoWindow.h"
#include "game/modules/role/views/RolePropertyWindow.h"
#include "orvane/framework/ModuleLocator.h"
#include "orvane/framework/OrvaneFactory.h"
#include "orvane/framework/assistant/loader/GLoader.h"
#include "tests/game/modules/role/RoleWindowsFixture.h"

namespace game {
namespace {

/// The bag's library, which the properties opening starts loading.
constexpr const char* BAG_CONFIG = R"(<data version="v1">
  <dirs><ui value="assets/ui/"/></dirs>
  <files><file id="BAG_UI" type="ui" url="bag.pkg" description="背包" platform="*"/></files>
</data>)";

// ---- the detail tip's texts ----

class EquipmentDetailTextTest : public test::RoleWindowsFixture {};

// The piece supplies the strengthen level and the table row supplies the name and the quality, 3
// for the sword, which picks the colour. The level is joined to the name before colouring, so "
// +4" takes the same colour.
TEST_F(EquipmentDetailTextTest, TheNameCarriesTheStrengthenLevelOnlyAboveZero) {
    rt::Ref<CEquipmentItemVo> sword =
        registry().fetchSingleton<CEquipmentItemDBModel>()->getCEquipmentItemVo(SWORD);
    // The row is dereferenced in the checks below, so a missing one has to end the test here.
    ASSERT_TRUE(sword);
    EXPECT_EQ(EquipmentDetailUI::nameOf(*piece(SWORD, 1, 0), *sword),
              EquipmentTools::GetColorStringByQuality(3, "青铜巨剑"));
    EXPECT_EQ(EquipmentDetailUI::nameOf(*piece(SWORD, 1, 4), *sword),
              EquipmentTools::GetColorStringByQuality(3, "青铜巨剑 +4"));
}

// Works through the three groups, base, advanced and super, each with its own heading and colour.
// A line is made of the value and the text for the property's name, so attP with 30 becomes
// "+30攻击".
TEST_F(EquipmentDetailTextTest, EachGroupOfPropertiesShowsOnlyWhenItHasAValue) {
    rt::Ref<EquipmentVO> plain = piece(SWORD, 1);
    EXPECT_EQ(EquipmentDetailUI::propertiesText(*plain),
              "<font color='#FFFFFF'>基础属性<br>  +30攻击<br></font>")
        << "no advanced or super heading for a piece without them, and no line for a base value of 0";

    // Both base values are set now, so HP gets its line. The advanced crit stays at 0 and gets
    // none although its group is open, and the super value is written as a percentage, 5 becoming
    // "+5%".
    rt::Ref<EquipmentVO> rich = piece(SWORD, 1);
    rich->basic_property2_value = 200;
    rich->advance_property1_name = "defense";
    rich->advance_property1_value = 12;
    rich->advance_property2_name = "crit";
    rich->advance_property2_value = 0;
    rich->super_property_name = "attP";
    rich->super_property_value = 5;
    EXPECT_EQ(EquipmentDetailUI::propertiesText(*rich),
              "<font color='#FFFFFF'>基础属性<br>  +30攻击<br>  +200生命<br>"
              "</font><font color='#00b7ff'>高级属性<br>  +12防御<br>"
              "</font><font color='#ff7e00'>卓越属性<br>  +5%攻击</font>");

    // The second advanced property alone does not open its group.
    rt::Ref<EquipmentVO> secondOnly = piece(SWORD, 1);
    // The first advanced property is left unset here. A value of 9 in the second would show if the
    // group looked at both, so the missing heading proves that the first one decides.
    secondOnly->advance_property2_name = "crit";
    secondOnly->advance_property2_value = 9;
    EXPECT_EQ(EquipmentDetailUI::propertiesText(*secondOnly).find("高级属性"), std::string::npos);
}

// ---- the windows ----

class RoleWindowsTest : public test::RoleWindowsFixture {
protected:
    // Each window is fetched from the registry and given its layout before any test shows it. The
    // fetched views are the ones RoleModule opens, which lets a test open through the module and
    // look at these members.
    void SetUp() override {
        RoleWindowsFixture::SetUp();
        property = registry().fetchView<RolePropertyWindow>();
        property->registerKUI(RolePropertyWindow::LAYOUT);
        info = registry().fetchView<RoleInfoWindow>();
        info->registerKUI(RoleInfoWindow::LAYOUT);
        other = registry().fetchView<RoleOtherInfoWindow>();
        other->registerKUI(RoleOtherInfoWindow::LAYOUT);
    }
    void tearDownContent() override {
        property = nullptr;
        info = nullptr;
        other = nullptr;
        RoleWindowsFixture::tearDownContent();
    }
    RoleModule& module() { return *orvane::OrvaneFactory::moduleLocator().fetchModule<RoleModule>(); }
    // Shows the info window for a role. The role goes into the model first because show carries no
    // data and the window reads the model as it opens. Hiding first makes each call a real
    // reopening, even when the window is still up from the previous one.
    void showInfoOf(rt::Ref<RoleVO> role) {
        model->setCurrentRoleVO(std::move(role));
        info->hide();
        info->show(false);
        frames(5);
    }
    // Builds another player's record with the given number of beasts. The player wears only a
    // helmet, which tells this role apart from the own one with its sword, and the name holds
    // markup so a test can see whether it is interpreted.
    rt::Ref<RoleAndBeastsVO> stranger(int beasts) {
        auto record = rt::make<RoleAndBeastsVO>();
        record->role = role(99, "<b>远方来客</b>", 23, 0, {piece(HELMET, 2, 2)});
        std::vector<rt::Value> list;
        for (int i = 0; i < beasts; ++i) {
            auto beast = rt::make<UnitVO>();
            beast->id = 500 + i;
            beast->cunitId = 100006;
            beast->name = "小火龙";
            list.emplace_back(beast);
        }
        // With no beasts this is an empty array, not a null value.
        record->beasts = rt::Value::array(std::move(list));
        return record;
    }
    // Gives the cid in a slot as text, or "empty" both for a slot that is not bound and for one
    // that holds no piece, so the checks can compare without testing for null first.
    std::string slotCid(RolePaneEqItem* slot) {
        return slot && slot->data() ? std::to_string(slot->data()->cid) : "empty";
    }

    rt::Ref<RolePropertyWindow> property;
    rt::Ref<RoleInfoWindow> info;
    rt::Ref<RoleOtherInfoWindow> other;
};

// The experience of a role counts from the start of its level, while the rule table holds running
// totals, so the window has to subtract the limit of the level before.
TEST_F(RoleWindowsTest, TheInfoWindowShowsTheExperienceWithinTheLevelOrMaxAtTheTop) {
    struct Case {
        int level;
        int exp;
        int percent;
        std::string progress;
    };
    // At level 1, 30 of 120 is 25 percent. At level 3, 199 of 500 - 300 = 200 is 99.5, shown as
    // 99, so the bar is not full before the level is. Level 2 starts at 0 of 180. Level 60 equals
    // maxLevel and is full whatever the experience. The levels go up and down on purpose of one
    // window being reused.
    const std::vector<Case> cases = {
        {1, 30, 25, "30/120"}, {3, 199, 99, "199/200"}, {2, 0, 0, "0/180"}, {60, 7, 100, "MAX"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        showInfoOf(role(OWN_ROLE_ID, "侠客", c.level, c.exp));
        EXPECT_EQ(info->expBar()->percent(), c.percent);
        EXPECT_EQ(textOf(info->txtPrg), c.progress);
        EXPECT_EQ(textOf(info->txtLevel), std::to_string(c.level));
        EXPECT_EQ(slotCid(info->ldWeapon.get()), "700001")
            << "the equipment at every level, the top included";
        EXPECT_EQ(slotCid(info->ldHead.get()), "700002");
        EXPECT_EQ(slotCid(info->ldSuit.get()), "empty");
    }
    // The fighting values do not depend on the level in these roles, so checking them once after
    // the loop is enough.
    EXPECT_EQ(textOf(info->txtAttP), "120");
    EXPECT_EQ(textOf(info->txtHP), "900");
    EXPECT_EQ(textOf(info->txtDefense), "40");
}

// The name, the description and the class picture are settled at the first show and stay for the
// life of the window. Level, experience and equipment are read again at each show.
TEST_F(RoleWindowsTest, TheInfoWindowKeepsTheClassNameAndDescriptionOfItsFirstShow) {
    showInfoOf(role(OWN_ROLE_ID, "侠客", 1, 30));
    EXPECT_EQ(textOf(info->txtName), "侠客");
    EXPECT_EQ(textOf(info->txtDesc), "勇猛的战士。");
    ASSERT_TRUE(info->mcWarrior);
    EXPECT_TRUE(info->mcWarrior->parent()) << "the warrior's picture stays";
    // These members become null once the picture is removed, so code that runs after the first
    // show has to test them before use. The property window differs: it keeps all three pictures
    // and only switches their visibility.
    EXPECT_FALSE(info->mcFashi) << "the other two leave the body";
    EXPECT_FALSE(info->mcMonk);

    // Both the name and the level change in the model, yet only the level reaches the window.
    showInfoOf(role(OWN_ROLE_ID, "改名侠客", 2, 10));
    EXPECT_EQ(textOf(info->txtName), "侠客");
    EXPECT_EQ(textOf(info->txtLevel), "2");
}

// Opens the same window in its two modes, first without data, then with a role passed in, and
// changes the model during each.
TEST_F(RoleWindowsTest, TheOwnPropertiesFollowTheRoleAndAnotherPlayersNever) {
    property->show(false);
    frames(6);
    EXPECT_EQ(textOf(property->txtAttP), "120");
    EXPECT_EQ(slotCid(property->ldWeapon.get()), "700001");
    EXPECT_TRUE(property->mcWarrior->visible());
    EXPECT_FALSE(property->mcMonk->visible());

    // This role has no sword and a higher attP, so a window that missed the change would still
    // read 120.
    rt::Ref<RoleVO> stronger = role(OWN_ROLE_ID, "侠客", 2, 0, {piece(HELMET, 2)});
    stronger->attP = 150;
    model->setCurrentRoleVO(stronger);
    frames(2);
    EXPECT_EQ(textOf(property->txtAttP), "150") << "the own role follows the model";
    EXPECT_EQ(property->role(), stronger);

    property->hide();
    // The head slot held the helmet until now, so finding it empty shows that hiding cleared it
    // and not that it had never been filled.
    EXPECT_EQ(slotCid(property->ldHead.get()), "empty") << "hiding empties the slots";
    EXPECT_FALSE(property->role());

    rt::Ref<RoleAndBeastsVO> record = stranger(0);
    // Passing a role on opening takes the window off the model until it is closed.
    property->show(false, rt::Value(record->role));
    frames(2);
    EXPECT_EQ(textOf(property->txtAttP), "120");
    EXPECT_EQ(slotCid(property->ldHead.get()), "700002");
    EXPECT_EQ(slotCid(property->ldWeapon.get()), "empty");
    // The new own role wears a sword. If it leaked into the window, the weapon slot would no
    // longer be empty.
    model->setCurrentRoleVO(role(OWN_ROLE_ID, "侠客", 3, 0));
    frames(2);
    EXPECT_EQ(property->role(), record->role) << "another player's role is never replaced by the own";
    EXPECT_EQ(slotCid(property->ldWeapon.get()), "empty");
}

// Follows another player's record from opening to challenge. The module opens two windows from it:
// the property window gets the role, and the other window gets the whole record with the beasts.
TEST_F(RoleWindowsTest, AnotherPlayerShowsBesideTheirPropertiesAndAChallengeClosesBoth) {
    rt::Ref<RoleAndBeastsVO> record = stranger(4);
    module().showPrimaryWin(rt::Value(record));
    frames(8);
    ASSERT_TRUE(property->isShow());
    ASSERT_TRUE(other->isShow());
    EXPECT_EQ(property->role(), record->role);
    EXPECT_EQ(textOf(other->txtName), "<b>远方来客</b>") << "a name is shown as it is";
    EXPECT_EQ(textOf(other->txtLevel), "23");
    // The record has four beasts and the list takes three. The cut is for display only, as the
    // arena check at the end shows.
    EXPECT_EQ(other->listBeast->dataSource().size(), 3u) << "at most three beasts";

    // Opening may already have sent commands, so the challenge is counted from this point.
    const std::size_t before = commandsSent().size();
    // The tap needs stage coordinates, so a point just inside the button is converted from the
    // button's own.
    rt::Point at = other->bnChallenge->localToGlobal({5, 5});
    host_->tap(at.x, at.y);
    frames(2);
    std::vector<std::string> sent = commandsSent();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back(), "ChallengeStart");
    const rt::Value sentData = lastSent();
    // The command carries the player's id, 99 from the stranger's role, followed by the kind of
    // challenge.
    ASSERT_EQ(sentData.size(), 2u);
    EXPECT_EQ(sentData[0].toInt(), 99);
    EXPECT_EQ(sentData[1].toInt(), ArenaModel::CHALLENGE_FRIENDLY);
    EXPECT_FALSE(other->isShow());
    EXPECT_FALSE(property->isShow()) << "the property window closes with its companion";
    EXPECT_FALSE(other->record());
    EXPECT_EQ(registry().fetchModel<ArenaModel>()->opponent(), record);
    // The role and all four beasts make five units, including the beast that the list left out.
    EXPECT_EQ(registry().fetchModel<ArenaModel>()->opponentUnits().size(), 5u);
}

// Goes through the values the module accepts for opening. Each window is hidden again before the
// next step, so a check that nothing is shown cannot be spoiled by an earlier opening.
TEST_F(RoleWindowsTest, TheModuleShowsForEachOpeningItsWindowsAndNothingForAnUnknownOne) {
    module().showPrimaryWin(rt::Value(RoleModule::ROLE_SYMBOL));
    frames(5);
    EXPECT_TRUE(info->isShow());
    EXPECT_FALSE(property->isShow());
    info->hide();

    // The configuration must be parsed before the properties are opened, since that opening starts
    // the bag module, which looks for its library there.
    registry().fetchSingleton<ConfigModel>()->parse(BAG_CONFIG);
    module().showPrimaryWin(rt::Value(RoleModule::ROLE_PROP));
    // Starting the bag happens within the call, so this holds before any frame has run.
    EXPECT_TRUE(orvane::ModuleLocator::Instance().fetchModule<BagModule>()->isStarted())
        << "the bag opens beside";
    frames(5);
    EXPECT_TRUE(property->isShow());
    EXPECT_EQ(property->role(), model->currentRoleVO());
    property->hide();

    // Neither an unknown number nor a string opens a window, and neither call disturbs the ones
    // that follow.
    module().showPrimaryWin(rt::Value(99));
    module().showPrimaryWin(rt::Value("11"));
    frames(5);
    EXPECT_FALSE(property->isShow());
    EXPECT_FALSE(info->isShow());
    EXPECT_FALSE(other->isShow());
    // The bag's library is never written here: its load fails and tells the player.
    orvane::ModuleLocator::Instance().fetchModule<BagModule>()->dispose();
    // The notice and the loader's queue are reached through static calls and do not belong to the
    // fixture, so the test clears them itself. Otherwise they would still be there for the next
    // test.
    LoadFailureNotice::dismiss();
    orvane::GLoader::ClearQueue();
}

// Follows one piece from the slot to the tip. The slot wraps it in tip data that also knows where
// the tip goes, and the tip unwraps that data again in setContent.
TEST_F(RoleWindowsTest, ASlotsTipShowsItsPieceAndAnEmptySlotHasNone) {
    property->show(false);
    frames(6);
    RolePaneEqItem& weapon = *property->ldWeapon;
    EXPECT_EQ(frameOf(weapon.mcBg), 3) << "the frame of the piece's quality";
    rt::Ref<ComplexTipVO> tipData = weapon.tipData().as<ComplexTipVO>();
    ASSERT_TRUE(tipData);
    EXPECT_TRUE(tipData->hasLocationMethod());
    rt::Point place = tipData->locate(*rt::make<EquipmentDetailUI>());
    // The x is taken from the slot plus a fixed offset, but the y is a fixed height within the
    // slot's parent, so tips of slots in different rows open at the same height.
    rt::Point expected =
        weapon.parent()->localToGlobal({weapon.x() + RolePaneEqItem::TIP_OFFSET_X, RolePaneEqItem::TIP_Y});
    EXPECT_EQ(place.x, expected.x);
    EXPECT_EQ(place.y, expected.y);

    // This tip is made by hand and not by the tip layer, so the test also disposes of it.
    auto tip = rt::make<EquipmentDetailUI>();
    tip->setContent(rt::Value(tipData));
    EXPECT_EQ(tip->equipment(), weapon.data());
    // Despite its name this field shows the level a role needs for the piece, useRoleLevel 5. The
    // quality is seen in the frame of the icon's background.
    EXPECT_EQ(tip->txtQuality->text(), "LV：5");
    EXPECT_EQ(tip->txtPrice->text(), "120");
    EXPECT_EQ(frameOf(tip->mcIconBG), 3);
    EXPECT_EQ(tip->ldIcon->numChildren(), 1);
    // One tip serves many slots in turn, so null content has to wipe what the last piece left: the
    // name, the background frame and the icon.
    tip->setContent(rt::Value(nullptr));
    EXPECT_EQ(tip->txtName->text(), "未装备");
    EXPECT_EQ(frameOf(tip->mcIconBG), 1);
    EXPECT_EQ(tip->ldIcon->numChildren(), 0) << "the last piece's icon does not linger";
    tip->dispose();

    // No piece of the default role goes into the suit slot, so it offers no tip data at all, not a
    // tip with nothing in it.
    EXPECT_TRUE(property->ldSuit->tipData().isNothing());
    EXPECT_EQ(frameOf(property->ldSuit->mcBg), RolePaneEqItem::EMPTY_FRAME);
}

} // namespace
} // namespace game
