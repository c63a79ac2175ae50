/*
 * Prepares the state from which tests of the bag window start, on top of what RoleWindowsFixture
 * sets up. The order in SetUp matters: tables, icons and layouts first, then the worn sword, the
 * role and the bag that refer to it, and the window last. Tests then call open() and choose() and
 * read the list through shownIds() and itemAt(), which reach it through the registry and not
 * through the window. The same sword object is handed to the role and to the bag.
 */
#pragma once
// The bag window on the headless host beside the role property window: the tables of the role
// windows with an egg and a prop item, the bag's texts, layouts of the bag window, its list item and
// its tips with the children they bind, and a bag of two swords (one worn), a helmet, an egg stack
// and a potion stack.

#include <string>
#include <vector>

#include "game/modules/bag/models/BagModel.h"
#include "game/modules/bag/views/BagWindow.h"
#include "game/modules/bag/views/GeneralBag.h"
#include "game/modules/rookieGuide/RookieGuideKeyPointDefine.h"
#include "game/modules/rookieGuide/models/RookieGuideModel.h"
#include "tests/game/modules/role/RoleWindowsFixture.h"

namespace game::test {

class BagWindowFixture : public RoleWindowsFixture {
protected:
    // These are table ids, the keys of the egg and prop rows filled in below. The bag ids that
    // follow name single pieces or stacks.
    static constexpr int EGG = 220001;
    static constexpr int POTION = 110001;
    // Bag ids.
    static constexpr int WORN_SWORD = 1;
    // Both swords have the table id SWORD, so only the bag id tells the worn one from the spare
    // one.
    static constexpr int SPARE_SWORD = 11;
    static constexpr int SPARE_HELMET = 12;
    static constexpr int EGGS = 21;
    static constexpr int POTIONS = 31;

    void SetUp() override {
        RoleWindowsFixture::SetUp();
        fillBagTables();
        // The last two names match the icon columns of the egg and potion rows below and have to
        // change together with them.
        writeSheet("BSItemIcons", {"700001", "700002", "220001", "110001"});
        bagSkins = layouts().load("bag");
        bagModel = registry().fetchModel<BagModel>();
        guide = registry().fetchModel<RookieGuideModel>();
        // The two bag points of the beginner's guide count as completed before the window is
        // fetched, so tests start as a player who is past them.
        guide->setKeyPointsCompleted({std::string(RookieGuideKeyPointDefine::BAG_GUIDE),
                                      std::string(RookieGuideKeyPointDefine::BAG_GUIDE_QUIT)});
        // Has to exist before the next two calls, because role() is given it and bag() puts it
        // first among the equipment.
        wornSword = bagPiece(WORN_SWORD, SWORD, 1, true);
        model->setCurrentRoleVO(role(OWN_ROLE_ID, "侠客", 20, 30, {wornSword}));
        bagModel->setBagData(bag());
        window = registry().fetchView<BagWindow>();
        window->registerKUI(BagWindow::LAYOUT);
    }
    void tearDownContent() override {
        // The references are dropped before the base tears down, so that this fixture does not
        // keep the window, the models or the skins alive past it.
        window = nullptr;
        bagModel = nullptr;
        guide = nullptr;
        wornSword = nullptr;
        bagSkins = nullptr;
        RoleWindowsFixture::tearDownContent();
    }

