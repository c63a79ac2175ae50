/*
 * Prepares what the role window tests run on. SetUp fills the tables, writes the icon files, loads
 * the layouts and last puts a default role into MainModel, so a window fetched afterwards finds
 * all of it in place. The static builders piece and role make the records that tests vary, and
 * their ids match rows written by fillRoleTables. A fixture derived from this one runs this SetUp
 * before its own steps and this tearDownContent after dropping its own references.
 */
#pragma once
// The role windows on the headless host: the rows of the tables they read (texts, two pieces of
// equipment, the experience rules, the warrior's class), layouts of the windows with the children
// they bind, each drawn around its centre as the game's are, and a role that wears the pieces.

#include <string>
#include <vector>

#include "game/modules/config/models/tables/CEquipmentItem.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "game/modules/config/models/tables/CRoleExperienceLevelRule.h"
#include "game/modules/config/models/tables/CUnit.h"
#include "game/modules/main/model/MainModel.h"
#include "tests/game/support/RewardsFixture.h"

namespace game::test {

class RoleWindowsFixture : public RewardsFixture {
protected:
    // These ids tie records to table rows: WARRIOR is a unit row, SWORD and HELMET are equipment
    // rows. The tables and the icon sheet spell the same numbers out as strings, so a changed
    // constant has to be changed there too.
    static constexpr int WARRIOR = 999991;
    static constexpr int SWORD = 700001;
    static constexpr int HELMET = 700002;
    static constexpr int OWN_ROLE_ID = 7;

    void SetUp() override {
        RewardsFixture::SetUp();
        fillRoleTables();
        writeSheet("BSItemIcons", {"700001", "700002"});
        writeFile(orvane::KUIBmpMC::urlOf("CurrencyIcon"),
                  package("Currency", document("Bmpd_9_Currency", plain(QUALITY_FRAMES))));
        roleSkins = layouts().load("role");
        model = registry().fetchModel<MainModel>();
        // The default role is a level 1 warrior with 30 experience who wears both pieces. Tests
        // that need another state replace it through this same setter.
        model->setCurrentRoleVO(role(OWN_ROLE_ID, "侠客", 1, 30));
    }
    // Drops the references held here before the base class takes its content down, so the fixture
    // does not keep the model or the package alive past that point.
    void tearDownContent() override {
        model = nullptr;
        roleSkins = nullptr;
        RewardsFixture::tearDownContent();
    }

    // Makes a piece with one real base property, attP 30, and a second, HP, whose value is 0, so a
    // text built from it has a single property line. The record id is counted from the cid: 700001
    // gives 1 and 700002 gives 2.
    static rt::Ref<EquipmentVO> piece(int cid, int type, int strengthenLevel = 0) {
        auto vo = rt::make<EquipmentVO>();
        vo->id = cid - 700000;
        vo->cid = cid;
        vo->type = type;
        vo->strengthenLevel = strengthenLevel;
        // The detail tip shows this level and the price below unchanged, which is why its test
        // expects 5 and 120.
        vo->useRoleLevel = 5;
        vo->price = 120;
        vo->basic_property1_name = "attP";
        vo->basic_property1_value = 30;
        vo->basic_property2_name = "HP";
        vo->basic_property2_value = 0;
        return vo;
    }
    // Makes a warrior whose fighting values are fixed, so two roles both read 120 for attP until a
    // test overwrites one of them. The default for worn is evaluated anew at each call, so roles
    // built with it do not share piece records.
    static rt::Ref<RoleVO> role(int id, std::string name, int level, int exp,
                                std::vector<rt::Ref<EquipmentVO>> worn = {piece(SWORD, 1),
                                                                          piece(HELMET, 2)}) {
        auto vo = rt::make<RoleVO>();
        vo->id = id;
        vo->cunitId = WARRIOR;
        vo->name = std::move(name);
        vo->level = level;
        // At this level the info window shows MAX instead of a fraction, and the rule table needs
        // no row for it.
        vo->maxLevel = 60;
        vo->exp = exp;
        vo->attP = 120;
        vo->hp = 900;
        vo->defenseP = 40;
        vo->agility = 15;
        vo->crit = 8;
        // The record stores a dynamic array, so the typed references are first turned into values
        // one by one.
        std::vector<rt::Value> pieces(worn.begin(), worn.end());
        vo->equipments = rt::Value::array(std::move(pieces));
        return vo;
    }

