/*
 * Prepares tables, effect sheets, layouts, models and a message-box layer for tests of the beast
 * windows, and gives them short ways to fill the models and work the main window. SetUp() does the
 * shared part; a test then makes records with egg() and beast(), hands them over with holding()
 * and calls open(). The models are members that the tests and the windows share, so what a test
 * writes there is what the windows show. Fixtures for further windows derive from this class and
 * must call its SetUp() and tearDownContent() from their own.
 */
#pragma once
// The beast windows on the headless host: the goods screens' fixture with the beast tables (two
// units, an egg of two kinds and one of six, experience rows), small layouts of the beast window,
// its list entry and panes, the release question and the hatch window, a message-box layer, the
// bag and the role's beasts.

#include <string>
#include <vector>

#include "game/common/windows/KUIMsgBoxUI.h"
#include "game/modules/bag/models/BagModel.h"
#include "game/modules/beast/views/BeastAvatarPane.h"
#include "game/modules/beast/views/BeastHatchPane.h"
#include "game/modules/beast/views/BeastListItem.h"
#include "game/modules/beast/views/BeastPaneWindow.h"
#include "game/modules/beast/views/BeastReleasePane.h"
#include "game/modules/config/models/tables/CBeastQualityExperienceLevelRule.h"
#include "game/modules/main/model/MainModel.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "tests/game/support/RewardsFixture.h"

namespace game::test {

class BeastFixture : public RewardsFixture {
protected:
    // These ids are the keys of the rows in fillBeastTables(), so a constant and its row have to
    // change together.
    static constexpr int FIRE_EGG = 220001;
    static constexpr int SIX_EGG = 220006;
    static constexpr int FIRE_FOX = 100006;
    static constexpr int DRAGON = 100049;
    // Where the window's controls stand on the screen (its centre at 640, 384), a little inside.
    static constexpr double ACTION_X = 640 + 100 + 10, ACTION_Y = 384 + 200 + 10;
    // The middle term is the button's position in KUI_BeastWindowUI, here 200, 200 for
    // bnJoinBattle, and the last 10 moves the point inside it. Moving a button in the layout means
    // changing its pair of constants too.
    static constexpr double JOIN_X = 640 + 200 + 10, JOIN_Y = 384 + 200 + 10;
    static constexpr double RELEASE_X = 640 - 200 + 10, RELEASE_Y = 384 + 200 + 10;

    /// The level-up, evolution and hatching effects each play this many frames once.
    static constexpr int EFFECT_FRAMES = 60;

