/*
 * Checks how a unit's skills are laid out in slots, what an upgrade costs and sends, and what the
 * tip says. The first test calls SkillViewComp::slotEntries directly. The others show
 * RoleSkillWindow and work on its panel: setSkillData fills the slots, a tap chooses one, and the
 * cost and the upgrade command come from whatever the chosen slot holds at that moment. The window
 * passes the model's role to the panel, while tests may hand the panel another unit without
 * reopening the window.
 */
#include <gtest/gtest.h>

#include "game/common/utils/Calculator.h"
#include "game/modules/config/models/tables/CSkill.h"
#include "game/modules/config/models/tables/CSkillUpgradeRule.h"
#include "game/modules/main/commands/SkillUpgradeResultCommand.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/role/views/skill/RoleSkillWindow.h"
#include "game/modules/role/views/skill/SkillTipClass.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "tests/game/support/RewardsFixture.h"

namespace game {
namespace {

// Ids of the rows in the unit and skill tables below. PLAIN_ATTACK has no skill row, since it must
// never reach a slot.
constexpr int MAGE = 999992;
constexpr int FIREBALL = 200006;
constexpr int FROST = 200007;
constexpr int METEOR = 200008;
constexpr int WARD = 200010;
constexpr int PLAIN_ATTACK = 200099;
constexpr int BEAST_KIND = 100006;

// Makes a skill a unit has learnt. The id must be above 0, because that is what separates it from
// a placeholder. The type is 1 for attack and 2 for defence, and beastId stays 0 for a skill of
// the role.
rt::Ref<SkillVO> owned(int id, int cid, int type, int level, int beastId = 0) {
    auto skill = rt::make<SkillVO>();
    skill->id = id;
    skill->cid = cid;
    skill->type = type;
    skill->level = level;
    skill->beastId = beastId;
    return skill;
}

// Marks the given record itself and hands it back, so a call can be nested in a list of skills.
rt::Ref<SkillVO> locked(rt::Ref<SkillVO> skill) {
    skill->locked = 1;
    return skill;
}

rt::Value skillList(const std::vector<rt::Ref<SkillVO>>& skills) {
    std::vector<rt::Value> list;
    for (const rt::Ref<SkillVO>& skill : skills)
        list.emplace_back(skill);
    return rt::Value::array(std::move(list));
}

/// What a slot entry is, in short: "-" empty, "p<cid>" a placeholder, "o<cid>" an owned skill.
std::vector<std::string> shapeOf(const std::vector<rt::Ref<SkillVO>>& entries) {
    // Only the id tells an owned skill from a placeholder. The cid is set in both, so it could
    // not.
    std::vector<std::string> shape;
    for (const rt::Ref<SkillVO>& entry : entries)
        shape.push_back(!entry ? "-" : (entry->id > 0 ? "o" : "p") + std::to_string(entry->cid));
    return shape;
}

// Attack skills fill slots 0 to 3 and defence skills start at slot 4. The placeholders of the
// class are laid down first, then each owned skill covers the next slot of its kind, whichever
// skill stood there.
TEST(SkillViewCompTest, OwnedSkillsTakeTheNextSlotOfTheirKindOverTheClassPlaceholders) {
    auto kind = rt::make<CUnitVo>();
    // The plain attack is kept apart from the other attack skills of the kind, which is how the
    // slots can leave it out.
    kind->attackSkill = PLAIN_ATTACK;
    kind->attatckSkills = rt::Value::array({FIREBALL, FROST, METEOR});
    kind->defenseSkills = rt::Value::array({WARD});
    struct Case {
        const char* what;
        std::vector<rt::Ref<SkillVO>> skills;
        std::vector<std::string> slots;
    };
    // In the third case the frost skill is the first attack skill in the list, so it covers the
    // fireball placeholder in slot 0, and the frost placeholder in slot 1 remains. In the fourth,
    // the first defence skill covers slot 4 and the second adds slot 5. In the last, the fourth
    // attack skill takes the empty slot 3 and the fifth is dropped, so the ward still lands in
    // slot 4.
    const std::vector<Case> cases = {
        {"three attack skills leave one empty slot before the defence",
         {},
         {"p200006", "p200007", "p200008", "-", "p200010"}},
        {"two owned attack skills stand in slots 0 and 1",
         {owned(1, FIREBALL, 1, 1), owned(2, FROST, 1, 1)},
         {"o200006", "o200007", "p200008", "-", "p200010"}},
        // The later placeholder of the same skill stays: the slots follow the order of the list.
        {"the list's order, not the class's",
         {owned(2, FROST, 1, 2), owned(3, WARD, 2, 1)},
         {"o200007", "p200007", "p200008", "-", "o200010"}},
        {"more owned than placeholders grow the list",
         {owned(5, 1, 2, 1), owned(6, 2, 2, 1)},
         {"p200006", "p200007", "p200008", "-", "o1", "o2"}},
        // The server lists the plain attack and the skills not learnt yet among the unit's skills.
        {"neither the plain attack nor a locked skill is shown as learnt",
         {owned(7, PLAIN_ATTACK, 1, 1), owned(8, FIREBALL, 1, 1), locked(owned(9, FROST, 1, 1))},
         {"o200006", "p200007", "p200008", "-", "p200010"}},
        {"an attack skill past the four attack slots covers no defence slot",
         {owned(1, FIREBALL, 1, 1), owned(2, FROST, 1, 1), owned(3, METEOR, 1, 1), owned(4, 5, 1, 1),
          owned(5, 6, 1, 1), owned(6, WARD, 2, 1)},
         {"o200006", "o200007", "o200008", "o5", "o200010"}},
    };
    // A new unit for each case keeps the skills of one from reaching the next.
    for (const Case& c : cases) {
        auto unit = rt::make<UnitVO>();
        unit->id = 40;
        unit->skills = skillList(c.skills);
        EXPECT_EQ(shapeOf(SkillViewComp::slotEntries(*unit, kind.get())), c.slots) << c.what;
    }
    auto unit = rt::make<UnitVO>();
    unit->id = 40;
    // With no skills on the unit the result is placeholders only, and slot 0 is sure to hold one
    // because the kind has attack skills.
    std::vector<rt::Ref<SkillVO>> placeholders = SkillViewComp::slotEntries(*unit, kind.get());
    EXPECT_EQ(placeholders[0]->beastId, 40) << "a placeholder belongs to the unit shown";
    // The four attack slots stand even without a kind, so defence skills would still begin at slot
    // 4.
    EXPECT_EQ(shapeOf(SkillViewComp::slotEntries(*unit, nullptr)), (std::vector<std::string>(4, "-")))
        << "a unit of no known kind shows no placeholder";
}

class SkillPanelTest : public test::RewardsFixture {
protected:
    static constexpr int ROLE_UNIT_ID = 7;

