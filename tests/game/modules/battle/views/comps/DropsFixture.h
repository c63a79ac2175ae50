/*
 * Adds to the rewards fixture what the drops and result-window tests run on, first filling tables
 * and writing clip documents, then loading the layouts, setting up the message boxes and fetching
 * the battle model. A test shapes its case by writing gift rules over the three pools and by
 * reseeding the host's random source, so that a roll falls in a chosen range. What a window asks
 * is read back from the topmost message box. The model and the loaded skins are held for the whole
 * test and let go before the base fixture tears down.
 */
#pragma once
// The drops and the result windows on the headless host: the reward tables and item icons of the
// mail screens, gift rules and pools over them, the battle's texts, and layouts of the chest, the
// gift item and the three result windows with the clips they bind (win flag, stars, the revive
// button's currency icon, the quality frame).

#include <string>
#include <vector>

#include "game/common/sound/BGMnSE.h"
#include "game/common/windows/KUIMsgBoxUI.h"
#include "game/modules/battle/constant/BattleType.h"
#include "game/modules/battle/models/BattleModel.h"
#include "game/modules/config/models/tables/CGiftPool.h"
#include "game/modules/config/models/tables/CGiftRule.h"
#include "game/modules/config/models/tables/CLanguage.h"
#include "orvane/framework/assistant/manager/GSoundManager.h"
#include "orvane/framework/assistant/ui/MsgBox.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "tests/game/support/RewardsFixture.h"
#include "tests/orvane/support/FindNamed.h"

namespace game::test {

class DropsFixture : public RewardsFixture {
protected:
    static constexpr int COINS = 150001;
    static constexpr int POTION = 110001;
    static constexpr int EGG = 220001;
    static constexpr int SWORD = 700001;
    static constexpr int REVIVE_ITEM = 110032;
    /// Pools: coins alone, the sword alone, and potion, egg and sword.
    static constexpr int COIN_POOL = 1;
    static constexpr int SWORD_POOL = 2;
    static constexpr int MIXED_POOL = 3;
    /// Animation documents of the result window's clips.
    static constexpr int STAR_FRAMES = 4;

    void SetUp() override {
        RewardsFixture::SetUp();
        fillDropTables();
        // Two frames without labels, of which the first stops: the second shows only when code
        // moves the clip there.
        writeFile(orvane::KUIBmpMC::urlOf("BsBattleWinFlag"),
                  package("Flag", document("Bmpd_9_Flag", {{std::nullopt, "stop"}, {}})));
        writeFile(orvane::KUIBmpMC::urlOf("BSStageStars"),
                  package("Stars", document("Bmpd_9_Stars", starFrames())));
        // Six frames that wait on the first, so the frame seen later is the one the code under
        // test picked.
        writeFile(orvane::KUIBmpMC::urlOf("CurrencyIcon"),
                  package("Currency", document("Bmpd_9_Currency", stoppedAtOne(6))));
        dropSkins = layouts().load("drops");
        showMessageBoxes();
        model = registry().fetchModel<BattleModel>();
    }
    void tearDownContent() override {
        clearMessageBoxes();
        model = nullptr;
        dropSkins = nullptr;
        // The check leaves the music object alone in tests where none exists.
        if (BGMnSE::exists())
            BGMnSE::Instance().dispose();
        orvane::GSoundManager::Instance().dispose();
        // The base teardown runs last, after the boxes, the references and the sound objects are
        // gone, in the reverse of SetUp.
        RewardsFixture::tearDownContent();
    }

    /// A gift rule of slots [pool, lower, upper, weight].
    static rt::Value rule(int id, std::vector<std::vector<int>> slots) {
        rt::Value row = record({{"id", id}});
        for (std::size_t i = 0; i < slots.size(); ++i) {
            rt::Value slot = rt::Value::array();
            for (int value : slots[i])
                slot.push(rt::Value(value));
            row.set("item" + std::to_string(i + 1), slot);
        }
        return row;
    }
    // Each row is keyed by its id as text, so rule 5 sits under "5"; ids must differ, as equal
    // ones would share a key. The rules are taken by value, which lets the slots be moved out
    // without touching the caller's.
    void fillRules(std::vector<std::pair<int, std::vector<std::vector<int>>>> rules) {
        rt::Value rows = rt::Value::object();
        for (auto& [id, slots] : rules)
            rows.set(std::to_string(id), rule(id, std::move(slots)));
        fillTable<CGiftRuleDBModel>(rows);
    }

