#pragma once
// The icon of one dropped gift on its way: thrown from the dead enemy onto the ground, resting
// there a moment, then flying into the battle chest. It moves a fixed step a frame towards its
// target and, on arrival, sends the event it was given (dropped on the ground, or gathered in the
// chest). The picture is the item icon of its ledger entry, rimmed and haloed so that it reads
// on the ground.

#include <string>

#include "orvane/framework/Handler.h"
#include "runtime/display/Sprite.h"

namespace game {

class BattleDropItemVO;
class GoodsItemIcon;

class BattleDropGift : public rt::Sprite {
public:
    /// Pixels a frame.
    static constexpr int SPEED = 50;
    /// Within this distance of its target the icon has arrived.
    static constexpr int ARRIVAL_DISTANCE = 50;
    /// The rest on the ground before it is gathered, in ms.
    static constexpr int REST_ON_GROUND = 1000;

    BattleDropGift();
    ~BattleDropGift() override;

    /// The ledger entry shown; a new entry makes a new picture.
    const rt::Ref<BattleDropItemVO>& data() const { return data_; }
    void setData(const rt::Ref<BattleDropItemVO>& entry);

    double targetX() const { return targetX_; }
    double targetY() const { return targetY_; }
    /// The event sent on arrival.
    const std::string& arrivalEvent() const { return arrivalEvent_; }
    /// Whether it is moving towards its target.
    bool flying() const { return flying_; }

    /// Places it at the start and aims it at the landing point; it sends "onGiftDropped" there.
    void ready(double startX, double startY, double targetX, double targetY);
    /// Starts the flight towards the target.
    void active();
    /// Aims it at the origin of its parent (the chest) to send "onGiftGathered", and starts.
    void toBattleChest();

    /// Cancels its rest and flight, disposes the picture, forgets the entry, leaves its parent.
    void dispose() override;

private:
    void startFlight();
    void stopFlight();
    void onFlightFrame(const orvane::Arguments& args);
    /// The whole-pixel distance to the target.
    int distanceToTarget() const;
    void arrive();
    void sendArrival(const orvane::Arguments& args);
    void showPicture();
    void removePicture();

    rt::Ref<BattleDropItemVO> data_;
    rt::Ref<GoodsItemIcon> picture_;
    double targetX_ = 0;
    double targetY_ = 0;
    double stepX_ = 0;
    double stepY_ = 0;
    std::string arrivalEvent_;
    bool flying_ = false;
};

} // namespace game
