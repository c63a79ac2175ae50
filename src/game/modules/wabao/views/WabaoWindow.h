#pragma once
// The treasure digging window: a gold side and a diamond side, each with a single dig and a
// ten-fold dig. A single dig is free when its wait has passed (the gold one ten times a day, ten
// minutes apart; the diamond one a day apart), with the wait counting down on the window until
// then, and paid otherwise; the ten-fold digs are always paid. Everything is worked out again
// from the role record at every show and after every dig; the server decides each dig. The
// window also shows what the player has to pay with, since it hides the hub's top bar.

#include "game/common/windows/GWindow.h"
#include "game/modules/wabao/views/WabaoRewardPane.h"
#include "orvane/framework/Handler.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "runtime/text/TextField.h"

namespace game {

class MainModel;
class WabaoModel;

class WabaoWindow : public GWindow {
    RT_CLASS(WabaoWindow, GWindow, "game.modules.wabao.views")

public:
    static constexpr const char* LAYOUT = "KUI_WabaoWindowUI";
    static constexpr int LANG_FREE = 890733;
    static constexpr int LANG_FREE_IN = 890737;
    static constexpr int LANG_NO_FREE_LEFT = 890738;
    static constexpr const char* GOLD_PRICE = "x1000";
    static constexpr const char* DIAMOND_PRICE = "x100";
    static constexpr int FREE_GOLD_DIGS = 10;
    static constexpr double GOLD_WAIT = 600'000;
    static constexpr double DIAMOND_WAIT = 86'400'000;
    static constexpr std::uint32_t TICK_MS = 1000;
    static constexpr double REFRESH_AFTER_DIG_MS = 100;
    /// 1 January 2014: a dig time before it means the dig was never made.
    static constexpr double NEVER_BEFORE = 1'388'534'400'000;

    WabaoWindow();

    rt::Ref<rt::TextField> txtGold;
    rt::Ref<rt::TextField> txtGoldTime;
    rt::Ref<rt::TextField> txtDiamond;
    rt::Ref<rt::TextField> txtDiamondTime;
    /// What the player has to pay with.
    rt::Ref<rt::TextField> txtOwnCoins;
    rt::Ref<rt::TextField> txtOwnDiamonds;
    rt::Ref<rt::DisplayObject> bnGoldSingle;
    rt::Ref<rt::DisplayObject> bnGoldTen;
    rt::Ref<rt::DisplayObject> bnDiamondSingle;
    rt::Ref<rt::DisplayObject> bnDiamondTen;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Ref<WabaoRewardPane> mcRewardPane;
    rt::Weak<MainModel> mainModel;
    rt::Weak<WabaoModel> wabaoModel;

    /// Reveals a dig's finds and works the dig texts out again a moment later, from the role
    /// record that the answer has brought. Nothing happens on a window that is not shown.
    void resultShow(const rt::Value& items);

    // What the window shows and would send.
    double goldRemaining() const { return goldRemaining_; }
    double diamondRemaining() const { return diamondRemaining_; }
    bool timerRunning() const { return timer_ != nullptr; }
    int goldSingleKind() const;
    int diamondSingleKind() const;

    void hide() override;

    static void declare(rt::Describer<WabaoWindow>& d);

protected:
    void onShow() override;
    void onClick(rt::MouseEvent& event) override;
    void releaseView() override;

private:
    void build();
    void refresh(const orvane::Arguments& = {});
    void refreshGold(double now);
    void refreshDiamond(double now);
    void showPurse();
    void showGoldFree();
    void showGoldCountDown();
    void showDiamondFree(bool withCount);
    void showDiamondCountDown();
    void startTimer();
    void stopTimer();
    void onTick(const orvane::Arguments& = {});
    void dig(int kind);
    orvane::Handler refreshHandler();
    static void setText(const rt::Ref<rt::TextField>& field, const std::string& text);

    bool built_ = false;
    bool goldFree_ = false;
    bool diamondFree_ = false;
    double goldRemaining_ = 0;
    double diamondRemaining_ = 0;
    int goldCount_ = 0;
    rt::Ref<orvane::GTimer> timer_;
};

} // namespace game