    /// A seed whose draw number `index` (from 0) of the host's random source lies in [low, high).
    static std::uint64_t seedWithDraw(int index, double low, double high) {
        for (std::uint64_t seed = 1;; ++seed) {
            // A new generator for each seed, since the draw has to be counted from the start of
            // its sequence.
            rt::Random twin(seed);
            double draw = 0;
            for (int i = 0; i <= index; ++i)
                draw = twin.next();
            if (draw >= low && draw < high)
                return seed;
        }
    }
    // Reseeding restarts the count of draws. Call it just before the code that rolls: any draw in
    // between shifts the one that seedWithDraw chose.
    void seed(std::uint64_t value) { host_->randomSource().reseed(value); }

    // Returns the text of the box on top. The result is empty when there is no box, when the last
    // child is no container, or when it has no visible text field named txtContent, so an empty
    // text alone does not prove that no box is open.
    std::string boxText() const {
        if (boxes->numChildren() == 0)
            return {};
        // The last child is drawn over the others, which makes it the box the player would see.
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&boxes->getChildAt(boxes->numChildren() - 1));
        auto* content = box ? dynamic_cast<rt::TextField*>(orvane::test::findNamed(
                                  *box, "txtContent", orvane::test::Seen::visibleOnly))
                            : nullptr;
        return content ? content->text() : std::string();
    }

    rt::Ref<BattleModel> model;
    rt::Ref<rt::Package> dropSkins;

private:
    void fillDropTables() {
        // The row keys repeat the values of the pool constants by hand, so a changed constant
        // needs its key changed as well.
        fillTable<CGiftPoolDBModel>(table({
            {"1", record({{"id", COIN_POOL}, {"items", rt::Value::array({rt::Value(COINS)})}})},
            // Decimal texts, as a table may hold them.
            {"2", record({{"id", SWORD_POOL}, {"items", rt::Value::array({rt::Value("700001")})}})},
            {"3",
             record({{"id", MIXED_POOL},
                     {"items", rt::Value::array({rt::Value(POTION), rt::Value(EGG), rt::Value(SWORD)})}})},
        }));
        // The markers leave places for values: two in 890015, one in 890019. The other rows are
        // plain texts.
        fillTable<CLanguageDBModel>(table({
            {"890004", record({{"id", 890004}, {"zh_cn", "再试一次"}})},
            {"890015", record({{"id", 890015}, {"zh_cn", "[$_var0$]个[$_var1$]"}})},
            {"890016", record({{"id", 890016}, {"zh_cn", "钻石"}})},
            {"890019", record({{"id", 890019}, {"zh_cn", "确定使用[$_var0$]吗？"}})},
            {"890020", record({{"id", 890020}, {"zh_cn", "奖励"}})},
            {"890021", record({{"id", 890021}, {"zh_cn", "确认复活"}})},
            {"890022", record({{"id", 890022}, {"zh_cn", "确定放弃吗？"}})},
            {"890023", record({{"id", 890023}, {"zh_cn", "重要"}})},
            {"890028", record({{"id", 890028}, {"zh_cn", "确定离开吗？"}})},
            {"890029", record({{"id", 890029}, {"zh_cn", "再接再厉"}})},
            {"890030", record({{"id", 890030}, {"zh_cn", "是否复活？"}})},
            {"890729", record({{"id", 890729}, {"zh_cn", "复活"}})},
            {"891401", record({{"id", 891401}, {"zh_cn", "小瓶生命药水"}})},
            {"891404", record({{"id", 891404}, {"zh_cn", "火焰蛋"}})},
            {"891406", record({{"id", 891406}, {"zh_cn", "金币"}})},
            {"891408", record({{"id", 891408}, {"zh_cn", "青铜巨剑"}})},
        }));
    }
    // The count must be at least 1, because the first frame is written without a check. The frames
    // after it carry no script, so a clip played from there runs on.
    static std::vector<orvane::test::FramePlan> stoppedAtOne(int count) {
        std::vector<orvane::test::FramePlan> frames(static_cast<std::size_t>(count));
        frames[0].script = "stop";
        return frames;
    }
    /// Frame 1 the empty star; frames 2 to the last the star being won, stopping at the last.
    static std::vector<orvane::test::FramePlan> starFrames() {
        // Played from frame 2, the clip shows 2, 3 and 4 and rests there. Without the second stop
        // it would loop back to frame 1 and show the star as empty again.
        std::vector<orvane::test::FramePlan> frames = stoppedAtOne(STAR_FRAMES);
        frames.back().script = "stop";
        return frames;
    }

