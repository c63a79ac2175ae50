#pragma once
// The hub's left column: the buttons of events and daily features, each with a blinking light that
// the count-downs and the task module switch, and the notice strip where the server's news scroll
// by, one character every tenth of a second.

#include <string>

#include "game/modules/main/views/HubComponent.h"
#include "orvane/framework/assistant/manager/GTimer.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "runtime/text/TextField.h"

namespace game {

class MainLeftBtnContainer : public HubComponent {
    RT_CLASS(MainLeftBtnContainer, HubComponent, "game.modules.main.views")

public:
    static constexpr int FIRST_FRAME = 1;
    static constexpr std::uint32_t TICK_MS = 100;
    static constexpr int HERO_TRAINING_LEVEL = 15;
    static constexpr int BEAST_CAVE_LEVEL = 20;
    /// The user's first-recharge gift once taken.
    static constexpr int FIRST_RECHARGE_TAKEN = 2;
    static constexpr int NOTICE_WIDTH = 300;

    /// Starts the news ticker, or advances it once when it runs.
    void sysNewsStart();

    void setNewMail(bool on);
    void setEfLoginReward(bool on);
    void setEfHeroTraining(bool on);
    void setEfWabao(bool on);
    /// Off also takes the first-recharge button away until the game starts again.
    void setEfFirstRecharge(bool on);
    void setEfSVIP(bool on);
    /// Before the skin exists the value is kept for it.
    void setNewTaskFinished(bool on);

    /// The text the strip scrolls now; empty when idle.
    const std::string& currentNews() const { return news_; }

    rt::Ref<rt::DisplayObjectContainer> bnTask;
    rt::Ref<rt::DisplayObjectContainer> bnRankList;
    rt::Ref<rt::DisplayObjectContainer> bnFirst;
    rt::Ref<rt::DisplayObjectContainer> bnSvip;
    rt::Ref<rt::DisplayObjectContainer> mcMailIcon;
    rt::Ref<rt::DisplayObjectContainer> bnLoginReward;
    rt::Ref<rt::DisplayObjectContainer> bnWudishouxue;
    rt::Ref<rt::DisplayObjectContainer> bnHeroTraining;
    rt::Ref<rt::DisplayObjectContainer> bnWabao;
    rt::Ref<orvane::KUIBmpMC> efTask;
    rt::Ref<orvane::KUIBmpMC> efLoginReward;
    rt::Ref<orvane::KUIBmpMC> efHeroTraining;
    rt::Ref<orvane::KUIBmpMC> efWabao;
    rt::Ref<orvane::KUIBmpMC> efMailIcon;
    rt::Ref<orvane::KUIBmpMC> efSVIP;
    rt::Ref<orvane::KUIBmpMC> efFirst;
    rt::Ref<rt::DisplayObject> imgNotice;
    rt::Ref<rt::TextField> txtNotice;

    void dispose() override;

    static void declare(rt::Describer<MainLeftBtnContainer>& d);

protected:
    void _initSkin() override;
    void _releaseSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;

private:
    static void setLight(const rt::Ref<orvane::KUIBmpMC>& light, bool on);
    void placeNotice();
    void tickNews(const orvane::Arguments& arguments = {});
    void showNotice(bool shown);
    void stopTicker();
    void onButtonClick(const rt::MouseEvent& event);

    // The features of the column; those of later features open nothing yet.
    void openMail();
    void openLoginReward();
    void openBeastCave();
    void openHeroTraining();
    void openTreasureDigging();
    void openTasks();
    void openRankList();
    void openFirstRecharge();
    void openSuperVip();

    std::string news_;
    std::size_t index_ = 0;
    std::size_t length_ = 0;
    rt::Ref<orvane::GTimer> ticker_;
    bool taskFinished_ = false;
};

} // namespace game
