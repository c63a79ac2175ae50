#pragma once
// The steps of the role windows on the real game and the practice server: the own role's info from
// the avatar, the property pane from the bag button with the worn pieces and their detail tip, and
// another player's window from a tap in the city with its friendly challenge. Each step taps the
// real controls and checks what shows against the client's records and the server's.

#include <optional>
#include <string>
#include <vector>

#include "game/common/language/Language.h"
#include "game/modules/city/views/CityOtherRole.h"
#include "game/modules/city/views/CityShowRoleInfo.h"
#include "game/modules/city/views/PrimaryCity.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/config/models/tables/CServerResponseState.h"
#include "game/modules/role/views/EquipmentDetailUI.h"
#include "game/modules/role/views/RoleInfoWindow.h"
#include "game/modules/role/views/RoleOtherInfoWindow.h"
#include "game/modules/role/views/RolePropertyWindow.h"
#include "game/modules/role/views/RoleViewParts.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "runtime/text/TextField.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/ServerState.h"

namespace journeys {

class RoleSteps : public virtual BattleJourneyFixture {
protected:
    /// Frames for a window that builds one step a frame, and for its roll-over tip.
    static constexpr int WINDOW_FRAMES = 12;
    static constexpr int TIP_FRAMES = 30;
    /// Frames for the server's answer to arrive.
    static constexpr int ANSWER_FRAMES = 60;

    game::RoleInfoWindow& infoWindow() { return *registry().fetchView<game::RoleInfoWindow>(); }
    game::RolePropertyWindow& propertyWindow() { return *registry().fetchView<game::RolePropertyWindow>(); }
    game::RoleOtherInfoWindow& otherWindow() { return *registry().fetchView<game::RoleOtherInfoWindow>(); }
    game::RoleVO& ownRole() { return *registry().fetchModel<game::MainModel>()->currentRoleVO(); }
    bool shown(const char* layout) { return driver->find(layout) != nullptr; }
    static std::string textOf(const rt::Ref<rt::TextField>& field) {
        return field ? field->text() : "(none)";
    }

    /// Coins and bag agree on screen, in the client and on the server.
    void expectHoldingsAgree() {
        Holdings client = clientHoldings();
        EXPECT_EQ(describe(client), describe(serverHoldings()));
        EXPECT_EQ(driver->text("txtGold"), std::to_string(client.coins));
    }

    /// The highest level that the experience rules know, which the server's roles reach last.
    int topLevel() {
        auto& rules = *registry().fetchSingleton<game::CRoleExperienceLevelRuleDBModel>();
        int level = 1;
        while (rules.getCRoleExperienceLevelRuleVo(level + 1))
            ++level;
        return level;
    }

    // ---- the own role's info ----

    void openTheRoleInfo() {
        driver->tap("mcAvatar");
        driver->wait("KUI_RoleAvatarInfoUI.txtPrg");
        driver->frames(WINDOW_FRAMES);
    }
    /// Name, level and stats as the role's record says, experience as the server counts it.
    void checkTheRoleInfo() {
        game::RoleInfoWindow& info = infoWindow();
        practice::Role server = serverRole();
        game::RoleVO& role = ownRole();
        EXPECT_EQ(textOf(info.txtName), server.name);
        EXPECT_EQ(textOf(info.txtLevel), std::to_string(server.level));
        EXPECT_EQ(textOf(info.txtAttP), std::to_string(role.attP));
        EXPECT_EQ(textOf(info.txtHP), std::to_string(role.hp));
        EXPECT_EQ(textOf(info.txtDefense), std::to_string(role.defenseP));
        EXPECT_EQ(textOf(info.txtAgility), std::to_string(role.agility));
        EXPECT_EQ(textOf(info.txtCrit), std::to_string(role.crit));
        if (server.level == topLevel()) {
            EXPECT_EQ(textOf(info.txtPrg), game::RoleInfoWindow::MAX_TEXT);
            EXPECT_EQ(info.expBar()->percent(), game::ExpBarView::WHOLE);
            return;
        }
        const int need = info.experienceNeed(server.level);
        ASSERT_GT(need, 0);
        EXPECT_EQ(textOf(info.txtPrg), std::to_string(server.exp) + "/" + std::to_string(need));
        EXPECT_EQ(info.expBar()->percent(), server.exp * game::ExpBarView::WHOLE / need);
    }
    void closeTheRoleInfo() {
        driver->tap("KUI_RoleAvatarInfoUI.bnQuitWindow");
        driver->frames(WINDOW_FRAMES);
        EXPECT_FALSE(infoWindow().isShow());
    }