    // The tables and files come before the window, which reads them when it is shown. The key
    // point for upgrades is marked as done by default, so an upgrade sends just its own command
    // unless a test clears the list.
    void SetUp() override {
        RewardsFixture::SetUp();
        fillSkillTables();
        // Paired with the release in tearDownContent; the two calls have to stay together.
        Calculator::init();
        writeSheet("BSSkillIcons", {"200006", "200007", "200008", "200010"});
        writeFile(orvane::KUIBmpMC::urlOf("BSUISkillUpgrade"),
                  package("Unlock", document("Bmpd_9_Unlock", plain(UNLOCK_FRAMES))));
        skillSkins = library().load("skills");
        main = registry().fetchModel<MainModel>();
        guide = registry().fetchModel<RookieGuideModel>();
        guide->setKeyPointsCompleted({"SkillUpgrade"});
        window = registry().fetchView<RoleSkillWindow>();
        window->registerKUI(RoleSkillWindow::LAYOUT);
    }
    void tearDownContent() override {
        Calculator::release();
        main = nullptr;
        guide = nullptr;
        window = nullptr;
        skillSkins = nullptr;
        RewardsFixture::tearDownContent();
    }

    // Makes the role of the class whose kind has three attack skills and one defence skill. Level
    // 30 lies above every unlock level in the skill table, so a lock seen in a test comes from not
    // owning the skill, not from the role's level.
    static rt::Ref<RoleVO> mage(std::vector<rt::Ref<SkillVO>> skills) {
        auto role = rt::make<RoleVO>();
        role->id = ROLE_UNIT_ID;
        role->cunitId = MAGE;
        role->level = 30;
        role->energy = 1000;
        role->skills = skillList(skills);
        return role;
    }
    // The role has to be in the model before the window is shown, and the frames afterwards let
    // the slots and the cost be drawn.
    void showRole(std::vector<rt::Ref<SkillVO>> skills) {
        main->setCurrentRoleVO(mage(std::move(skills)));
        window->show(false);
        frames(6);
    }
    SkillViewComp& panel() { return *window->mcSkill; }
    // The index counts the slots of the panel from 0, so 4 is the first defence slot. The same
    // object is returned at each call, which lets tests compare it with the selected slot.
    rt::Ref<SkillIconRender> slot(int index) {
        return rt::cast<SkillIconRender>(panel().listSkill->allItems()[static_cast<std::size_t>(index)]);
    }
    // Taps through the host at a point just inside the target, so hit testing and disabled mouse
    // input take part as they would for a player.
    void tap(const rt::DisplayObject& target) {
        rt::Point at = target.localToGlobal({5, 5});
        host_->tap(at.x, at.y);
        frames(2);
    }
    void tapUpgrade() { tap(*panel().bnUpgrade); }
    /// The cost as shown: next level, coins, and each item as "cid:qty".
    std::vector<std::string> cost() {
        // A change of skill or selection is drawn on a later frame, so reading at once could
        // return the previous cost.
        frames(2);
        std::vector<std::string> shown{textOf(panel().txtLevel), textOf(panel().txtGold)};
        // Items follow the two texts, so a cost without items has exactly two entries, such as "9"
        // and "0".
        for (const rt::Ref<orvane::ListItem>& cell : panel().listUpItems->allItems())
            shown.push_back(cell->data()["cid"].toString() + ":" + cell->data()["qty"].toString());
        return shown;
    }
    // Counts upgrade commands only, from the start of the test. A saved key point does not disturb
    // the number, and a check after a second tap has to expect the total.
    int skillsAskedFor() const {
        int count = 0;
        for (const std::string& command : commandsSent())
            count += command == "SkillUpgrade";
        return count;
    }