    static rt::Ref<EquipmentVO> bagPiece(int id, int cid, int type, bool worn, int level = 10) {
        rt::Ref<EquipmentVO> vo = piece(cid, type);
        vo->id = id;
        vo->item_type = BagModel::ITEM_TYPE_EQUIPMENT;
        vo->isWear = worn;
        vo->useRoleLevel = level;
        // Quality follows from the table id: 3 for SWORD and 2 for anything else, so the helmet
        // gets 2.
        vo->quality = cid == SWORD ? 3 : 2;
        // A piece of equipment carries no count, unlike the eggs and potions, whose number stack()
        // takes from the caller.
        vo->qty = 0;
        return vo;
    }
    // The kind must fit the array of the bag data that the stack is put into, as nothing here
    // compares the two.
    static rt::Ref<BagItemVO> stack(int id, int cid, int kind, int qty, int price) {
        auto vo = rt::make<BagItemVO>();
        vo->id = id;
        vo->cid = cid;
        vo->item_type = kind;
        vo->qty = qty;
        vo->price = price;
        return vo;
    }
    rt::Ref<BagDataVO> bag() {
        // Each call makes new data, new spare pieces and new stacks but puts in the current
        // wornSword. A test that calls it again therefore gets the same worn piece among otherwise
        // new objects.
        auto data = rt::make<BagDataVO>();
        data->equipments =
            rt::Value::array({rt::Value(wornSword), rt::Value(bagPiece(SPARE_SWORD, SWORD, 1, false)),
                              rt::Value(bagPiece(SPARE_HELMET, HELMET, 2, false, 0))});
        data->eggs = rt::Value::array({rt::Value(stack(EGGS, EGG, BagModel::ITEM_TYPE_EGG, 2, 500))});
        data->Items = rt::Value::array({rt::Value(stack(POTIONS, POTION, BagModel::ITEM_TYPE_PROP, 12, 20))});
        return data;
    }

    GeneralBag& list() { return *registry().fetchSingleton<GeneralBag>(); }
    void open() {
        // The frames after the show let the window and its list settle before a test reads them.
        window->show(false);
        frames(5);
    }
    /// The bag ids of the list's items, in order.
    std::vector<int> shownIds() {
        std::vector<int> ids;
        // An empty place gives 0, which is no bag id used here, so a gap shows up in the
        // comparison instead of shifting the ids after it. An item that is present must carry a
        // BagItemVO, equipment included.
        for (const rt::Ref<orvane::ListItem>& item : list().mcList->allItems())
            ids.push_back(item ? item->data().as<BagItemVO>()->id : 0);
        return ids;
    }
    BaseBagItem& itemAt(int index) {
        // An index outside the list throws instead of reading past the end. A negative one becomes
        // a very large number in the cast and throws as well.
        return *rt::cast<BaseBagItem>(list().mcList->allItems().at(static_cast<std::size_t>(index)));
    }
    void choose(int index) {
        // The selection is followed by one frame, so that what depends on it is up to date when
        // the test looks.
        list().mcList->setSelectedIndex(index);
        frames(1);
    }

    rt::Ref<BagWindow> window;
    rt::Ref<BagModel> bagModel;
    rt::Ref<RookieGuideModel> guide;
    rt::Ref<EquipmentVO> wornSword;
    rt::Ref<rt::Package> bagSkins;

private:
    void fillBagTables() {
        // The item rows below find their texts by these ids: the egg's name_lang_id 891404 leads
        // to its name here, and its description_lang_id 891454 to its description. A new item
        // needs its rows in both places. The name at 891408 holds angle brackets, which a text set
        // as markup would swallow.
        fillTable<CLanguageDBModel>(table({
            {"890003", record({{"id", 890003}, {"zh_cn", "确定以[$_var0$]金币出售吗？"}})},
            {"890005", record({{"id", 890005}, {"zh_cn", "出售物品"}})},
            {"890257", record({{"id", 890257}, {"zh_cn", "精良"}})},
            {"890426", record({{"id", 890426}, {"zh_cn", "售价：[$_var0$]"}})},
            {"890848", record({{"id", 890848}, {"zh_cn", "出售成功！"}})},
            {"890909", record({{"id", 890909}, {"zh_cn", "未装备"}})},
            {"890913", record({{"id", 890913}, {"zh_cn", "等级：[$_var0$]"}})},
            {"891401", record({{"id", 891401}, {"zh_cn", "小瓶生命药水"}})},
            {"891404", record({{"id", 891404}, {"zh_cn", "火焰蛋"}})},
            {"891408", record({{"id", 891408}, {"zh_cn", "青铜<巨剑>"}})},
            {"891409", record({{"id", 891409}, {"zh_cn", "铁盔"}})},
            {"891451", record({{"id", 891451}, {"zh_cn", "恢复少量生命。"}})},
            {"891454", record({{"id", 891454}, {"zh_cn", "温热的蛋。"}})},
            {"891461", record({{"id", 891461}, {"zh_cn", "战斗中使用"}})},
        }));
        // The tip id 0 has no row among the texts above, so the egg is the item without a tip
        // text, while the potion's 891461 has one.
        fillTable<CEggDBModel>(table({{"220001", record({{"id", 220001},
                                                         {"name_lang_id", 891404},
                                                         {"description_lang_id", 891454},
                                                         {"tip_lang_id", 0},
                                                         {"icon", "220001"},
                                                         {"quality", 2}})}}));
        fillTable<CItemDBModel>(table({{"110001", record({{"id", 110001},
                                                          {"name_lang_id", 891401},
                                                          {"description_lang_id", 891451},
                                                          {"tip_lang_id", 891461},
                                                          {"icon", "110001"},
                                                          {"type", 1}})}}));
    }