    // The windows are drawn around their centre; the buttons lie apart so that taps are plain.
    orvane::test::LayoutLibrary layouts() const {
        orvane::test::LayoutLibrary library;
        library.item("KUI_DropsButton", buttonLayout("KUI_DropsButton", "Bmp_DropsFace"));
        library.item("KUI_DropsReviveButton",
                     buttonLayout("KUI_DropsReviveButton", "Bmp_DropsFace", {clip("icon", "CurrencyIcon")}));
        library.sprite("KUI_BattleGiftItemUI", {clip("mcBg", "KUI_ItemBgWithColor"),
                                                empty("ldIcon", 0, 0, 76, 76), text("txtInfo", 0, 50, 76)});
        library.sprite("KUI_DropsGiftRow", {empty("mcContainer", 0, 0, 665, 90)});
        // The stars stand 60 apart. With this part at x -90 in the battle's result window, they
        // start at -90, -30 and 30.
        library.sprite("KUI_DropsStars",
                       {clip("star1", "BSStageStars", 0, 0), clip("star2", "BSStageStars", 60, 0),
                        clip("star3", "BSStageStars", 120, 0)});
        // A picture of 200 by 200 placed at -100, -100 has its middle on the part's origin, so the
        // place given to winShine is the centre of the rays.
        library.sprite("KUI_DropsShine", {picture("rays", "Bmp_DropsShine", -100, -100)});
        // The three buttons start at x -250, -50 and 150, and their face is 50 wide, which leaves
        // 150 between neighbours. The gift row is 665 wide and starts at -330, so it ends at 335,
        // nearly centred.
        library.sprite("KUI_BattleOverUI",
                       {part("winShine", "KUI_DropsShine", 0, -150),
                        clip("mcWinFlag", "BsBattleWinFlag", -100, -200),
                        part("mcStars", "KUI_DropsStars", -90, -120), text("txtTip", -100, -60),
                        text("txtCoins", -200, -20), text("txtExps", 0, -20),
                        part("listGifts", "KUI_DropsGiftRow", -330, 20), text("txtNoGifts", -100, 50),
                        button("bnOK", "KUI_DropsButton", -250, 150),
                        button("bnRevive", "KUI_DropsReviveButton", -50, 150),
                        button("bnCancel", "KUI_DropsButton", 150, 150)});
        library.sprite("KUI_WudishouxueMidRewardsUI",
                       {part("listGifts", "KUI_DropsGiftRow", -200, -50), text("txtNoGifts", -100, -20),
                        button("bnOK", "KUI_DropsButton", -150, 100),
                        button("bnCancel", "KUI_DropsButton", 100, 100)});
        library.sprite("KUI_RookieGetEggUI",
                       {part("winShine", "KUI_DropsShine"), picture("egg", "Bmp_DropsFace", -25, -10)});
        library.sprite("KUI_BattleChestUI",
                       {picture("chest", "Bmp_DropsFace", 0, 0), text("txtNum", 10, 40, 60)});
        library.picture("Bmp_DropsFace", 50, 20).picture("Bmp_DropsShine", 200, 200);
        return library;
    }
};

} // namespace game::test
