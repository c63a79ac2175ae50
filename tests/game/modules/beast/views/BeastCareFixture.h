/*
 * Adds to the beast fixture what a test needs to open the feed window and the evolve window and
 * read them back. A test first puts pieces, materials and beasts into the shared models with
 * holdingPieces(), then calls open() for the beast window, select() if the second beast is wanted,
 * and then openFeed() or openEvolve(). After that, row(), costCounts() and tapOn() read or press
 * what the window has built. Both windows are fetched once, held in members and shown again on a
 * later call, so state left from a first showing can be seen by a second one.
 */
#pragma once
// The feed and evolve windows on the headless host, over the beast windows' fixture: the texts of
// both, an experience table where every level takes 100 (so the level L ends at 100 × L), two
// materials of evolving and their costs on the units, a bag of unworn and worn pieces, and small
// layouts of both windows, the feed row and the cost cell.

#include <stdexcept>
#include <string>
#include <vector>

#include "game/modules/beast/views/BeastEvolvePane.h"
#include "game/modules/beast/views/BeastFeedEqItem.h"
#include "game/modules/beast/views/BeastFeedWindow.h"
#include "game/modules/strengthen/views/ExpendListItem.h"
#include "tests/game/modules/beast/views/BeastFixture.h"

namespace game::test {

// The class runs its own setup after the base's and its own teardown before it, since it builds on
// the tables, models and host that the base prepares.
class BeastCareFixture : public BeastFixture {
protected:
    static constexpr int SWORD = 700001;
    static constexpr int STONE = 110001;
    static constexpr int ESSENCE = 110028;

    void SetUp() override {
        BeastFixture::SetUp();
        // Has to follow the base SetUp(): the base fills the same experience table with other
        // totals, and the tests count on the ones from here. Level 2 ends at 200 after level 1's
        // 100, so it is 100 wide ("EXP 90/100"); with the base's 120 and 300 it would be 180 wide.
        fillCareTables();
        careSkins = careLayouts().load("beastcare");
    }
    // The references to both windows and to the package go first, and the base then takes down the
    // beast window and what lies beneath it. A new window member in a derived fixture needs the
    // same treatment.
    void tearDownContent() override {
        feed = nullptr;
        evolve = nullptr;
        careSkins = nullptr;
        BeastFixture::tearDownContent();
    }

    // Level, quality and strengthening decide what a piece is worth as food, so a test picks them
    // for the sum it wants: sword(1, 5, 2, 3) gives 35, sword(2, 30, 1) gives 30 and sword(1, 30,
    // 3) gives 90. A worn piece goes into the bag data like the others but gets no row in the feed
    // list.
    static rt::Ref<EquipmentVO> sword(int id, int useRoleLevel, int quality, int strengthenLevel = 0,
                                      bool worn = false) {
        auto vo = rt::make<EquipmentVO>();
        vo->id = id;
        vo->cid = SWORD;
        vo->item_type = BagModel::ITEM_TYPE_EQUIPMENT;
        vo->name = "青铜巨剑";
        vo->qty = 1;
        vo->useRoleLevel = useRoleLevel;
        vo->quality = quality;
        vo->strengthenLevel = strengthenLevel;
        vo->isWear = worn;
        return vo;
    }
    // The cid is what ties a stack to a cost: a stack of STONE with qty 1 against the cost
    // "110001:3" reads "1/3". The id is the stack's own number in the bag and plays no part in
    // that match.
    static rt::Ref<BagItemVO> material(int id, int cid, int qty) {
        auto vo = rt::make<BagItemVO>();
        vo->id = id;
        vo->cid = cid;
        vo->qty = qty;
        vo->item_type = BagModel::ITEM_TYPE_PROP;
        return vo;
    }
    /// The bag holds the pieces and the materials; the role holds the beasts.
    void holdingPieces(std::vector<rt::Ref<EquipmentVO>> pieces, std::vector<rt::Ref<BagItemVO>> materials,
                       std::vector<rt::Ref<UnitVO>> beasts) {
        auto data = rt::make<BagDataVO>();
        std::vector<rt::Value> pieceValues(pieces.begin(), pieces.end());
        data->equipments = rt::Value::array(std::move(pieceValues));
        std::vector<rt::Value> materialValues(materials.begin(), materials.end());
        data->Items = rt::Value::array(std::move(materialValues));
        // With an empty egg array the beast window lists beasts alone, so select(1) means the
        // second beast handed in.
        data->eggs = rt::Value::array();
        bag->setBagData(data);
        // The role's beasts go to the main model, not into the bag data. Call this method before
        // open(), so that the windows have their data when they are shown.
        main->setBeasts(std::move(beasts));
    }