    // The base must be set up first, because everything here uses its host, registry and file
    // helpers. The icon and effect sheets are written before the layouts that name them are
    // loaded.
    void SetUp() override {
        RewardsFixture::SetUp();
        fillBeastTables();
        writeSheet("BSUnitIcons", {"100006", "100049"});
        // Each effect is a package with one clip of EFFECT_FRAMES frames, so a test can tell from
        // the frame count when an effect has played through.
        for (const char* effect : {"BSLevelUp", "BSEvolutionEffect", "BSHatchEffect"})
            writeFile(orvane::KUIBmpMC::urlOf(effect),
                      package("Effect", document("Bmpd_8_Effect", plain(EFFECT_FRAMES))));
        beastSkins = beastLayouts().load("beast");
        showMessageBoxes();
        bag = registry().fetchModel<BagModel>();
        main = registry().fetchModel<MainModel>();
        guide = registry().fetchModel<RookieGuideModel>();
        // With all four beast key points completed, tests start with the beast guide finished. A
        // test about the guide has to set the key points anew.
        guide->setKeyPointsCompleted({std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_1),
                                      std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_2),
                                      std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_3),
                                      std::string(RookieGuideKeyPointDefine::BEAST_GUIDE_4)});
    }
    // The boxes are cleared while the window and models are still held; then the references are
    // dropped, and the base takes down the rest.
    void tearDownContent() override {
        clearMessageBoxes();
        window = nullptr;
        bag = nullptr;
        main = nullptr;
        guide = nullptr;
        beastSkins = nullptr;
        RewardsFixture::tearDownContent();
    }

    // ---- records ----

    static rt::Ref<BagItemVO> egg(int id, int cid, int qty) {
        // The object is an EggVO although the reference is to its base type, so code that asks for
        // the real type finds an egg. A plain BagItemVO with the egg item_type would not do the
        // same.
        rt::Ref<BagItemVO> vo = rt::make<EggVO>();
        vo->id = id;
        vo->cid = cid;
        vo->qty = qty;
        vo->item_type = BagModel::ITEM_TYPE_EGG;
        return vo;
    }
    // Attack and health depend on the id, so beast 5 has 105 and 2005 and beast 6 has 106 and
    // 2006, and a window that shows the wrong beast can be found out. Experience is left at its
    // default; a test that needs some sets exp on the result.
    static rt::Ref<UnitVO> beast(int id, int level, int quality, bool inBattle = false,
                                 int cunitId = FIRE_FOX) {
        auto vo = rt::make<UnitVO>();
        vo->id = id;
        vo->cunitId = cunitId;
        // This name differs from the unit's name in the tables: for a fox with id 5 it is "小火灵5",
        // while the feed window shows "火狐" from the table.
        vo->name = "小火灵" + std::to_string(id);
        vo->level = level;
        vo->quality = quality;
        vo->inBattle = inBattle;
        vo->attP = 100 + id;
        vo->hp = 2000 + id;
        vo->defenseP = 50;
        vo->agility = 30;
        vo->crit = 7;
        return vo;
    }
    /// The bag holds the eggs and, to make up the count of entries, prop stacks.
    void holding(std::vector<rt::Ref<BagItemVO>> eggs, std::vector<rt::Ref<UnitVO>> beasts, int entries = 0) {
        auto data = rt::make<BagDataVO>();
        std::vector<rt::Value> eggValues;
        for (const auto& e : eggs)
            eggValues.emplace_back(e);
        data->eggs = rt::Value::array(std::move(eggValues));
        std::vector<rt::Value> props;
        // Counting starts at the number of eggs, so entries is the total of both: one egg and
        // entries = 20 add 19 stacks. If entries is not above the number of eggs, as with the
        // default 0, nothing is added.
        for (int i = static_cast<int>(eggs.size()); i < entries; ++i) {
            auto prop = rt::make<BagItemVO>();
            // Starting at 1000 keeps these ids away from the small ones that tests give to eggs,
            // such as 30.
            prop->id = 1000 + i;
            prop->cid = 110001;
            prop->qty = 1;
            prop->item_type = BagModel::ITEM_TYPE_PROP;
            props.emplace_back(prop);
        }
        data->Items = rt::Value::array(std::move(props));
        bag->setBagData(data);
        // Eggs go in with the bag data and beasts through the main model, so a test of the
        // window's list has to fill both; this call does it in one step.
        main->setBeasts(std::move(beasts));
    }

    // ---- the window ----

    void open() {
        // The window is fetched and its layout registered once. After close(), open() shows the
        // same object again, so a test can refill the models between the two.
        if (!window) {
            window = registry().fetchView<BeastPaneWindow>();
            window->registerKUI(BeastPaneWindow::LAYOUT);
        }
        window->show(false);
        // The frames give the window time to finish showing, so that its list and panes can be
        // read and tapped.
        frames(8);
    }
    // Needs an earlier open(), as window is null until then.
    void close() {
        window->hide();
        frames(1);
    }
    // The index is the place in the list, counted from 0. It is set on the list directly, without
    // a tap, and the frames let the panes follow the new selection.
    void select(int index) {
        window->listBeast->setSelectedIndex(index);
        frames(2);
    }
    rt::Ref<BeastAvatarPane> pane() { return registry().fetchSingleton<BeastAvatarPane>(); }
    rt::Ref<BeastReleasePane> releasePane() { return registry().fetchSingleton<BeastReleasePane>(); }
    // An index outside the list throws from at(), and an item of another type throws from the
    // cast, so a wrong index fails the test and does not read a stray object.
    BeastListItem& entry(int index) {
        return dynamic_cast<BeastListItem&>(
            *window->listBeast->allItems().at(static_cast<std::size_t>(index)));
    }
    // A button without a label gives "(none)", which can be told from one whose label is empty.
    std::string label(const rt::Ref<orvane::KUIButton>& button) { return button->label().value_or("(none)"); }

    /// The text of the topmost box on the message-box layer.
    std::string topBoxText() {
        // With no box on the layer the answer is a text of its own, so a comparison fails with a
        // readable message and nothing is read from an empty layer.
        if (boxes->numChildren() == 0)
            return "(no box)";
        // The last child is drawn on top, so it is the box opened last. Its text is looked up by
        // name at any depth, because boxes may nest it differently; a missing or differently typed
        // object ends as "(no text)".
        auto* content =
            dynamic_cast<rt::TextField*>(named(boxes->getChildAt(boxes->numChildren() - 1), "txtContent"));
        return content ? content->text() : "(no text)";
    }
    /// The first object of that name at any depth under the object.
    static rt::DisplayObject* named(rt::DisplayObject& object, const std::string& name) {
        // The object itself is tested first, then its children in order, each with its whole
        // subtree. If a name occurs twice, the one reached first wins; null means there is none.
        if (object.name() == name)
            return &object;
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&object))
            for (int i = 0; i < box->numChildren(); ++i)
                if (rt::DisplayObject* found = named(box->getChildAt(i), name))
                    return found;
        return nullptr;
    }

    // Null until open() has run; the models below are there from SetUp() on.
    rt::Ref<BeastPaneWindow> window;
    rt::Ref<BagModel> bag;
    rt::Ref<MainModel> main;
    rt::Ref<RookieGuideModel> guide;
    rt::Ref<rt::Package> beastSkins;

    // Makes a guide tip whose step is kept as its data and whose target is the name of another
    // control in the same layout. The name must match exactly, for instance "bnActionState" in
    // KUI_BeastWindowUI.
    static rt::Ref<orvane::KUIGuideTipChildVO> tip(const std::string& step, const std::string& target) {
        auto vo = orvane::test::child<orvane::KUIGuideTipChildVO>("guide_" + step, "KUI_TestTip", 0, 0);
        vo->data = step;
        vo->relativeTarget = target;
        vo->autoSubmit = true;
        return vo;
    }

