#include "game/modules/battle/views/comps/BattleDropGift.h"

#include <cmath>

#include "game/common/components/GoodsItemIcon.h"
#include "game/modules/battle/events/BattleEvent.h"
#include "game/modules/battle/models/vo/BattleDropItemVO.h"
#include "orvane/framework/assistant/manager/EnterFrame.h"
#include "orvane/framework/assistant/manager/GTimerManager.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/event/Event.h"

namespace game {

namespace {

/// Item icons are this many pixels across; the gift's point is the icon's centre.
constexpr double ICON_SIDE = 76;
/// A gift lies under the fighters, among dust and blows: a dark rim and a golden halo pick it
/// out on any ground.
constexpr rt::GlowFilter GIFT_RIM{.color = 0x2e1a0c, .blurX = 2, .blurY = 2, .strength = 6};
constexpr rt::GlowFilter GIFT_HALO{
    .color = 0xffe27a, .blurX = 12, .blurY = 12, .strength = 2.5, .quality = 2};

} // namespace

BattleDropGift::BattleDropGift() {
    setMouseEnabled(false);
    setMouseChildren(false);
    setFilters({GIFT_RIM, GIFT_HALO});
}

BattleDropGift::~BattleDropGift() = default;

void BattleDropGift::setData(const rt::Ref<BattleDropItemVO>& entry) {
    if (data_ == entry)
        return;
    data_ = entry;
    removePicture();
    showPicture();
}

void BattleDropGift::showPicture() {
    if (!data_ || !data_->data)
        return;
    picture_ = rt::make<GoodsItemIcon>(data_->data->data()["icon"].toString());
    // The gift leaves and rejoins parents on its way (field, chest, pool): the picture stays.
    picture_->autoDispose = false;
    picture_->setX(-ICON_SIDE / 2);
    picture_->setY(-ICON_SIDE / 2);
    addChild(picture_);
}

void BattleDropGift::removePicture() {
    if (!picture_)
        return;
    if (picture_->parent())
        picture_->parent()->removeChild(*picture_);
    picture_->dispose();
    picture_ = nullptr;
}

void BattleDropGift::ready(double startX, double startY, double targetX, double targetY) {
    setX(startX);
    setY(startY);
    targetX_ = targetX;
    targetY_ = targetY;
    arrivalEvent_ = BattleEvent::ON_GIFT_DROPPED;
}

void BattleDropGift::active() {
    startFlight();
}

void BattleDropGift::toBattleChest() {
    targetX_ = 0;
    targetY_ = 0;
    arrivalEvent_ = BattleEvent::ON_GIFT_GATHERED;
    startFlight();
}

// A fixed step along the straight line, worked out on the whole-pixel distance. Near the target
// that distance may be cut down to a fraction of the true one (to 0 on the target, or to 1 at
// 1.9 px), and a step worked out on it would be 0 / 0 or carry the gift far past the target and on
// for ever. Within the arrival distance the step is therefore worked out on the true distance: one
// step of 50 px leaves the gift within 50 px of its target, so it arrives on the next frame.
void BattleDropGift::startFlight() {
    double dx = targetX_ - x();
    double dy = targetY_ - y();
    double distance = distanceToTarget();
    if (distance <= ARRIVAL_DISTANCE)
        distance = std::sqrt(dx * dx + dy * dy);
    stepX_ = distance > 0 ? SPEED * dx / distance : 0;
    stepY_ = distance > 0 ? SPEED * dy / distance : 0;
    flying_ = true;
    orvane::EnterFrame::Instance().add(orvane::handler(this, &BattleDropGift::onFlightFrame));
}

void BattleDropGift::stopFlight() {
    flying_ = false;
    orvane::EnterFrame::Instance().remove(orvane::handler(this, &BattleDropGift::onFlightFrame));
}

// A square root of the sum, written out, so that every machine measures the same.
int BattleDropGift::distanceToTarget() const {
    double dx = targetX_ - x();
    double dy = targetY_ - y();
    return rt::toInt(std::sqrt(dx * dx + dy * dy));
}

void BattleDropGift::onFlightFrame(const orvane::Arguments&) {
    // Taken off the display (the field went with the battle): nothing left to fly over.
    if (!parent()) {
        dispose();
        return;
    }
    setX(x() + stepX_);
    setY(y() + stepY_);
    if (distanceToTarget() <= ARRIVAL_DISTANCE)
        arrive();
}

// It stays where it is, short of the exact target; on the ground it rests before it is sent on.
void BattleDropGift::arrive() {
    stopFlight();
    if (arrivalEvent_ == BattleEvent::ON_GIFT_DROPPED)
        orvane::GTimerManager::Instance().addTimeout(orvane::handler(this, &BattleDropGift::sendArrival),
                                                     REST_ON_GROUND);
    else
        sendArrival({});
}

void BattleDropGift::sendArrival(const orvane::Arguments&) {
    dispatchEvent(rt::make<rt::Event>(arrivalEvent_));
}

void BattleDropGift::dispose() {
    orvane::GTimerManager::Instance().removeTimeout(orvane::handler(this, &BattleDropGift::sendArrival));
    stopFlight();
    removePicture();
    data_ = nullptr;
    if (parent())
        parent()->removeChild(*this);
    Sprite::dispose();
}

} // namespace game