    orvane::test::LayoutLibrary layouts() const {
        // The sprites refer to each other by name: KUI_BagUI places KUI_GeneralBagUI, which in
        // turn places KUI_BagList. A renamed layout must be renamed where it is placed too.
        // KUI_ItemBgWithColor and CurrencyIcon are placed here but not defined in this library, so
        // they must come from elsewhere.
        orvane::test::LayoutLibrary library;
        library.sprite("KUI_BagItemUI",
                       {picture("bg", "Bmp_BagRow", 0, 0), clip("mcIconBG", "KUI_ItemBgWithColor", 8, 8),
                        empty("ldIcon", 8, 8, 76, 76), text("txtQTY", 10, 58, 70),
                        text("txtName", 96, 10, 240), text("txtLevel", 96, 54, 130),
                        clip("mcGold", "CurrencyIcon", 236, 50), text("txtPrice", 276, 52, 96),
                        picture("txtIsWear", "Bmp_Face", 344, 10),
                        picture("mcSelectedIcon", "Bmp_Face", 374, 48)});
        // The container is 400 high and a row's picture 92, so by picture height alone four rows,
        // 368, fit whole and a fifth is cut.
        library.sprite("KUI_BagList", {empty("mcContainer", 0, 0, 420, 400)});
        library.sprite("KUI_GeneralBagUI", {button("tabBn1", 0, 0), button("tabBn2", 140, 0),
                                            button("tabBn3", 280, 0), part("mcList", "KUI_BagList", 0, 68),
                                            text("txtCount", 0, 506, 100), text("txtNoItem", 0, 240, 420),
                                            button("bnPutOn", 116, 488), button("bnSale", 272, 488)});
        // The pane is 636 high and stands at y -318, so the window's origin lies halfway down its
        // left edge. The bag part at -276 begins 42 below the pane's top.
        library.sprite("KUI_BagUI",
                       {picture("bg", "Bmp_Pane", 0, -318), part("mcBag", "KUI_GeneralBagUI", 30, -276),
                        button("bnQuitWindow", 0, 0)});
        library.sprite("KUI_GoodsTipBgUI", {empty("mcSpace", 0, 0, 442, 4)});
        library.sprite("KUI_BagCommonTipUI",
                       {picture("bg", "Bmp_Pane", 0, 0), clip("mcIconBg", "KUI_ItemBgWithColor", 14, 14),
                        empty("ldIcon", 14, 14, 76, 76), text("txtName", 102, 16), text("txtPrice", 102, 56),
                        text("txtTip", 14, 100, 292), text("txtDesc", 14, 146, 292)});
        library.item("KUI_TestButton", buttonLayout("KUI_TestButton", "Bmp_Face"));
        // These are the pictures that the sprites above name. The offsets there are worked out
        // from these sizes, so a new size means new offsets.
        library.picture("Bmp_Face", 50, 20).picture("Bmp_Pane", 480, 636).picture("Bmp_BagRow", 420, 92);
        return library;
    }
};

} // namespace game::test
