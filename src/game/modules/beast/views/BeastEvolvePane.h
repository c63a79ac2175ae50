#pragma once
// The evolve window: what evolving the selected beast costs (up to three materials with the
// counts held, and coins), the beast's picture on its present quality and on the next, and OK,
// which asks the server to evolve it and closes the window. A beast at the top level is told so
// and the window closes at once.

#include <array>
#include <string>

#include "game/common/components/HeldIcon.h"
#include "game/modules/beast/views/BeastDialogWindow.h"
#include "game/service/vo/UnitVOs.h"
#include "orvane/framework/assistant/components/BaseList.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"

namespace game {

class CUnitDBModel;

class BeastEvolvePane : public BeastDialogWindow {
    RT_CLASS(BeastEvolvePane, BeastDialogWindow, "game.modules.beast.views")

public:
    static constexpr const char* LAYOUT = "KUI_BeastEvolveWinUI";
    /// The three cost slots, the list's children "item0" to "item2".
    static constexpr const char* SLOTS = "0-2";
    static constexpr std::size_t SLOT_COUNT = 3;
    static constexpr int TOP_LEVEL = 50;
    static constexpr int TOP_QUALITY = 5;

    // Language ids.
    static constexpr int LANG_TOP_LEVEL = 890031;
    static constexpr int LANG_IMPORTANT = 890023;
    static constexpr int LANG_COST_COINS = 890032;

    // The area around the window's centre where a click does not close it.
    static constexpr double AREA_X = -357;
    static constexpr double AREA_Y = -213;
    static constexpr double AREA_WIDTH = 714;
    static constexpr double AREA_HEIGHT = 426;

    BeastEvolvePane();

    rt::Ref<orvane::BaseList> listItem;
    rt::Ref<rt::TextField> txtGold;
    rt::Ref<rt::DisplayObjectContainer> ldOldIcon;
    rt::Ref<orvane::KUIBmpMC> mcOldBg;
    rt::Ref<rt::DisplayObjectContainer> ldNewIcon;
    rt::Ref<orvane::KUIBmpMC> mcNewBg;
    rt::Ref<rt::DisplayObject> bnOK;

    rt::Weak<CUnitDBModel> unitDB;

    /// The beast shown, or null.
    const rt::Ref<UnitVO>& beast() const { return beast_; }

    /// The cost slots' data of a unit's `evolveItems`: the first three entries as {cid, qty}.
    static rt::Value costData(const rt::Value& evolveItems);
    /// The quality the after picture shows: the next one, at most the top.
    static int nextQuality(int quality);

    void hide() override;
    void dispose() override;

    static void declare(rt::Describer<BeastEvolvePane>& d);

protected:
    void initView() override;
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void alertTopLevel();
    void drawCosts(const UnitVO& beast);
    void drawPictures(const UnitVO& beast);
    void clearPictures();
    void confirmEvolve();

    HeldIcon oldIcon_;
    HeldIcon newIcon_;
    rt::Ref<UnitVO> beast_;
};

} // namespace game
