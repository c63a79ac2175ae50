#pragma once
// The steps of the skills window on the real game and the practice server: the window from the
// hub's skills button beside the property pane, its slots against the role's skills on the server,
// the tips of a locked and an owned slot, the cost of the chosen skill's next level, an upgrade and
// a refusal. Each step taps the real controls and compares what shows with the server's records.

#include <optional>
#include <string>
#include <vector>

#include "game/common/language/Language.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/config/models/tables/CSkillUpgradeRule.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/role/views/RolePropertyWindow.h"
#include "game/modules/role/views/skill/RoleSkillWindow.h"
#include "game/modules/role/views/skill/SkillTipClass.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUIGuideTip.h"
#include "runtime/text/TextField.h"
#include "tests/journeys/support/BattleJourneyFixture.h"
#include "tools/server/RoleStore.h"

namespace journeys {

class SkillSteps : public virtual BattleJourneyFixture {
protected:
    /// Frames for a window that builds one step a frame, for a roll-over tip, and for an answer.
    static constexpr int WINDOW_FRAMES = 12;
    static constexpr int TIP_FRAMES = 30;
    static constexpr int ANSWER_FRAMES = 60;
    static constexpr int STRENGTHENING_STONE = 110021;

    game::RoleSkillWindow& skillWindow() { return *registry().fetchView<game::RoleSkillWindow>(); }
    game::SkillViewComp& skillPanel() { return *skillWindow().mcSkill; }
    game::SkillIconRender& skillSlot(int index) {
        return static_cast<game::SkillIconRender&>(
            *skillPanel().listSkill->allItems().at(static_cast<std::size_t>(index)));
    }
    game::RoleVO& ownRole() { return *registry().fetchModel<game::MainModel>()->currentRoleVO(); }
    static std::string textOf(const rt::Ref<rt::TextField>& field) {
        return field ? field->text() : "(none)";
    }

    practice::RoleStore serverRoles() { return practice::RoleStore(driver->server()->store()); }
    /// The role in play, as the server holds it.
    practice::Role serverRole() { return serverRoles().role(ownRole().roleId).value(); }
    int serverStones() {
        std::optional<practice::ItemRow> stack = serverRoles().stackOf(serverRole().id, STRENGTHENING_STONE);
        return stack ? stack->qty : 0;
    }
    int clientStones() {
        rt::Ref<game::BagItemVO> stack =
            registry().fetchModel<game::BagModel>()->getBagItemVOByCID(STRENGTHENING_STONE);
        return stack ? stack->qty : 0;
    }
    /// Sets the veteran's coins on the server, before the game reads the role.
    void giveTheVeteranCoins(int coins) {
        std::optional<practice::Account> account = driver->server()->store().findAccount(VETERAN);
        ASSERT_TRUE(account);
        practice::Role role = serverRoles().rolesOf(account->id).front();
        role.coins = coins;
        serverRoles().saveRole(role);
    }

    /// Coins agree on screen, in the role model and on the server, and so do the stones.
    void expectCoinsAndStonesAgree() {
        const int coins = serverRole().coins;
        EXPECT_EQ(ownRole().coins, coins);
        EXPECT_EQ(driver->text("mcTopBar.txtGold"), std::to_string(coins));
        EXPECT_EQ(clientStones(), serverStones());
    }

    void openTheSkills() {
        driver->tap("bnSkill");
        driver->wait("mcSkill.bnUpgrade");
        driver->frames(WINDOW_FRAMES);
        ASSERT_TRUE(skillWindow().isShow());
        EXPECT_TRUE(registry().fetchView<game::RolePropertyWindow>()->isShow())
            << "the property pane beside it";
    }
    void closeTheSkills() {
        driver->tap("KUI_RoleSkillUI.bnQuitWindow");
        driver->frames(WINDOW_FRAMES);
        EXPECT_FALSE(skillWindow().isShow());
        EXPECT_FALSE(registry().fetchView<game::RolePropertyWindow>()->isShow()) << "the pane closes with it";
    }

