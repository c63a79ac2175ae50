/*
 * Draws a campaign page in two steps: _updateUI sets the map and copies the position texts, then
 * setUpStages, put off through _callLater, fills the marker list. The list asks markerLocation
 * where each marker stands, and a click on an unlocked marker becomes a ShowStageInfoCommand.
 * Position i belongs to stage i of the campaign, so the table's positions and the record's stages
 * must keep the same order.
 */
#include "game/modules/campaign/views/CampaignItem.h"

#include "game/common/components/QBubbleText.h"
#include "game/common/language/Language.h"
#include "game/modules/campaign/commands/ShowStageInfoCommand.h"
#include "game/modules/campaign/models/vo/CampaignItemVO.h"
#include "game/modules/campaign/views/CampaignStageItem.h"
#include "game/modules/campaign/views/CampaignWindow.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/framework/assistant/utils/AssetUtil.h"
#include "orvane/mvc/MVCCharge.h"
#include "runtime/bytes/ByteArray.h"
#include "runtime/core/Log.h"
#include "runtime/display/BitmapData.h"
#include "runtime/event/Event.h"
#include "runtime/load/FilePromise.h"

namespace game {

namespace {

/// The parts of a position text: x, y and the boss flag.
constexpr char POSITION_SEPARATOR = ':';
constexpr int BOSS_FLAG = 1;

} // namespace

void CampaignItem::declare(rt::Describer<CampaignItem>& d) {
    d.variable("listStage", &CampaignItem::listStage);
    d.variable("ldMap", &CampaignItem::ldMap);
}

// Splits the text at the colons and reads each part as a whole number: "120:80:1" gives the point
// (120, 80) and a boss stage.
CampaignItem::Place CampaignItem::placeOf(const std::string& position) {
    std::vector<int> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = position.find(POSITION_SEPARATOR, from);
        // When no colon is left, at is npos, and as a count that makes substr take the rest of the
        // text.
        parts.push_back(rt::Value(position.substr(from, at == std::string::npos ? at : at - from)).toInt());
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    // Brings the list to exactly three parts: "120:80" becomes 120, 80, 0 and so is no boss stage,
    // and parts after the third are dropped.
    parts.resize(3, 0);
    return Place{rt::Point{double(parts[0]), double(parts[1])}, parts[2] == BOSS_FLAG};
}

void CampaignItem::_updateUI() {
    rt::Ref<CampaignItemVO> campaign = m_objData.as<CampaignItemVO>();
    rt::DisplayObjectContainer* body = skin();
    if (!body)
        return;
    // A page without a campaign is hidden, so it does not go on showing an earlier one.
    body->setVisible(static_cast<bool>(campaign));
    if (!campaign || !campaign->cdata)
        return;
    // Only the page's own body is switched off for the mouse; the markers in it must still take
    // clicks.
    body->setMouseEnabled(false);
    showMap(campaign->cdata->icon);
    m_arPositions.clear();
    if (campaign->cdata->postions.isArray())
        for (const rt::Value& position : campaign->cdata->postions.asArray()->dense)
            m_arPositions.push_back(position.toString());
    _callLater(orvane::handler(this, &CampaignItem::setUpStages));
}

void CampaignItem::showMap(const std::string& icon) {
    if (!ldMap || icon.empty())
        return;
    ldMap->setScaleContent(false);
    ldMap->setMaintainAspectRatio(false);
    // The picture and its children ignore the mouse, so the map does not catch clicks meant for
    // the page's markers.
    if (ldMap->skin()) {
        ldMap->skin()->setMouseEnabled(false);
        ldMap->skin()->setMouseChildren(false);
    }
    // A picture of the skin libraries by its name, or else a file by its address.
    orvane::AssetUtil& assets = orvane::AssetUtil::Instance();
    if (assets.hasClass(icon))
        ldMap->setSource(assets.getClass(icon));
    else
        ldMap->setSource(icon);
}

void CampaignItem::setUpStages() {
    rt::Ref<CampaignItemVO> campaign = m_objData.as<CampaignItemVO>();
    if (!listStage || !campaign)
        return;
    // A shortage is only logged: with 5 positions for 7 stages, markers 5 and 6 are still made and
    // markerLocation puts them at (0, 0).
    if (m_arPositions.size() < campaign->stages.size())
        rt::log("CampaignItem: the campaign", campaign->cdata->id, "places fewer stages than it holds");
    // Renderer, location function and listeners are set before the data source, so they are in
    // place when the markers are built.
    listStage->setInitValue(CampaignStageItem::LAYOUT, orvane::rendererOf<CampaignStageItem>());
    listStage->numItemsOnce = MARKERS_A_FRAME;
    listStage->setItemLocationFun([this](int index) { return markerLocation(index); });
    listStage->addEventListener(orvane::CompEvent::ITEM_CLICK,
                                rt::listener(this, &CampaignItem::onMarkerClick));
    // Only the first page listens for completion, as it alone reports to the window.
    if (index() == 0)
        listStage->addEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                    rt::listener(this, &CampaignItem::onMarkersComplete));
    std::vector<rt::Value> stages;
    for (const rt::Ref<StageItemVO>& stage : campaign->stageList())
        stages.emplace_back(stage);
    listStage->setDataSource(rt::Value::array(std::move(stages)));
}

// Besides giving the place, this passes the boss flag on to the marker, because the flag comes
// from the position text and not from the stage's data.
rt::Point CampaignItem::markerLocation(int index) const {
    if (index < 0 || index >= static_cast<int>(m_arPositions.size()))
        return rt::Point{0, 0};
    const Place place = placeOf(m_arPositions[static_cast<std::size_t>(index)]);
    // The marker may not be in the list yet when its place is asked for; then only the point is
    // returned.
    if (listStage && index < static_cast<int>(listStage->allItems().size()))
        if (rt::Ref<CampaignStageItem> marker =
                rt::cast<CampaignStageItem>(listStage->allItems()[static_cast<std::size_t>(index)]))
            if (marker->boss != place.boss) {
                marker->boss = place.boss;
                marker->refreshState();
            }
    return place.at;
}

void CampaignItem::onMarkerClick(orvane::CompEvent& event) {
    rt::Ref<CampaignStageItem> marker = event.data().as<CampaignStageItem>();
    rt::Ref<StageItemVO> stage = marker ? marker->data().as<StageItemVO>() : nullptr;
    if (!stage)
        return;
    // A locked stage gets a bubble text and its window stays closed.
    if (stage->locked()) {
        QBubbleText::createSimple(Language::getDisplayText(CampaignWindow::LANG_STAGE_LOCKED));
        return;
    }
    orvane::MVCCharge::Instance().sendCommand<ShowStageInfoCommand>(rt::Value(stage));
}

void CampaignItem::onMarkersComplete(orvane::CompEvent&) {
    // Removed at the first completion, so a later one on the same list does not report again.
    if (listStage)
        listStage->removeEventListener(orvane::CompEvent::ITEMS_COMPLETE,
                                       rt::listener(this, &CampaignItem::onMarkersComplete));
    if (skin())
        skin()->dispatchEvent(rt::make<rt::Event>(FIRST_ITEM_COMPLETE, true));
}

// The click listener and the list go before the base class releases the skin.
void CampaignItem::_releaseSkin() {
    if (listStage) {
        listStage->removeEventListener(orvane::CompEvent::ITEM_CLICK,
                                       rt::listener(this, &CampaignItem::onMarkerClick));
        listStage->dispose();
    }
    m_arPositions.clear();
    ListItem::_releaseSkin();
}

void CampaignItem::dispose() {
    m_arPositions.clear();
    ListItem::dispose();
}

} // namespace game
