#pragma once
// One page of the campaign map: the campaign's map picture with a marker for each of its stages,
// placed by the campaign row's positions. The first page tells the window once its markers exist.

#include <string>
#include <vector>

#include "orvane/framework/assistant/components/DynamicList.h"
#include "orvane/framework/assistant/components/GUILoader.h"
#include "orvane/framework/assistant/components/ListItem.h"
#include "runtime/display/Point.h"

namespace orvane {
class CompEvent;
}

namespace game {

class CampaignItem : public orvane::ListItem {
    RT_CLASS(CampaignItem, orvane::ListItem, "game.modules.campaign.views")

public:
    static constexpr const char* LAYOUT = "KUI_CampaignItemUI";
    /// Sent, bubbling, from the first page's skin once its markers exist.
    static constexpr const char* FIRST_ITEM_COMPLETE = "onFirstCampaignItemComplete";
    /// Markers built a frame.
    static constexpr int MARKERS_A_FRAME = 10;

    rt::Ref<orvane::DynamicList> listStage;
    rt::Ref<orvane::GUILoader> ldMap;

    /// Where marker i stands, and whether it is a boss stage, from the position text "x:y:boss".
    struct Place {
        rt::Point at;
        bool boss = false;
    };
    static Place placeOf(const std::string& position);

    void dispose() override;

    static void declare(rt::Describer<CampaignItem>& d);

protected:
    void _updateUI() override;
    void _releaseSkin() override;

private:
    void showMap(const std::string& icon);
    void setUpStages();
    rt::Point markerLocation(int index) const;
    void onMarkerClick(orvane::CompEvent& event);
    void onMarkersComplete(orvane::CompEvent& event);

    std::vector<std::string> m_arPositions;
};

} // namespace game