    // The beast window has to be open already, with the wanted beast selected, because the feed
    // window is given no beast here. The layout is registered on the first call; later calls show
    // the same object again, which is what lets a test look for leftovers of an earlier beast.
    void openFeed() {
        if (!feed) {
            feed = registry().fetchView<BeastFeedWindow>();
            feed->registerKUI(BeastFeedWindow::LAYOUT);
        }
        feed->show(false);
        // The frames let the window finish showing before a test reads texts or bounds from it.
        frames(6);
    }
    // Works like openFeed(), but the pane need not be up afterwards: for a beast of level 50 and
    // quality 5 it puts up a message box and isShow() is false.
    void openEvolve() {
        if (!evolve) {
            evolve = registry().fetchView<BeastEvolvePane>();
            evolve->registerKUI(BeastEvolvePane::LAYOUT);
        }
        evolve->show(false);
        frames(6);
    }
    /// The feed list's row of the piece of that bag id.
    BeastFeedEqItem& row(int id) {
        // The search goes by bag id, so a test does not depend on the order of the rows. Items of
        // another type give a null cast and are passed over.
        for (const auto& item : feed->listEquipment->allItems())
            if (auto* found = dynamic_cast<BeastFeedEqItem*>(item.get()); found && found->id() == id)
                return *found;
        // Throwing names the absent piece in the test's output where a null reference would crash.
        // A worn piece, for instance, has no row and ends here.
        throw std::out_of_range("no row of piece " + std::to_string(id));
    }
    // Taps like a player, through the host, so the object must be on the stage and not covered at
    // that point. The frame afterwards gives the windows time to react.
    void tapOn(const rt::DisplayObject& object) {
        rt::Rectangle bounds = object.getBounds(&stage());
        // The point lies 5 pixels in from the top left corner of the bounds, not at the centre, so
        // the object must be larger than that both ways.
        host_->tap(bounds.x + 5, bounds.y + 5);
        frames(1);
    }
    /// The cost cells' counts and their colours ("1/3 red"), "-" for an empty cell.
    std::vector<std::string> costCounts() {
        std::vector<std::string> counts;
        for (const auto& item : evolve->listItem->allItems()) {
            // A cast to a reference throws std::bad_cast if a cell has another type, which fails
            // the test at once.
            auto& cell = dynamic_cast<ExpendListItem&>(*item);
            // An empty cell still takes a place in the result, so the positions match the slots:
            // two costs in three slots give "1/3 red", "5/1 green", "-".
            if (cell.data().isNothing()) {
                counts.push_back("-");
                continue;
            }
            // The colour is found in the markup alone; text() returns the bare digits. Both are
            // read, one for the colour and one for the count.
            const std::string markup = cell.txtQty->htmlText();
            const bool red = markup.find(ExpendListItem::SHORT_COLOR) != std::string::npos;
            const bool green = markup.find(ExpendListItem::ENOUGH_COLOR) != std::string::npos;
            // A count with neither colour becomes "plain", so a lost colour shows up as a failed
            // comparison.
            counts.push_back(cell.txtQty->text() + (red ? " red" : green ? " green" : " plain"));
        }
        return counts;
    }