    rt::Ref<MainModel> main;
    rt::Ref<RookieGuideModel> guide;
    rt::Ref<RoleSkillWindow> window;
    rt::Ref<rt::Package> skillSkins;

private:
    // The clip is short so that a few frames are enough to see it end.
    static constexpr int UNLOCK_FRAMES = 3;

    // Builds a skill row whose icon is named after its id, matching the sheet written in SetUp.
    // The ratios hold one entry for each value that the description leaves open.
    static rt::Value skillRecord(int id, int nameId, int descriptionId, int type, int unlockLevel,
                                 rt::Value ratios) {
        return test::record({{"id", id},
                             {"name_lang_id", nameId},
                             {"description_lang_id", descriptionId},
                             {"icon", std::to_string(id)},
                             {"type", type},
                             {"unlockLevel", unlockLevel},
                             {"ratios", std::move(ratios)}});
    }
    void fillSkillTables() {
        using test::record;
        using test::table;
        // The unlock text has a bracketed mark that is replaced together with its brackets, so
        // level 3 reads "3级解锁". In the descriptions $hp0$ and $hp1$ are filled from the first and
        // second ratio of the skill.
        test::fillTable<CLanguageDBModel>(table({
            {"890425", record({{"id", 890425}, {"zh_cn", "[$_var0$]级解锁"}})},
            {"890924", record({{"id", 890924}, {"zh_cn", "等级"}})},
            {"890925", record({{"id", 890925}, {"zh_cn", "下一级"}})},
            {"891206", record({{"id", 891206}, {"zh_cn", "火球术"}})},
            {"891207", record({{"id", 891207}, {"zh_cn", "冰霜新星"}})},
            {"891208", record({{"id", 891208}, {"zh_cn", "陨石术"}})},
            {"891210", record({{"id", 891210}, {"zh_cn", "法力护盾"}})},
            {"891306", record({{"id", 891306}, {"zh_cn", "发射火球，造成$hp0$点伤害。"}})},
            {"891307", record({{"id", 891307}, {"zh_cn", "造成$hp0$点伤害，冰冻$hp1$秒。"}})},
            {"891310", record({{"id", 891310}, {"zh_cn", "以法力抵挡伤害。"}})},
        }));
        // The unlock levels 1, 3, 8 and 20 differ, so the tip of a locked slot shows whose row was
        // read.
        test::fillTable<CSkillDBModel>(table({
            {"200006", skillRecord(FIREBALL, 891206, 891306, 1, 1, rt::Value::array({"1|0.5|10"}))},
            {"200007", skillRecord(FROST, 891207, 891307, 1, 3, rt::Value::array({"1|1|10", "0|1|2"}))},
            {"200008", skillRecord(METEOR, 891208, 891306, 1, 8, rt::Value::array({"2|1|15"}))},
            {"200010", skillRecord(WARD, 891210, 891310, 2, 20, rt::Value::array({"20|50|1|0|1|8"}))},
        }));
        // The beast's kind has one attack skill where the mage has three. Both begin with the
        // fireball, so slot 0 shows it for either unit as long as nothing is owned.
        test::fillTable<CUnitDBModel>(table({
            {"100006", record({{"id", BEAST_KIND},
                               {"attatckSkills", rt::Value::array({FIREBALL})},
                               {"defenseSkills", rt::Value::array({WARD})}})},
            {"999992", record({{"id", MAGE},
                               {"attatckSkills", rt::Value::array({FIREBALL, FROST, METEOR})},
                               {"defenseSkills", rt::Value::array({WARD})}})},
        }));
        // A row is the price of leaving the level it is keyed by: row 1 takes a skill from level 1
        // to 2. There are three rows, so a skill above level 3 finds no price.
        test::fillTable<CSkillUpgradeRuleDBModel>(table({
            {"1", record({{"id", 1}, {"coins", 300}, {"items", rt::Value::array({"110001:1"})}})},
            {"2", record({{"id", 2}, {"coins", 600}, {"items", rt::Value::array({"110001:1"})}})},
            {"3", record({{"id", 3}, {"coins", 900}, {"items", rt::Value::array({"110001:2", "700001:1"})}})},
        }));
    }
    orvane::test::LayoutLibrary library() const {
        using orvane::test::spriteItem;
        orvane::test::LayoutLibrary layouts;
        auto add = [&layouts](const std::string& id, std::vector<rt::Ref<orvane::KUIChildVO>> children) {
            layouts.item(id, spriteItem(id, std::move(children)));
        };
        add("KUI_SkillIconRenderUI",
            {picture("bg", "Bmp_Slot", 0, 0), empty("ldIcon", 10, 10, 76, 76),
             picture("mcLock", "Bmp_Face", 20, 20), picture("txtBg", "Bmp_Face", 16, 72),
             text("txtLevel", 16, 72, 64), clip("mcUnLock", "BSUISkillUpgrade", 48, 48)});
        std::vector<rt::Ref<orvane::KUIChildVO>> slots;
        // Four slots to a row, 112 apart, with rows 150 apart. Slot 3 ends the first row at x =
        // 336 and slot 4 begins the second at (0, 150), so attack stands above defence.
        for (int i = 0; i < SkillViewComp::SLOT_COUNT; ++i)
            slots.push_back(
                part("item" + std::to_string(i), "KUI_SkillIconRenderUI", 112 * (i % 4), 150 * (i / 4)));
        add("KUI_SkillSlotsUI", std::move(slots));
        add("KUI_SkillCostList", {empty("mcContainer", 0, 0, 400, 104)});
        add("KUI_IconWithNumBdUI",
            {clip("mcBg", "KUI_ItemBgWithColor"), empty("ldIcon", 0, 0, 76, 76), text("txtQty", 0, 78, 76)});
        add("KUI_SkillViewUI",
            {part("listSkill", "KUI_SkillSlotsUI", 29, 92), text("txtLevel", 150, 372, 70),
             text("txtGold", 374, 372, 90), part("listUpItems", "KUI_SkillCostList", 56, 440),
             button("bnUpgrade", 171, 566)});
        add("KUI_RoleSkillUI",
            {picture("bg", "Bmp_Panel", 10, -320), part("mcSkill", "KUI_SkillViewUI", 10, -320),
             picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        add(SkillTipClass::LAYOUT, {text("txtName", 0, 0, 300), text("txtDesc", 0, 60, 300)});
        layouts.picture("Bmp_Face", 50, 20).picture("Bmp_Slot", 96, 96).picture("Bmp_Panel", 490, 640);
        return layouts;
    }
};

// The list starts with the frost skill, so slot 0 shows it as owned while slot 1 still holds its
// placeholder. The same skill is therefore seen in both states at once.
TEST_F(SkillPanelTest, TheRolesSlotsShowOwnedSkillsWithTheirLevelAndLockedOnesWithTheirUnlockLevel) {
    showRole({owned(51, FROST, 1, 2), owned(52, WARD, 2, 1)});
    EXPECT_EQ(slot(0)->cData->id, FROST);
    EXPECT_EQ(textOf(slot(0)->txtLevel), "LV:2");
    EXPECT_FALSE(slot(0)->mcLock->visible());
    EXPECT_TRUE(slot(0)->txtBg->visible());
    EXPECT_EQ(slot(0)->ldIcon->numChildren(), 1);
    EXPECT_TRUE(slot(0)->tipData().as<SkillVO>()) << "an owned skill's tip shows its record";

    EXPECT_TRUE(slot(1)->mcLock->visible()) << "the placeholder of the owned skill stays in the next slot";
    EXPECT_FALSE(slot(1)->txtLevel->visible());
    // The tip of a placeholder is plain text with the name and unlock level, here 3 from the frost
    // row, where an owned skill hands over its record.
    EXPECT_EQ(slot(1)->tipData().toString(), "冰霜新星\n3级解锁");
    EXPECT_EQ(slot(2)->tipData().toString(), "陨石术\n8级解锁");

    EXPECT_FALSE(slot(3)->skin()->visible()) << "three attack skills leave the fourth slot empty";
    // An empty slot is not just invisible. It also takes no mouse input and holds no table row, so
    // code that reads cData has to allow for null.
    EXPECT_FALSE(slot(3)->mouseEnabled());
    EXPECT_FALSE(slot(3)->cData);
    EXPECT_EQ(textOf(slot(4)->txtLevel), "LV:1");
    for (int empty = 5; empty < SkillViewComp::SLOT_COUNT; ++empty)
        EXPECT_FALSE(slot(empty)->skin()->visible()) << empty;

    EXPECT_EQ(panel().selectedSlot(), slot(0)) << "the first slot is chosen when it holds an owned skill";
    // The frost skill is at level 2, so the next level is 3 and the price is that of row 2.
    EXPECT_EQ(cost(), (std::vector<std::string>{"3", "600", "110001:1"}));
}

// Slot 0 is chosen on opening with a fireball at level 1. The slots tapped afterwards are a
// placeholder and an owned skill at another level, so a wrong selection would change the cost.
TEST_F(SkillPanelTest, TheCostIsTheRuleOfTheCurrentLevelAndALockedSlotCannotBeChosen) {
    showRole({owned(51, FIREBALL, 1, 1), owned(52, WARD, 2, 3)});
    EXPECT_EQ(cost(), (std::vector<std::string>{"2", "300", "110001:1"}));
    tap(*slot(1)->skin());
    EXPECT_EQ(panel().selectedSlot(), slot(0)) << "a locked slot is not chosen";
    EXPECT_FALSE(slot(1)->selected());
    EXPECT_EQ(cost(), (std::vector<std::string>{"2", "300", "110001:1"}));

    // The ward is at level 3, which gives next level 4, 900 coins and the only row with two items.
    // The list has to grow from one item to two.
    tap(*slot(4)->skin());
    EXPECT_EQ(panel().selectedSlot(), slot(4));
    EXPECT_EQ(cost(), (std::vector<std::string>{"4", "900", "110001:2", "700001:1"}))
        << "level 3 costs rule 3";
}

// Level 9 has no row. The panel then shows the level itself, not 10, with 0 coins and no items.
TEST_F(SkillPanelTest, AtTheTopLevelNoRuleStandsAndTheCostShowsTheLevelAtNoPrice) {
    showRole({owned(51, FIREBALL, 1, 9)});
    EXPECT_EQ(cost(), (std::vector<std::string>{"9", "0"}));
    // The button stays live without a rule, since the panel does not judge whether an upgrade is
    // possible.
    tapUpgrade();
    EXPECT_EQ(skillsAskedFor(), 1) << "the server decides whether the skill may rise";
}

// The key point is cleared here so that the first upgrade counts as the guided one.
TEST_F(SkillPanelTest, AnUpgradeAsksForTheChosenSkillAndTheFirstOneSavesTheKeyPointWhateverTheAnswer) {
    guide->setKeyPointsCompleted({});
    showRole({owned(51, FIREBALL, 1, 1)});
    tapUpgrade();
    // The gateway never answers here: the key point is saved on sending, before any answer.
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{"SkillUpgrade", "SaveGuideKeyPoints"}));
    EXPECT_TRUE(guide->isGuideKLeyPointCompleted("SkillUpgrade"));
    // The key point is done by now, so the second upgrade sends a single command and the total is
    // three.
    tapUpgrade();
    EXPECT_EQ(commandsSent(),
              (std::vector<std::string>{"SkillUpgrade", "SaveGuideKeyPoints", "SkillUpgrade"}));
    // The command carries 51, the id of the owned record, not the fireball's cid 200006.
    EXPECT_EQ(lastIntSent(), 51);
}

// The selection belongs to a slot, not to a skill, and outlives a change of unit. Both the cost
// and the command must therefore be read from the slot when they are needed and not remembered
// from the moment it was chosen.
TEST_F(SkillPanelTest,
       ASelectionThatSurvivesOnAPlaceholderSendsNothingAndOnAnOwnedSkillSendsWhatTheSlotHolds) {
    showRole({owned(51, FIREBALL, 1, 1), owned(52, WARD, 2, 1)});
    ASSERT_EQ(panel().selectedSlot(), slot(0));
    // The next unit owns no attack skill: slot 0 holds a placeholder and the selection stays on it.
    panel().setSkillData(mage({owned(52, WARD, 2, 1)}));
    frames(2);
    EXPECT_EQ(panel().selectedSlot(), slot(0));
    // A placeholder has no level to rise from, so the level reads 0 too, unlike a skill at its
    // top, which keeps its own level.
    EXPECT_EQ(cost(), (std::vector<std::string>{"0", "0"})) << "no cost for a skill that is not there";
    tapUpgrade();
    EXPECT_EQ(skillsAskedFor(), 0);

    // A defence skill chosen, then a unit whose slot 4 holds a skill of its own.
    tap(*slot(4)->skin());
    // Slot 4 was chosen while it held skill 52 at level 1. It now holds 60 at level 2, so the
    // price moves to row 2 and the command has to name 60.
    panel().setSkillData(mage({owned(60, WARD, 2, 2)}));
    frames(2);
    EXPECT_EQ(cost(), (std::vector<std::string>{"3", "600", "110001:1"}))
        << "the cost of what the slot holds now";
    tapUpgrade();
    EXPECT_EQ(skillsAskedFor(), 1);
    EXPECT_EQ(lastIntSent(), 60);

    // A null unit empties the panel. The tap that follows must neither send anything nor fail, and
    // the count stays at the one upgrade sent before.
    panel().setSkillData(nullptr);
    frames(2);
    EXPECT_EQ(cost(), (std::vector<std::string>{"0", "0"}));
    tapUpgrade();
    EXPECT_EQ(skillsAskedFor(), 1) << "nothing is asked for with no unit shown";
}

// The answer arrives as a command with a new record for the same skill id, and the panel takes it
// over without setSkillData being called.
TEST_F(SkillPanelTest, TheAnswerRedrawsOnlyTheChosenSlotPlaysTheUnlockAndShowsTheNextCost) {
    showRole({owned(51, FIREBALL, 1, 1), owned(52, WARD, 2, 1)});
    auto result = rt::make<SkillUpgradeResultVO>();
    result->skillVO = owned(51, FIREBALL, 1, 2);
    registry().sendCommand<SkillUpgradeResultCommand>(rt::Value(result));
    // One frame is enough to redraw the slot, and the clip has not run out yet, so its start can
    // still be seen.
    frames(1);
    EXPECT_EQ(textOf(slot(0)->txtLevel), "LV:2");
    // The clip is attached to the slot only while it plays. Having a parent is thus the sign that
    // it is running.
    EXPECT_EQ(slot(0)->mcUnLock->parent(), slot(0)->skin()) << "the unlock plays over the slot";
    EXPECT_EQ(textOf(slot(4)->txtLevel), "LV:1");
    EXPECT_EQ(cost(), (std::vector<std::string>{"3", "600", "110001:1"}));
    // Eight more frames outlast the three frames of the clip.
    frames(8);
    EXPECT_FALSE(slot(0)->mcUnLock->parent()) << "and leaves it at its last frame";
}

// A beast's panel: a placeholder that turns into the beast's own skill plays the unlock, and an
// upgrade leads no guide and saves no key point, which belong to the role.
TEST_F(SkillPanelTest, ABeastsLearntSkillUnlocksItsSlotAndItsUpgradeSavesNoKeyPoint) {
    guide->setKeyPointsCompleted({});
    // The window is opened for the role first, which chooses slot 0. The panel is then handed the
    // beast, and the selection stays where it is.
    showRole({owned(51, FIREBALL, 1, 1)});
    auto beast = rt::make<UnitVO>();
    beast->id = 30;
    beast->cunitId = BEAST_KIND;
    beast->skills = skillList({});
    panel().setSkillData(beast);
    frames(2);
    EXPECT_TRUE(slot(0)->mcLock->visible());
    // Going from the role's learnt fireball to the beast's placeholder is a change of unit, so no
    // unlock is played.
    EXPECT_FALSE(slot(0)->mcUnLock->parent());

    // A second record with the same id stands for the beast after learning. The placeholder
    // carried beastId 30, taken from the unit, and the learnt skill carries 30 as well, which is
    // how the slot can tell that its own skill was unlocked.
    auto grown = rt::make<UnitVO>();
    grown->id = 30;
    grown->cunitId = BEAST_KIND;
    grown->skills = skillList({owned(70, FIREBALL, 1, 1, 30)});
    panel().setSkillData(grown);
    frames(1);
    EXPECT_FALSE(slot(0)->mcLock->visible());
    EXPECT_EQ(slot(0)->mcUnLock->parent(), slot(0)->skin())
        << "the placeholder of the same beast turned learnt";
    EXPECT_EQ(panel().selectedSlot(), slot(0));

    // The key points were cleared above, so the role's panel would send a second command here.
    // With a beast shown there is only the upgrade.
    tapUpgrade();
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"SkillUpgrade"});
    EXPECT_EQ(lastIntSent(), 70);
    EXPECT_FALSE(guide->isGuideKLeyPointCompleted("SkillUpgrade"));
}

