#pragma once
// The campaign map: the opened campaigns as a row of pages, one campaign map a page, each with
// the markers of its stages. It opens on the newest campaign and moves to a campaign that a battle
// opens. It also leads the tutorial's first two campaign battles: it points the guide at the
// first and then the second stage and sets the key point that a won guided battle completes.

#include <vector>

#include "game/common/windows/GWindow.h"
#include "game/modules/campaign/models/vo/CampaignItemVO.h"
#include "orvane/framework/assistant/components/ScrollPageList.h"
#include "orvane/framework/kui/KUIBmpMC.h"
#include "orvane/framework/kui/KUIGuideTip.h"

namespace orvane {
class CompEvent;
}

namespace game {

class CampaignModel;

class CampaignWindow : public GWindow {
    RT_CLASS(CampaignWindow, GWindow, "game.modules.campaign.views")

public:
    static constexpr const char* LAYOUT = "KUI_CampaignUI";
    /// One campaign a page.
    static constexpr int PAGE_WIDTH = 702;
    static constexpr double SLIDE_RATIO = 2;
    static constexpr double PAGE_RATIO = 0.3;
    /// Language id of the bubble over a locked stage.
    static constexpr int LANG_STAGE_LOCKED = 890069;
    /// The map's music, a sound of the configuration.
    static constexpr const char* MUSIC = "WORLD_SND";
    /// The guide step shown on return from the first guided battle.
    static constexpr const char* GUIDE_EXIT_CAMPAIGN = "exitCampain";

    CampaignWindow();

    rt::Ref<orvane::ScrollPageList> listCampaigns;
    rt::Ref<rt::DisplayObject> bnCloseWindow;
    rt::Ref<orvane::KUIBmpMC> mcTitle;
    rt::Ref<orvane::KUIGuideTip> guideStart1stStage;
    rt::Ref<orvane::KUIGuideTip> guideStart2ndStage;
    rt::Ref<orvane::KUIBmpMC> mcNewStageFlag;
    /// The table under the map, stretched over the whole screen.
    rt::Ref<rt::DisplayObject> imgBackdrop;
    rt::Weak<CampaignModel> campainModel;

    /// Rebuilds the pages from the opened campaigns (bound to the model's "campaignsOpened").
    void initCampaigns(std::vector<rt::Ref<CampaignItemVO>> list);
    /// Appends the page of a campaign that a battle opened and moves to it.
    void addCampaign(const rt::Ref<CampaignItemVO>& item);

    bool listFirstItemCreated() const { return m_bListFirstItemCreated; }

    /// Builds the layout afresh first when a guide tip of the last showing has ended.
    void show(bool center, const rt::Value& data = nullptr) override;

    void dispose() override;

    static void declare(rt::Describer<CampaignWindow>& d);

protected:
    void initView() override;
    void onShow() override;
    void releaseView() override;

private:
    void takeNewStageFlag();
    /// Scales the backdrop evenly until it covers the screen, around the body's origin (the
    /// screen's centre).
    void coverTheScreen();
    void setUpList();
    void onPageChanged(rt::Event& event);
    void showPage(int page);
    void onItemsComplete(orvane::CompEvent& event);
    void scrollToLastPage();
    void onFirstItemComplete(rt::Event& event);
    /// The guide's check waits, with the window's input off, until the first page has markers.
    void waitForFirstPage();
    void checkGuide();
    bool aGuideTipEnded() const;
    void pointGuideAt(const rt::Ref<orvane::KUIGuideTip>& tip, int marker);
    rt::Ref<rt::DisplayObject> markerOfFirstPage(int marker) const;

    bool laidOut_ = false;
    bool guideWaiting_ = false;
    bool m_bListFirstItemCreated = false;
    bool m_bListCompeted = false;
    std::vector<rt::Ref<CampaignItemVO>> m_pendingCampaigns;
};

} // namespace game