private:
    void fillBeastTables() {
        fillTable<CLanguageDBModel>(table({
            {"890023", record({{"id", 890023}, {"zh_cn", "提示"}})},
            {"890730", record({{"id", 890730}, {"zh_cn", "背包已满[$_var0$]"}})},
            {"890740", record({{"id", 890740}, {"zh_cn", "喂养"}})},
            {"890741", record({{"id", 890741}, {"zh_cn", "出战"}})},
            {"890742", record({{"id", 890742}, {"zh_cn", "休息"}})},
            {"890748", record({{"id", 890748}, {"zh_cn", "进化"}})},
            {"890751", record({{"id", 890751}, {"zh_cn", "出战中"}})},
            {"890752", record({{"id", 890752}, {"zh_cn", "孵化"}})},
            {"891404", record({{"id", 891404}, {"zh_cn", "火焰蛋"}})},
            {"891007", record({{"id", 891007}, {"zh_cn", "火狐"}})},
            {"891049", record({{"id", 891049}, {"zh_cn", "琉璃龙"}})},
        }));
        fillTable<CUnitDBModel>(table({
            {"100006",
             record({{"id", 100006}, {"name_lang_id", 891007}, {"icon", "100006"}, {"quality", 2}})},
            {"100049",
             record({{"id", 100049}, {"name_lang_id", 891049}, {"icon", "100049"}, {"quality", 4}})},
        }));
        // Two children leave two of the four hatch slots empty, and six are more than the slots
        // can show. Some entries carry a suffix after "|"; the slot for "100006|a" is still
        // expected to show the icon 100006.
        fillTable<CEggDBModel>(table({
            {"220001", record({{"id", 220001},
                               {"name_lang_id", 891404},
                               {"icon", "220001"},
                               {"quality", 2},
                               {"childrenBeast", rt::Value::array({"100006", "100049"})}})},
            {"220006", record({{"id", 220006},
                               {"name_lang_id", 891404},
                               {"icon", "220001"},
                               {"quality", 3},
                               {"childrenBeast", rt::Value::array({"100006|a", "100049|b", "100006", "100049",
                                                                   "100006", "100049"})}})},
        }));
        // Running totals: level 1 needs 120, level 2 180 more, level 24 to 25 1000 more.
        fillTable<CBeastQualityExperienceLevelRuleDBModel>(table({
            {"1", record({{"id", 1}, {"maxExperience", 120}})},
            {"2", record({{"id", 2}, {"maxExperience", 300}})},
            {"24", record({{"id", 24}, {"maxExperience", 9000}})},
            {"25", record({{"id", 25}, {"maxExperience", 10000}})},
        }));
    }
    orvane::test::LayoutLibrary beastLayouts() const {
        using orvane::test::spriteItem;
        orvane::test::LayoutLibrary library;
        library.sprite("KUI_BeastIconItemUI",
                       {picture("bg", "Bmp_Entry", 0, 0), clip("mcBg", "KUI_ItemBgWithColor", 10, 10),
                        empty("ldIcon", 10, 10, 76, 76), picture("mcIsBattle", "Bmp_Face", 60, 2),
                        picture("imgQtyPlate", "Bmp_Face", 24, 66), text("txtQty", 14, 64, 70)});
        library.sprite("KUI_BeastList", {empty("mcContainer", 0, 0, 100, 400)});
        // Five stars of 30 pixels stand 34 apart, which leaves a gap of 4 between them.
        library.sprite("KUI_BeastStars",
                       {picture("star0", "Bmp_Star", 0, 0), picture("star1", "Bmp_Star", 34, 0),
                        picture("star2", "Bmp_Star", 68, 0), picture("star3", "Bmp_Star", 102, 0),
                        picture("star4", "Bmp_Star", 136, 0)});
        // The three effects use the sheets written in SetUp(), so the names given here and there
        // have to agree.
        library.sprite("KUI_BeastAvatarPaneUI",
                       {text("txtName", 0, -56, 300), part("mcQuality", "KUI_BeastStars", 66, -22),
                        empty("ldIcon", 112, 150, 76, 76), empty("ldBeast", 150, 250, 0, 0),
                        text("txtIsBattle", 160, 26), picture("mcBar", "Bmp_Bar", 51, 330),
                        text("txtExp", 0, 348, 300), text("txtAttP", 400, 0), text("txtHP", 400, 30),
                        text("txtDefense", 400, 60), text("txtAgility", 400, 90), text("txtCrit", 400, 120),
                        clip("mcHatchEffect", "BSHatchEffect", 150, 190),
                        clip("mcLevelUpEffect", "BSLevelUp", 150, 262),
                        clip("mcEvolutionEffect", "BSEvolutionEffect", 150, 262)});
        library.sprite("KUI_BeastGiftList", {empty("mcContainer", 0, 0, 415, 100)});
        library.sprite("KUI_BeastReleasePaneUI",
                       {picture("bg", "Bmp_Pane", 0, 0), part("listGift", "KUI_BeastGiftList", 40, 110),
                        button("bnOK", 176, 246)});
        library.sprite("KUI_BeastReleaseConfirmUI",
                       {picture("bg", "Bmp_Pane", 0, 0), text("txtTitle", 170, 22),
                        text("txtContent", 50, 204, 500), clip("mcBG", "KUI_ItemBgWithColor", 262, 122),
                        empty("ldIcon", 262, 122, 76, 76), button("bnYes", 120, 250),
                        button("bnNo", 332, 250)});
        // Positions count from the window's centre. Those of bnRelease, bnActionState and
        // bnJoinBattle are built into the tap constants at the top of the class, and the three
        // tips point to their buttons by name.
        library.sprite("KUI_BeastWindowUI",
                       {picture("bg", "Bmp_Pane", -320, -230), part("listBeast", "KUI_BeastList", -440, -230),
                        part("mcAvatarPane", "KUI_BeastAvatarPaneUI", -300, -194),
                        button("bnRelease", -200, 200), button("bnActionState", 100, 200),
                        button("bnJoinBattle", 200, 200), picture("bnQuitWindow", "Bmp_Face", 0, 0),
                        part("releasePane", "KUI_BeastReleasePaneUI", -250, -165),
                        tip("selectedEgg", "bnActionState"), tip("selectedBeast", "bnActionState"),
                        tip("clickAddBattle", "bnJoinBattle")});
        library.sprite("KUI_BeastHatchSlotUI",
                       {clip("mcBg", "KUI_ItemBgWithColor"), empty("ldIcon", 0, 0, 76, 76)});
        // Four slots in two rows of two, 106 apart for 76 pixel icons. Their number is the limit
        // that the test with six kinds runs into.
        library.sprite("KUI_BeastHatchSlots",
                       {part("item0", "KUI_BeastHatchSlotUI"), part("item1", "KUI_BeastHatchSlotUI", 106),
                        part("item2", "KUI_BeastHatchSlotUI", 0, 106),
                        part("item3", "KUI_BeastHatchSlotUI", 106, 106)});
        library.sprite("KUI_BeastHatchWinUI",
                       {picture("bg", "Bmp_Pane", -319, -217), text("txtName", -280, 10),
                        clip("mcBg", "KUI_ItemBgWithColor", -208, -100), empty("ldIcon", -208, -100, 76, 76),
                        part("listBeast", "KUI_BeastHatchSlots", 50, -138), button("bnOK", -74, 120)});
        // The tips made by tip() refer to this item by name, so it has to be in the same library
        // as the window.
        library.item("KUI_TestTip",
                     spriteItem<orvane::KUIGuideTipLibItemVO>(
                         "KUI_TestTip", {picture("arrowFlag", "Bmp_Star", 0, 0), text("txtContent", 0, 0),
                                         picture("focusFlag", "Bmp_Star", 0, 0)}));
        library.picture("Bmp_Entry", 96, 96).picture("Bmp_Star", 30, 30).picture("Bmp_Bar", 198, 10);
        return library;
    }
};

} // namespace game::test