    // ---- the property pane ----

    void openTheProperties() {
        driver->tap("bnBag");
        driver->wait("KUI_RolePropertyUI.ldWeapon");
        driver->frames(WINDOW_FRAMES);
        ASSERT_TRUE(propertyWindow().isShow());
    }
    /// The skills button opens the own properties beside the skills.
    void openTheSkills() {
        driver->tap("bnSkill");
        driver->wait("KUI_RoleSkillUI.bnQuitWindow");
        driver->frames(WINDOW_FRAMES);
        ASSERT_TRUE(propertyWindow().isShow());
        EXPECT_EQ(propertyWindow().role(), registry().fetchModel<game::MainModel>()->currentRoleVO());
    }
    void closeTheSkills() {
        driver->tap("KUI_RoleSkillUI.bnQuitWindow");
        driver->frames(WINDOW_FRAMES);
        EXPECT_FALSE(propertyWindow().isShow()) << "the property pane closes with the skills";
    }
    /// Every piece the server says is worn stands in the slot of its kind, and no other.
    void checkTheWornPieces(game::RoleViewParts::Slots slots) {
        std::vector<int> worn(game::RoleViewParts::SLOT_COUNT, 0);
        for (const practice::ItemRow& item :
             practice::RoleStore(driver->server()->store()).itemsOf(serverRole().id))
            if (item.worn)
                for (const rt::Value& entry : ownRole().equipments.asArray()->dense)
                    if (rt::Ref<game::EquipmentVO> piece = entry.as<game::EquipmentVO>();
                        piece && piece->id == item.id)
                        worn[static_cast<std::size_t>(piece->type - 1)] = item.cid;
        for (std::size_t kind = 0; kind < slots.size(); ++kind) {
            SCOPED_TRACE("slot of kind " + std::to_string(kind + 1));
            ASSERT_TRUE(slots[kind]);
            EXPECT_EQ(slots[kind]->data() ? slots[kind]->data()->cid : 0, worn[kind]);
        }
    }
    /// The seven slots of a role window, by kind.
    template <class Window>
    static game::RoleViewParts::Slots slotsOf(Window& window) {
        return {window.ldWeapon.get(), window.ldHead.get(), window.ldChest.get(), window.ldWrist.get(),
                window.ldWaist.get(),  window.ldFeet.get(), window.ldSuit.get()};
    }
    /// Rests the pointer on the slot until its detail tip shows; answers whether it did.
    bool pointAt(game::RolePaneEqItem& slot) {
        rt::Point middle = slot.skin()->localToGlobal({slot.width() / 2, slot.height() / 2});
        driver->run("move " + std::to_string(middle.x) + " " + std::to_string(middle.y));
        for (int i = 0; i < TIP_FRAMES && !driver->find("KUI_EquipmentDetailUI.txtDesc"); ++i)
            driver->frames(1);
        driver->frames(2);
        return driver->find("KUI_EquipmentDetailUI.txtDesc") != nullptr;
    }
    /// The tip's lines are those of the piece's record.
    void checkTheTip(const game::EquipmentVO& piece) {
        rt::Ref<game::CEquipmentItemVo> record = rt::cast<game::CEquipmentItemVo>(
            registry().fetchModel<game::BagModel>()->GetCItemByCid(piece.cid));
        ASSERT_TRUE(record);
        EXPECT_EQ(driver->text("KUI_EquipmentDetailUI.txtName"),
                  plainTextOf(game::EquipmentDetailUI::nameOf(piece, *record)));
        EXPECT_EQ(driver->text("KUI_EquipmentDetailUI.txtQuality"),
                  "LV：" + std::to_string(piece.useRoleLevel));
        EXPECT_EQ(driver->text("KUI_EquipmentDetailUI.txtPrice"), std::to_string(piece.price));
        EXPECT_EQ(driver->text("KUI_EquipmentDetailUI.txtDesc"),
                  plainTextOf(game::EquipmentDetailUI::propertiesText(piece)));
    }
    static std::string plainTextOf(const std::string& markup) {
        rt::Ref<rt::TextField> field = rt::make<rt::TextField>();
        field->setHtmlText(markup);
        return field->text();
    }
    void moveThePointerAway() {
        driver->run("move 5 760");
        driver->frames(4);
    }

