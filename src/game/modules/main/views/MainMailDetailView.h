#pragma once
// The detail pane of one mail: its subject, time and text over a dimmer that covers the screen,
// standing on the top-bar layer above the mail window and the hub's bars while it shows. A reward
// mail lists its rewards, centred in their row, and its button claims them; any other mail's
// button only closes the pane, as a touch on the dimmer does. It stands in the middle of the
// screen, and follows it when the game fits itself to a new window size.

#include "game/service/vo/MailTaskVOs.h"
#include "orvane/framework/assistant/components/BaseComponent.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/kui/KUIButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace game {

class MainModel;

class MainMailDetailView : public orvane::BaseComponent {
    RT_CLASS(MainMailDetailView, orvane::BaseComponent, "game.modules.main.views")

public:
    static constexpr const char* CLAIM_LABEL = "领取";
    static constexpr const char* CLOSE_LABEL = "关闭";
    static constexpr const char* DIMMER = "mcDimmer";
    // The reward row: seven columns at a pitch of 100, centred when there are one to five.
    static constexpr int REWARD_COLUMNS = 7;
    static constexpr int REWARD_PAGE_WIDTH = 550;
    static constexpr int REWARD_PAGE_HEIGHT = 78;
    static constexpr int REWARD_SPACE = 87;
    static constexpr int REWARD_PITCH = 100;
    static constexpr int MOST_CENTRED = 5;

    rt::Ref<orvane::ScrollPageList> listReward;
    rt::Ref<rt::TextField> txtContent;
    rt::Ref<rt::TextField> txtTitle;
    rt::Ref<rt::TextField> txtTime;
    rt::Ref<orvane::KUIButton> bnReceive;
    rt::Ref<rt::DisplayObject> mcSpace;
    rt::Weak<MainModel> mainModel;

    /// Shows the mail on the top-bar layer.
    void show(const rt::Ref<EmailVO>& mail);
    /// Takes the pane off the layer and empties its reward list.
    void close();
    const rt::Ref<EmailVO>& mail() const { return mail_; }
    bool isShown() const;

    /// The x of reward i of n in the row.
    static int rewardX(int index, int count);
    /// The rewards of a reward mail's detail ("cid:qty" pairs joined by ","), as {cid, qty}
    /// records of the texts between the separators.
    static rt::Value rewardsOf(const std::string& detail);

    static void declare(rt::Describer<MainMailDetailView>& d);

protected:
    void _initSkin() override;
    void _onMouseEvent(rt::MouseEvent& event) override;
    void _releaseSkin() override;

private:
    void drawDimmer();
    void placeOnScreen();
    void setUpRewardList();
    bool isRewardMail() const;
    void onReceive();

    rt::Ref<EmailVO> mail_;
    int rewardCount_ = 0;
    rt::Ref<rt::Sprite> dimmer_;
};

} // namespace game