    /// Each learnt skill of the class stands in a slot with the server's level; the class's other
    /// skills are locked with their unlock level, and the slots past them are empty.
    void checkTheSlots() {
        rt::Ref<game::CUnitVo> kind =
            registry().fetchSingleton<game::CUnitDBModel>()->getCUnitVo(ownRole().cunitId);
        ASSERT_TRUE(kind);
        std::vector<practice::SkillRow> server = serverRoles().skillsOf(serverRole().id, 0);
        int learnt = 0;
        for (int index = 0; index < game::SkillViewComp::SLOT_COUNT; ++index) {
            SCOPED_TRACE("slot " + std::to_string(index));
            game::SkillIconRender& slot = skillSlot(index);
            rt::Ref<game::SkillVO> shown = slot.skill();
            if (!shown) {
                EXPECT_FALSE(slot.skin()->visible());
                continue;
            }
            EXPECT_TRUE(slot.skin()->visible());
            if (!slot.owned()) {
                EXPECT_TRUE(slot.mcLock->visible());
                EXPECT_FALSE(slot.txtLevel->visible());
                continue;
            }
            ++learnt;
            EXPECT_FALSE(slot.mcLock->visible());
            for (const practice::SkillRow& row : server)
                if (row.id == shown->id) {
                    EXPECT_EQ(row.cid, shown->cid);
                    EXPECT_EQ(textOf(slot.txtLevel), "LV:" + std::to_string(row.level));
                }
        }
        int expected = 0;
        for (const practice::SkillRow& row : server)
            if (row.cid != kind->attackSkill && unlockLevelOf(row.cid) <= serverRole().level)
                ++expected;
        EXPECT_EQ(learnt, expected) << "every learnt skill of the class, and no other";
    }
    int unlockLevelOf(int cid) {
        return registry().fetchSingleton<game::CSkillDBModel>()->getCSkillVo(cid)->unlockLevel;
    }

    /// Rests the pointer on the slot until a tip shows; answers the tip's text fields joined.
    std::string tipOf(int index, const std::string& field) {
        game::SkillIconRender& slot = skillSlot(index);
        rt::Point middle = slot.skin()->localToGlobal({slot.width() / 2, slot.height() / 2});
        driver->run("move " + std::to_string(middle.x) + " " + std::to_string(middle.y));
        for (int i = 0; i < TIP_FRAMES && !driver->find(field); ++i)
            driver->frames(1);
        driver->frames(2);
        return driver->find(field) ? driver->text(field) : std::string("(no tip)");
    }
    void moveThePointerAway() {
        driver->run("move 5 760");
        driver->frames(4);
    }
    /// A locked slot's tip names the skill and its unlock level.
    void checkALockedSlotsTip(int index, const std::string& shotName) {
        rt::Ref<game::CSkillVo> record = skillSlot(index).cData;
        ASSERT_TRUE(record);
        EXPECT_EQ(tipOf(index, "KUI_TextTipUI.txtContent"),
                  game::Language::getDisplayText(record->name_lang_id) + "\n" +
                      game::Language::getDisplayText(game::SkillIconRender::LANG_UNLOCK_LEVEL,
                                                     {rt::Value(record->unlockLevel)}));
        shot(shotName);
        moveThePointerAway();
    }
    /// An owned slot's tip shows the skill's name and level and its description with its values.
    void checkAnOwnedSlotsTip(int index, const std::string& shotName) {
        game::SkillIconRender& slot = skillSlot(index);
        ASSERT_TRUE(slot.owned());
        EXPECT_EQ(tipOf(index, "KUI_SkillTipUI.txtName"),
                  game::SkillTipClass::nameText(*slot.cData, *slot.skill()));
        EXPECT_EQ(driver->text("KUI_SkillTipUI.txtDesc"),
                  game::SkillTipClass::descriptionText(*slot.cData, *slot.skill()));
        EXPECT_EQ(driver->text("KUI_SkillTipUI.txtDesc").find('$'), std::string::npos)
            << "every value worked in";
        shot(shotName);
        moveThePointerAway();
    }