    // ---- another player ----

    /// Taps another player in the city (the first on screen that the test accepts) and then the
    /// bubble over them; answers the player tapped.
    rt::Ref<game::RoleAndBeastsVO>
    tapAnotherPlayer(const std::function<bool(const game::RoleAndBeastsVO&)>& accepts = {}) {
        game::PrimaryCity& city = *registry().fetchSingleton<game::PrimaryCity>();
        for (const rt::Ref<game::CityUnit>& unit : city.units()) {
            auto* other = dynamic_cast<game::CityOtherRole*>(unit.get());
            if (!other || !other->clip() || !other->clip()->stage() || !other->RoleAndBeastVO())
                continue;
            if (accepts && !accepts(*other->RoleAndBeastVO()))
                continue;
            rt::Point feet = other->clip()->localToGlobal({0, -40});
            if (feet.x < 60 || feet.x > 1220 || feet.y < 200)
                continue;
            driver->tapAt(feet.x, feet.y);
            driver->frames(4);
            if (!city.mcShowUserInfo || !city.mcShowUserInfo->visible())
                continue;
            rt::Ref<game::RoleAndBeastsVO> record = city.mcShowUserInfo->data();
            rt::Rectangle bubble = city.mcShowUserInfo->getBounds(nullptr);
            driver->tapAt(bubble.x + bubble.width / 2, bubble.y + bubble.height / 2);
            driver->wait("KUI_RoleOtherWindowUI.bnChallenge");
            driver->frames(WINDOW_FRAMES);
            return record;
        }
        ADD_FAILURE() << "no such player to tap in the city";
        return nullptr;
    }
    /// Name, level and beasts of the player, and the player's stats in the property pane.
    void checkAnotherPlayer(const game::RoleAndBeastsVO& record) {
        game::RoleOtherInfoWindow& window = otherWindow();
        ASSERT_TRUE(window.isShow());
        EXPECT_EQ(textOf(window.txtName), record.role->name);
        EXPECT_EQ(textOf(window.txtLevel), std::to_string(record.role->level));
        const std::size_t beasts = record.beasts.isArray() ? record.beasts.size() : 0;
        EXPECT_EQ(window.listBeast->dataSource().size(), std::min<std::size_t>(beasts, 3));
        game::RolePropertyWindow& pane = propertyWindow();
        ASSERT_TRUE(pane.isShow());
        EXPECT_EQ(pane.role(), record.role);
        EXPECT_EQ(textOf(pane.txtAttP), std::to_string(record.role->attP));
        EXPECT_EQ(textOf(pane.txtHP), std::to_string(record.role->hp));
        EXPECT_EQ(textOf(pane.txtDefense), std::to_string(record.role->defenseP));
    }
    void closeAnotherPlayer() {
        driver->tap("KUI_RoleOtherWindowUI.bnQuitWindow");
        driver->frames(WINDOW_FRAMES);
        EXPECT_FALSE(otherWindow().isShow());
        EXPECT_FALSE(propertyWindow().isShow()) << "the property pane closes with its companion";
    }
    /// The challenge closes both windows and asks the server once, which starts a friendly fight
    /// in the arena; the step pictures it and leaves it by its exit, back to the hub.
    void challengeAndLeaveTheFight(const std::string& shotName) {
        const std::size_t asked = sentCount("ChallengeStart");
        driver->tap("KUI_RoleOtherWindowUI.bnChallenge");
        driver->frames(2);
        EXPECT_FALSE(otherWindow().isShow());
        EXPECT_FALSE(propertyWindow().isShow());
        driver->wait("bnExit");
        driver->frames(ANSWER_FRAMES);
        EXPECT_EQ(sentCount("ChallengeStart"), asked + 1);
        shot(shotName);
        driver->tap("bnExit");
        driver->frames(4);
        if (driver->find("bnYes"))
            driver->tap("bnYes");
        driver->wait("bnSetting");
        driver->frames(24);
        EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
    }
    void closeTheBox() {
        driver->tap("bnOK");
        driver->frames(4);
        EXPECT_EQ(orvane::MsgBox::numChildren(), 0);
    }
};

} // namespace journeys