    rt::Ref<MainModel> model;
    rt::Ref<rt::Package> roleSkins;

private:
    // Rows refer to texts by id: equipment 700001 has name_lang_id 891408, which leads to the
    // sword's name, and unit 999991 has description_lang_id 891101, which leads to the warrior's
    // description.
    void fillRoleTables() {
        fillTable<CLanguageDBModel>(table({
            {"890755", record({{"id", 890755}, {"zh_cn", "暴击"}})},
            {"890758", record({{"id", 890758}, {"zh_cn", "攻击"}})},
            {"890759", record({{"id", 890759}, {"zh_cn", "生命"}})},
            {"890761", record({{"id", 890761}, {"zh_cn", "防御"}})},
            {"890909", record({{"id", 890909}, {"zh_cn", "未装备"}})},
            {"890910", record({{"id", 890910}, {"zh_cn", "基础属性"}})},
            {"890911", record({{"id", 890911}, {"zh_cn", "高级属性"}})},
            {"890912", record({{"id", 890912}, {"zh_cn", "卓越属性"}})},
            {"891408", record({{"id", 891408}, {"zh_cn", "青铜巨剑"}})},
            {"891409", record({{"id", 891409}, {"zh_cn", "铁盔"}})},
            {"891101", record({{"id", 891101}, {"zh_cn", "勇猛的战士。"}})},
        }));
        // The quality is also the frame of the slot's background, so the sword's slot is expected
        // on frame 3.
        fillTable<CEquipmentItemDBModel>(table({
            {"700001", record({{"id", 700001},
                               {"name_lang_id", 891408},
                               {"icon", "700001"},
                               {"quality", 3},
                               {"type", 1}})},
            {"700002", record({{"id", 700002},
                               {"name_lang_id", 891409},
                               {"icon", "700002"},
                               {"quality", 2},
                               {"type", 2}})},
        }));
        // The limits are running totals, not amounts per level. Level 2 needs 300 - 120 = 180 and
        // level 3 needs 500 - 300 = 200, while level 1 needs its whole 120.
        fillTable<CRoleExperienceLevelRuleDBModel>(table({
            {"1", record({{"maxExperience", 120}})},
            {"2", record({{"maxExperience", 300}})},
            {"3", record({{"maxExperience", 500}})},
        }));
        fillTable<CUnitDBModel>(
            table({{"999991", record({{"id", 999991}, {"description_lang_id", 891101}})}}));
    }

    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.sprite("KUI_RoleSlot", {clip("mcBg", "KUI_ItemBgWithColor"), empty("ldIcon", 0, 0, 76, 76)});
        library.sprite("KUI_RoleBeasts", {part("item0", "KUI_RoleSlot"), part("item1", "KUI_RoleSlot", 100),
                                          part("item2", "KUI_RoleSlot", 200)});
        // The children that the property window and the info window have in common. The three
        // class pictures lie on the same spot, since a role shows just one of them.
        std::vector<rt::Ref<orvane::KUIChildVO>> role = {picture("bg", "Bmp_Pane", -500, -320),
                                                         picture("mcWarrior", "Bmp_Face", -300, -250),
                                                         picture("mcFashi", "Bmp_Face", -300, -250),
                                                         picture("mcMonk", "Bmp_Face", -300, -250),
                                                         text("txtAttP", -450, 150),
                                                         text("txtHP", -250, 150),
                                                         text("txtDefense", -450, 190),
                                                         text("txtAgility", -250, 190),
                                                         text("txtCrit", -450, 230)};
        // One slot for each place a piece can be worn. Only weapon and head get a piece from the
        // default role, so ldSuit serves as the empty slot in the tests.
        const char* slots[] = {"ldWeapon", "ldHead", "ldChest", "ldWrist", "ldWaist", "ldFeet", "ldSuit"};
        // The slots stand 60 apart in one row, from x = -480 for the weapon to -480 + 60 * 6 =
        // -120 for the suit.
        for (int i = 0; i < 7; ++i)
            role.push_back(part(slots[i], "KUI_RoleSlot", -480 + 60 * i, -300));
        library.sprite("KUI_RolePropertyUI", role);
        // The property layout is registered before these are added, because the name, description,
        // level and experience bar belong to the info window alone.
        role.insert(role.end(),
                    {text("txtName", 0, -250), text("txtDesc", 0, -210), text("txtLevel", 0, -170),
                     text("txtPrg", 0, -130), picture("mcPrgBar", "Bmp_Bar", 0, -100),
                     picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        library.sprite("KUI_RoleAvatarInfoUI", role);
        library.sprite("KUI_RoleOtherWindowUI",
                       {picture("bg", "Bmp_Pane", 10, -250), text("txtName", 40, -200),
                        text("txtLevel", 40, -160), part("listBeast", "KUI_RoleBeasts", 60, -50),
                        button("bnChallenge", 170, 140), picture("bnQuitWindow", "Bmp_Face", 0, 0)});
        library.sprite("KUI_EquipmentDetailUI",
                       {picture("bg", "Bmp_Pane", 0, 0), clip("mcIconBG", "KUI_ItemBgWithColor", 14, 14),
                        empty("ldIcon", 14, 14, 76, 76), text("txtName", 100, 14),
                        text("txtQuality", 100, 42), clip("mcGold", "CurrencyIcon", 100, 66),
                        text("txtPrice", 140, 68), text("txtDesc", 14, 100, 270)});
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Pane", 490, 640).picture("Bmp_Bar", 198, 10);
        return library;
    }
};

} // namespace game::test