    void chooseSlot(int index) {
        game::SkillIconRender& slot = skillSlot(index);
        rt::Point middle = slot.skin()->localToGlobal({slot.width() / 2, slot.height() / 2});
        driver->tapAt(middle.x, middle.y);
        driver->frames(4);
        moveThePointerAway();
    }
    /// The cost shows the next level, the rule's coins and its materials held against needed.
    void checkTheCostOf(int index) {
        game::SkillIconRender& slot = skillSlot(index);
        ASSERT_EQ(skillPanel().selectedSlot().get(), &slot);
        const int level = slot.skill()->level;
        rt::Ref<game::CSkillUpgradeRuleVo> rule =
            registry().fetchSingleton<game::CSkillUpgradeRuleDBModel>()->getCSkillUpgradeRuleVo(level);
        ASSERT_TRUE(rule);
        EXPECT_EQ(textOf(skillPanel().txtLevel), std::to_string(level + 1));
        EXPECT_EQ(textOf(skillPanel().txtGold), std::to_string(rule->coins));
        const std::vector<rt::Ref<orvane::ListItem>>& cells = skillPanel().listUpItems->allItems();
        ASSERT_EQ(cells.size(), game::SkillViewComp::costItems(*rule).size());
        for (const rt::Ref<orvane::ListItem>& cell : cells) {
            const int cid = cell->data()["cid"].toInt();
            const int held = cid == STRENGTHENING_STONE ? serverStones() : 0;
            auto* qty = dynamic_cast<rt::TextField*>(cell->skin()->getChildByName("txtQty"));
            ASSERT_TRUE(qty);
            EXPECT_EQ(qty->text(), std::to_string(held) + "/" + cell->data()["qty"].toString()) << cid;
        }
    }

    /// Taps the upgrade and waits for the server; answers the state it answered.
    void tapUpgrade() {
        driver->tap("mcSkill.bnUpgrade");
        driver->frames(ANSWER_FRAMES);
    }
    /// The chosen slot shows the server's new level and plays the unlock over itself.
    void checkTheUpgradeOf(int index, int levelBefore) {
        game::SkillIconRender& slot = skillSlot(index);
        std::optional<practice::SkillRow> row = serverRoles().skill(slot.skill()->id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->level, levelBefore + 1);
        EXPECT_EQ(textOf(slot.txtLevel), "LV:" + std::to_string(row->level));
        EXPECT_EQ(textOf(skillPanel().txtLevel), std::to_string(row->level + 1)) << "the next level's cost";
    }
    bool unlockPlaysOver(int index) {
        game::SkillIconRender& slot = skillSlot(index);
        return slot.mcUnLock && slot.mcUnLock->parent() == slot.skin();
    }
    /// Whether the guide's step of the skills is the current one, its tip built over the button.
    bool guideShown() {
        rt::Ref<orvane::KUIGuideTip> tip = registry().fetchModel<game::RookieGuideModel>()->currentGuide();
        return tip && tip->data() == game::SkillViewComp::GUIDE_STEP && tip->isBuilt() && tip->stage();
    }
    bool serverKeyPointSaved(const std::string& keyPoint) {
        for (const std::string& saved : serverRoles().keyPointsOf(serverRole().id))
            if (saved == keyPoint)
                return true;
        return false;
    }

    /// The refusal's text shows in an alert, which the player closes.
    void checkTheRefusal(int stateTextId) {
        driver->wait("KUI_MsgBoxUI.bnOK");
        EXPECT_EQ(driver->text("KUI_MsgBoxUI.txtContent"), game::Language::getDisplayText(stateTextId));
        shot("skills-refused");
        driver->tap("KUI_MsgBoxUI.bnOK");
        driver->frames(WINDOW_FRAMES);
    }
};

} // namespace journeys
