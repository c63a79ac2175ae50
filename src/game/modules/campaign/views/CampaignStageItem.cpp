/*
 * Shows a stage's state as a frame of mcFlag and files each marker by stage id in a static
 * registry, where getItem finds it. A marker enters the registry in _updateUI and leaves it before
 * its skin is released. The references are weak, so the registry keeps no marker alive and getItem
 * gives none for one that is gone.
 */
#include "game/modules/campaign/views/CampaignStageItem.h"

#include "game/modules/campaign/models/vo/StageItemVO.h"

namespace game {

void CampaignStageItem::declare(rt::Describer<CampaignStageItem>& d) {
    d.variable("mcFlag", &CampaignStageItem::mcFlag);
}

rt::Ref<rt::DisplayObject>& CampaignStageItem::newFlag() {
    static rt::Ref<rt::DisplayObject> flag;
    return flag;
}

std::unordered_map<int, rt::Weak<CampaignStageItem>>& CampaignStageItem::registry() {
    static std::unordered_map<int, rt::Weak<CampaignStageItem>> items;
    return items;
}

void CampaignStageItem::clearHash() {
    registry().clear();
}

rt::Ref<CampaignStageItem> CampaignStageItem::getItem(int cid) {
    auto found = registry().find(cid);
    return found == registry().end() ? nullptr : found->second.lock();
}

void CampaignStageItem::_updateUI() {
    rt::Ref<StageItemVO> stage = m_objData.as<StageItemVO>();
    rt::DisplayObjectContainer* body = skin();
    if (!body)
        return;
    body->setVisible(static_cast<bool>(stage));
    if (!stage)
        return;
    body->setMouseChildren(false);
    body->setCacheAsBitmap(true);
    // A marker may be given another stage; without this, getItem would still find it under the old
    // id.
    unregister();
    registeredCid_ = stage->cdata ? stage->cdata->id : stage->data->cid;
    registry()[registeredCid_] = rt::Weak<CampaignStageItem>(this);
    _callLater(orvane::handler(this, &CampaignStageItem::refreshState));
}

void CampaignStageItem::refreshState() {
    rt::Ref<StageItemVO> stage = m_objData.as<StageItemVO>();
    if (!stage || !stage->data || !mcFlag)
        return;
    const int state = stage->data->state;
    if (state == StageItemVO::STATE_LOCKED) {
        mcFlag->gotoAndStop(boss ? FLAG_LOCKED_BOSS : FLAG_LOCKED);
        return;
    }
    // One flag object is shared by the markers, and addChild moves it from its earlier parent, so
    // it stands on the new stage refreshed last. Stages up to LAST_TUTORIAL_STAGE do not get it.
    if (state == StageItemVO::STATE_NEW && stage->data->cid > LAST_TUTORIAL_STAGE && newFlag() && skin())
        skin()->addChild(newFlag());
    // States from -1 to MOST_STARS show as open; another value leaves the frame as it was.
    if (state >= StageItemVO::STATE_NEW && state <= MOST_STARS)
        mcFlag->gotoAndStop(boss ? FLAG_OPEN_BOSS : FLAG_OPEN);
}

void CampaignStageItem::unregister() {
    auto found = registry().find(registeredCid_);
    // Another marker may have taken this id since, so the entry is erased only if it still points
    // here.
    if (found != registry().end() && found->second.lock().get() == this)
        registry().erase(found);
    registeredCid_ = 0;
}

void CampaignStageItem::_releaseSkin() {
    unregister();
    ListItem::_releaseSkin();
}

} // namespace game