    // Both windows stay null until their open method has run, so row() and costCounts() may be
    // called only after it.
    rt::Ref<BeastFeedWindow> feed;
    rt::Ref<BeastEvolvePane> evolve;
    rt::Ref<rt::Package> careSkins;

private:
    void fillCareTables() {
        // "[$_var0$]" marks the place of a value: with a cost of 2000 the text 890032 reads
        // "消耗金币：2000".
        fillTable<CLanguageDBModel>(table({
            {"890023", record({{"id", 890023}, {"zh_cn", "提示"}})},
            {"890031", record({{"id", 890031}, {"zh_cn", "已经达到最高等级了。"}})},
            {"890032", record({{"id", 890032}, {"zh_cn", "消耗金币：[$_var0$]"}})},
            {"890056", record({{"id", 890056}, {"zh_cn", "请先选择要喂养的装备。"}})},
            {"890255", record({{"id", 890255}, {"zh_cn", "普通"}})},
            {"890256", record({{"id", 890256}, {"zh_cn", "优秀"}})},
            {"890673", record({{"id", 890673}, {"zh_cn", "经验超出上限"}})},
            {"890913", record({{"id", 890913}, {"zh_cn", "等级：[$_var0$]"}})},
            {"891007", record({{"id", 891007}, {"zh_cn", "火狐"}})},
            {"891049", record({{"id", 891049}, {"zh_cn", "琉璃龙"}})},
            {"891401", record({{"id", 891401}, {"zh_cn", "强化石"}})},
            {"891408", record({{"id", 891408}, {"zh_cn", "青铜巨剑"}})},
            {"891486", record({{"id", 891486}, {"zh_cn", "玄铁精华"}})},
        }));
        // Each cost is written as "item id:count". The fox has two costs and the dragon one, so
        // the three cost cells are partly empty in both cases and a cell kept from the fox would
        // show on the dragon.
        fillTable<CUnitDBModel>(table({
            {"100006", record({{"id", 100006},
                               {"name_lang_id", 891007},
                               {"icon", "100006"},
                               {"quality", 2},
                               {"evolveItems", rt::Value::array({"110001:3", "110028:1"})},
                               {"evolveCoins", 2000}})},
            {"100049", record({{"id", 100049},
                               {"name_lang_id", 891049},
                               {"icon", "100049"},
                               {"quality", 4},
                               {"evolveItems", rt::Value::array({"110001:1"})},
                               {"evolveCoins", 8000}})},
        }));
        fillTable<CItemDBModel>(table({
            {"110001",
             record({{"id", 110001}, {"name_lang_id", 891401}, {"icon", "110001"}, {"quality", 2}})},
            {"110028",
             record({{"id", 110028}, {"name_lang_id", 891486}, {"icon", "110001"}, {"quality", 3}})},
        }));
        // The rows run one past level 50, the highest level at which a beast of quality 5 must
        // evolve. A beast may reach 100 × 50 = 5000 in total, which is the figure in row 50.
        rt::Value levels = rt::Value::object();
        for (int level = 1; level <= 51; ++level)
            levels.set(std::to_string(level), record({{"id", level}, {"maxExperience", 100 * level}}));
        fillTable<CBeastQualityExperienceLevelRuleDBModel>(levels);
    }
    // The rows and cells are laid out from their top left corner, the two windows from their
    // centre, hence the negative positions. The names of the parts must stay as they are, since
    // the views' members are reached under the same names.
    orvane::test::LayoutLibrary careLayouts() const {
        orvane::test::LayoutLibrary library;
        library.sprite("KUI_BeastFeedItemUI",
                       {picture("bg", "Bmp_FeedRow", 0, 0), clip("mcIconBG", "KUI_ItemBgWithColor", 8, 8),
                        empty("ldIcon", 8, 8, 76, 76), text("txtName", 96, 10, 240),
                        text("txtLevel", 96, 54, 130), picture("mcSelectedIcon", "Bmp_Face", 370, 30)});
        library.sprite("KUI_BeastFeedListPane", {empty("mcContainer", 0, 0, 420, 400)});
        // The close button at 360, -200 lies within the background, which runs from -418 to 418
        // across; a test relies on that. txtNoPiece is a picture here, though its name begins like
        // a text's.
        library.sprite("KUI_BeastFeedWinUI",
                       {picture("bg", "Bmp_FeedPane", -418, -210), button("bnClose", 360, -200),
                        clip("mcIconBG", "KUI_ItemBgWithColor", -366, -142),
                        empty("ldIcon", -366, -142, 76, 76), text("txtName", -270, -150),
                        text("txtLevel", -212, -111), text("txtAttP", -328, -11), text("txtHP", -176, -11),
                        text("txtDefense", -328, 29), text("txtAgility", -176, 29), text("txtCrit", -328, 69),
                        picture("mcBar", "Bmp_Bar", -315, 110), text("txtExp", -392, 124),
                        text("txtQty", -326, 165), text("txtAddExp", -160, 165), button("btnOK", -290, 214),
                        part("listEquipment", "KUI_BeastFeedListPane", -14, -158),
                        picture("txtNoPiece", "Bmp_Face", 100, 0)});
        // The count is 100 wide and starts at -12, which centres it under the 76 pixel icon: -12 +
        // 50 = 38.
        library.sprite("KUI_IconWithNumBdUI", {clip("mcBg", "KUI_ItemBgWithColor"),
                                               empty("ldIcon", 0, 0, 76, 76), text("txtQty", -12, 81, 100)});
        // Three cells are 130 apart, wider than the 100 of their counts, so neighbours do not
        // overlap.
        library.sprite("KUI_BeastEvolveCostSlots",
                       {part("item0", "KUI_IconWithNumBdUI"), part("item1", "KUI_IconWithNumBdUI", 130),
                        part("item2", "KUI_IconWithNumBdUI", 260)});
        library.sprite(
            "KUI_BeastEvolveWinUI",
            {picture("bg", "Bmp_EvolvePane", -357, -213), clip("mcOldBg", "KUI_ItemBgWithColor", -228, -124),
             empty("ldOldIcon", -228, -124, 76, 76), clip("mcNewBg", "KUI_ItemBgWithColor", 152, -124),
             empty("ldNewIcon", 152, -124, 76, 76), part("listItem", "KUI_BeastEvolveCostSlots", -168, -2),
             text("txtGold", -110, 114, 300), button("bnOK", -74, 146)});
        library.picture("Bmp_Face", 50, 20)
            .picture("Bmp_Bar", 198, 10)
            .picture("Bmp_FeedRow", 420, 92)
            .picture("Bmp_FeedPane", 836, 499)
            .picture("Bmp_EvolvePane", 714, 426);
        return library;
    }
};

} // namespace game::test