// Each mark in the description is replaced by the value at the skill's level, and a second line
// lists the values one level on.
TEST_F(SkillPanelTest, TheTipWorksTheValuesOfThisLevelAndTheNextIntoTheDescription) {
    rt::Ref<CSkillDBModel> skills = registry().fetchSingleton<CSkillDBModel>();
    struct Case {
        int cid;
        int level;
        const char* text;
    };
    // The fireball gives 10 at level 3 and 20 at level 4. The frost skill has two marks, 20 and 4
    // at level 2, and its next values 30 and 6 are joined in the same order. The ward's
    // description has no mark, so no second line is added although its row has a ratio.
    for (const Case& c : {
             Case{FIREBALL, 3, "发射火球，造成10点伤害。\n下一级：20"},
             Case{FROST, 2, "造成20点伤害，冰冻4秒。\n下一级：30、6"},
             Case{WARD, 1, "以法力抵挡伤害。"},
         }) {
        EXPECT_EQ(SkillTipClass::descriptionText(*skills->getCSkillVo(c.cid), *owned(1, c.cid, 1, c.level)),
                  c.text)
            << c.cid;
    }
    // The name comes from the table row and the level from the owned record, on separate lines.
    EXPECT_EQ(SkillTipClass::nameText(*skills->getCSkillVo(FROST), *owned(1, FROST, 1, 2)),
              "冰霜新星\n等级：2");
}

} // namespace
} // namespace game
