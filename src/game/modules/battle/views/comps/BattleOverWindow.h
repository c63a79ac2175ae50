#pragma once
// The result window of a campaign, beast-cave or hero-training battle. Victory shows the rewards,
// coins and experience, and for a campaign one to three stars paid out one after another behind a
// turning shine; defeat offers a paid revive or giving up. The collected gifts stay in the battle
// model through a defeat, so that a revived battle keeps them; they are taken from the model only
// by a victory (or by leaving the battle).

#include <string>

#include "game/modules/battle/views/comps/BattleRewardsWindow.h"
#include "orvane/framework/Handler.h"
#include "orvane/framework/kui/KUIBmpMC.h"

namespace orvane {
class MsgBoxEvent;
}

namespace game {

class BagModel;
class BattleWinShine;

class BattleOverWindow : public BattleRewardsWindow {
    RT_CLASS(BattleOverWindow, BattleRewardsWindow, "game.modules.battle.views.comps")

public:
    static constexpr const char* LAYOUT = "KUI_BattleOverUI";
    /// Frames of mcWinFlag.
    static constexpr int WIN_FLAG_FRAME = 1;
    static constexpr int LOSE_FLAG_FRAME = 2;
    /// Frames of the revive button's icon.
    static constexpr int REVIVE_ITEM_ICON_FRAME = 6;
    static constexpr int DIAMOND_ICON_FRAME = 2;
    /// What a revive costs: one revive item, or this many diamonds.
    static constexpr int REVIVE_ITEM_COST = 1;
    static constexpr int REVIVE_DIAMOND_COST = 10;
    /// The stars: frame 1 empty, from frame 2 on the star being won, one after another.
    static constexpr int STAR_COUNT = 3;
    static constexpr int EMPTY_STAR_FRAME = 1;
    static constexpr int WON_STAR_FRAME = 2;
    static constexpr int STAR_INTERVAL = 500;
    /// The gift list: one row of seven.
    static constexpr int GIFT_COLUMNS = 7;
    static constexpr int GIFT_PAGE_WIDTH = 665;
    static constexpr int GIFT_X_SPACE = 95;
    /// Guide steps of the guided first campaign battle.
    static constexpr const char* GUIDE_SUCCESS = "onCampaignSuccess";
    static constexpr const char* GUIDE_FAILED = "onCampaignFaild";

    BattleOverWindow();
    ~BattleOverWindow() override;

    rt::Ref<rt::TextField> txtTip;
    rt::Ref<rt::TextField> txtCoins;
    rt::Ref<rt::TextField> txtExps;
    rt::Ref<orvane::KUIButton> bnRevive;
    rt::Ref<orvane::KUIBmpMC> mcWinFlag;
    rt::Ref<rt::DisplayObjectContainer> mcStars;
    rt::Ref<BattleWinShine> winShine;
    rt::Weak<BagModel> bagModel;

    /// The outcome shown: true for a victory.
    bool won() const { return won_; }
    /// The guide key point of a guided campaign battle; empty otherwise.
    const std::string& campaignGuideData() const { return m_campainGuideData; }

    static void declare(rt::Describer<BattleOverWindow>& d);

protected:
    void onShow() override;
    void releaseView() override;
    void onClick(rt::MouseEvent& event) override;

private:
    void readGuideData();
    bool inGuidedCampaign() const;
    void showGifts();
    void showVictory();
    void showDefeat();
    void showReviveCost();
    void centreReviveCost();
    void showPay();
    static void setShown(const rt::Ref<orvane::KUIButton>& button, bool shown);
    void showStars(bool shown);
    void resetStars();
    void payStar(const orvane::Arguments& args);
    orvane::KUIBmpMC* star(int index) const;
    /// The player holds at least one revive item.
    bool hasReviveItem() const;
    std::string reviveCostText() const;
    void askToRevive();
    void onReviveAnswer(orvane::MsgBoxEvent& event);
    void giveUp();
    void onGiveUpAnswer(orvane::MsgBoxEvent& event);
    void confirm();

    bool won_ = false;
    std::string m_campainGuideData;
};

} // namespace game
