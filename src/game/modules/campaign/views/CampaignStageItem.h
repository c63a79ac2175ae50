#pragma once
// A stage's marker on a campaign map: its flag shows whether the stage is open or locked and a boss
// stage, and the one shared new-stage flag stands on the marker of the newest stage drawn. Markers
// register under their stage id, so that a battle can redraw the marker of a stage it opened.

#include <unordered_map>

#include "orvane/framework/assistant/components/ListItem.h"
#include "orvane/framework/kui/KUIBmpMC.h"

namespace game {

class CampaignStageItem : public orvane::ListItem {
    RT_CLASS(CampaignStageItem, orvane::ListItem, "game.modules.campaign.views")

public:
    static constexpr const char* LAYOUT = "KUI_CampaignStageItemUI";
    /// The flag's frames.
    static constexpr int FLAG_OPEN = 1;
    static constexpr int FLAG_LOCKED = 2;
    static constexpr int FLAG_OPEN_BOSS = 3;
    static constexpr int FLAG_LOCKED_BOSS = 4;
    /// New stages up to this id are the tutorial's and never show the new-stage flag.
    static constexpr int LAST_TUTORIAL_STAGE = 900002;
    /// The best state of a played stage: its stars.
    static constexpr int MOST_STARS = 3;

    rt::Ref<orvane::KUIBmpMC> mcFlag;
    bool boss = false;

    /// The one new-stage flag of every marker; the campaign window sets it.
    static rt::Ref<rt::DisplayObject>& newFlag();
    /// Empties the registry of markers.
    static void clearHash();
    /// The marker showing that stage now, or none.
    static rt::Ref<CampaignStageItem> getItem(int cid);

    /// Draws the flag at once.
    void refreshState();

    static void declare(rt::Describer<CampaignStageItem>& d);

protected:
    void _updateUI() override;
    void _releaseSkin() override;

private:
    static std::unordered_map<int, rt::Weak<CampaignStageItem>>& registry();
    void unregister();

    int registeredCid_ = 0;
};

} // namespace game
