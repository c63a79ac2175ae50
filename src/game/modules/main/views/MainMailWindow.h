#pragma once
// The mail window of the hub: the role's mails, fetched from the server at every show, two to a
// page; choosing one opens it in the detail pane, where a reward mail's rewards are claimed. A
// claimed mail leaves the list when the claim's answer arrives.

#include "game/common/windows/GWindow.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"

namespace orvane {
class CompEvent;
}

namespace game {

class MainModel;
class MainMailDetailView;

class MainMailWindow : public GWindow {
    RT_CLASS(MainMailWindow, GWindow, "game.modules.main.views")

public:
    static constexpr const char* LAYOUT = "KUI_MailWindowUI";
    // Mail types; only reward mails are treated apart.
    static constexpr int TYPE_NORMAL = 1;
    static constexpr int TYPE_CHALLENGE = 2;
    static constexpr int TYPE_REWARD = 3;
    // The list: one column of two rows a page.
    static constexpr int MAIL_ROWS = 2;
    static constexpr int MAIL_ROW_SPACE = 155;
    static constexpr int MAIL_PAGE_HEIGHT = 310;

    MainMailWindow();

    rt::Ref<orvane::ScrollPageList> listMail;
    rt::Weak<MainMailDetailView> mcMailDetail;
    rt::Ref<rt::DisplayObject> bnQuitWindow;
    rt::Ref<rt::DisplayObject> mcNoMail;
    rt::Weak<MainModel> mainModel;

    /// Takes the chosen mail out of the list, once its rewards are claimed.
    void rewardGetSuccess();
    /// Bound to the role model's mails (the name is the one the binding has always used).
    void updateEnergy();

    static void declare(rt::Describer<MainMailWindow>& d);

protected:
    void onShow() override;
    void releaseView() override;

private:
    void layOut();
    void onMailSelected(orvane::CompEvent& event);

    bool laidOut_ = false;
};

} // namespace game
